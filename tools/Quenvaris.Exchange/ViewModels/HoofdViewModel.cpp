// The main view model's frame: construction, the screens, the hosted wizard,
// the language switch, the commands and what the close guard asks of it.

#include "ViewModels/HoofdViewModel.h"

#include "Teksten/ExchangeTaal.h"
#include "ViewModels/ExchangeTekstenObject.h"
#include "ViewModels/SelectieMapRij.h"

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/ImportTekstenObject.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"

#include "exchange/UitwisselLezer.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/QuenvarisDoel.h"
#include "model/SelectieIndex.h"
#include "model/SelectiePlan.h"
#include "settings/GlobaalHuisSysteemLezer.h"
#include "settings/GlobaleCompositeHuizenLezer.h"
#include "settings/GlobaleGedirigeerdMcLezer.h"
#include "settings/GlobaleKnopenLezer.h"
#include "settings/GlobaleZonneboogHuizenLezer.h"
#include "textformats/AafBron.h"
#include "textformats/QuickchartBron.h"
#include "texts/Taal.h"

#include <QDir>

namespace Quenvaris::Exchange {

namespace {

const QString Nederlands = QStringLiteral("nl");
const QString Engels = QStringLiteral("en");
const QString Duits = QStringLiteral("de");
const QString Frans = QStringLiteral("fr");

} // namespace

HoofdViewModel::HoofdViewModel(std::optional<QString> instellingenPad, std::optional<QString> databasePad,
                               QObject* ouder)
    : IWizardWerk(ouder)
    , m_teksten(&Kern::Taal::Huidig())
    , m_tekstenObject(new Wizard::ImportTekstenObject(Kern::Taal::Huidig(), this))
    , m_exchangeTekstenObject(
          new ExchangeTekstenObject(Teksten::ExchangeTaal::VoorCode(Kern::Taal::Huidig().TaalCode()), this))
    , m_selectieMappen(new Wizard::RijenModel(this))
    , m_selectiePersonenZonderMap(new Wizard::RijenModel(this))
    , m_zoekResultaten(new Wizard::RijenModel(this))
    , m_meegetrokkenRegels(new QStringListModel(this))
    , m_toegankelijkheid(std::make_unique<Kern::MapToegankelijkheid>(std::vector<Kern::BeveiligingsMapRij> {},
                                                                      QSet<qint32> {}))
{
    m_instellingenPad = instellingenPad.value_or(
        QDir(Kern::QuenvarisDoel::InstellingenMap()).filePath(QStringLiteral("instellingen.json")));
    m_databasePad
        = databasePad.value_or(QDir(Kern::QuenvarisDoel::GegevensMap()).filePath(QStringLiteral("astrologie.db")));
    InstalleerExport();
    InstalleerZoeken();
    MaakOpdrachten();
    VulFormaten();
    // The read reports its own failures through the database status, so the
    // view model is always made.
    Wizard::Bewaakt([this] { HerlaadDatabase(); }, ToonFout());
}

HoofdViewModel::~HoofdViewModel()
{
    // Destruction cannot wait for an export or a check: whatever runs has lost
    // its window, and a check's outcome no longer reaches this object.
    m_isExportBezig = false;
    m_lopendeControles = 0;
    Dispose();
}

const std::vector<QString>& HoofdViewModel::FormaatSleutels()
{
    static const std::vector<QString> sleutels {QStringLiteral("zodx"), QStringLiteral("aaf"),
                                                QStringLiteral("tekst"), QStringLiteral("quickchart")};
    return sleutels;
}

const Wizard::WizardViewModel::Bronnen& HoofdViewModel::ImportBronnen()
{
    // The exchange reader reads the main program's global settings from the
    // default settings file each time it needs them.
    static const Wizard::WizardViewModel::Bronnen bronnen {
        std::make_shared<Kern::QuickchartBron>(),
        std::make_shared<Kern::AafBron>(),
        std::make_shared<Kern::UitwisselLezer>(
            nullptr, [] { return Kern::GlobaleCompositeHuizenLezer::Lees(); },
            [] { return std::optional<QString>(Kern::GlobaalHuisSysteemLezer::Lees().Sleutel); },
            [] { return Kern::GlobaleKnopenLezer::Lees(); }, [] { return Kern::GlobaleZonneboogHuizenLezer::Lees(); },
            [] { return Kern::GlobaleGedirigeerdMcLezer::Lees(); }),
    };
    return bronnen;
}

Wizard::FoutWeergave HoofdViewModel::ToonFout()
{
    // The boundary has traced the failure; the screen keeps its state and says
    // what went wrong above it.
    return [this](const QString& bericht) { ZetFoutTekst(bericht.isEmpty() ? m_teksten->OnverwachteFout() : bericht); };
}

void HoofdViewModel::ZetFoutTekst(const QString& tekst)
{
    if (tekst == m_foutTekst)
        return;
    m_foutTekst = tekst;
    Q_EMIT foutTekstChanged();
}

void HoofdViewModel::MaakOpdrachten()
{
    const auto toon = ToonFout();
    m_kiesExporterenCommand = new Wizard::SyncOpdracht([this] { KiesExporteren(); }, {}, toon, this);
    m_kiesImporterenCommand = new Wizard::SyncOpdracht([this] { KiesImporteren(); }, {}, toon, this);
    m_herlaadBronCommand = new Wizard::SyncOpdracht([this] { HerlaadDatabase(); }, {}, toon, this);
    m_exportVolgendeCommand = new Wizard::AsyncOpdracht([this] { return ExportVolgendeAsync(); }, {}, toon, this);
    auto* vorige = new Wizard::SyncOpdracht([this] { ExportVorige(); }, [this] { return kanExportVorige(); }, toon,
                                            this);
    connect(this, &HoofdViewModel::kanExportVorigeChanged, vorige, &Wizard::Opdracht::WerkKanUitvoerenBij);
    m_exportVorigeCommand = vorige;
    m_exportAnnulerenCommand = new Wizard::SyncOpdracht([this] { ExportAnnuleren(); }, {}, toon, this);
    m_openZodxInformatieCommand
        = new Wizard::AsyncOpdracht([this] { return OpenZodxInformatieAsync(); }, {}, toon, this);
}

const Teksten::IExchangeTeksten& HoofdViewModel::ExchangeTeksten() const
{
    return Teksten::ExchangeTaal::VoorCode(m_teksten->TaalCode());
}

// ---- screens ----

void HoofdViewModel::ZetScherm(Scherm scherm)
{
    if (scherm == m_scherm)
        return;
    m_scherm = scherm;
    // A failure belongs to the screen it happened on.
    ZetFoutTekst(QString());
    Q_EMIT schermChanged();
}

void HoofdViewModel::KiesExporteren()
{
    ZetScherm(Scherm::Exporteren);
    BeginExportStappen();
    WisExportVerslag();
    Q_EMIT exportVerslagChanged();
}

void HoofdViewModel::KiesImporteren()
{
    VerwijderWizard();
    auto* wizard = new Wizard::WizardViewModel(ImportBronnen(), WizardOmgeving, this);
    wizard->ZetTeksten(*m_teksten);
    wizard->TerugNaarStart = [this] { Terug(); };
    Q_EMIT wizard->kanTerugChanged();
    wizard->NaVoltooiing = [this] { Terug(); };
    // An import that wrote into the database the export screens show changes
    // what they show: they read it again as soon as the import has ended.
    auto* uitvoeren = wizard->uitvoeren();
    auto* doel = wizard->doel();
    connect(uitvoeren, &Wizard::UitvoerenStap::isVoltooidChanged, this, [this, uitvoeren, doel] {
        Wizard::Bewaakt(
            [&] {
                const auto& verslag = uitvoeren->Verslag();
                if (!uitvoeren->isVoltooid() || !verslag || !verslag->Geschreven)
                    return;
                const auto& geschreven = *verslag->Geschreven;
                if (geschreven.Mappen + geschreven.Personen + geschreven.Horoscopen + geschreven.Notities > 0
                    && IsGetoondeDatabase(doel->DoelDatabase))
                    HerleesNaImport();
            },
            ToonFout());
    });
    if (m_sluitenTegengehouden)
        wizard->setSluitenTegengehouden(true);
    ZetWizard(wizard);
    ZetScherm(Scherm::Importeren);
}

void HoofdViewModel::Terug()
{
    ZetScherm(Scherm::Richting);
    VerwijderWizard();
    WisExportVerslag();
    Q_EMIT exportVerslagChanged();
}

void HoofdViewModel::VerwijderWizard()
{
    Wizard::WizardViewModel* oud = m_wizard;
    if (!oud)
        return;
    oud->Dispose();
    ZetWizard(nullptr);
    // The view may still hold it, and it may be the caller (its back or
    // finished action): it goes once the event loop has it again.
    oud->deleteLater();
}

void HoofdViewModel::ZetWizard(Wizard::WizardViewModel* wizard)
{
    if (wizard == m_wizard)
        return;
    if (m_wizard)
        disconnect(m_wizard, &IWizardWerk::isWerkBezigChanged, this, &IWizardWerk::isWerkBezigChanged);
    m_wizard = wizard;
    // The close guard watches this view model only, so it learns of the
    // wizard's work through it.
    if (wizard)
        connect(wizard, &IWizardWerk::isWerkBezigChanged, this, &IWizardWerk::isWerkBezigChanged);
    Q_EMIT wizardChanged();
    Q_EMIT isWerkBezigChanged();
}

void HoofdViewModel::setDatabasePad(const QString& pad)
{
    Wizard::VanuitQml(
        [&] {
            if (pad == m_databasePad)
                return;
            m_databasePad = pad;
            Q_EMIT databasePadChanged();
        },
        ToonFout());
}

// ---- language ----

bool HoofdViewModel::isNederlands() const { return m_teksten->TaalCode() == Nederlands; }
bool HoofdViewModel::isEngels() const { return m_teksten->TaalCode() == Engels; }
bool HoofdViewModel::isDuits() const { return m_teksten->TaalCode() == Duits; }
bool HoofdViewModel::isFrans() const { return m_teksten->TaalCode() == Frans; }

// A toggle button that is switched off asks for nothing: one of the four is always on.
void HoofdViewModel::setIsNederlands(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde)
                KiesTaal(Nederlands);
        },
        ToonFout());
}
void HoofdViewModel::setIsEngels(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde)
                KiesTaal(Engels);
        },
        ToonFout());
}
void HoofdViewModel::setIsDuits(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde)
                KiesTaal(Duits);
        },
        ToonFout());
}
void HoofdViewModel::setIsFrans(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde)
                KiesTaal(Frans);
        },
        ToonFout());
}

