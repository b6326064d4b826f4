// The export's formats, its delimiter advice, the writer the main window runs,
// and the three export steps with their report.

#include "ViewModels/HoofdViewModel.h"

#include "ViewModels/ScheidingstekenKeuze.h"

#include "ViewModels/Kit/Grens.h"

#include "basis/Fouten.h"
#include "exchange/HuizenSysteemKeuze.h"
#include "exchange/ZodxInformatie.h"
#include "exporting/ZodxExportFormaat.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/SelectiePlan.h"
#include "model/TzdbControle.h"
#include "settings/GlobaleCompositeHuizenLezer.h"
#include "settings/GlobaleGedirigeerdMcLezer.h"
#include "settings/GlobaleKnopenLezer.h"
#include "settings/GlobaleZonneboogHuizenLezer.h"
#include "textformats/AafSchrijver.h"
#include "textformats/QuickchartSchrijver.h"
#include "textformats/TekstScheidingstekenAdviseur.h"
#include "textformats/TekstSchrijver.h"

namespace Quenvaris::Exchange {

namespace {

// Fills the lists of export formats and text delimiters, turns the chosen rows into a writer and
// its filtered source, and walks a three-step wizard that ends in a report. InstalleerExport
// creates the row models and fills the callback members through which the rest of the view model
// reaches this code. A new selection makes the delimiter advice stale, and it is worked out again
// when the text format needs it. On the selection step ExportVolgendeUitvoeren starts the
// ExportUitvoerder callback, and RondExportAf turns its outcome into the next step, the report and
// the end of the busy state.
const QString Tekst = QStringLiteral("tekst");
const QString Zodx = QStringLiteral("zodx");
// exportStapTitel combines this total with the fixed positions 1, 2 and 3, so a step added to
// ExportStap means changing both.
constexpr qint32 AantalStappen = 3;

} // namespace

// Has to run before the first fill: VulExportFormaten uses m_formaten and calls
// GekozenFormaatSleutel without checking either. The models get this object as parent, which makes
// Qt delete them with it.
void HoofdViewModel::InstalleerExport()
{
    m_formaten = new Wizard::RijenModel(this);
    m_scheidingstekens = new Wizard::RijenModel(this);
    InstalleerHuizenSystemen();
    VulFormaten = [this] { VulExportFormaten(); };
    GekozenFormaatSleutel = [this] {
        return m_gekozenFormaat ? std::optional<QString>(m_gekozenFormaat->Keuze().Sleutel) : std::nullopt;
    };
    // Under another format only the flag goes up, which saves reading the whole selection for
    // delimiters nobody sees. setGekozenFormaat or HuidigScheidingsteken does the work later.
    MarkeerAdviesVerouderd = [this] {
        m_adviesVerouderd = true;
        if (isTekstFormaat())
            VerversAdvies();
    };
    // m_gekozenTeken is left alone here, so the next advice can pick the same character again from
    // its new rows.
    WisScheidingstekens = [this] {
        m_scheidingstekens->Vervang({});
        if (m_gekozenScheidingsteken) {
            m_gekozenScheidingsteken = nullptr;
            Q_EMIT gekozenScheidingstekenChanged();
        }
    };
    BeginExportStappen = [this] { ZetExportStap(ExportStap::BronFormaat); };
    WisExportVerslag = [this] { WisVerslag(); };
    ExportVorige = [this] {
        switch (m_exportStap) {
        case ExportStap::BronFormaat:
            Terug();
            break;
        case ExportStap::Selectie:
            ZetExportStap(ExportStap::BronFormaat);
            break;
        case ExportStap::Uitvoeren:
            ZetExportStap(ExportStap::Selectie);
            break;
        }
    };
    // RondExportAf sets the pointer back to null, so a cancel that arrives after the export has
    // ended does nothing.
    ExportAnnuleren = [this] {
        if (ExportAnnulering)
            ExportAnnulering->Annuleer();
    };
    ExportVolgendeAsync = [this] { return ExportVolgendeUitvoeren(); };
    OpenZodxInformatieAsync = [this] {
        const bool mislukt = !Kern::ZodxInformatie::OpenAsync(LinkOpener.get());
        // The signal follows a change only; a later attempt that succeeds takes the earlier error
        // text away.
        if (mislukt != m_zodxLinkMislukt) {
            m_zodxLinkMislukt = mislukt;
            Q_EMIT zodxLinkFoutChanged();
        }
        return Wizard::Taak<Wizard::Niets>::Klaar({});
    };
}

// ---- formats ----

void HoofdViewModel::VulExportFormaten()
{
    // The key is taken as a value while the old rows still exist, because the chosen row itself is
    // replaced below.
    const auto onthouden = GekozenFormaatSleutel();
    std::vector<std::unique_ptr<QObject>> rijen;
    ExportKeuzeRij* gekozen = nullptr;
    for (const auto& sleutel : FormaatSleutels()) {
        auto rij = std::make_unique<ExportKeuzeRij>(ExportKeuze {
            sleutel, ExchangeTeksten().FormaatNaam(sleutel).value_or(sleutel),
            ExchangeTeksten().FormaatToelichting(sleutel)});
        if (sleutel == onthouden)
            gekozen = rij.get();
        rijen.push_back(std::move(rij));
    }
    // Without a remembered key, or when that key is no longer listed, the first format becomes the
    // choice. front() requires FormaatSleutels to give at least one key.
    if (!gekozen)
        gekozen = static_cast<ExportKeuzeRij*>(rijen.front().get());
    // Moving the unique_ptrs leaves the row objects at their addresses, so gekozen still points to
    // the right row once the model owns them.
    m_formaten->Vervang(std::move(rijen));
    // The same key under new names: the selection does not depend on the names.
    m_gekozenFormaat = gekozen;
    Q_EMIT gekozenFormaatChanged();
    Q_EMIT kanExporterenChanged();
    Q_EMIT kanExportVolgendeChanged();
}

std::optional<ExportKeuze> HoofdViewModel::GekozenFormaat() const
{
    if (!m_gekozenFormaat)
        return std::nullopt;
    return m_gekozenFormaat->Keuze();
}

// An unknown key clears the choice instead of keeping the old one; BouwFormaat then returns null.
void HoofdViewModel::KiesFormaat(const QString& sleutel)
{
    for (auto* rij : m_formaten->Rijen()) {
        auto* keuze = static_cast<ExportKeuzeRij*>(rij);
        if (keuze->Keuze().Sleutel == sleutel) {
            setGekozenFormaat(keuze);
            return;
        }
    }
    setGekozenFormaat(nullptr);
}

void HoofdViewModel::setGekozenFormaat(ExportKeuzeRij* rij)
{
    Wizard::VanuitQml(
        [&] {
            if (rij == m_gekozenFormaat)
                return;
            // Read before the assignment, because the helper derives its answer from the chosen
            // format. With ticked persons, going from tekst to zodx gives false and then true, so
            // a new plan is made; going from tekst to aaf gives false twice and keeps a good plan.
            const bool trokMee = TrekOudersMeeVoorHuidigFormaat();
            m_gekozenFormaat = rij;
            Q_EMIT gekozenFormaatChanged();
            Q_EMIT kanExporterenChanged();
            Q_EMIT kanExportVolgendeChanged();
            // The exchange format pulls parents along, the others do not. A
            // plan of a large database takes a while on this thread, so a new
            // one is made only where that changes the choice: everything is
            // everything in every format. One that is missing or failed is
            // tried again.
            if (!m_selectie || m_selectieFout != SelectieFout::Geen
                || (!m_allesExporteren && trokMee != TrekOudersMeeVoorHuidigFormaat()))
                HerbereekSelectie();
            // A new plan already refreshes the advice for the text format and lowers the flag.
            // This catches advice that went stale under another format while the plan itself could
            // stay.
            if (isTekstFormaat() && m_adviesVerouderd)
                VerversAdvies();
        },
        ToonFout());
}

bool HoofdViewModel::isTekstFormaat() const
{
    return GekozenFormaatSleutel() == Tekst;
}

bool HoofdViewModel::isZodxFormaat() const
{
    return GekozenFormaatSleutel() == Zodx;
}

// ---- delimiter advice ----

void HoofdViewModel::VerversAdvies()
{
    // A database or file error while the selection is read becomes a selection error through
    // ProbeerWerkbestand.
    ProbeerWerkbestand([this] { BerekenAdvies(); });
}

void HoofdViewModel::BerekenAdvies()
{
    const auto onthouden = m_gekozenTeken;
    // Lowered before the source is read. When that reading fails, PasSelectieFoutToe drops the
    // source and may ask for advice again; that second pass stops at the missing source below, so
    // the two do not keep calling each other.
    m_adviesVerouderd = false;
    m_scheidingstekens->Vervang({});
    // Without a selection the earlier choice stays for the next advice.
    if (!GeselecteerdeBron()) {
        if (m_gekozenScheidingsteken) {
            m_gekozenScheidingsteken = nullptr;
            Q_EMIT gekozenScheidingstekenChanged();
        }
        return;
    }
    const auto adviezen = Kern::TekstScheidingstekenAdviseur::Onderzoek(GeselecteerdeBron());
    const QChar aanbevolen = Kern::TekstScheidingstekenAdviseur::Aanbevolen(adviezen);
    std::vector<std::unique_ptr<QObject>> rijen;
    ScheidingstekenKeuze* metOnthouden = nullptr;
    ScheidingstekenKeuze* aanbevolenRij = nullptr;
    for (const auto& advies : adviezen) {
        auto rij = std::make_unique<ScheidingstekenKeuze>(advies, advies.Teken == aanbevolen, ExchangeTeksten());
        if (onthouden && advies.Teken == *onthouden)
            metOnthouden = rij.get();
        if (advies.Teken == aanbevolen && !aanbevolenRij)
            aanbevolenRij = rij.get();
        rijen.push_back(std::move(rij));
    }
    // The remembered character wins while it is still among the advices, then the recommended one,
    // then the first row. If a semicolon is remembered and the tab is now recommended, the
    // semicolon stays. An earlier automatic pick is remembered in the same way as a choice by
    // hand.
    ScheidingstekenKeuze* gekozen = metOnthouden ? metOnthouden : aanbevolenRij;
    if (!gekozen && !rijen.empty())
        gekozen = static_cast<ScheidingstekenKeuze*>(rijen.front().get());
    m_scheidingstekens->Vervang(std::move(rijen));
    m_gekozenScheidingsteken = gekozen;
    m_gekozenTeken = gekozen ? std::optional<QChar>(gekozen->Teken()) : std::nullopt;
    Q_EMIT gekozenScheidingstekenChanged();
}

void HoofdViewModel::setGekozenScheidingsteken(ScheidingstekenKeuze* rij)
{
    Wizard::VanuitQml(
        [&] {
            if (rij == m_gekozenScheidingsteken)
                return;
            m_gekozenScheidingsteken = rij;
            // Unlike WisScheidingstekens, clearing the row here also forgets the character, and
            // HuidigScheidingsteken then falls back to the tab.
            m_gekozenTeken = rij ? std::optional<QChar>(rij->Teken()) : std::nullopt;
            Q_EMIT gekozenScheidingstekenChanged();
        },
        ToonFout());
}

QChar HoofdViewModel::HuidigScheidingsteken()
{
    // The writer must not get a delimiter chosen for an earlier selection, so stale advice is
    // renewed first. That is why this getter is not const.
    if (m_adviesVerouderd)
        VerversAdvies();
    return m_gekozenTeken.value_or(QChar(u'\t'));
}

// ---- the writer and its input ----

std::unique_ptr<Kern::IExportFormaat> HoofdViewModel::BouwFormaat()
{
    // Each call builds a new writer from the choices as they stand now. A missing or unknown key
    // ends in null, which the caller has to check.
    const auto sleutel = GekozenFormaatSleutel();
    if (sleutel == Zodx) {
        // The suppliers run on the writer's worker: they take the path by value.
        const QString pad = m_instellingenPad;
        // The house system choice is worked out right here, as it reads the view model's rows; the
        // four settings readers run later, on the worker.
        return std::make_unique<Kern::ZodxExportFormaat>(
            BouwHuizenSysteemKeuze(),
            [pad] { return Kern::GlobaleCompositeHuizenLezer::Lees(pad); },
            [pad] { return Kern::GlobaleKnopenLezer::Lees(pad); },
            [pad] { return Kern::GlobaleZonneboogHuizenLezer::Lees(pad); },
            [pad] { return Kern::GlobaleGedirigeerdMcLezer::Lees(pad); }, !IsAndereQuenvarisInstallatie());
    }
    if (sleutel == QStringLiteral("aaf"))
        return std::make_unique<Kern::AafSchrijver>();
    if (sleutel == Tekst)
        return std::make_unique<Kern::TekstSchrijver>(HuidigScheidingsteken());
    if (sleutel == QStringLiteral("quickchart"))
        return std::make_unique<Kern::QuickchartSchrijver>();
    return nullptr;
}

std::unique_ptr<Kern::GeselecteerdeBronInhoud> HoofdViewModel::MaakExportBron() const
{
    if (!m_bron || !m_index || !m_selectie)
        return nullptr;
    // The result borrows the source, the index and the plan through raw pointers, so it has to go
    // before they do. While an export is busy, LeesDatabase refuses to start and HerbereekSelectie
    // postpones the new plan for that reason. The name replacement applies here only;
    // m_geselecteerdeBron is built with false.
    return std::make_unique<Kern::GeselecteerdeBronInhoud>(m_bron.get(), m_index.get(), m_selectie.get(),
                                                           m_namenVervangen);
}

QString HoofdViewModel::zodxLinkFout() const
{
    if (!m_zodxLinkMislukt)
        return {};
    return Teksten().ZodxInformatieOpenenMislukt(Kern::ZodxInformatie::Adres());
}

// ---- steps ----

void HoofdViewModel::ZetExportStap(ExportStap stap)
{
    if (stap == m_exportStap)
        return;
    // The title, the button text and the button's state all depend on the step, so their signals
    // follow the assignment together.
    m_exportStap = stap;
    Q_EMIT exportStapChanged();
    Q_EMIT exportStapTitelChanged();
    Q_EMIT kanExportVolgendeChanged();
    Q_EMIT exportVolgendeTekstChanged();
}

QString HoofdViewModel::exportStapTitel() const
{
    const auto& teksten = ExchangeTeksten();
    switch (m_exportStap) {
    case ExportStap::Selectie:
        return teksten.StapSelectie(2, AantalStappen);
    case ExportStap::Uitvoeren:
        return teksten.StapUitvoeren(3, AantalStappen);
    case ExportStap::BronFormaat:
        break;
    }
    return teksten.StapBronFormaat(1, AantalStappen);
}

QString HoofdViewModel::exportVolgendeTekst() const
{
    const auto& teksten = ExchangeTeksten();
    switch (m_exportStap) {
    case ExportStap::Selectie:
        return teksten.ExporterenKnop();
    case ExportStap::Uitvoeren:
        return teksten.Sluiten();
    case ExportStap::BronFormaat:
        break;
    }
    return teksten.Volgende();
}

// One button serves as next, export and close, in line with exportVolgendeTekst. The first and
// last step return a finished task; the selection step returns one that ends after RondExportAf.
Wizard::Taak<Wizard::Niets> HoofdViewModel::ExportVolgendeUitvoeren()
{
    switch (m_exportStap) {
    case ExportStap::BronFormaat:
        ZetExportStap(ExportStap::Selectie);
        return Wizard::Taak<Wizard::Niets>::Klaar({});
    case ExportStap::Uitvoeren:
        Terug();
        return Wizard::Taak<Wizard::Niets>::Klaar({});
    case ExportStap::Selectie:
        break;
    }
    if (!ExportUitvoerder)
        return Wizard::Taak<Wizard::Niets>::Klaar({});
    // The continuation shares ownership of this source, so RondExportAf can still ask it whether
    // the user cancelled, even if the member has been replaced by then.
    auto bron = std::make_shared<Kern::AnnuleringsBron>();
    m_exportAnnulering = bron;
    ExportAnnulering = bron.get();
    // Raised before the runner starts, so that a reload or a new plan already holds back while the
    // runner takes its source.
    ZetIsExportBezig(true);
    Wizard::Taak<bool> taak;
    try {
        taak = ExportUitvoerder();
    } catch (...) {
        // A runner that throws before it hands back a task is treated like a failed task, so
        // RondExportAf also runs then and ends the busy state.
        taak = Wizard::Taak<bool>::Mislukt(std::current_exception());
    }
    return taak.Daarna(this, [this, bron](const Wizard::Taak<bool>& klaar) { RondExportAf(klaar, bron); });
}

void HoofdViewModel::RondExportAf(const Wizard::Taak<bool>& klaar, const std::shared_ptr<Kern::AnnuleringsBron>& bron)
{
    bool tonen = false;
    std::exception_ptr fout;
    try {
        // Neem returns the runner's answer or throws its failure. False means there is nothing to
        // report, and the wizard stays on the selection step.
        tonen = klaar.Neem();
    } catch (const Kern::GeannuleerdFout&) {
        // Only the user's own cancel is an expected end; any other
        // cancellation is a failure like the rest.
        if (!bron->IsAangevraagd())
            fout = std::current_exception();
    } catch (...) {
        fout = std::current_exception();
    }
    if (tonen)
        ZetExportStap(ExportStap::Uitvoeren);
    // Only this run's own source is cleared; one that has taken its place stays reachable for a
    // cancel.
    if (ExportAnnulering == bron.get()) {
        ExportAnnulering = nullptr;
        m_exportAnnulering.reset();
    }
    // A failure the runner did not expect still ends the export: the report
    // shows it instead of the process ending. A foreign cancellation is
    // dropped at the boundary and the export stays on its selection.
    if (fout) {
        Wizard::VangAf(fout, [this](const QString& bericht) {
            ToonFout(ExchangeTeksten().OpslaanMislukt(bericht));
            ZetExportStap(ExportStap::Uitvoeren);
        });
    }
    // Reached after success, cancellation and failure alike: left up, this flag would block every
    // later reload and new plan.
    ZetIsExportBezig(false);
}

// ---- report ----

void HoofdViewModel::WisVerslag()
{
    // Clears without a signal; ToonFout sends one after it has set the new text.
    m_verslagFout.reset();
    m_verslagPad.reset();
    m_verslagMeldingen.reset();
    m_verslagRegels.reset();
}

void HoofdViewModel::ToonFout(const QString& tekst)
{
    WisVerslag();
    m_verslagFout = tekst;
    Q_EMIT exportVerslagChanged();
}

void HoofdViewModel::ToonVerslag(const QString& pad, std::vector<Kern::Melding> meldingen, QStringList extraRegels)
{
    // exportVerslag looks at the error first, so one left from an earlier run would hide this
    // report.
    m_verslagFout.reset();
    m_verslagPad = pad;
    m_verslagMeldingen = std::move(meldingen);
    m_verslagRegels = std::move(extraRegels);
    Q_EMIT exportVerslagChanged();
}

QString HoofdViewModel::exportVerslag() const
{
    if (m_verslagFout)
        return *m_verslagFout;
    if (!m_verslagPad)
        return {};
    // The notices are put into words on each read and so follow the current language, while an
    // error was stored as finished text.
    QStringList regels;
    if (m_verslagMeldingen)
        for (const auto& melding : *m_verslagMeldingen)
            regels.append(Teksten().MeldingRegel(melding));
    if (m_verslagRegels)
        regels.append(*m_verslagRegels);
    if (Kern::TzdbControle::Status() != Kern::TzdbStatus::Uitgebreid)
        regels.append(ExchangeTeksten().ExportTzdbIngebouwd());
    return ExchangeTeksten().ExportVerslag(*m_verslagPad, regels);
}

} // namespace Quenvaris::Exchange
