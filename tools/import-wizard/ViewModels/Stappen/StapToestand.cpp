/*
 * Keeps a step's error text and announces it only when it differs; the callback from ToonHier
 * captures this step, so it must not be called after the step is gone.
 */
#include "ViewModels/Stappen/StapToestand.h"

#include "ViewModels/WizardViewModel.h"

namespace Wizard {

StapToestand::StapToestand(WizardViewModel& wizard)
    : QObject(&wizard)
    , m_wizard(wizard)
{
}

FoutWeergave StapToestand::ToonHier()
{
    return [this](const QString& bericht) {
        ZetFoutTekst(bericht.isEmpty() ? m_wizard.Teksten().OnverwachteFout() : bericht);
    };
}

void StapToestand::ZetFoutTekst(const QString& tekst)
{
    if (tekst == m_foutTekst)
        return;
    m_foutTekst = tekst;
    Q_EMIT foutTekstChanged();
}

} // namespace Wizard
