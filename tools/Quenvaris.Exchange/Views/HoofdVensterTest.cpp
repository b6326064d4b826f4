/*
 * Tests the main window without a user at it: the fixture fills a sample database, puts the view
 * model and the window over it, and gives the window test dialogs that answer from a prepared list
 * and record what they were asked. A test sets the answers first, then drives the view model's
 * commands, the wizard's choosers or the window's own tasks. It lets the event loop run until the
 * work has ended, and then reads the recorded requests, the step, the report and the files on
 * disk. Parameterized fixtures take one path through several formats, languages, filters, failures
 * and unlock scripts. Teardown fails a test that left a warning behind.
 */
#include "Views/HoofdVenster.h"

#include "Views/testhulp/NepDialogen.h"

#include "Teksten/ExchangeTaal.h"

#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "ViewModels/Stappen/BronStap.h"

#include "testhulp/ProgrammaSessieVoorTests.h"
#include "testhulp/WeergaveVoorTests.h"

#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/Sqlite.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/IExportFormaat.h"
#include "testsupport/AlleenLezen.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "textformats/AafSchrijver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;
using Stap = HoofdViewModel::ExportStap;
using Soort = BestandsDialoogOpties::Soort;

namespace Quenvaris::Exchange {
// GoogleTest finds this printer by argument-dependent lookup, so it has to be in the namespace of
// BestandsFilter and not in the anonymous one below. A failed comparison of filters then reads as
// `AAF [*.aaf *.txt]` instead of raw bytes.
void PrintTo(const BestandsFilter& filter, std::ostream* uit)
{
    *uit << filter.naam.toStdString() << " [" << filter.patronen.join(QLatin1Char(' ')).toStdString() << "]";
}
} // namespace Quenvaris::Exchange

namespace {

// The suggested export name takes this time down to the minute: 14:05:59 gives `20261215-1405`, so
// the 59 seconds are cut off and not rounded up to 1406.
const QDateTime VasteTijd(QDate(2026, 12, 15), QTime(14, 5, 59));

// Runs the event loop until a task that the caller has already started is done, for at most ten
// seconds, and hands over its result.
template <class T> T WachtOp(const Wizard::Taak<T>& taak)
{
    // An EXPECT, because GoogleTest allows a fatal assertion only in a function that returns void.
    // After a timeout the test is marked as failed but goes on to Neem.
    EXPECT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 10000));
    return taak.Neem();
}

// Gives the whole file as UTF-8 text. A file that cannot be opened gives a null string, which Qt
// compares as equal to an empty one, so the caller cannot tell a missing file from an empty one.
QString Lees(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? QString::fromUtf8(bestand.readAll()) : QString();
}

// The main window over a database with open, protected and locked folders and
// a master password, with the dialogs answered by the test and a fixed clock.
class HoofdVensterTest : public ::testing::Test {
protected:
    // The steps depend on their order: the database is filled and closed before the view model is
    // made over its path, and the dialogs, clock and folder store are replaced before a test can
    // start anything in the window.
    void SetUp() override
    {
        v = bouwer.VulMetVoorbeelden();
        // Called while the builder still has the database open, so that a derived fixture can add
        // rows or run SQL of its own.
        Voorbereiden(bouwer);
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
        venster = std::make_unique<HoofdVenster>(hoofd.get(), sessie.get());
        auto bestanden = std::make_unique<NepBestandsDialogen>();
        // Taken before the move, which leaves the unique_ptr empty. From then on the window owns
        // the object, and this pointer is good for as long as the window keeps these dialogs.
        dialogen = bestanden.get();
        venster->ZetBestandsDialogen(std::move(bestanden));
        auto ontgrendel = std::make_unique<NepOntgrendelDialogen>();
        script = ontgrendel.get();
        venster->ZetOntgrendelDialogen(std::move(ontgrendel));
        venster->Nu = [] { return VasteTijd; };
        // Keeps the remembered folders in a settings file of this test, so that a folder chosen in
        // one test does not become the start folder in another.
        venster->Mappen = LaatsteMappen(Instellingen());
    }

    // The file lies in the test's temporary folder and goes with it. A test that expects that
    // folder to be empty therefore also expects that no folder was remembered.
    QString Instellingen() const { return map.filePath(QStringLiteral("instellingen.ini")); }

    // What a test adds to the database before the view model reads it.
    virtual void Voorbereiden(DoelDatabaseBouwer&) {}

    // The window goes before the view model it shows, and the events still waiting are run before
    // the warnings are read, so a warning from the clean-up fails the test as well.
    void TearDown() override
    {
        // The view goes while the window can still free what it drew.
        if (venster) {
            // The window holds its view in a QPointer, which becomes null by itself here. When the
            // view did not load this deletes a null pointer, which does nothing.
            delete venster->Weergave();
            Wizard::Test::RuimOpInVenster(*venster);
        }
        venster.reset();
        hoofd.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(opvanger.Waarschuwingen().isEmpty())
            << opvanger.Waarschuwingen().join(QLatin1Char('\n')).toStdString();
    }

    // The export as the user runs it: the format, the selection step, then
    // the export command, which asks the window.
    void Exporteer(const QString& sleutel)
    {
        hoofd->KiesExporteren();
        hoofd->KiesFormaat(sleutel);
        // A failed ASSERT returns from this helper alone and the calling test goes on, so a test
        // that builds on a finished export checks the step once more itself.
        ASSERT_TRUE(hoofd->kanExportVolgende());
        // One command takes both steps: this run ends on the selection, the next one starts the
        // export. The wait in between lets the first run finish before the step is checked.
        hoofd->exportVolgendeCommand()->voerUit();
        WachtOpEinde();
        ASSERT_EQ(hoofd->HuidigeExportStap(), Stap::Selectie);
        hoofd->exportVolgendeCommand()->voerUit();
        WachtOpEinde();
    }

    // Runs the event loop until neither the export nor its command is busy. After ten seconds it
    // gives up without a failure of its own; callers notice that by the step or the result they
    // check.
    void WachtOpEinde()
    {
        // The loop handles events before it looks at the busy flags, so they are handled at least
        // once even when nothing reports itself as busy yet.
        QDeadlineTimer grens(10000);
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        while ((hoofd->isExportBezig() || hoofd->exportVolgendeCommand()->bezig()) && !grens.hasExpired());
    }

    QString Doel(const QString& naam) const { return QDir(map.path()).filePath(naam); }

    // Declared first, so it exists before the session is made and is destroyed after the other
    // members.
    Wizard::Test::WaarschuwingenOpvanger opvanger;
    DoelDatabaseBouwer bouwer;
    DoelDatabaseBouwer::Voorbeelden v;
    // The window gets the session as a plain pointer, so the session is declared before it and
    // outlives it.
    std::unique_ptr<Wizard::ProgrammaSessie> sessie = Wizard::ProgrammaSessieVoorTests::Maak();
    std::unique_ptr<HoofdViewModel> hoofd;
    std::unique_ptr<HoofdVenster> venster;
    // Both dialog pointers are null until SetUp has run and belong to the window, so a test must
    // not delete them.
    NepBestandsDialogen* dialogen = nullptr;
    NepOntgrendelDialogen* script = nullptr;
    // Declared last and so destroyed first, but TearDown has already dropped the window and the
    // view model by then.
    QTemporaryDir map;
};

