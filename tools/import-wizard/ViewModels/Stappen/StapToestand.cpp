#include "ViewModels/Stappen/StapToestand.h"

#include "ViewModels/WizardViewModel.h"

namespace Wizard {

StapToestand::StapToestand(WizardViewModel& wizard)
    : QObject(&wizard)
    , m_wizard(wizard)
{
}

void StapToestand::ZetFoutTekst(const QString& tekst)
{
    if (tekst == m_foutTekst)
        return;
    m_foutTekst = tekst;
    Q_EMIT foutTekstChanged();
}

} // namespace Wizard
