/*
 * Lists the programs whose data can be read and keeps the user's choice as a key. Vul rebuilds the
 * list and then offers the old key to ZetGekozenProgramma, which drops it when it is no longer
 * listed and informs this page, the wizard and the source step. Finding the file and opening the
 * information page are passed on to the source step.
 */
#include "ViewModels/Stappen/ProgrammaStap.h"

#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/ProgrammaKeuze.h"
#include "ViewModels/WizardViewModel.h"

#include "model/Bronprogramma.h"

#include <algorithm>

namespace Wizard {

ProgrammaStap::ProgrammaStap(WizardViewModel& wizard)
    : StapToestand(wizard)
    , m_programmas(new RijenModel(this))
{
    VulProgrammas = [this] { Vul(); };
    // The source step is asked for when the callback runs, so it need not exist yet while this
    // constructor runs.
    ProbeerAutomatischTeVindenAsync = [this] { return m_wizard.bron()->ProbeerAutomatischTeVindenAsync(); };
    OpenZodxInformatieAsync = [this] { return m_wizard.bron()->OpenZodxInformatieAsync(); };
}

void ProgrammaStap::Vul()
{
    const auto bewaard = GekozenProgramma;
    const auto& bronnen = m_wizard.ImportBronnen();
    const auto& t = m_wizard.Teksten();
    std::vector<std::unique_ptr<QObject>> keuzes;
    for (const auto& programma : Kern::Bronprogramma::Alle()) {
        // A program whose own sources are all missing has nothing to read.
        const bool heeftEigenBronnen = programma.BronSleutels && !programma.BronSleutels->empty();
        // A program without source keys of its own skips this test and is always listed.
        if (heeftEigenBronnen
            && std::none_of(bronnen.begin(), bronnen.end(), [&](const auto& bron) { return programma.Omvat(*bron); }))
            continue;
        keuzes.push_back(std::make_unique<ProgrammaKeuze>(programma, t.ProgrammaNaam(programma.Sleutel),
                                                          t.ProgrammaToelichting(programma.Sleutel)));
    }
    m_programmas->Vervang(std::move(keuzes));
    ZetGekozenProgramma(bewaard);
}

ProgrammaKeuze* ProgrammaStap::GekozenKeuze() const
{
    if (!GekozenProgramma)
        return nullptr;
    for (auto* rij : m_programmas->Rijen()) {
        // The cast holds because Vul fills the list with ProgrammaKeuze objects only.
        auto* keuze = static_cast<ProgrammaKeuze*>(rij);
        if (keuze->Programma().Sleutel == *GekozenProgramma)
            return keuze;
    }
    return nullptr;
}

void ProgrammaStap::ZetGekozenProgramma(const std::optional<QString>& sleutel)
{
    std::optional<QString> nieuw;
    if (sleutel) {
        for (auto* rij : m_programmas->Rijen())
            if (static_cast<ProgrammaKeuze*>(rij)->Programma().Sleutel == *sleutel)
                nieuw = sleutel;
    }
    // An unlisted key has become none by now, so choosing one while nothing is chosen raises no
    // signal.
    if (nieuw == GekozenProgramma)
        return;
    GekozenProgramma = nieuw;
    Q_EMIT gekozenProgrammaChanged();
    Q_EMIT m_wizard.kanVooruitChanged();
    auto* bron = m_wizard.bron();
    Q_EMIT bron->bestandUitlegChanged();
    Q_EMIT bron->toonZodxLinkChanged();
}

void ProgrammaStap::setGekozenProgramma(const QString& sleutel)
{
    VanuitQml([&] {
        // The page writes an empty string for no choice, matching what the getter returns.
        ZetGekozenProgramma(sleutel.isEmpty() ? std::nullopt : std::optional<QString>(sleutel));
    }, ToonHier());
}

} // namespace Wizard
