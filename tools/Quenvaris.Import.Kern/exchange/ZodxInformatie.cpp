/*
 * Hands one fixed address to the given opener and brings every outcome but cancellation back to a
 * bool: a missing opener or a refusal is traced as a warning, an exception as an error.
 */
#include "exchange/ZodxInformatie.h"

#include "basis/Fouten.h"
#include "basis/Spoor.h"

#include <exception>

namespace Kern {

QString ZodxInformatie::Adres()
{
    return QStringLiteral("https://quenvaris.nl/zodx");
}

bool ZodxInformatie::OpenAsync(IExterneLinkOpener* opener)
{
    const QString adres = Adres();
    if (opener == nullptr) {
        Spoor::Waarschuwing(QStringLiteral("[Zodx] Geen opener beschikbaar om ") + adres + QStringLiteral(" te openen."));
        return false;
    }
    try {
        if (opener->OpenAsync(adres))
            return true;
        Spoor::Waarschuwing(QStringLiteral("[Zodx] Het besturingssysteem kon ") + adres + QStringLiteral(" niet openen."));
        return false;
    } catch (const GeannuleerdFout&) {
        // Caught ahead of the broader handlers, so that none of them can turn cancellation into
        // false.
        throw;
    } catch (const Fout& fout) {
        Spoor::Fout(QStringLiteral("[Zodx] ") + adres + QStringLiteral(" openen mislukte: ") + fout.Bericht());
    } catch (const std::exception& fout) {
        Spoor::Fout(QStringLiteral("[Zodx] ") + adres + QStringLiteral(" openen mislukte: ")
                    + QString::fromLocal8Bit(fout.what()));
    }
    // Reached only after an exception was caught and traced.
    return false;
}

} // namespace Kern