// ---- the window itself ----

TEST_F(HoofdVensterTest, HangtZichAanHetViewModelEnLaadtDeWeergave)
{
    EXPECT_EQ(venster->size(), QSize(860, 760));
    EXPECT_EQ(venster->minimumSize(), QSize(720, 560));
    EXPECT_FALSE(venster->icon().isNull());
    EXPECT_EQ(venster->title(), Engels().VensterTitel());
    ASSERT_NE(venster->Weergave(), nullptr);
    // A QML item is drawn only when it has a visual parent in the window, so it is not enough that
    // the root item was created.
    EXPECT_EQ(venster->Weergave()->parentItem(), venster->contentItem());
    EXPECT_EQ(venster->Weergave()->property("model").value<QObject*>(), hoofd.get());
    EXPECT_EQ(venster->Weergave()->property("venster").value<QObject*>(), venster.get());
    // These hooks on the view model have to be filled once the window exists: an export started in
    // the view model comes to the window through ExportUitvoerder.
    EXPECT_NE(hoofd->LinkOpener, nullptr);
    EXPECT_TRUE(static_cast<bool>(hoofd->ExportUitvoerder));

    // The window is not shown and no events are run in between, so the view has to follow the new
    // size directly.
    venster->resize(1000, 800);
    EXPECT_EQ(venster->Weergave()->size(), QSizeF(1000, 800));
}

// ---- the wizard's choosers ----

TEST_F(HoofdVensterTest, ElkeNieuweWizardKrijgtDeDrieKiezers)
{
    // Two rounds, because the choosers have to be attached to the wizard of a later import too and
    // not just to the first one the window meets.
    for (int keer = 0; keer < 2; ++keer) {
        hoofd->KiesImporteren();
        auto* wizard = hoofd->Wizard();
        ASSERT_NE(wizard, nullptr);
        // One answer for each dialog, in the order in which the choosers are called below.
        dialogen->Antwoorden = {QUrl::fromLocalFile(QStringLiteral("/data/bron.zodx")),
                                QUrl::fromLocalFile(QStringLiteral("/data/doel.db")),
                                QUrl::fromLocalFile(QStringLiteral("/data/rapport.txt"))};
        // Without this the second round would still hold the three requests of the first and count
        // six.
        dialogen->Gevraagd.clear();

        EXPECT_EQ(WachtOp(wizard->BronBestandKiezer()), QStringLiteral("/data/bron.zodx"));
        EXPECT_EQ(WachtOp(wizard->DoelDatabaseKiezer()), QStringLiteral("/data/doel.db"));
        EXPECT_EQ(WachtOp(wizard->RapportBestandKiezer(QStringLiteral("rizivuzida-import-1.txt"))),
                  QStringLiteral("/data/rapport.txt"));

        const auto& t = wizard->Teksten();
        ASSERT_EQ(dialogen->Gevraagd.size(), 3u);
        EXPECT_EQ(dialogen->Gevraagd[0].soort, Soort::Openen);
        EXPECT_EQ(dialogen->Gevraagd[0].titel, t.KiesRizivuzidaBestand());
        EXPECT_EQ(dialogen->Gevraagd[1].soort, Soort::Openen);
        EXPECT_EQ(dialogen->Gevraagd[1].titel, t.KiesDatabase());
        // ElementsAre checks the order as well: the database filter comes before the one for all
        // files.
        EXPECT_THAT(dialogen->Gevraagd[1].filters,
                    ::testing::ElementsAre(BestandsFilter {t.QuenvarisDatabase(), {QStringLiteral("*.db")}},
                                           BestandsFilter {t.AlleBestanden(), {QStringLiteral("*")}}));
        const auto& rapport = dialogen->Gevraagd[2];
        EXPECT_EQ(rapport.soort, Soort::Opslaan);
        EXPECT_EQ(rapport.titel, t.RapportOpslaan());
        EXPECT_EQ(rapport.voorgesteldeNaam, QStringLiteral("rizivuzida-import-1.txt"));
        EXPECT_EQ(rapport.standaardExtensie, QStringLiteral("txt"));
        EXPECT_THAT(rapport.filters,
                    ::testing::ElementsAre(BestandsFilter {t.Tekstbestand(), {QStringLiteral("*.txt")}}));
    }
}

// One answer of the file dialog and what a chooser has to make of it. `antwoord` is empty for a
// cancelled dialog, and `pad` is empty when no local path can come out of the answer.
struct KeuzeGeval {
    const char* naam;
    std::optional<QUrl> antwoord;
    std::optional<QString> pad;
};

class Kiezers : public HoofdVensterTest, public ::testing::WithParamInterface<KeuzeGeval> {};

TEST_P(Kiezers, GevenAlleenEenLokaalPad)
{
    hoofd->KiesImporteren();
    // The list takes both choosers in one loop because they have the same type. The report chooser
    // needs a suggested name and is checked apart after it.
    for (const auto& kiezer : {hoofd->Wizard()->BronBestandKiezer, hoofd->Wizard()->DoelDatabaseKiezer}) {
        dialogen->Antwoorden = {GetParam().antwoord};
        EXPECT_EQ(WachtOp(kiezer()), GetParam().pad);
    }
    dialogen->Antwoorden = {GetParam().antwoord};
    EXPECT_EQ(WachtOp(hoofd->Wizard()->RapportBestandKiezer(QStringLiteral("r.txt"))), GetParam().pad);
}

