/*
 * Compares the free space for the work folder and the target with twice the source size and
 * reports the first shortfall.
 */
#include "importing/Schijfruimte.h"

#include "basis/DiagnoseTekst.h"
#include "basis/FoutSoort.h"
#include "basis/Fouten.h"

#include <QtNumeric>

namespace Kern {

QString SchijfruimteTekort::NaarTekst() const
{
    return DiagnoseTekst(u"SchijfruimteTekort")
        .Lid(u"Rol", Rol)
        .Lid(u"Pad", Pad)
        .Lid(u"NodigBytes", NodigBytes)
        .Lid(u"VrijBytes", VrijBytes)
        .Klaar();
}

namespace {

// The free bytes at the path, or none when the system cannot tell.
std::optional<qint64> VrijBij(const IVrijeRuimte& ruimte, const QString& pad)
{
    try {
        return ruimte.BeschikbareBytes(pad);
    } catch (const Fout& fout) {
        // Only I/O and access failures count as "unknown"; any other failure is rethrown
        // unchanged.
        if (!IsEenVan<InOutFout, ToegangGeweigerdFout>(fout))
            throw;
        return std::nullopt;
    }
}

} // namespace

std::optional<SchijfruimteTekort> Schijfruimte::Controleer(qint64 bronBytes, const QString& werkMap,
                                                           const QString& doelPad, const IVrijeRuimte* ruimte)
{
    // Checked before the size, so a missing source is reported even when the size is unknown.
    if (ruimte == nullptr)
        throw ArgumentNullFout(QStringLiteral("ruimte"));
    if (bronBytes <= 0)
        return std::nullopt;
    qint64 nodig = 0;
    // Doubling is checked because a wrapped result could turn negative and let any disk pass.
    if (qMulOverflow(bronBytes, qint64(2), &nodig))
        throw OverloopFout(QStringLiteral("Twee keer de bronomvang past niet in 64 bits: ")
                           + QString::number(bronBytes));

    // The order decides which disk is reported when both are short.
    for (const auto& [rol, pad] : {std::pair{SchijfRol::Werkbestand, werkMap},
                                   std::pair{SchijfRol::Doeldatabase, doelPad}}) {
        const std::optional<qint64> vrij = VrijBij(*ruimte, pad);
        // Exactly enough passes: a source of 1000 bytes needs 2000, so 2000 free is accepted and
        // 1999 is not.
        if (vrij && *vrij < nodig)
            return SchijfruimteTekort{rol, pad, nodig, *vrij};
    }
    return std::nullopt;
}

} // namespace Kern