void HoofdViewModel::KiesTaal(const QString& code)
{
    // The running export writes with the texts it started with.
    if (m_isExportBezig)
        return;
    for (const auto* teksten : Kern::Taal::Alle()) {
        if (teksten->TaalCode() == code) {
            ZetTeksten(*teksten);
            return;
        }
    }
}

void HoofdViewModel::ZetTeksten(const Kern::IImportTeksten& teksten)
{
    if (&teksten == m_teksten)
        return;
    m_teksten = &teksten;
    m_tekstenObject->ZetTeksten(teksten);
    m_exchangeTekstenObject->ZetTeksten(ExchangeTeksten());
    Wizard::Bewaakt([this] { OnTekstenChanged(); }, ToonFout());
    Q_EMIT taalChanged();
    Q_EMIT exchangeTekstenChanged();
    Q_EMIT exportSluitWachtTekstChanged();
}

void HoofdViewModel::OnTekstenChanged()
{
    Kern::Taal::ZetHuidig(*m_teksten);
    VulFormaten();
    VulHuizenSystemen();
    HerbereekHuizenSysteemSoortNamen();
    Q_EMIT databaseToestandChanged();
    Q_EMIT exportVerslagChanged();
    Q_EMIT exportStapTitelChanged();
    Q_EMIT exportVolgendeTekstChanged();
    Q_EMIT zodxLinkFoutChanged();
    Q_EMIT zoekMeerTekstChanged();
    HerbereekMapLabels();
    HerbereekSelectie();
    if (m_wizard)
        m_wizard->ZetTeksten(*m_teksten);
}

