/*
 * Sorts a caught failure by throwing it again and matching its type. VangAf drops a cancellation,
 * and traces anything else before it tries to show it, so the trace survives a display that fails.
 */
#include "ViewModels/Kit/Grens.h"

#include "basis/Fouten.h"
#include "basis/KorteTypeNaam.h"
#include "basis/Spoor.h"

namespace Wizard {

void VangAf(std::exception_ptr fout, const FoutWeergave& toon)
{
    // Rethrowing an empty exception pointer is undefined, so it must stop here.
    if (!fout)
        return;
    QString bericht;
    try {
        std::rethrow_exception(fout);
    } catch (const Kern::GeannuleerdFout&) {
        // This handler comes first so that no broader one below can take a cancellation.
        return;
    } catch (const Kern::Fout& f) {
        bericht = f.Bericht();
        Kern::Spoor::Fout(QStringLiteral("[Wizard] ") + Kern::FoutTekst(f));
    } catch (const std::exception& f) {
        bericht = QString::fromUtf8(f.what());
        Kern::Spoor::Fout(QStringLiteral("[Wizard] ") + Kern::FoutTekst(f));
    } catch (...) {
        Kern::Spoor::Fout(QStringLiteral("[Wizard] Onbekende fout."));
        // No message to show: the page says something unexpected happened.
        bericht = QStringLiteral("");
    }
    // Without a display the failure has still been traced above.
    if (!toon)
        return;
    // Showing must not throw past the boundary either.
    try {
        toon(bericht);
    } catch (...) {
        Kern::Spoor::Fout(QStringLiteral("[Wizard] De fout kon niet worden getoond."));
    }
}

bool IsGeannuleerd(std::exception_ptr fout)
{
    if (!fout)
        return false;
    try {
        std::rethrow_exception(fout);
    } catch (const Kern::GeannuleerdFout&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace Wizard
