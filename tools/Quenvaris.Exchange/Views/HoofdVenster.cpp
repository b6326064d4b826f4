/*
 * Hosts the exchange program's QML view in a window and supplies what the view models need from a
 * desktop: file choosers, the unlock dialogs and the writing of an export. The constructor hands
 * these to the view model as functions, so control comes back here when a step needs one of them.
 * Answers travel as tasks: a dialog completes a task, and its continuation starts the next step.
 * Writing runs on a pool thread, and its result goes through one last continuation to the report
 * or an error message. Guarded pointers cover the window, the model or the wizard going away while
 * a task is open.
 */
#include "Views/HoofdVenster.h"

#include "Views/HoofdWeergave.h"

#include "ViewModels/HoofdViewModel.h"
#include "ViewModels/SelectieMapRij.h"

#include "Teksten/ExchangeTaal.h"

#include "Host/TzdbMelding.h"
#include "Host/VensterLinkOpener.h"
#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/WizardViewModel.h"

#include "basis/Fouten.h"
#include "basis/Spoor.h"
#include "basis/Sqlite.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "model/BegrensdeReeks.h"
#include "model/FoutHerkenning.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/IExportFormaat.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QScreen>
#include <QThreadPool>

namespace Quenvaris::Exchange {

using Wizard::Niets;
using Wizard::Taak;

namespace {

using PadTaak = Taak<std::optional<QString>>;

// The report shows the writer's first notices and counts the rest, as every list
// from a long series does: an export that raises a notice for each of millions
// of persons must not hold them all.
constexpr qint64 GetoondeSchrijverMeldingen = 1000;

// The extension comes without its dot: "aaf" gives "*.aaf".
QString Sterretje(const QString& extensie)
{
    return QStringLiteral("*.") + extensie;
}

// The source file's filters: all supported extensions first (each once, case
// ignored), then one per source, then text files and all files. The text path
// reads any file that looks like text, so its usual extensions are supported
// too.
std::vector<BestandsFilter> BronFilters(const Wizard::WizardViewModel& wizard)
{
    const auto& teksten = wizard.Teksten();
    const auto bronnen = wizard.bron()->RelevanteBronnen();
    BestandsFilter alle {teksten.RizivuzidaDatabase(), {}};
    QStringList gezien;
    const auto voegToe = [&](const QString& extensie) {
        // With one source naming "aaf" and another "AAF", the combined filter gets only the first,
        // while each source's own filter keeps its spelling.
        if (!gezien.contains(extensie, Qt::CaseInsensitive)) {
            gezien << extensie;
            alle.patronen << Sterretje(extensie);
        }
    };
    // Kept apart because the combined filter comes first in the list but is complete only after
    // the text extensions have been added.
    std::vector<BestandsFilter> perBron;
    for (const auto& bron : bronnen) {
        BestandsFilter eigen {bron->Naam(), {}};
        for (const auto& extensie : bron->Extensies()) {
            eigen.patronen << Sterretje(extensie);
            voegToe(extensie);
        }
        perBron.push_back(std::move(eigen));
    }
    BestandsFilter tekst {teksten.Tekstbestand(), {}};
    for (const auto& extensie : Wizard::BronStap::TekstExtensies()) {
        tekst.patronen << Sterretje(extensie);
        voegToe(extensie);
    }
    std::vector<BestandsFilter> filters {std::move(alle)};
    for (auto& filter : perBron)
        filters.push_back(std::move(filter));
    filters.push_back(std::move(tekst));
    filters.push_back({teksten.AlleBestanden(), {QStringLiteral("*")}});
    return filters;
}

// True for the formats whose report gets the note that protection is not carried over. Without a
// chosen format there is no key and no note.
bool DraagtGeenBeveiliging(const std::optional<QString>& sleutel)
{
    return sleutel
        && (*sleutel == QLatin1String("aaf") || *sleutel == QLatin1String("tekst")
            || *sleutel == QLatin1String("quickchart"));
}

// The failures of writing a file that the report shows as such.
template <class F>
bool VangSchrijfFout(F&& actie, const Kern::IImportTeksten& teksten, const std::function<void(const QString&)>& toon)
{
    // Returns true when the action ran to its end and false when a failure was shown. An exception
    // that matches none of the three handlers passes on to the caller.
    try {
        actie();
        return true;
    } catch (const Kern::InOutFout& fout) {
        toon(fout.Bericht());
    } catch (const Kern::ToegangGeweigerdFout& fout) {
        toon(fout.Bericht());
    } catch (const Kern::SqliteFout& fout) {
        // A database failure of a common kind (busy, damaged…) in the user's
        // language, SQLite's own message kept as its detail.
        const std::optional<Kern::FoutUitleg> uitleg = Kern::HerkenFout(fout);
        toon(uitleg ? teksten.FoutUitlegTekst(*uitleg) : fout.Bericht());
    }
    return false;
}

} // namespace

HoofdVenster::HoofdVenster(HoofdViewModel* model, const Wizard::ProgrammaSessie* sessie, QWindow* ouder)
    : WizardHostVenster(model, sessie, ouder)
    , m_model(model)
{
    BouwFormaat = [this] { return m_model->BouwFormaat(); };
    ToonTzdbMelding = [](QWindow* eigenaar) { Wizard::TzdbMelding::ToonVeilig(eigenaar); };
    setIcon(QIcon(QStringLiteral(":/Quenvaris/Exchange/uitwisselicoon.ico")));
    resize(860, 760);
    setMinimumSize(QSize(720, 560));
    if (auto* scherm = screen()) {
        const QRect vrij = scherm->availableGeometry();
        // In a free area of 1920 by 1040 the centre is (959, 519), so a window of 860 by 760
        // starts at (529, 139).
        setPosition(vrij.center() - QPoint(width() / 2, height() / 2));
    }

    // The dialogs are made before the view is loaded, so they exist by the time the view can ask
    // for one.
    m_bestandsDialogen = MaakBestandsDialogen(m_engine, *this);
    m_ontgrendelDialogen = MaakOntgrendelDialogen(m_engine, *this);
    LaadWeergave();

    ZetTitel();
    connect(m_model, &HoofdViewModel::taalChanged, this, &HoofdVenster::ZetTitel);
    m_model->LinkOpener = std::make_shared<Wizard::VensterLinkOpener>(contentItem());
    // The model holds this function and may outlive the window, hence the guarded pointer: without
    // a window the export ends at once with false.
    m_model->ExportUitvoerder = [venster = QPointer<HoofdVenster>(this)] {
        return venster ? venster->UitvoerExport() : Taak<bool>::Klaar(false);
    };
    connect(m_model, &HoofdViewModel::wizardChanged, this, [this] { KoppelWizardBestandskiezers(m_model->Wizard()); });
    // The signal reports only later wizards, so the one that exists already is connected by hand.
    KoppelWizardBestandskiezers(m_model->Wizard());
}

// The view was put under C++ ownership, so the engine does not delete it. If it is already gone or
// never loaded, the pointer is null and the delete does nothing.
HoofdVenster::~HoofdVenster()
{
    // The view goes before the engine that made it.
    delete m_weergave.data();
}

// Loads the QML view with the model and this window as its initial properties. When that fails the
// error is traced and the window stays empty, with `m_weergave` null.
void HoofdVenster::LaadWeergave()
{
    RegistreerHoofdWeergave();
    QQmlComponent component(&m_engine, HoofdWeergaveAdres());
    QObject* object = component.isReady()
        ? component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(m_model.data())},
                                                 {QStringLiteral("venster"), QVariant::fromValue(this)}})
        : nullptr;
    m_weergave = qobject_cast<QQuickItem*>(object);
    if (!m_weergave) {
        // The file may have made an object that is not a visual item. Nothing else owns it at this
        // point.
        delete object;
        Kern::Spoor::Fout(QStringLiteral("[Venster] De weergave laadt niet: ") + component.errorString());
        return;
    }
    // Ownership is fixed explicitly, so that QML's garbage collector never takes the view while
    // the window still uses it.
    QQmlEngine::setObjectOwnership(m_weergave, QQmlEngine::CppOwnership);
    m_weergave->setParentItem(contentItem());
    // The view fills the window, whether shown or not.
    m_weergave->setSize(size());
    // The view is also the context of both connections, so they end with it and the lambda cannot
    // run on a view that is gone.
    connect(this, &QWindow::widthChanged, m_weergave, [this] { m_weergave->setSize(size()); });
    connect(this, &QWindow::heightChanged, m_weergave, [this] { m_weergave->setSize(size()); });
}