// ---- work and the close guard ----

bool HoofdViewModel::isWerkBezig() const
{
    return m_isExportBezig || (m_wizard && m_wizard->Bezigheid() != Wizard::WizardBezigheid::Geen) || ZoekLoopt()
           || m_lopendeControles > 0;
}

QString HoofdViewModel::exportSluitWachtTekst() const
{
    if (m_sluitenTegengehouden && m_isExportBezig)
        return ExchangeTeksten().SluitWachtOpExport();
    return {};
}

bool HoofdViewModel::kanExporteren() const
{
    return m_bronIsBruikbaar && GekozenFormaatSleutel().has_value() && !m_toegangMislukt
           && m_selectieFout == SelectieFout::Geen;
}

bool HoofdViewModel::kanExportVolgende() const
{
    switch (m_exportStap) {
    case ExportStap::Selectie:
        return m_selectie && m_selectie->AantalPersonen() > 0 && !m_isExportBezig;
    case ExportStap::Uitvoeren:
        return true;
    case ExportStap::BronFormaat:
        break;
    }
    return kanExporteren() && !m_isExportBezig;
}

void HoofdViewModel::setSluitenTegengehouden(bool tegengehouden)
{
    Wizard::VanuitQml(
        [&] {
            if (tegengehouden == m_sluitenTegengehouden)
                return;
            m_sluitenTegengehouden = tegengehouden;
            if (m_wizard)
                m_wizard->setSluitenTegengehouden(tegengehouden);
            Q_EMIT sluitenTegengehoudenChanged();
            Q_EMIT exportSluitWachtTekstChanged();
        },
        ToonFout());
}

