/*
 * Writes a notice as one diagnostic line, with absent fields shown as null.
 */
#include "texts/Melding.h"

namespace Kern {

namespace {
QString tekstOfNull(const std::optional<QString>& waarde)
{
    return waarde ? *waarde : QStringLiteral("null");
}
} // namespace

QString Melding::DiagnostischeTekst() const
{
    // The texts go in through one arg call, so a "%4" inside a subject stays as it is.
    return QStringLiteral("Melding { Soort = %1, Onderwerp = %2, Detail = %3, BronPersoonId = %4, Aanvulling = %5 }")
        .arg(static_cast<qint32>(Soort))
        .arg(tekstOfNull(Onderwerp), tekstOfNull(Detail),
             BronPersoonId ? QString::number(*BronPersoonId) : QStringLiteral("null"),
             tekstOfNull(Aanvulling));
}

} // namespace Kern