void HoofdVenster::ZetTitel()
{
    if (m_model)
        setTitle(m_model->ExchangeTeksten().VensterTitel());
}

void HoofdVenster::showEvent(QShowEvent* gebeurtenis)
{
    WizardHostVenster::showEvent(gebeurtenis);
    // A window gets a show event each time it is shown again; the flag keeps the notice to the
    // first time.
    if (m_getoond)
        return;
    m_getoond = true;
    // After the window is on the screen, so the notice can stand over it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (ToonTzdbMelding)
                ToonTzdbMelding(this);
        },
        Qt::QueuedConnection);
}

void HoofdVenster::ontgrendelMap(QObject* rij)
{
    if (!m_model)
        return;
    Wizard::VanuitQml(
        [&] {
            // The row arrives from QML as a plain QObject. Null or an object of another type is
            // ignored.
            auto* map = qobject_cast<SelectieMapRij*>(rij);
            if (!map)
                return;
            // Nothing awaits the loop: a failure stops at the boundary, traced and shown.
            ToonOntgrendelDialoog(map->Id(), map->naam()).Dan(this, [model = m_model](const Taak<Niets>& klaar) {
                Wizard::VangAf(klaar.Fout(), model ? model->ToonFout() : Wizard::FoutWeergave {});
            });
        },
        m_model->ToonFout());
}

