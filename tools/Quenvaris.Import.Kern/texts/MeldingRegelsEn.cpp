#include "texts/MeldingRegels.h"

#include "basis/Fouten.h"

namespace Kern::MeldingRegelsEn {

QString Regel(const Melding& melding)
{
    return QStringLiteral("Melding %1").arg(static_cast<qint32>(melding.Soort));
}

QString SoortNaam(MeldingSoort soort)
{
    return QStringLiteral("melding %1").arg(static_cast<qint32>(soort));
}

} // namespace Kern::MeldingRegelsEn
