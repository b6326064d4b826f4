/*
 * Stateless checks and arithmetic for stream positions, kept apart from the streams that hold
 * them.
 */
#include "basis/StroomPositie.h"

#include "basis/Fouten.h"

namespace Kern::StroomPositie {

void ControleerPositie(qint64 positie)
{
    if (positie < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("positie"), QStringLiteral("Een positie kan niet negatief zijn."));
}

qint64 NaZoeken(qint64 huidig, qint64 lengte, qint64 verschuiving, ZoekOorsprong oorsprong)
{
    qint64 basis = 0;
    switch (oorsprong) {
    case ZoekOorsprong::Begin:
        basis = 0;
        break;
    case ZoekOorsprong::Huidig:
        basis = huidig;
        break;
    case ZoekOorsprong::Einde:
        basis = lengte;
        break;
    default:
        throw ArgumentFout(QStringLiteral("oorsprong"), QStringLiteral("Onbekende oorsprong om vanaf te zoeken."));
    }
    qint64 doel = 0;
    // Length 10 with offset -3 from Einde gives 7; offset -11 gives -1 and throws. A sum too large
    // for qint64 takes the same exit, without undefined signed overflow.
    if (__builtin_add_overflow(basis, verschuiving, &doel) || doel < 0)
        throw InOutFout(QStringLiteral("Er werd gezocht naar een positie vóór het begin van de stroom."));
    return doel;
}

} // namespace Kern::StroomPositie