// ---- the wizard's choosers ----

void HoofdVenster::KoppelWizardBestandskiezers(Wizard::WizardViewModel* wizard)
{
    if (!wizard)
        return;
    // These functions live in the wizard, so they hold neither side strongly. If the window or the
    // wizard is gone they answer with no path, the same as a cancelled dialog.
    const QPointer<HoofdVenster> venster(this);
    const QPointer<Wizard::WizardViewModel> zwak(wizard);
    wizard->BronBestandKiezer = [venster, zwak] {
        return venster && zwak ? venster->KiesWizardBronBestand(*zwak) : PadTaak::Klaar(std::nullopt);
    };
    wizard->DoelDatabaseKiezer = [venster, zwak] {
        return venster && zwak ? venster->KiesWizardDoelDatabase(*zwak) : PadTaak::Klaar(std::nullopt);
    };
    wizard->RapportBestandKiezer = [venster, zwak](const QString& naam) {
        return venster && zwak ? venster->KiesWizardRapportBestand(*zwak, naam) : PadTaak::Klaar(std::nullopt);
    };
}

// Shows a file dialog and remembers the choice under the key `kiezer`, so source, target, report
// and export each have their own folder. Texts and culture are filled in only where the caller
// left them open: the wizard's choosers bring the wizard's language, the export relies on the
// default for its culture.
Taak<std::optional<QUrl>> HoofdVenster::ToonDialoog(BestandsDialoogOpties opties, const QString& kiezer)
{
    opties.startMap = Mappen.StartMap(kiezer);
    if (!opties.teksten && m_model)
        opties.teksten = &m_model->ExchangeTeksten();
    if (!opties.cultuur && m_model)
        opties.cultuur = m_model->Teksten().Cultuur();
    return m_bestandsDialogen->Toon(opties).Daarna(
        this, [this, kiezer](const Taak<std::optional<QUrl>>& gekozen) {
            auto adres = gekozen.Neem();
            // A cancelled dialog, or an address without a local path, leaves the remembered folder
            // as it was.
            if (adres)
                if (const auto pad = LokaalPad(*adres))
                    Mappen.Onthoud(kiezer, *pad);
            return adres;
        });
}