// In the first case the percent-encoding is decoded, so `Mijn%20kaarten` becomes `Mijn kaarten`.
// `smb:` and `trash:` are not file URLs, and `file:b.zodx` is one but holds a relative path. These
// last three give no path, so the wizard sees them just as it sees a cancelled dialog.
INSTANTIATE_TEST_SUITE_P(
    Antwoorden, Kiezers,
    ::testing::Values(
        KeuzeGeval {"LokaalBestand", QUrl(QStringLiteral("file:///home/an/Mijn%20kaarten/b.zodx")),
                    QStringLiteral("/home/an/Mijn kaarten/b.zodx")},
        KeuzeGeval {"Geannuleerd", std::nullopt, std::nullopt},
        KeuzeGeval {"NetwerkLocatie", QUrl(QStringLiteral("smb://server/deel/b.zodx")), std::nullopt},
        KeuzeGeval {"VirtueleMap", QUrl(QStringLiteral("trash:/b.zodx")), std::nullopt},
        KeuzeGeval {"RelatiefPad", QUrl(QStringLiteral("file:b.zodx")), std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

// A source with the given extensions, for the filter lists.
class BronMetExtensies final : public Kern::IImportBron {
public:
    BronMetExtensies(QString naam, std::vector<QString> extensies)
        : m_naam(std::move(naam))
        , m_extensies(std::move(extensies))
    {
    }
    QString Sleutel() const override { return m_naam.toLower(); }
    QString Naam() const override { return m_naam; }
    // Extensions come without a dot or star. The filter gets `*.` in front and keeps the case, so
    // `TXT` becomes `*.TXT`.
    std::vector<QString> Extensies() const override { return m_extensies; }
    // Recognises no file and, below, reads nothing: the filter lists need just the name and the
    // extensions. A test that really imports cannot use this source, as its content is null.
    bool Herkent(const QString&) const override { return false; }
    std::unique_ptr<Kern::IBronInhoud> LeesPaginasAsync(const QString&, Kern::IVoortgang*,
                                                        const Kern::AnnuleringsToken&) const override
    {
        return nullptr;
    }

private:
    QString m_naam;
    std::vector<QString> m_extensies;
};

struct FilterGeval {
    const char* naam;
    // A function, so that the sources are made when the test runs and not when the cases are
    // listed.
    std::function<Wizard::WizardViewModel::Bronnen()> bronnen;
    // The filters between the supported-files filter and the text and all-files filters.
    std::vector<BestandsFilter> perBron;
    // The patterns of the first filter: those of the sources in their order without repeats, then
    // the text extensions that no source brought in.
    QStringList ondersteund;
};

// Limits the program's own import sources to the one with the given key. An unknown key gives an
// empty list and no failure.
Wizard::WizardViewModel::Bronnen AlleenSleutel(const QString& sleutel)
{
    Wizard::WizardViewModel::Bronnen gekozen;
    for (const auto& bron : HoofdViewModel::ImportBronnen())
        if (bron->Sleutel() == sleutel)
            gekozen.push_back(bron);
    return gekozen;
}

class BronFilters : public HoofdVensterTest, public ::testing::WithParamInterface<FilterGeval> {};

TEST_P(BronFilters, InVolgordeEnElkeExtensieEenmaalBijDeOndersteunde)
{
    // The wizard is made here with the sources of the case, so the chooser is called on the window
    // itself and not through the function attached to the view model's own wizard.
    Wizard::WizardViewModel wizard(GetParam().bronnen(), hoofd->WizardOmgeving);
    const auto& t = wizard.Teksten();
    // A cancelled dialog is enough, since the filters are fixed before the answer comes.
    dialogen->Antwoorden = {std::nullopt};

    WachtOp(venster->KiesWizardBronBestand(wizard));

    ASSERT_EQ(dialogen->Gevraagd.size(), 1u);
    // Puts the expected list together from front to back: the supported files, the filters of the
    // sources, text, and all files last. For AlleenZodx that makes four filters, for AlleBronnen
    // six.
    std::vector<BestandsFilter> verwacht {{t.RizivuzidaDatabase(), GetParam().ondersteund}};
    verwacht.insert(verwacht.end(), GetParam().perBron.begin(), GetParam().perBron.end());
    verwacht.push_back({t.Tekstbestand(), {QStringLiteral("*.csv"), QStringLiteral("*.tsv"), QStringLiteral("*.txt")}});
    verwacht.push_back({t.AlleBestanden(), {QStringLiteral("*")}});
    EXPECT_EQ(dialogen->Gevraagd[0].filters, verwacht);
}

// The text path reads any file that looks like text: a file with one of its
// usual extensions is listed by the supported filter and by the text filter.
TEST_P(BronFilters, ElkeTekstExtensieStaatBijDeOndersteundeEnBijTekst)
{
    Wizard::WizardViewModel wizard(GetParam().bronnen(), hoofd->WizardOmgeving);
    dialogen->Antwoorden = {std::nullopt};

    WachtOp(venster->KiesWizardBronBestand(wizard));

    ASSERT_EQ(dialogen->Gevraagd.size(), 1u);
    const auto& filters = dialogen->Gevraagd[0].filters;
    // The index below counts back from the end. size() is unsigned, so with fewer than two filters
    // the subtraction would wrap round to a huge index.
    ASSERT_GE(filters.size(), 3u);
    const auto& ondersteund = filters.front();
    // The last but one, because the filter for all files closes the list.
    const auto& tekst = filters[filters.size() - 2];
    EXPECT_EQ(tekst.naam, wizard.Teksten().Tekstbestand());
    // With an empty list the loop would pass without having checked anything.
    ASSERT_FALSE(Wizard::BronStap::TekstExtensies().isEmpty());
    for (const auto& extensie : Wizard::BronStap::TekstExtensies()) {
        // The supported filter keeps the first spelling it meets, so a source that gives `TXT`
        // leaves `*.TXT` there for the text path's `txt`; hence the comparison without regard to
        // case. The text filter has the text path's own spelling and is compared exactly.
        EXPECT_TRUE(ondersteund.patronen.contains(QStringLiteral("*.") + extensie, Qt::CaseInsensitive)) << extensie.toStdString();
        EXPECT_TRUE(tekst.patronen.contains(QStringLiteral("*.") + extensie)) << extensie.toStdString();
    }
}

// With all sources `*.txt` is in the AAF filter and again in the text filter, but once among the
// supported files, where AAF brings it in before `*.csv` and `*.tsv`. With zodx alone no source
// brings it, so there it comes last, after `*.tsv`.
INSTANTIATE_TEST_SUITE_P(
    Bronnen, BronFilters,
    ::testing::Values(
        FilterGeval {"AlleBronnen", [] { return HoofdViewModel::ImportBronnen(); },
                     {{QStringLiteral("Quick*Chart"), {QStringLiteral("*.qck")}},
                      {QStringLiteral("AAF"), {QStringLiteral("*.aaf"), QStringLiteral("*.txt")}},
                      {QStringLiteral("Quenvaris (.zodx)"), {QStringLiteral("*.zodx")}}},
                     {QStringLiteral("*.qck"), QStringLiteral("*.aaf"), QStringLiteral("*.txt"),
                      QStringLiteral("*.zodx"), QStringLiteral("*.csv"), QStringLiteral("*.tsv")}},
        FilterGeval {"AlleenZodx", [] { return AlleenSleutel(QStringLiteral("zodx")); },
                     {{QStringLiteral("Quenvaris (.zodx)"), {QStringLiteral("*.zodx")}}},
                     {QStringLiteral("*.zodx"), QStringLiteral("*.csv"), QStringLiteral("*.tsv"),
                      QStringLiteral("*.txt")}},
        // A repeat differs only in case; the first spelling stays.
        FilterGeval {"HerhaaldeExtensies",
                     [] {
                         // Een brings in `*.dat` and `*.TXT`. Of Twee, `txt` and `DAT` are repeats
                         // and only `xyz` is new. From the text extensions `csv` and `tsv` are
                         // added, while `txt` is a repeat once more. The filters of the single
                         // sources keep what they were given, repeats included.
                         return Wizard::WizardViewModel::Bronnen {
                             std::make_shared<BronMetExtensies>(QStringLiteral("Een"),
                                                                std::vector<QString> {"dat", "TXT"}),
                             std::make_shared<BronMetExtensies>(QStringLiteral("Twee"),
                                                                std::vector<QString> {"txt", "DAT", "xyz"})};
                     },
                     {{QStringLiteral("Een"), {QStringLiteral("*.dat"), QStringLiteral("*.TXT")}},
                      {QStringLiteral("Twee"),
                       {QStringLiteral("*.txt"), QStringLiteral("*.DAT"), QStringLiteral("*.xyz")}}},
                     {QStringLiteral("*.dat"), QStringLiteral("*.TXT"), QStringLiteral("*.xyz"),
                      QStringLiteral("*.csv"), QStringLiteral("*.tsv")}}),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- the export ----

struct FormaatGeval {
    // Becomes the end of the test's name, for which GoogleTest takes only letters, digits and
    // underscores.
    const char* naam;
    const char* sleutel;
    // Not the same as the key for two formats: `tekst` is written as .tsv and `quickchart` as
    // .qck.
    const char* extensie;
    // Whether the report must hold the line GeenBeveiligingInDoelformaat. Of the four formats zodx
    // alone goes without it.
    bool geenBeveiligingsRegel;
};

class ExportNaarBestand : public HoofdVensterTest, public ::testing::WithParamInterface<FormaatGeval> {};

TEST_P(ExportNaarBestand, SchrijftHetGekozenBestandEnToontHetVerslag)
{
    const QString extensie = QString::fromLatin1(GetParam().extensie);
    const QString pad = Doel(QStringLiteral("uit.") + extensie);
    dialogen->Antwoorden = {QUrl::fromLocalFile(pad)};
    // The dialog is shown while the export is busy, with everything taken before.
    bool bezigTijdensDialoog = false;
    // Runs in the middle of Exporteer, when the dialog is shown, so the local variable it writes
    // to is still there.
    dialogen->BijTonen = [&] { bezigTijdensDialoog = hoofd->isExportBezig(); };

    Exporteer(QString::fromLatin1(GetParam().sleutel));

    ASSERT_EQ(dialogen->Gevraagd.size(), 1u);
    const auto& opties = dialogen->Gevraagd[0];
    EXPECT_EQ(opties.soort, Soort::Opslaan);
    EXPECT_EQ(opties.titel, Engels().ExportOpslaanTitel());
    EXPECT_EQ(opties.voorgesteldeNaam, QStringLiteral("quenvaris-export-20261215-1405.") + extensie);
    EXPECT_EQ(opties.standaardExtensie, extensie);
    ASSERT_EQ(opties.filters.size(), 1u);
    EXPECT_EQ(opties.filters[0].patronen, QStringList {QStringLiteral("*.") + extensie});
    EXPECT_FALSE(opties.filters[0].naam.isEmpty());
    EXPECT_TRUE(bezigTijdensDialoog);

    EXPECT_EQ(hoofd->HuidigeExportStap(), Stap::Uitvoeren);
    EXPECT_TRUE(QFile::exists(pad));
    EXPECT_GT(QFileInfo(pad).size(), 0);
    const QString verslag = hoofd->exportVerslag();
    EXPECT_TRUE(verslag.contains(pad)) << verslag.toStdString();
    // indexOf gives -1 for a line that is not there. The comparison with the flag thus fails both
    // when the line is missing and when it appears for a format that should not have it.
    const qsizetype beveiliging = verslag.indexOf(Engels().GeenBeveiligingInDoelformaat());
    EXPECT_EQ(beveiliging >= 0, GetParam().geenBeveiligingsRegel) << verslag.toStdString();
    // After every notice of the selection.
    for (const auto& melding : hoofd->SelectieMeldingen())
        EXPECT_LT(verslag.indexOf(hoofd->Teksten().MeldingRegel(melding)), GetParam().geenBeveiligingsRegel
                                                                              ? beveiliging
                                                                              : verslag.size());
}

INSTANTIATE_TEST_SUITE_P(Formaten, ExportNaarBestand,
                         ::testing::Values(FormaatGeval {"Zodx", "zodx", "zodx", false},
                                           FormaatGeval {"Aaf", "aaf", "aaf", true},
                                           FormaatGeval {"Tekst", "tekst", "tsv", true},
                                           FormaatGeval {"Quickchart", "quickchart", "qck", true}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST_F(HoofdVensterTest, DeWeggekliktDialoogLaatDeExportOpDeSelectieEnHetVerslagOnveranderd)
{
    dialogen->Antwoorden = {std::nullopt};

    Exporteer(QStringLiteral("zodx"));

    EXPECT_EQ(dialogen->Gevraagd.size(), 1u);
    EXPECT_EQ(hoofd->HuidigeExportStap(), Stap::Selectie);
    EXPECT_EQ(hoofd->exportVerslag(), QString());
    EXPECT_FALSE(hoofd->isExportBezig());
    // The settings file would lie in this folder too, so an empty folder means that a cancelled
    // dialog neither wrote an export nor stored a start folder.
    EXPECT_TRUE(QDir(map.path()).isEmpty());
}

struct FoutGeval {
    const char* naam;
    // Prepares the window and its view model; gives the path that must stay as it was, if any.
    std::function<void(HoofdVensterTest&, HoofdViewModel&, NepBestandsDialogen&)> voorbereiding;
    // A function, so that the text is looked up when the test runs and not when the cases are
    // listed.
    std::function<QString()> verslag;
    // Tells a failure found before the user is asked for a file from one that comes out of the
    // chosen location.
    bool dialoogGetoond;
};

class ExportFouten : public HoofdVensterTest, public ::testing::WithParamInterface<FoutGeval> {
public:
    using HoofdVensterTest::Doel;
};

TEST_P(ExportFouten, ToontDeFoutAlsVerslag)
{
    hoofd->KiesExporteren();
    hoofd->KiesFormaat(QStringLiteral("zodx"));
    // Runs after the format is chosen, so that a case can undo the choice, as the empty key does.
    GetParam().voorbereiding(*this, *hoofd, *dialogen);

    // True means that there is a report to show, so a failure gives true just as a written file
    // does. False is kept for a cancelled dialog.
    EXPECT_TRUE(WachtOp(venster->UitvoerExport()));

    EXPECT_EQ(hoofd->exportVerslag(), GetParam().verslag());
    EXPECT_EQ(dialogen->Gevraagd.size(), GetParam().dialoogGetoond ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ExportFouten,
    ::testing::Values(
        FoutGeval {"GeenBron",
                   [](HoofdVensterTest&, HoofdViewModel& h, NepBestandsDialogen&) {
                       h.setDatabasePad(QStringLiteral("/nergens/astrologie.db"));
                       Herlaad(h);
                   },
                   [] { return Engels().NogNietsIngelezen(); }, false},
        FoutGeval {"GeenFormaat",
                   [](HoofdVensterTest&, HoofdViewModel& h, NepBestandsDialogen&) { h.KiesFormaat(QString()); },
                   [] { return Engels().KiesEerstFormaat(); }, false},
        FoutGeval {"GeenLokaalBestand",
                   [](HoofdVensterTest&, HoofdViewModel&, NepBestandsDialogen& d) {
                       // An smb URL has no local path. In the wizard's choosers that looks like a
                       // cancelled dialog, but the export tells the two apart and reports it.
                       d.Antwoorden = {QUrl(QStringLiteral("smb://server/deel/uit.zodx"))};
                   },
                   [] { return Engels().LocatieNietGeschikt(); }, true}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(HoofdVensterTest, EenAlleenLezenMapGeeftOpslaanMisluktEnLaatHetOudeBestandStaan)
{
    const QString pad = Doel(QStringLiteral("uit.zodx"));
    {
        // The inner scope closes the file, and so writes its content out, before the folder
        // becomes read-only.
        QFile oud(pad);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("oud");
    }
    // File permissions do not hold back an account such as root. The export would then succeed and
    // the test would fail for no reason in the window, so it is skipped with the guard's reason.
    Kern::Test::AlleenLezen slot(map.path());
    if (!slot.IsAlleenLezen())
        GTEST_SKIP() << slot.Reden().toStdString();
    dialogen->Antwoorden = {QUrl::fromLocalFile(pad)};

    Exporteer(QStringLiteral("zodx"));

    EXPECT_EQ(hoofd->HuidigeExportStap(), Stap::Uitvoeren);
    // With an empty detail OpslaanMislukt gives the fixed part of the message. The report has to
    // start with it and be longer, which asks for a detail without fixing the words of the
    // operating system.
    EXPECT_TRUE(hoofd->exportVerslag().startsWith(Engels().OpslaanMislukt(QString()))) << hoofd->exportVerslag().toStdString();
    EXPECT_GT(hoofd->exportVerslag().size(), Engels().OpslaanMislukt(QString()).size());
    // The old content is still whole, so a failed save must not have emptied the target first.
    EXPECT_EQ(Lees(pad), QStringLiteral("oud"));
}

TEST_F(HoofdVensterTest, EenAlGeannuleerdeExportSchrijftNiets)
{
    const QString pad = Doel(QStringLiteral("uit.zodx"));
    dialogen->Antwoorden = {QUrl::fromLocalFile(pad)};
    // The cancel comes while the dialog is shown, and the dialog still answers with a path after
    // it. The export therefore has to look at the cancel after the answer and before it writes.
    dialogen->BijTonen = [&] { hoofd->exportAnnulerenCommand()->voerUit(); };

    Exporteer(QStringLiteral("zodx"));

    EXPECT_EQ(hoofd->HuidigeExportStap(), Stap::Selectie);
    EXPECT_EQ(hoofd->exportVerslag(), QString());
    EXPECT_FALSE(QFile::exists(pad));
}

// More protected folders than the selection keeps notices of.
class VeleBeveiligdeMappen : public HoofdVensterTest {
protected:
    void Voorbereiden(DoelDatabaseBouwer& b) override
    {
        // One transaction around the inserts. Outside a transaction SQLite commits each statement
        // by itself, which takes long for thousands of rows.
        b.VoerUit(QStringLiteral("BEGIN"));
        for (int i = 0; i < 1005; ++i) {
            const qint32 id = b.VoegMapToe(QStringLiteral("Slot%1").arg(i));
            // The hash is made with the folder's id, so the folder has to be inserted first.
            b.ZetPincode(id, DoelDatabaseBouwer::PincodeHashOud(id, QStringLiteral("1234")));
            b.VoegPersoonMetRadixToe(QStringLiteral("P%1").arg(i), QString(), id);
        }
        b.VoerUit(QStringLiteral("COMMIT"));
    }
};

TEST_F(VeleBeveiligdeMappen, HetVerslagNoemtHoeveelMeldingenErNietInStaan)
{
    dialogen->Antwoorden = {QUrl::fromLocalFile(Doel(QStringLiteral("uit.aaf")))};
    Exporteer(QStringLiteral("aaf"));

    // The selection keeps a limited number of notices but counts them all. The difference is the
    // number that the report has to name.
    const auto gekopieerd = static_cast<qint64>(hoofd->SelectieMeldingen().size());
    const qint64 totaal = hoofd->SelectieMeldingenTotaal();
    ASSERT_LT(gekopieerd, totaal) << "the scene must cut the notices";
    const QString verslag = hoofd->exportVerslag();
    // The positions give the order in the report: the last notice that was kept, then the line on
    // protection, then the count of what was left out.
    const qsizetype beveiliging = verslag.indexOf(Engels().GeenBeveiligingInDoelformaat());
    const qsizetype nogAndere = verslag.indexOf(Engels().NogAndere(totaal - gekopieerd));
    ASSERT_GE(beveiliging, 0) << verslag.toStdString();
    EXPECT_GT(nogAndere, beveiliging) << verslag.toStdString();
    EXPECT_GT(beveiliging, verslag.indexOf(hoofd->Teksten().MeldingRegel(hoofd->SelectieMeldingen().back())));
}

// More persons with a name the AAF writer cannot carry whole than the report
// shows notices of: every one gets a notice from the writer.
class VeleSchrijverMeldingen : public HoofdVensterTest {
protected:
    // Five more than the thousand notices the report shows of the writer, so that there is a rest
    // to count.
    static constexpr int Aantal = 1005;

    void Voorbereiden(DoelDatabaseBouwer& b) override
    {
        b.VoerUit(QStringLiteral("BEGIN"));
        for (int i = 0; i < Aantal; ++i)
            b.VoegPersoonMetRadixToe(QStringLiteral("\u0160imon%1").arg(i));
        b.VoerUit(QStringLiteral("COMMIT"));
    }
};

TEST_F(VeleSchrijverMeldingen, HetVerslagToontDeEersteDuizendEnTeltDeRest)
{
    const QString pad = Doel(QStringLiteral("uit.aaf"));
    dialogen->Antwoorden = {QUrl::fromLocalFile(pad)};
    Exporteer(QStringLiteral("aaf"));
    ASSERT_EQ(hoofd->HuidigeExportStap(), Stap::Uitvoeren);
    // The selection itself lost no notices, so the count of the rest in the report can come from
    // the writer alone.
    ASSERT_EQ(hoofd->SelectieMeldingen().size(), static_cast<std::size_t>(hoofd->SelectieMeldingenTotaal()));

    // What the writer says of the same content, all of it.
    Kern::AafSchrijver schrijver;
    std::vector<Kern::Melding> alle;
    {
        // Runs the writer once more outside the window, over a fresh export source and into
        // memory, to get the full list of which the report shows the start. The scope lets go of
        // the source before the checks.
        auto inhoud = hoofd->MaakExportBron();
        ASSERT_TRUE(inhoud);
        Kern::GeheugenStroom stroom;
        alle = schrijver.Schrijf(inhoud.get(), &stroom, {});
    }
    ASSERT_GT(alle.size(), 1000u) << "the scene must give the writer more notices than the report shows";
    const QString verslag = hoofd->exportVerslag();
    const auto regel = [&](const Kern::Melding& m) { return hoofd->Teksten().MeldingRegel(m); };
    // The first thousand as before, in order; none after them.
    qsizetype vorige = -1;
    // Each search starts just after the previous hit, so the loop checks the order as well as the
    // presence. With `vorige` at -1 the first search starts at 0, and a notice that is not found
    // gives -1, which fails the ASSERT.
    for (std::size_t i = 0; i < 1000; ++i) {
        const qsizetype plek = verslag.indexOf(regel(alle[i]), vorige + 1);
        ASSERT_GT(plek, vorige) << "notice " << i;
        vorige = plek;
    }
    for (std::size_t i = 1000; i < alle.size(); ++i)
        EXPECT_FALSE(verslag.contains(regel(alle[i]))) << "notice " << i;
    // The number in this line is the total less the thousand shown: 1005 notices would give 5.
    const qsizetype nogAndere = verslag.indexOf(Engels().NogAndere(static_cast<qint64>(alle.size()) - 1000));
    EXPECT_GT(nogAndere, vorige) << verslag.toStdString();
}

// ---- the file dialogs' words, folders and the wait panel ----

struct ExportTaalGeval {
    const char* naam;
    const char* taal;
    const char* sleutel;
};

class ExportDialoogInDeTaal : public HoofdVensterTest, public ::testing::WithParamInterface<ExportTaalGeval> {};

// The save dialog speaks the window's language: its buttons come from the
// window's table and its filter names the format as the format choice does.
TEST_P(ExportDialoogInDeTaal, NoemtHetFormaatZoalsDeFormaatkeuze)
{
    hoofd->KiesTaal(QString::fromLatin1(GetParam().taal));
    const auto& teksten = Teksten::ExchangeTaal::VoorCode(QString::fromLatin1(GetParam().taal));
    // Makes sure that the choice of language took hold; otherwise the checks below would blame the
    // dialog for a table that the view model never changed.
    ASSERT_EQ(hoofd->ExchangeTeksten().TaalCode(), teksten.TaalCode());
    dialogen->Antwoorden = {std::nullopt};

    Exporteer(QString::fromLatin1(GetParam().sleutel));

    ASSERT_EQ(dialogen->Gevraagd.size(), 1u);
    const auto& opties = dialogen->Gevraagd[0];
    ASSERT_EQ(opties.filters.size(), 1u);
    EXPECT_EQ(opties.filters[0].naam, teksten.FormaatNaam(QString::fromLatin1(GetParam().sleutel)));
    // Compares addresses: the dialog has to get the language's own table and not a copy with the
    // same words.
    EXPECT_EQ(opties.teksten, &teksten);
}

// English goes through the four formats and the text format through the four languages, so both
// the format names and the change of language are covered without running each pair.
INSTANTIATE_TEST_SUITE_P(
    Formaten, ExportDialoogInDeTaal,
    ::testing::Values(ExportTaalGeval {"EngelsZodx", "en", "zodx"}, ExportTaalGeval {"EngelsTekst", "en", "tekst"},
                      ExportTaalGeval {"EngelsAaf", "en", "aaf"},
                      ExportTaalGeval {"EngelsQuickchart", "en", "quickchart"},
                      ExportTaalGeval {"NederlandsTekst", "nl", "tekst"}, ExportTaalGeval {"DuitsTekst", "de", "tekst"},
                      ExportTaalGeval {"FransTekst", "fr", "tekst"}, ExportTaalGeval {"FransZodx", "fr", "zodx"}),
    [](const auto& info) { return std::string(info.param.naam); });

// The wizard's choosers speak the wizard's language too.
TEST_F(HoofdVensterTest, DeKiezersVanDeWizardSprekenZijnTaal)
{
    // The language is chosen before the wizard is made, so the wizard has to start in it.
    hoofd->KiesTaal(QStringLiteral("de"));
    hoofd->KiesImporteren();
    auto* wizard = hoofd->Wizard();
    ASSERT_NE(wizard, nullptr);
    dialogen->Antwoorden = {std::nullopt, std::nullopt, std::nullopt};

    WachtOp(wizard->BronBestandKiezer());
    WachtOp(wizard->DoelDatabaseKiezer());
    WachtOp(wizard->RapportBestandKiezer(QStringLiteral("r.txt")));

    ASSERT_EQ(dialogen->Gevraagd.size(), 3u);
    for (const auto& opties : dialogen->Gevraagd)
        EXPECT_EQ(opties.teksten, &Teksten::ExchangeTaal::VoorCode(QStringLiteral("de")));
}

// Each chooser opens in the folder it gave last, kept in the program's
// settings, and else in the user's documents.
TEST_F(HoofdVensterTest, ElkeKiezerBegintInDeMapDieHijLaatstGaf)
{
    const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder can be absent on a test machine, so it is made before it is expected as
    // the start folder.
    QDir().mkpath(documenten);
    QTemporaryDir bronnen;
    QTemporaryDir rapporten;
    ASSERT_TRUE(bronnen.isValid() && rapporten.isValid());
    hoofd->KiesImporteren();
    auto* wizard = hoofd->Wizard();
    ASSERT_NE(wizard, nullptr);

    // Source and report first get a folder each and are then cancelled. The second round shows
    // what was remembered, that the two do not share a folder, and that a cancel leaves the folder
    // as it was until the check on a new store below.
    dialogen->Antwoorden = {QUrl::fromLocalFile(QDir(bronnen.path()).filePath(QStringLiteral("b.zodx"))),
                            QUrl::fromLocalFile(QDir(rapporten.path()).filePath(QStringLiteral("r.txt"))),
                            std::nullopt, std::nullopt, std::nullopt};
    WachtOp(wizard->BronBestandKiezer());
    WachtOp(wizard->RapportBestandKiezer(QStringLiteral("r.txt")));
    WachtOp(wizard->BronBestandKiezer());
    WachtOp(wizard->RapportBestandKiezer(QStringLiteral("r.txt")));
    WachtOp(wizard->DoelDatabaseKiezer());

    ASSERT_EQ(dialogen->Gevraagd.size(), 5u);
    EXPECT_EQ(dialogen->Gevraagd[0].startMap, documenten);
    EXPECT_EQ(dialogen->Gevraagd[1].startMap, documenten);
    // The folder is kept in Qt's cleaned form, so the expected path goes through cleanPath too.
    EXPECT_EQ(dialogen->Gevraagd[2].startMap, QDir::cleanPath(bronnen.path()));
    EXPECT_EQ(dialogen->Gevraagd[3].startMap, QDir::cleanPath(rapporten.path()));
    // A chooser that gave nothing yet keeps its own start.
    EXPECT_EQ(dialogen->Gevraagd[4].startMap, documenten);

    // The next start of the program remembers, until the folder is gone.
    EXPECT_EQ(LaatsteMappen(Instellingen()).StartMap(QStringLiteral("bron")), QDir::cleanPath(bronnen.path()));
    // Deletes the folder while the settings still name it. A new store over the same file then has
    // to see that it is gone and fall back to the documents.
    ASSERT_TRUE(bronnen.remove());
    EXPECT_EQ(LaatsteMappen(Instellingen()).StartMap(QStringLiteral("bron")), documenten);
}

TEST_F(HoofdVensterTest, DeExportBegintInDeMapVanDeVorigeExport)
{
    dialogen->Antwoorden = {QUrl::fromLocalFile(Doel(QStringLiteral("uit.zodx")))};
    Exporteer(QStringLiteral("zodx"));
    ASSERT_EQ(hoofd->HuidigeExportStap(), Stap::Uitvoeren);
    // Runs the command once more from the report and waits for it, before Exporteer starts again
    // at the choice of format.
    hoofd->exportVolgendeCommand()->voerUit();
    WachtOpEinde();

    dialogen->Antwoorden = {std::nullopt};
    // Another format than the first time, so the folder has to be remembered for the export as a
    // whole and not for one format.
    Exporteer(QStringLiteral("aaf"));

    ASSERT_EQ(dialogen->Gevraagd.size(), 2u);
    EXPECT_EQ(dialogen->Gevraagd[1].startMap, QDir::cleanPath(map.path()));
}

// While the user chooses the file, the page behind shows no progress and no
// second Cancel; the wait panel comes once the file is being written.
TEST_F(HoofdVensterTest, HetWachtpaneelKomtPasAlsHetBestandGekozenIs)
{
    // The panel is found by its object name in the QML, so a new name there gives null here and
    // stops the test at the ASSERT.
    auto* paneel = venster->Weergave() ? venster->Weergave()->findChild<QQuickItem*>(QStringLiteral("WachtPaneel"))
                                       : nullptr;
    ASSERT_NE(paneel, nullptr);
    // Optional, so that a panel that was hidden can be told from a dialog that was not shown at
    // all.
    std::optional<bool> zichtbaarTijdensDialoog;
    dialogen->BijTonen = [&] {
        EXPECT_TRUE(hoofd->isExportBezig());
        // For an item this follows its own state and that of its parents, not whether the window
        // is on the screen, so it works although the window is not shown.
        zichtbaarTijdensDialoog = paneel->isVisible();
    };
    dialogen->Antwoorden = {QUrl::fromLocalFile(Doel(QStringLiteral("uit.zodx")))};
    // Looked at when the dialog has given the file, before the write starts.
    std::optional<bool> zichtbaarTijdensSchrijven;
    // The property changes twice: to true when the dialog opens and to false when it has answered.
    // The condition picks the second change, and as the handler runs inside the signal it sees the
    // panel as it is at that moment.
    QObject::connect(venster.get(), &HoofdVenster::kiestExportBestandChanged, paneel, [&] {
        if (!venster->kiestExportBestand())
            zichtbaarTijdensSchrijven = paneel->isVisible();
    });

    Exporteer(QStringLiteral("zodx"));

    ASSERT_TRUE(zichtbaarTijdensDialoog.has_value());
    EXPECT_FALSE(*zichtbaarTijdensDialoog);
    ASSERT_TRUE(zichtbaarTijdensSchrijven.has_value());
    EXPECT_TRUE(*zichtbaarTijdensSchrijven);
    EXPECT_EQ(hoofd->HuidigeExportStap(), Stap::Uitvoeren);
    EXPECT_FALSE(paneel->isVisible());
}

// ---- unlocking ----

enum class Welke { Beveiligd, Vergrendeld, Onbekend };

// One run through the unlock dialogs. `pincodes` and `masters` are the answers in the order they
// are given; `log` lists the dialogs that have to be asked, where `master` after a PIN line means
// that the way to the master password is offered.
struct OntgrendelGeval {
    const char* naam;
    bool zonderMaster;
    Welke map;
    std::deque<PincodeDialoogUitslag> pincodes;
    std::deque<bool> masters;
    // With %1 for the folder's id and %2 for its name.
    QStringList log;
};

class OntgrendelLus : public HoofdVensterTest, public ::testing::WithParamInterface<OntgrendelGeval> {
protected:
    void Voorbereiden(DoelDatabaseBouwer& b) override
    {
        // Without these rows there is no master password, and the PIN line in the log then lacks
        // the word `master`. GetParam can be used here because SetUp makes this call, when the
        // parameter is already set.
        if (GetParam().zonderMaster)
            b.VoerUit(QStringLiteral("DELETE FROM BeveiligingInstellingen"));
    }
};

TEST_P(OntgrendelLus, VolgtHetScript)
{
    // The ids are known only after SetUp has filled the database, so a case holds a choice of
    // folder that is turned into an id here.
    const qint32 id = GetParam().map == Welke::Beveiligd ? v.Beveiligd
        : GetParam().map == Welke::Vergrendeld           ? v.Vergrendeld
                                                         : v.SpookMapId;
    auto* rij = Map(*hoofd, id);
    // The unknown id has no row to take a name from, so it gets one here.
    const QString naam = rij ? rij->naam() : QStringLiteral("Weg");
    script->Pincodes = GetParam().pincodes;
    script->Masters = GetParam().masters;

    WachtOp(venster->ToonOntgrendelDialoog(id, naam));

    QStringList verwacht;
    // Uses replace and not arg(), because most lines hold no `%2`: arg() warns about a missing
    // place marker, and a warning fails the test at teardown.
    for (const auto& regel : GetParam().log)
        verwacht << QString(regel).replace(QStringLiteral("%1"), QString::number(id)).replace(QStringLiteral("%2"), naam);
    EXPECT_EQ(script->Log, verwacht);
    // Empty lists show that the loop did not stop early; the log above shows that it asked nothing
    // more.
    EXPECT_TRUE(script->Pincodes.empty());
    EXPECT_TRUE(script->Masters.empty());
}

// The first value says that the folder was unlocked, the second that the user forgot the PIN. With
// both false the dialog was just closed, which ends the loop.
const PincodeDialoogUitslag Ontgrendeld {true, false};
const PincodeDialoogUitslag Vergeten {false, true};
const PincodeDialoogUitslag Gesloten {false, false};

// In the longest case `Vergeten` opens the master dialog and its `false` brings the PIN dialog
// back. That happens twice, and then `Gesloten` ends it: three PIN answers and two master answers
// make five log lines. Without a master password `Vergeten` ends the loop at once, and an unknown
// folder opens no dialog.
INSTANTIATE_TEST_SUITE_P(
    Scripts, OntgrendelLus,
    ::testing::Values(
        OntgrendelGeval {"PincodeOntgrendelt", false, Welke::Beveiligd, {Ontgrendeld}, {}, {"pincode %1 master"}},
        OntgrendelGeval {"PincodeDialoogGesloten", false, Welke::Beveiligd, {Gesloten}, {}, {"pincode %1 master"}},
        OntgrendelGeval {"VergetenZonderMaster", true, Welke::Beveiligd, {Vergeten}, {}, {"pincode %1"}},
        OntgrendelGeval {"MasterOntgrendelt", false, Welke::Beveiligd, {Vergeten}, {true},
                         {"pincode %1 master", "master %1 %2"}},
        OntgrendelGeval {"MasterGeannuleerdGeeftDePincodeTerug", false, Welke::Beveiligd, {Vergeten, Vergeten, Gesloten},
                         {false, false},
                         {"pincode %1 master", "master %1 %2", "pincode %1 master", "master %1 %2",
                          "pincode %1 master"}},
        OntgrendelGeval {"VergrendeldeMap", false, Welke::Vergrendeld, {Vergeten}, {true},
                         {"pincode %1 master", "master %1 %2"}},
        OntgrendelGeval {"GeenBekendeMap", false, Welke::Onbekend, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(HoofdVensterTest, DeOntgrendelknopVanEenMaprijOpentDeDialoog)
{
    script->Pincodes = {Gesloten};

    venster->ontgrendelMap(Map(*hoofd, v.Beveiligd));
    // An object that is not a folder row, and null in the next call, must not open a dialog: the
    // log still has one line at the end.
    venster->ontgrendelMap(hoofd.get());
    venster->ontgrendelMap(nullptr);
    // The button's method gives no task back to wait for, so events are run for a moment before
    // the log is read.
    QTest::qWait(20);

    EXPECT_EQ(script->Log, QStringList {QStringLiteral("pincode %1 master").arg(v.Beveiligd)});
}

} // namespace

namespace {

// Back from the report, the next export asks for a file again and writes it.
TEST_F(HoofdVensterTest, EenTweedeExportNaTerugVanHetVerslagVraagtEnSchrijftOpnieuw)
{
    dialogen->Antwoorden = {QUrl::fromLocalFile(Doel(QStringLiteral("een.zodx"))),
                            QUrl::fromLocalFile(Doel(QStringLiteral("twee.zodx")))};
    Exporteer(QStringLiteral("zodx"));
    ASSERT_EQ(hoofd->HuidigeExportStap(), Stap::Uitvoeren);
    // Goes back to the selection, so the second export starts there with the format already chosen
    // and not through Exporteer, which would choose it again.
    hoofd->exportVorigeCommand()->voerUit();
    WachtOpEinde();
    ASSERT_EQ(hoofd->HuidigeExportStap(), Stap::Selectie);

    hoofd->exportVolgendeCommand()->voerUit();
    WachtOpEinde();

    EXPECT_EQ(hoofd->HuidigeExportStap(), Stap::Uitvoeren);
    EXPECT_EQ(dialogen->Gevraagd.size(), 2u);
    EXPECT_TRUE(QFile::exists(Doel(QStringLiteral("twee.zodx"))));
    EXPECT_TRUE(hoofd->exportVerslag().contains(Doel(QStringLiteral("twee.zodx"))));
}

} // namespace

namespace {

// A store that fails while the writer is built (the settings of the house
// systems, the working file of a per-chart choice) ends the run with the
// saving failure and its message as the report, before any dialog.
struct BouwFoutGeval {
    const char* naam;
    // Throws the error of the case. As a function it lets each case throw its own type, and the
    // type decides how the window words the report.
    std::function<void()> gooi;
    // The detail that has to follow in the words of OpslaanMislukt.
    QString bericht;
};

class FormaatBouwenFaalt : public HoofdVensterTest, public ::testing::WithParamInterface<BouwFoutGeval> {};

TEST_P(FormaatBouwenFaalt, ToontOpslaanMisluktMetHetBericht)
{
    hoofd->KiesExporteren();
    hoofd->KiesFormaat(QStringLiteral("zodx"));
    // Keeps a copy of the throwing function. The return is there for the return type and is not
    // reached, as `gooi` throws in the cases below.
    venster->BouwFormaat = [gooi = GetParam().gooi]() -> std::unique_ptr<Kern::IExportFormaat> {
        gooi();
        return nullptr;
    };

    EXPECT_TRUE(WachtOp(venster->UitvoerExport()));

    EXPECT_EQ(hoofd->exportVerslag(), Engels().OpslaanMislukt(GetParam().bericht));
    EXPECT_TRUE(dialogen->Gevraagd.empty());
}

// The message of an InOutFout goes into the report as it is. For a SqliteFout the part with
// `SQL-stap mislukt` is left out: the code picks a sentence, 5 for busy, 11 for damaged and 10 for
// the general one, and SQLite's own text goes between the brackets. The sentences are English
// because the window starts in that language here.
INSTANTIATE_TEST_SUITE_P(
    Fouten, FormaatBouwenFaalt,
    ::testing::Values(
        BouwFoutGeval {"InvoerUitvoer", [] { throw Kern::InOutFout(QStringLiteral("instellingen.json: I/O error")); },
                       QStringLiteral("instellingen.json: I/O error")},
        // A database failure is worded in the window's language, with SQLite's
        // own message as its detail.
        BouwFoutGeval {"SqliteAnders",
                       [] {
                           throw Kern::SqliteFout(10, 10, QStringLiteral("SQL-stap mislukt: disk I/O error"),
                                                  QStringLiteral("disk I/O error"));
                       },
                       QStringLiteral("The database reported an error (SQLite: disk I/O error).")},
        BouwFoutGeval {"SqliteBeschadigd",
                       [] {
                           throw Kern::SqliteFout(11, 11, QStringLiteral("SQL-stap mislukt: database disk image is malformed"),
                                                  QStringLiteral("database disk image is malformed"));
                       },
                       QStringLiteral("The database is damaged (SQLite: database disk image is malformed).")},
        BouwFoutGeval {"SqliteBezet",
                       [] {
                           throw Kern::SqliteFout(5, 5, QStringLiteral("SQL-stap mislukt: database is locked"),
                                                  QStringLiteral("database is locked"));
                       },
                       QStringLiteral("The database is busy: another program is using it (SQLite: database is locked).")}),
    [](const auto& info) { return std::string(info.param.naam); });

// Any other failure is not the report's: it reaches the caller.
TEST_F(HoofdVensterTest, EenAndereFoutBijHetBouwenBereiktDeAanroeper)
{
    hoofd->KiesExporteren();
    hoofd->KiesFormaat(QStringLiteral("zodx"));
    venster->BouwFormaat = []() -> std::unique_ptr<Kern::IExportFormaat> {
        throw Kern::OngeldigeBewerkingFout(QStringLiteral("kapot"));
    };

    // The error comes out of the call itself, so the test does not have to wait for a task first.
    EXPECT_THROW(venster->UitvoerExport(), Kern::OngeldigeBewerkingFout);
    EXPECT_EQ(hoofd->exportVerslag(), QString());
}

// The notice about the time-zone data belongs to the first showing only: a
// window hidden and shown again does not bring it back.
TEST_F(HoofdVensterTest, DeTijdzonemeldingKomtHoogstensEenKeer)
{
    std::vector<QWindow*> getoond;
    // Takes the place of the real notice and keeps the owner it is given, which has to be the
    // window itself.
    venster->ToonTzdbMelding = [&](QWindow* eigenaar) { getoond.push_back(eigenaar); };

    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    // Lets events run a little longer, in case the notice comes somewhat later than the window.
    QTest::qWait(20);
    ASSERT_EQ(getoond, std::vector<QWindow*> {venster.get()});
    // Hiding and showing sends a second show event to the same window, which has to remember that
    // it was shown before.
    venster->hide();
    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    // The same wait as after the first showing, so that a second notice would have had time to
    // come.
    QTest::qWait(20);

    EXPECT_EQ(getoond.size(), 1u);
}

} // namespace