void HoofdViewModel::ZetIsExportBezig(bool bezig)
{
    if (bezig == m_isExportBezig)
        return;
    m_isExportBezig = bezig;
    Wizard::Bewaakt([this, bezig] { OnIsExportBezigChanged(bezig); }, ToonFout());
    Q_EMIT isExportBezigChanged();
    Q_EMIT kanExportVolgendeChanged();
    Q_EMIT kanExportVorigeChanged();
    Q_EMIT exportSluitWachtTekstChanged();
    Q_EMIT isWerkBezigChanged();
}

void HoofdViewModel::OnIsExportBezigChanged(bool bezig)
{
    if (bezig)
        return;
    if (m_uitgesteldeDispose) {
        m_uitgesteldeDispose = false;
        Dispose();
        return;
    }
    if (auto fout = std::exchange(m_uitgesteldeSelectieFout, std::nullopt))
        PasSelectieFoutToe(fout->first, fout->second);
    if (m_uitgesteldeHerberekening) {
        m_uitgesteldeHerberekening = false;
        HerbereekSelectie();
    }
}

void HoofdViewModel::AnnuleerLichtWerk()
{
    // A running export is not light work: it goes on, and so does an unlock
    // check, which cannot be called back once the database has it.
    if (m_zoekAnnulering)
        m_zoekAnnulering->Annuleer();
    // A search still waiting for its delay now never starts.
    ZetZoekWachtend(false);
    if (m_wizard)
        m_wizard->AnnuleerLichtWerk();
}

void HoofdViewModel::AnnuleerWerk()
{
    if (ExportAnnulering)
        ExportAnnulering->Annuleer();
    if (m_wizard && m_wizard->Bezigheid() != Wizard::WizardBezigheid::Geen)
        m_wizard->AnnuleerWerk();
}

void HoofdViewModel::Dispose()
{
    // The export still reads the working file, and a check's outcome still
    // changes the tree: everything goes when they end.
    if (m_isExportBezig || m_lopendeControles > 0) {
        m_uitgesteldeDispose = true;
        return;
    }
    VerwijderWizard();
    StopLezen();
    LaatBronLos();
}

} // namespace Quenvaris::Exchange