// Reduces the answer to a local path. A cancel and an unsuitable location both become an empty
// result here, which is why the export calls ToonDialoog itself: it has to tell them apart.
PadTaak HoofdVenster::Kies(BestandsDialoogOpties opties, const QString& kiezer)
{
    return ToonDialoog(std::move(opties), kiezer).Daarna(this, [](const Taak<std::optional<QUrl>>& gekozen) {
        const auto adres = gekozen.Neem();
        return adres ? LokaalPad(*adres) : std::nullopt;
    });
}

PadTaak HoofdVenster::KiesWizardBronBestand(Wizard::WizardViewModel& wizard)
{
    BestandsDialoogOpties opties;
    opties.titel = wizard.Teksten().KiesRizivuzidaBestand();
    opties.filters = BronFilters(wizard);
    // The options hold a pointer to the table, so it must live as long as the dialog is open. The
    // table is picked by the wizard's language code.
    opties.teksten = &Teksten::ExchangeTaal::VoorCode(wizard.Teksten().TaalCode());
    opties.cultuur = wizard.Teksten().Cultuur();
    return Kies(std::move(opties), QStringLiteral("bron"));
}

PadTaak HoofdVenster::KiesWizardDoelDatabase(Wizard::WizardViewModel& wizard)
{
    const auto& teksten = wizard.Teksten();
    BestandsDialoogOpties opties;
    opties.titel = teksten.KiesDatabase();
    opties.filters = {{teksten.QuenvarisDatabase(), {QStringLiteral("*.db")}},
                      {teksten.AlleBestanden(), {QStringLiteral("*")}}};
    opties.teksten = &Teksten::ExchangeTaal::VoorCode(teksten.TaalCode());
    opties.cultuur = teksten.Cultuur();
    return Kies(std::move(opties), QStringLiteral("doel"));
}

PadTaak HoofdVenster::KiesWizardRapportBestand(Wizard::WizardViewModel& wizard, const QString& voorgesteldeNaam)
{
    const auto& teksten = wizard.Teksten();
    BestandsDialoogOpties opties;
    opties.soort = BestandsDialoogOpties::Soort::Opslaan;
    opties.titel = teksten.RapportOpslaan();
    opties.filters = {{teksten.Tekstbestand(), {QStringLiteral("*.txt")}}};
    opties.voorgesteldeNaam = voorgesteldeNaam;
    opties.standaardExtensie = QStringLiteral("txt");
    opties.teksten = &Teksten::ExchangeTaal::VoorCode(teksten.TaalCode());
    opties.cultuur = teksten.Cultuur();
    return Kies(std::move(opties), QStringLiteral("rapport"));
}

void HoofdVenster::ZetKiestExportBestand(bool kiest)
{
    // The signal goes out only on a real change, so bindings are not evaluated again for nothing.
    if (kiest == m_kiestExportBestand)
        return;
    m_kiestExportBestand = kiest;
    Q_EMIT kiestExportBestandChanged();
}

// ---- the export ----

Taak<bool> HoofdVenster::UitvoerExport()
{
    // One table for the whole run: the language cannot change while an export runs.
    const Teksten::IExchangeTeksten* teksten = &m_model->ExchangeTeksten();
    // Held as pointers because the continuations below copy them and use them long after this
    // function has returned.
    const Kern::IImportTeksten* importTeksten = &m_model->Teksten();
    const Kern::AnnuleringsToken token
        = m_model->ExportAnnulering ? m_model->ExportAnnulering->Token() : Kern::AnnuleringsToken();
    const QPointer<HoofdViewModel> model(m_model);

    // The source and the format are built before the dialog opens, so a user with nothing to
    // export is told so without first choosing a file.
    std::shared_ptr<Kern::GeselecteerdeBronInhoud> bron = m_model->MaakExportBron();
    if (!bron) {
        m_model->ToonFout(teksten->NogNietsIngelezen());
        return Taak<bool>::Klaar(true);
    }
    std::shared_ptr<Kern::IExportFormaat> formaat;
    // Building the format can fail in the same ways as writing, and is shown as a failed save. The
    // result is true here too: false is kept for a run that ended without a chosen file.
    if (!VangSchrijfFout([&] { formaat = BouwFormaat(); }, *importTeksten,
                         [&](const QString& bericht) { m_model->ToonFout(teksten->OpslaanMislukt(bericht)); }))
        return Taak<bool>::Klaar(true);
    if (!formaat) {
        m_model->ToonFout(teksten->KiesEerstFormaat());
        return Taak<bool>::Klaar(true);
    }

    // What the report needs is taken now: the dialog may take a while.
    const QString extensie = formaat->Extensie();
    const auto gekozen = m_model->GekozenFormaat();
    const std::optional<QString> sleutel = gekozen ? std::optional<QString>(gekozen->Sleutel) : std::nullopt;
    // Shared and constant, so the nested continuations copy a pointer and not the list of notices.
    auto selectieMeldingen = std::make_shared<const std::vector<Kern::Melding>>(m_model->SelectieMeldingen());
    const qint64 totaal = m_model->SelectieMeldingenTotaal();

    BestandsDialoogOpties opties;
    opties.soort = BestandsDialoogOpties::Soort::Opslaan;
    opties.titel = teksten->ExportOpslaanTitel();
    // A run at 14:05 with extension "aaf" proposes a name that ends in "-1405.aaf".
    opties.voorgesteldeNaam = QStringLiteral("quenvaris-export-") + Nu().toString(QStringLiteral("yyyyMMdd-HHmm"))
        + QLatin1Char('.') + extensie;
    opties.standaardExtensie = extensie;
    // The format's name in the window's language, as the format choice shows it.
    opties.filters = {{sleutel ? teksten->FormaatNaam(*sleutel).value_or(formaat->Naam()) : formaat->Naam(),
                       {Sterretje(extensie)}}};
    opties.teksten = teksten;

    // The wait panel is for the writer, not for the user choosing a name.
    ZetKiestExportBestand(true);
    return ToonDialoog(std::move(opties), QStringLiteral("export")).DaarnaTaak(
        this, [=, this](const Taak<std::optional<QUrl>>& gekozenBestand) -> Taak<bool> {
            // Reset before the answer is looked at, so a cancel, a failure or an unsuitable
            // location cannot leave the window in its choosing state.
            ZetKiestExportBestand(false);
            const auto adres = gekozenBestand.Neem();
            if (!adres)
                return Taak<bool>::Klaar(false);
            if (!model)
                return Taak<bool>::Klaar(true);
            const auto pad = LokaalPad(*adres);
            // The dialog can return an address that is not a local file. The writer needs a path,
            // so the user is told and nothing is written.
            if (!pad) {
                model->ToonFout(teksten->LocatieNietGeschikt());
                return Taak<bool>::Klaar(true);
            }

            using SchrijverMeldingen = Kern::BegrensdeReeks<Kern::Melding>;
            Taak<SchrijverMeldingen> schrijven;
            // A cancel asked for while the dialog was open starts no writer. It is put into the
            // task as a failure and so takes the same way out as one from the writer.
            if (token.IsAangevraagd()) {
                schrijven.ZetFout(std::make_exception_ptr(Kern::GeannuleerdFout()));
            } else {
                // The lambda shares ownership of format and source, so both live until the writer
                // is done, even if the window closes. The copies of the task share one result,
                // which is how the thread reaches the continuation below.
                QThreadPool::globalInstance()->start([schrijven, formaat, bron, pad = *pad, token] {
                    try {
                        SchrijverMeldingen meldingen(GetoondeSchrijverMeldingen);
                        Kern::ExportBestandsSchrijver::Schrijf(
                            formaat.get(), bron.get(), pad,
                            [&meldingen](Kern::Melding melding) { meldingen.Voeg(std::move(melding)); }, token);
                        schrijven.Zet(std::move(meldingen));
                    } catch (...) {
                        // An exception must not leave a pool thread. It is stored in the task and
                        // thrown again where the result is taken.
                        schrijven.ZetFout(std::current_exception());
                    }
                });
            }
            return schrijven.Daarna(this, [=](const Taak<SchrijverMeldingen>& geschreven) {
                VangSchrijfFout(
                    [&] {
                        // Taking the result throws the writer's failure, so it has to happen
                        // inside the action that VangSchrijfFout guards.
                        SchrijverMeldingen schrijverMeldingen = geschreven.Neem();
                        // If the selection raised 1500 notices and passed on 200, and the writer
                        // raised 3000 and kept 1000, the report leaves out 1300 + 2000 = 3300.
                        std::vector<Kern::Melding> getoond = schrijverMeldingen.NeemItems();
                        // One count for the notices of both that the report leaves out.
                        const qint64 weggelaten = totaal - static_cast<qint64>(selectieMeldingen->size())
                            + schrijverMeldingen.Totaal() - static_cast<qint64>(getoond.size());
                        // The selection's notices come first and are copied from the shared list;
                        // the writer's follow and can be moved, as nobody else uses them.
                        std::vector<Kern::Melding> meldingen(*selectieMeldingen);
                        meldingen.insert(meldingen.end(), std::make_move_iterator(getoond.begin()),
                                         std::make_move_iterator(getoond.end()));
                        QStringList extra;
                        if (DraagtGeenBeveiliging(sleutel))
                            extra << teksten->GeenBeveiligingInDoelformaat();
                        if (weggelaten > 0)
                            extra << teksten->NogAndere(weggelaten);
                        if (model)
                            model->ToonVerslag(*pad, std::move(meldingen), std::move(extra));
                    },
                    *importTeksten,
                    [&](const QString& bericht) {
                        if (model)
                            model->ToonFout(teksten->OpslaanMislukt(bericht));
                    });
                // Also true after a failure that was shown: the run is over and the user has been
                // told.
                return true;
            });
        });
}

// ---- unlocking ----

Taak<Niets> HoofdVenster::ToonOntgrendelDialoog(qint32 mapId, const QString& mapNaam)
{
    // The model or the folder may be gone by the time the dialog is asked for, also on a second
    // round. The task then completes without showing anything.
    if (!m_model)
        return Taak<Niets>::Klaar({});
    const auto map = m_model->ZoekBeveiligingsMap(mapId);
    if (!map)
        return Taak<Niets>::Klaar({});
    return m_ontgrendelDialogen->ToonPincodeDialoog(*m_model, *map, m_model->heeftMasterwachtwoord())
        .DaarnaTaak(this, [this, mapId, mapNaam](const Taak<PincodeDialoogUitslag>& pincode) {
            const auto uitslag = pincode.Neem();
            // Only a user who chose "forgotten", with a master password set, goes on to the master
            // dialog. Unlocking or closing the first dialog ends here, and the model is checked
            // again because time has passed.
            if (uitslag.ontgrendeld || !uitslag.vergetenGekozen || !m_model || !m_model->heeftMasterwachtwoord())
                return Taak<Niets>::Klaar({});
            return m_ontgrendelDialogen->ToonMasterDialoog(*m_model, mapId, mapNaam)
                .DaarnaTaak(this, [this, mapId, mapNaam](const Taak<bool>& master) {
                    if (master.Neem())
                        return Taak<Niets>::Klaar({});
                    // Leaving the master dialog without unlocking returns to the PIN dialog. The
                    // folder is looked up afresh on each round, so a changed lock state is seen.
                    return ToonOntgrendelDialoog(mapId, mapNaam);
                });
        });
}

} // namespace Quenvaris::Exchange
