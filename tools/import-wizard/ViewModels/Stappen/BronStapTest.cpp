/*
 * Drives the source step of the import wizard from the outside: a test builds a wizard around a
 * set of sources, starts a load, a search or a command, and then reads status, texts and content
 * back from the wizard's steps. Most sources are fakes put together from a recognising function
 * and a reading function, so that each test decides which file is taken and how its read ends; one
 * test uses the real readers. Loads run in the background and come back through the event loop, so
 * a test has to wait for the task or command before it checks the outcome. The language is shared
 * by the whole process, and the fixture sets it again before each test.
 */
#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/ProgrammaKeuze.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/NepBron.h"
#include "testhulp/WizardVoorTests.h"

#include "basis/Fouten.h"
#include "exchange/UitwisselLezer.h"
#include "exchange/ZodxInformatie.h"
#include "testsupport/TestData.h"
#include "testsupport/WerkRoot.h"
#include "textformats/AafBron.h"
#include "textformats/QuickchartBron.h"
#include "texts/Taal.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <limits>
#include <new>

using namespace Wizard;
using Wizard::Test::MaakWizardMet;
using Wizard::Test::NepBron;
using Wizard::Test::NepInhoud;
using Wizard::Test::Opruiming;
using Wizard::Test::Poort;

namespace {

// Without a reader, the source suits only tests in which no read begins: the file is refused
// earlier, the source declines it, or nothing is loaded at all.
std::shared_ptr<NepBron> Bron(const char* sleutel, const char* naam, std::function<bool(const QString&)> herkent,
                              NepBron::Lezer lees = {})
{
    return std::make_shared<NepBron>(QString::fromLatin1(sleutel), QString::fromLatin1(naam), std::move(herkent),
                                     std::move(lees));
}

// Recognises files whose name ends in the extension.
std::function<bool(const QString&)> Eindigt(const char* extensie)
{
    // The extension is copied into the returned function, so nothing depends on the caller's
    // pointer later. The comparison is case-sensitive: ".aaf" takes "a.aaf" but not "a.AAF".
    const QString ext = QString::fromLatin1(extensie);
    return [ext](const QString& pad) { return pad.endsWith(ext); };
}

// Each read makes a new content, but all of them report to the same clean-up record. A test that
// has to tell two contents apart therefore gives each its own record.
NepBron::Lezer GeeftInhoud(std::shared_ptr<Opruiming> opruiming)
{
    return [opruiming](const QString&, Kern::IVoortgang*, const Kern::AnnuleringsToken&) {
        return std::make_unique<NepInhoud>(opruiming);
    };
}

// Carrying the failure as an exception_ptr keeps its real type, so one helper serves the reader's
// own exceptions as well as std::bad_alloc and std::runtime_error.
NepBron::Lezer Werpt(std::exception_ptr fout)
{
    // The return type has to be written out: the body only throws, so the lambda would otherwise
    // be deduced to return void and would not fit the reader's signature.
    return [fout](const QString&, Kern::IVoortgang*, const Kern::AnnuleringsToken&)
               -> std::unique_ptr<Kern::IBronInhoud> { std::rethrow_exception(fout); };
}

// Waits while the event loop keeps running, because a load hands its result back to the UI thread,
// which is the thread that waits here. A plain blocking wait would never see the task finish.
void WachtOp(const Taak<Niets>& taak)
{
    // A fatal assertion leaves only this helper. After a timeout the calling test goes on and may
    // report further failures that follow from the first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 10000));
    // Read failures and cancellations belong in the status of the step. The task itself has to end
    // without an error even then, which is why tests of failing loads can use this helper too.
    EXPECT_EQ(taak.Fout(), nullptr);
}

class BronStapTest : public testing::Test {
protected:
    void SetUp() override
    {
        // One test walks through all languages and another expects a literal English sentence, so
        // the starting language must not depend on the test that ran before.
        Kern::Taal::ZetHuidig(Kern::Taal::Engels());
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // a working folder.
        ASSERT_TRUE(m_map.isValid());
    }

    // Returns the full path of the new file. The QFile closes when the function returns, so the
    // bytes are on disk before a load opens the path. Using a name twice in one test overwrites
    // the first file.
    QString Bestand(const QString& naam, const QByteArray& inhoud)
    {
        const QString pad = m_map.filePath(naam);
        QFile bestand(pad);
        // Not an ASSERT, since those can only be used in functions that return void.
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
        return pad;
    }

    // Belongs to the fixture, so it outlives the wizard that a test keeps as a local variable. The
    // folder and its files go away with the fixture.
    QTemporaryDir m_map;
};

// A load that no source takes, by what the file holds.
struct HerkenningGeval {
    // Becomes the suffix of the test's name, so it has to be unique within the suite and may hold
    // only letters, digits and underscores.
    const char* naam;
    std::optional<QByteArray> inhoud; // none: the file does not exist
    BronStatus status;
};

class BronHerkenning : public BronStapTest, public testing::WithParamInterface<HerkenningGeval> {};

TEST_P(BronHerkenning, EenBestandDatGeenBronNeemtIsTekstOfNietHerkend)
{
    const auto& g = GetParam();
    auto opruiming = std::make_shared<Opruiming>();
    // The only source takes ".aaf", while the files tested here end in ".txt". No source accepts
    // them, and what is left is the choice between text and not recognised.
    auto wizard = MaakWizardMet({Bron("aaf", "AAF", Eindigt(".aaf"), GeeftInhoud(opruiming))});
    // The text path that took the file over, if any.
    const auto tekstPaden = [&] {
        const auto pad = wizard->toewijzing()->TekstPad();
        return pad ? QStringList {*pad} : QStringList {};
    };
    // The folder is new for each test, so a path in it that was never written is sure not to
    // exist.
    const QString pad = g.inhoud ? Bestand(QStringLiteral("bron.txt"), *g.inhoud) : m_map.filePath("weg.txt");

    WachtOp(wizard->bron()->LaadBronAsync(pad));

    auto* bron = wizard->bron();
    // A missing file ends in the same status as unreadable bytes, NietHerkend. That differs from a
    // pipe or a folder, which exist but end in LeesFout.
    EXPECT_EQ(bron->Status(), g.status);
    EXPECT_EQ(wizard->Inhoud(), nullptr);
    EXPECT_EQ(bron->bronBestand(), pad);
    const auto& t = wizard->Teksten();
    if (g.status == BronStatus::TekstHerkend) {
        EXPECT_EQ(tekstPaden(), QStringList {pad});
        EXPECT_EQ(bron->bronSamenvatting(), t.BronTekstHerkend());
        EXPECT_EQ(bron->bronFout(), QString());
        // The test never sets the step, and kanVooruit speaks about the current one. Being able to
        // go on is therefore demanded only if the wizard stands on the source step.
        EXPECT_TRUE(wizard->kanVooruit() || wizard->Stap() != WizardStap::Bron);
    } else {
        EXPECT_TRUE(tekstPaden().isEmpty());
        EXPECT_EQ(bron->bronSamenvatting(), t.BronNogGeenBestand());
        EXPECT_EQ(bron->bronFout(), t.BronNietHerkend());
    }
    // A text file's first preview may still run after the load.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard->Bezigheid() == WizardBezigheid::Geen; }, 5000));
}

// Makes a file of letters with a single zero byte at the given offset and 99 letters after it, so
// that the zero is never the last byte. For 8191 the file is 8291 bytes long.
QByteArray MetNulOp(qsizetype positie)
{
    QByteArray inhoud(positie + 100, 'a');
    inhoud[positie] = '\0';
    return inhoud;
}

// The two zero-byte cases pin the edge of the part that is inspected. Offset 8191 is the last of
// the first 8192 bytes and makes the file binary; offset 8192 lies just past them, and the file
// still counts as text. An empty file holds no zero byte but is refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, BronHerkenning,
    testing::Values(HerkenningGeval {"Tekst", QByteArray("naam;datum\nAnna;1980-01-01\n"), BronStatus::TekstHerkend},
                    HerkenningGeval {"Leeg", QByteArray(), BronStatus::NietHerkend},
                    HerkenningGeval {"NulInDeKop", MetNulOp(8191), BronStatus::NietHerkend},
                    HerkenningGeval {"NulNaDeKop", MetNulOp(8192), BronStatus::TekstHerkend},
                    HerkenningGeval {"Ontbreekt", std::nullopt, BronStatus::NietHerkend}),
    [](const testing::TestParamInfo<HerkenningGeval>& info) { return std::string(info.param.naam); });

TEST_F(BronStapTest, DeEchteLezersNemenHunEigenBestandenEnLatenTekstAanHetTekstpad)
{
    // Declared before the readers and the wizard, so it is destroyed after them; they were given
    // its path.
    Kern::Test::WerkRoot root;
    auto qc = std::make_shared<Kern::QuickchartBron>(root.Pad());
    auto aaf = std::make_shared<Kern::AafBron>(root.Pad());
    using Lezer = Kern::UitwisselLezer;
    auto zodx = std::make_shared<Lezer>(nullptr, Lezer::TekstInstelling {}, Lezer::TekstInstelling {},
                                        Lezer::KnoopLezer {}, Lezer::TekstInstelling {}, Lezer::TekstInstelling {},
                                        Kern::Klok {}, root.Pad());
    // The exchange reader stands last on purpose for this check: it can only end up as the chosen
    // source if the two before it decline the file.
    auto wizard = MaakWizardMet({qc, aaf, zodx});
    const auto tekstPaden = [&] {
        const auto pad = wizard->toewijzing()->TekstPad();
        return pad ? QStringList {*pad} : QStringList {};
    };
    // The link is shown on the source step only, so without this the checks of toonZodxLink below
    // would say nothing about the file.
    wizard->ZetStap(WizardStap::Bron);

    const QString voorbeeld = Kern::Test::KernBron(QStringLiteral("exchange/testdata/uitwissel-voorbeeld.zodx"));
    WachtOp(wizard->bron()->LaadBronAsync(voorbeeld));
    auto* bron = wizard->bron();
    // Stops here when the load failed, because the checks below dereference the content. The
    // page's own error text is added to the report.
    ASSERT_EQ(bron->Status(), BronStatus::Geladen) << bron->bronFout().toStdString();
    EXPECT_EQ(bron->GekozenBron(), zodx);
    EXPECT_GT(bron->AantalPersonen(), 0);
    EXPECT_EQ(bron->AantalPersonen(), wizard->Inhoud()->AantalPersonen());
    EXPECT_TRUE(bron->toonZodxLink());
    // The target folder is named after the source that read the file. Only the start is compared;
    // what follows the prefix is left open.
    EXPECT_TRUE(wizard->analyse()->doelMapNaam().startsWith(QStringLiteral("Quenvaris (.zodx)-import ")));
    EXPECT_TRUE(tekstPaden().isEmpty());

    const QString csv = Kern::Test::KernBron(QStringLiteral("textformats/testdata/komma-met-kopregel.csv"));
    // A second load on the same wizard. The text path takes this file, so the source, the content
    // and the link of the first load all have to disappear; otherwise later steps would work with
    // a file that is no longer chosen.
    WachtOp(bron->LaadBronAsync(csv));
    EXPECT_EQ(bron->GekozenBron(), nullptr);
    EXPECT_EQ(tekstPaden(), QStringList {csv});
    EXPECT_EQ(wizard->Inhoud(), nullptr);
    EXPECT_FALSE(bron->toonZodxLink());
}

// Opening a pipe for reading blocks until something opens it for writing, so a source that tried
// would hang. The step has to look at the kind of file first.
TEST_F(BronStapTest, EenPijpWordtMeteenGeweigerdZonderDatEenBronHemOpent)
{
    const QString pad = m_map.filePath("pijp");
    ASSERT_EQ(mkfifo(QFile::encodeName(pad).constData(), 0600), 0);
    // This source would accept anything, so a count of zero recognitions shows that the refusal
    // came before any source was asked.
    auto bron = Bron("aaf", "AAF", [](const QString&) { return true; });
    auto wizard = MaakWizardMet({bron});

    WachtOp(wizard->bron()->LaadBronAsync(pad));

    EXPECT_EQ(bron->AantalHerkend, 0);
    EXPECT_EQ(wizard->bron()->Status(), BronStatus::LeesFout);
    ASSERT_TRUE(wizard->bron()->LeesFout());
    EXPECT_EQ(wizard->bron()->LeesFout()->Soort(), Kern::BronLeesFoutException::NietLeesbaar);
    EXPECT_EQ(wizard->bron()->bronFout(),
              wizard->Teksten().BronBestandNietLeesbaar(wizard->Teksten().FoutUitlegTekst(
                  {Kern::FoutReden::GeenGewoonBestand, {}, QStringLiteral("Dit is geen gewoon bestand.")})));
}

TEST_F(BronStapTest, EenMapIsGeenBronbestand)
{
    // As with the pipe, the source would say yes to everything; only a check made beforehand can
    // keep the folder away from it.
    auto bron = Bron("aaf", "AAF", [](const QString&) { return true; });
    auto wizard = MaakWizardMet({bron});

    WachtOp(wizard->bron()->LaadBronAsync(m_map.path()));

    EXPECT_EQ(bron->AantalHerkend, 0);
    ASSERT_TRUE(wizard->bron()->LeesFout());
    EXPECT_EQ(wizard->bron()->LeesFout()->Soort(), Kern::BronLeesFoutException::NietLeesbaar);
    // In the user's language (English here), not the core's Dutch sentence.
    EXPECT_EQ(wizard->bron()->bronFout(),
              QStringLiteral("Could not read the file: This is not an ordinary file (a folder, for example)."));
}

TEST_F(BronStapTest, HerkennenGebeurtNietOpDeUiDraad)
{
    // Written on the thread that does the recognising and read on the test's thread, hence atomic.
    std::atomic<bool> opUiDraad = false;
    auto bron = Bron("aaf", "AAF", [&](const QString&) {
        opUiDraad = QThread::currentThread() == QCoreApplication::instance()->thread();
        // Declining the file ends the load after recognition. The zero bytes keep it off the text
        // path as well, so nothing else runs.
        return false;
    });
    auto wizard = MaakWizardMet({bron});

    WachtOp(wizard->bron()->LaadBronAsync(Bestand("x.bin", QByteArray(10, '\0'))));

    // Guards the check below: the flag starts as false, so it would also be false if the
    // recognition had never been called.
    EXPECT_EQ(bron->AantalHerkend, 1);
    EXPECT_FALSE(opUiDraad);
}

// How a failure of the source's read shows on the page.
struct LeesFoutGeval {
    const char* naam;
    // A function instead of a ready exception, so that the exception is created when the test runs
    // and not while the suite is being registered.
    std::function<std::exception_ptr()> fout;
    qint32 soort;
    // Takes the texts as an argument because the language is only set in SetUp, after the cases
    // have been registered.
    std::function<QString(const Kern::IImportTeksten&)> tekst;
};

// The fixed 3 and 2 are the record and line numbers that come back in the expected texts. They
// differ from each other, so a mix-up of the two would show.
Kern::BronLeesFoutException LeesFout(qint32 soort, const char* bericht, std::optional<QString> detail = {})
{
    return Kern::BronLeesFoutException(soort, QString::fromLatin1(bericht), 3, 2, std::move(detail), nullptr);
}

// The line of an unexpected failure whose message is the core's own sentence:
// that sentence in Dutch, a sentence of the language's own elsewhere.
QString OnverwachtGelezen(const Kern::IImportTeksten& t, const QString& bericht)
{
    return t.BronBestandOnverwachteFout(t.FoutUitlegTekst(Kern::FoutUitleg{Kern::FoutReden::Onverwacht, {}, bericht}));
}

class BronLeesFouten : public BronStapTest, public testing::WithParamInterface<LeesFoutGeval> {};

TEST_P(BronLeesFouten, ElkeSoortToontZijnTekst)
{
    const auto& g = GetParam();
    auto wizard = MaakWizardMet({Bron("aaf", "AAF", Eindigt(".aaf"), Werpt(g.fout()))});

    // What the file holds does not matter. Its extension makes the source accept it, after which
    // the reader throws the failure of the case.
    WachtOp(wizard->bron()->LaadBronAsync(Bestand("a.aaf", "x")));

    auto* bron = wizard->bron();
    EXPECT_EQ(bron->Status(), BronStatus::LeesFout);
    ASSERT_TRUE(bron->LeesFout());
    EXPECT_EQ(bron->LeesFout()->Soort(), g.soort);
    EXPECT_EQ(bron->bronFout(), g.tekst(wizard->Teksten()));
    EXPECT_EQ(bron->bronSamenvatting(), wizard->Teksten().BronNogGeenBestand());
    EXPECT_EQ(wizard->Inhoud(), nullptr);
    EXPECT_FALSE(wizard->kanVooruit());
}

// Kinds 1 to 7 each have a text of their own, while kind 0 falls back to the bare message. Where a
// text has room for an explanation, the detail goes before the message: kind 3 shows "schijf weg"
// when that detail is given and "bericht" when there is none. Exceptions of other types are put
// into a kind first: std::bad_alloc becomes 4, the rest become 7. The core's InOutFout has its
// message translated, whereas the words of a std::runtime_error are shown as they are.
INSTANTIATE_TEST_SUITE_P(
    Soorten, BronLeesFouten,
    testing::Values(
        LeesFoutGeval {"RecordTeGroot", [] { return std::make_exception_ptr(LeesFout(1, "groot")); }, 1,
                       [](const Kern::IImportTeksten& t) { return t.BronRecordTeGroot(3, 2); }},
        LeesFoutGeval {"RegelTeLang", [] { return std::make_exception_ptr(LeesFout(2, "lang")); }, 2,
                       [](const Kern::IImportTeksten& t) { return t.BronRegelTeGroot(2); }},
        LeesFoutGeval {"NietLeesbaarMetDetail",
                       [] { return std::make_exception_ptr(LeesFout(3, "bericht", QStringLiteral("schijf weg"))); }, 3,
                       [](const Kern::IImportTeksten& t) { return t.BronBestandNietLeesbaar(QStringLiteral("schijf weg")); }},
        LeesFoutGeval {"NietLeesbaarZonderDetail", [] { return std::make_exception_ptr(LeesFout(3, "bericht")); }, 3,
                       [](const Kern::IImportTeksten& t) { return t.BronBestandNietLeesbaar(QStringLiteral("bericht")); }},
        LeesFoutGeval {"GeheugenTekort", [] { return std::make_exception_ptr(LeesFout(4, "vol")); }, 4,
                       [](const Kern::IImportTeksten& t) { return t.BronBestandGeheugenTekort(); }},
        LeesFoutGeval {"Gewijzigd", [] { return std::make_exception_ptr(LeesFout(5, "anders")); }, 5,
                       [](const Kern::IImportTeksten& t) { return t.BronBestandGewijzigd(); }},
        LeesFoutGeval {"Werkbestand",
                       [] { return std::make_exception_ptr(LeesFout(6, "werk", QStringLiteral("vol"))); }, 6,
                       [](const Kern::IImportTeksten& t) { return t.BronWerkbestandNietTeMaken(QStringLiteral("vol")); }},
        LeesFoutGeval {"Onverwacht",
                       [] { return std::make_exception_ptr(LeesFout(7, "raar", QStringLiteral("raar"))); }, 7,
                       [](const Kern::IImportTeksten& t) { return OnverwachtGelezen(t, u"raar"_qs); }},
        LeesFoutGeval {"OnbekendeSoortToontHetBericht", [] { return std::make_exception_ptr(LeesFout(0, "kaal")); },
                       0, [](const Kern::IImportTeksten&) { return QStringLiteral("kaal"); }},
        LeesFoutGeval {"GeheugenOpWordtSoortVier", [] { return std::make_exception_ptr(std::bad_alloc()); }, 4,
                       [](const Kern::IImportTeksten& t) { return t.BronBestandGeheugenTekort(); }},
        LeesFoutGeval {"AndereFoutWordtSoortZeven",
                       [] { return std::make_exception_ptr(Kern::InOutFout(QStringLiteral("kapot"))); }, 7,
                       [](const Kern::IImportTeksten& t) { return OnverwachtGelezen(t, u"kapot"_qs); }},
        LeesFoutGeval {"StandaardFoutWordtSoortZeven",
                       [] { return std::make_exception_ptr(std::runtime_error("stuk")); }, 7,
                       [](const Kern::IImportTeksten& t) { return t.BronBestandOnverwachteFout(QStringLiteral("stuk")); }}),
    [](const testing::TestParamInfo<LeesFoutGeval>& info) { return std::string(info.param.naam); });

TEST_F(BronStapTest, GeheugenTekortKrijgtHetNederlandseBerichtEnDeOorzaak)
{
    auto wizard = MaakWizardMet({Bron("aaf", "AAF", Eindigt(".aaf"), Werpt(std::make_exception_ptr(std::bad_alloc())))});
    WachtOp(wizard->bron()->LaadBronAsync(Bestand("a.aaf", "x")));
    const auto& fout = wizard->bron()->LeesFout();
    ASSERT_TRUE(fout);
    // The exception keeps its Dutch message although the current language is English. The
    // translated line for the page is a separate text, bronFout.
    EXPECT_EQ(fout->Bericht(), QStringLiteral("Het bestand past niet in het beschikbare geheugen."));
    // The original failure stays attached as the cause and is not lost in the conversion.
    EXPECT_NE(fout->Binnen(), nullptr);
}

TEST_F(BronStapTest, AnnulerenToontDatHetLezenIsGeannuleerd)
{
    std::atomic<bool> gestart = false;
    auto bron = Bron("aaf", "AAF", Eindigt(".aaf"),
                     [&](const QString&, Kern::IVoortgang*, const Kern::AnnuleringsToken& token)
                         -> std::unique_ptr<Kern::IBronInhoud> {
                         // Tells the test that the read is under way, so that the cancellation
                         // hits the read and not the recognition before it.
                         gestart = true;
                         while (!token.IsAangevraagd())
                             QThread::msleep(1);
                         // Throws at this point, because the loop above ends only after a request.
                         // The return after it just satisfies the signature.
                         token.WerpAlsAangevraagd();
                         return nullptr;
                     });
    auto wizard = MaakWizardMet({bron});
    auto laden = wizard->bron()->LaadBronAsync(Bestand("a.aaf", "x"));
    // The read starts once the recognition has come back to the UI thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gestart.load(); }, 5000));
    EXPECT_TRUE(wizard->kanAnnuleren());

    wizard->annuleerCommand()->voerUit();
    // Also keeps the test from returning while the reader still uses the local flag by reference.
    // A cancelled load ends its task without an error.
    WachtOp(laden);

    auto* b = wizard->bron();
    EXPECT_EQ(b->Status(), BronStatus::Geannuleerd);
    EXPECT_EQ(b->bronFout(), wizard->Teksten().BronLezenGeannuleerd());
    EXPECT_EQ(b->bronSamenvatting(), wizard->Teksten().BronNogGeenBestand());
    EXPECT_EQ(wizard->Bezigheid(), WizardBezigheid::Geen);
}

TEST_F(BronStapTest, SamenvattingTeltPersonenMappenHoroscopenEnWezen)
{
    auto opruiming = std::make_shared<Opruiming>();
    auto bron = Bron("zodx", "Quenvaris (.zodx)", Eindigt(".zodx"),
                     [opruiming](const QString&, Kern::IVoortgang*, const Kern::AnnuleringsToken&) {
                         auto inhoud = std::make_unique<NepInhoud>(opruiming);
                         Kern::BronMap a;
                         a.Id = 1;
                         Kern::BronMap b;
                         b.Id = 2;
                         // Folder 2 lies inside folder 1. Both count, so the summary speaks of two
                         // folders and not only of the one at the top.
                         b.OuderId = 1;
                         inhoud->MappenLijst = {a, b};
                         Kern::BronPersoon echt;
                         echt.Id = 1;
                         Kern::BronPersoon los;
                         los.Id = 2;
                         los.IsLosseUurhoek = true;
                         inhoud->PersonenLijst = {echt, los};
                         // Person 1 is real, 2 a loose horary person, 7 and 8 exist nowhere.
                         for (const qint32 id : {1, 2, 2, 7, 8, 8, 8}) {
                             Kern::BronHoroscoop h;
                             h.PersoonId = id;
                             inhoud->HoroscopenLijst.push_back(h);
                         }
                         return inhoud;
                     });
    auto wizard = MaakWizardMet({bron});

    WachtOp(wizard->bron()->LaadBronAsync(Bestand("a.zodx", "{}")));

    auto* b = wizard->bron();
    const auto& t = wizard->Teksten();
    EXPECT_EQ(b->Status(), BronStatus::Geladen);
    EXPECT_EQ(b->AantalWezen(), 4);
    // The orphan clause is placed between the counts and the full stop, so the stop is not part of
    // either text.
    EXPECT_EQ(b->bronSamenvatting(), t.BronGevonden(2, 2, 7) + t.BronWaarvanVerweesd(4) + QStringLiteral("."));
    EXPECT_EQ(b->bronFout(), QString());
    EXPECT_TRUE(b->bronHeeftMappen());
    EXPECT_NE(wizard->Inhoud(), nullptr);
    EXPECT_TRUE(wizard->kanVooruit() || wizard->Stap() != WizardStap::Bron);
    // The folder names follow the source that read the file.
    EXPECT_TRUE(wizard->analyse()->doelMapNaam().startsWith(QStringLiteral("Quenvaris (.zodx)-import ")));
}

TEST_F(BronStapTest, ZonderWezenEindigtDeSamenvattingMetEenPunt)
{
    auto opruiming = std::make_shared<Opruiming>();
    auto wizard = MaakWizardMet({Bron("aaf", "AAF", Eindigt(".aaf"), GeeftInhoud(opruiming))});
    WachtOp(wizard->bron()->LaadBronAsync(Bestand("a.aaf", "x")));
    // With no orphans the clause drops out completely instead of reporting zero, and the full stop
    // still follows.
    EXPECT_EQ(wizard->bron()->bronSamenvatting(), wizard->Teksten().BronGevonden(0, 0, 0) + QStringLiteral("."));
    EXPECT_FALSE(wizard->bron()->bronHeeftMappen());
}

// A content that claims more than a 32-bit count holds.
class GroteInhoud final : public Kern::Test::LijstInhoud {
public:
    // Cut down to its low 32 bits this would become 705,032,704, a believable but wrong number.
    // That is why the step has to limit the value and not just convert it.
    qint64 AantalPersonen() const override { return 5'000'000'000; }
    // Cut down in the same way, this one would turn into -1.
    qint64 AantalHoroscopen() const override { return std::numeric_limits<qint64>::max(); }
};

TEST_F(BronStapTest, TellingenBovenDe32BitGrensWordenAfgekapt)
{
    auto wizard = MaakWizardMet({Bron("aaf", "AAF", Eindigt(".aaf"),
                                      [](const QString&, Kern::IVoortgang*, const Kern::AnnuleringsToken&) {
                                          return std::make_unique<GroteInhoud>();
                                      })});
    WachtOp(wizard->bron()->LaadBronAsync(Bestand("a.aaf", "x")));
    // Both counts stop at 2,147,483,647, the largest value the step's own 32-bit counters can
    // hold.
    EXPECT_EQ(wizard->bron()->AantalPersonen(), std::numeric_limits<qint32>::max());
    EXPECT_EQ(wizard->bron()->AantalHoroscopen(), std::numeric_limits<qint32>::max());
}

TEST_F(BronStapTest, VanTweeOverlappendeLadingenTeltAlleenDeTweede)
{
    auto eerste = std::make_shared<Opruiming>();
    auto tweede = std::make_shared<Opruiming>();
    std::atomic<bool> gestart = false;
    // Holds the first read until the test opens it, which fixes the order of events without
    // relying on timing. The reader refers to it and to the flag, so the gate must be opened and
    // the first load awaited before the test ends.
    Poort verder;
    auto traag = Bron("aaf", "AAF", Eindigt(".aaf"),
                      [&](const QString&, Kern::IVoortgang*, const Kern::AnnuleringsToken&) {
                          gestart = true;
                          verder.Wacht();
                          // Ignores the cancellation, as a reader past its last check would.
                          return std::make_unique<NepInhoud>(eerste);
                      });
    auto snel = Bron("quickchart", "Quick*Chart", Eindigt(".qc"), GeeftInhoud(tweede));
    auto wizard = MaakWizardMet({snel, traag});

    auto een = wizard->bron()->LaadBronAsync(Bestand("a.aaf", "x"));
    // Makes sure that the first load is already reading. Started any earlier, the second load
    // might overtake it during the recognition, which is another case.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gestart.load(); }, 5000));
    auto twee = wizard->bron()->LaadBronAsync(Bestand("b.qc", "y"));
    // Finishes while the first reader is still held, so a new load does not wait for the one it
    // replaces.
    WachtOp(twee);
    EXPECT_EQ(wizard->bron()->GekozenBron(), snel);
    verder.Open();
    // The outdated load ends its task normally too, although its result is thrown away.
    WachtOp(een);
    // The clean-up happens in the background and may come after the end of the task, so it is
    // polled for instead of checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return eerste->aantal == 1; }, 5000));

    EXPECT_FALSE(eerste->opUiDraad);
    // The content of the second load is the one the wizard holds, so it must not have been cleaned
    // up along with the first.
    EXPECT_EQ(tweede->aantal, 0);
    EXPECT_EQ(wizard->bron()->Status(), BronStatus::Geladen);
    EXPECT_TRUE(wizard->bron()->bronBestand().endsWith(QStringLiteral("b.qc")));
    EXPECT_EQ(wizard->bron()->GekozenBron(), snel);
    EXPECT_TRUE(wizard->analyse()->doelMapNaam().startsWith(QStringLiteral("Quick*Chart-import ")));
}

TEST_F(BronStapTest, EenNieuweLadingRuimtDeVorigeInhoudOpBuitenDeUiDraad)
{
    auto eerste = std::make_shared<Opruiming>();
    auto tweede = std::make_shared<Opruiming>();
    // A plain int is enough here: each load is awaited before the next one starts, so two reads
    // never touch it at the same time.
    int keer = 0;
    auto bron = Bron("aaf", "AAF", Eindigt(".aaf"),
                     [&](const QString&, Kern::IVoortgang*, const Kern::AnnuleringsToken&) {
                         // The first read reports to the first record and later reads to the
                         // second, which shows which of the contents was cleaned up.
                         return std::make_unique<NepInhoud>(keer++ == 0 ? eerste : tweede);
                     });
    auto wizard = MaakWizardMet({bron});
    WachtOp(wizard->bron()->LaadBronAsync(Bestand("a.aaf", "x")));
    WachtOp(wizard->bron()->LaadBronAsync(Bestand("b.aaf", "x")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return eerste->aantal == 1; }, 5000));
    // Releasing a large content can take a while, and on the UI thread that would freeze the page.
    EXPECT_FALSE(eerste->opUiDraad);
    EXPECT_EQ(tweede->aantal, 0);
}

TEST_F(BronStapTest, MetEenProgrammaWordenAlleenZijnBronnenGeprobeerd)
{
    auto qc = Bron("quickchart", "Quick*Chart", [](const QString&) { return false; });
    auto aaf = Bron("aaf", "AAF", [](const QString&) { return false; });
    auto zodx = Bron("zodx", "Quenvaris (.zodx)", [](const QString&) { return false; });
    auto wizard = MaakWizardMet({qc, aaf, zodx});
    // Before a programme is chosen all sources take part, in the order in which the wizard
    // received them.
    EXPECT_EQ(wizard->bron()->RelevanteBronnen(), (BronStap::Bronnen {qc, aaf, zodx}));

    wizard->programma()->setGekozenProgramma(QStringLiteral("via-aaf"));
    EXPECT_EQ(wizard->bron()->RelevanteBronnen(), (BronStap::Bronnen {aaf}));
    // All recognisers decline, so the load goes through the whole list of relevant sources, and
    // the counts show exactly which ones were asked. The zero bytes keep the file from being taken
    // as text.
    WachtOp(wizard->bron()->LaadBronAsync(Bestand("a.txt", QByteArray(4, '\0'))));
    EXPECT_EQ(qc->AantalHerkend, 0);
    EXPECT_EQ(aaf->AantalHerkend, 1);
    EXPECT_EQ(zodx->AantalHerkend, 0);

    // Choosing the unknown programme lifts the restriction again; it is not treated as a programme
    // without sources.
    wizard->programma()->setGekozenProgramma(QStringLiteral("onbekend"));
    EXPECT_EQ(wizard->bron()->RelevanteBronnen(), (BronStap::Bronnen {qc, aaf, zodx}));
}

// Expects the model of programme choices: the cast is unchecked, so a model with rows of another
// type must not be passed in.
std::vector<QString> Sleutels(const RijenModel& model)
{
    std::vector<QString> sleutels;
    for (auto* rij : model.Rijen())
        sleutels.push_back(static_cast<ProgrammaKeuze*>(rij)->sleutel());
    return sleutels;
}

TEST_F(BronStapTest, DeVierProgrammasBlijvenGekozenBijEenTaalwissel)
{
    auto wizard = MaakWizardMet({Bron("quickchart", "Quick*Chart", Eindigt(".qc")), Bron("aaf", "AAF", Eindigt(".aaf")),
                                 Bron("zodx", "Quenvaris (.zodx)", Eindigt(".zodx"))});
    auto* programma = wizard->programma();
    // Keeps watching the model for the rest of the test and aborts as soon as its signals and its
    // contents disagree, also during the language changes below.
    QAbstractItemModelTester tester(programma->programmas(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The list has an order of its own, with "via-zodx" before "via-aaf", although the sources
    // were registered the other way round. The unknown choice comes last.
    EXPECT_EQ(Sleutels(*programma->programmas()),
              (std::vector<QString> {"via-quickchart", "via-zodx", "via-aaf", "onbekend"}));
    EXPECT_FALSE(programma->GekozenProgramma);
    EXPECT_FALSE(wizard->kanVooruit());

    QSignalSpy gekozen(programma, &ProgrammaStap::gekozenProgrammaChanged);
    QSignalSpy vooruit(wizard.get(), &WizardViewModel::kanVooruitChanged);
    QSignalSpy uitleg(wizard->bron(), &BronStap::bestandUitlegChanged);
    programma->setGekozenProgramma(QStringLiteral("via-zodx"));
    // Setting the same key again must stay silent, so each of the three signals is expected once
    // and not twice.
    programma->setGekozenProgramma(QStringLiteral("via-zodx"));
    EXPECT_EQ(gekozen.count(), 1);
    EXPECT_EQ(vooruit.count(), 1);
    EXPECT_EQ(uitleg.count(), 1);
    EXPECT_TRUE(wizard->kanVooruit());
    EXPECT_EQ(wizard->bron()->bestandUitleg(), wizard->Teksten().BestandUitleg(QStringLiteral("via-zodx")));

    for (const auto* taal : Kern::Taal::Alle()) {
        // The names of the choices are replaced while the chosen key has to survive. If the rows
        // were rebuilt without looking up the key again, the user's choice would be lost or point
        // to an old row.
        wizard->ZetTeksten(*taal);
        SCOPED_TRACE(taal->TaalCode().toStdString());
        EXPECT_EQ(programma->gekozenProgramma(), QStringLiteral("via-zodx"));
        ASSERT_NE(programma->GekozenKeuze(), nullptr);
        EXPECT_EQ(programma->GekozenKeuze()->naam(), taal->ProgrammaNaam(QStringLiteral("via-zodx")));
        EXPECT_EQ(programma->GekozenKeuze()->toelichting(), taal->ProgrammaToelichting(QStringLiteral("via-zodx")));
    }
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());

    // A key that is not on the list chooses nothing.
    programma->setGekozenProgramma(QStringLiteral("rizivuzida"));
    // The earlier choice "via-zodx" is cleared, not kept, and the file explanation falls back to
    // that of the unknown programme.
    EXPECT_FALSE(programma->GekozenProgramma);
    EXPECT_EQ(wizard->bron()->bestandUitleg(), wizard->Teksten().BestandUitleg(QStringLiteral("onbekend")));
}

TEST_F(BronStapTest, ZonderBronnenBlijftAlleenOnbekendOver)
{
    // Programmes are offered only if their source is present; the unknown choice depends on no
    // source and remains.
    auto wizard = MaakWizardMet({});
    EXPECT_EQ(Sleutels(*wizard->programma()->programmas()), (std::vector<QString> {"onbekend"}));
}

// When the page shows the link to the exchange format's information page.
struct LinkGeval {
    const char* naam;
    // A key that is not in the list leaves the wizard without a chosen programme.
    const char* programma;
    const char* bestand; // recognised by the source of that extension, or by none
    WizardStap stap;
    bool toon;
};

class ZodxLink : public BronStapTest, public testing::WithParamInterface<LinkGeval> {};

TEST_P(ZodxLink, VolgtHetProgrammaEnDeHerkendeBron)
{
    const auto& g = GetParam();
    auto opruiming = std::make_shared<Opruiming>();
    // The key of the second source is in capitals here, while the programme is called "via-zodx".
    // The link has to appear regardless of that difference in case.
    auto wizard = MaakWizardMet({Bron("aaf", "AAF", Eindigt(".aaf"), GeeftInhoud(opruiming)),
                                 Bron("ZODX", "Quenvaris (.zodx)", Eindigt(".zodx"), GeeftInhoud(opruiming))});
    wizard->programma()->setGekozenProgramma(QString::fromLatin1(g.programma));
    wizard->ZetStap(g.stap);
    // A case without a file name skips the load, so that only the programme and the step decide.
    if (*g.bestand)
        WachtOp(wizard->bron()->LaadBronAsync(Bestand(QString::fromLatin1(g.bestand), "x")));
    EXPECT_EQ(wizard->bron()->toonZodxLink(), g.toon);
}

// The chosen programme is enough to show the link before there is a file. With the unknown
// programme or none at all, the source that took the file decides. Away from the source step the
// link stays hidden, whatever was chosen.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ZodxLink,
    testing::Values(LinkGeval {"ViaZodxZonderBestand", "via-zodx", "", WizardStap::Bron, true},
                    LinkGeval {"ViaZodxOpDeProgrammastap", "via-zodx", "", WizardStap::Programma, false},
                    LinkGeval {"OnbekendZonderBestand", "onbekend", "", WizardStap::Bron, false},
                    LinkGeval {"OnbekendMetZodxBestand", "onbekend", "a.zodx", WizardStap::Bron, true},
                    LinkGeval {"OnbekendMetAafBestand", "onbekend", "a.aaf", WizardStap::Bron, false},
                    LinkGeval {"GeenProgrammaMetZodxBestand", "", "a.zodx", WizardStap::Bron, true}),
    [](const testing::TestParamInfo<LinkGeval>& info) { return std::string(info.param.naam); });

TEST_F(BronStapTest, DeLinkVerschijntBijHetBetredenVanDeBronstap)
{
    auto wizard = MaakWizardMet({});
    wizard->programma()->setGekozenProgramma(QStringLiteral("onbekend"));
    QSignalSpy link(wizard->bron(), &BronStap::toonZodxLinkChanged);
    wizard->ZetStap(WizardStap::Bron);
    // The value depends on the step, so entering the step has to announce it, or a bound page
    // would keep the old state. The number of signals is left open; a repeated one does no harm.
    EXPECT_GE(link.count(), 1);
}

// Answers with a fixed result, so the tests never open a browser.
class NepOpener final : public Kern::IExterneLinkOpener {
public:
    explicit NepOpener(bool lukt)
        : m_lukt(lukt)
    {
    }
    bool OpenAsync(const QString&) override { return m_lukt; }

private:
    bool m_lukt;
};

TEST_F(BronStapTest, EenMislukteLinkToontHetAdres)
{
    auto wizard = MaakWizardMet({});
    QSignalSpy fout(wizard->bron(), &BronStap::zodxLinkFoutChanged);
    wizard->LinkOpener = std::make_shared<NepOpener>(false);
    wizard->openZodxInformatieCommand()->voerUit();
    // The command finishes later than the call that starts it, so its outcome can be read only
    // once it is no longer busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->openZodxInformatieCommand()->bezig(); }, 2000));
    EXPECT_TRUE(wizard->bron()->zodxLinkMislukt());
    // The message contains the address, so the user can still reach the page by hand.
    EXPECT_EQ(wizard->bron()->zodxLinkFout(),
              wizard->Teksten().ZodxInformatieOpenenMislukt(Kern::ZodxInformatie::Adres()));
    // The failed flag and its text belong to one change and are announced together, once.
    EXPECT_EQ(fout.count(), 1);

    wizard->LinkOpener = std::make_shared<NepOpener>(true);
    wizard->openZodxInformatieCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->openZodxInformatieCommand()->bezig(); }, 2000));
    // A later attempt that succeeds removes the message of the failed one.
    EXPECT_FALSE(wizard->bron()->zodxLinkMislukt());
    EXPECT_EQ(wizard->bron()->zodxLinkFout(), QString());
}

TEST_F(BronStapTest, EenKiezerDieLaterFaaltGeeftSoortZeven)
{
    auto wizard = MaakWizardMet({});
    // The picker itself returns normally and the failure sits in its task. The command has to
    // catch it there and show it on the page like a failed read, with the unexpected kind.
    wizard->BronBestandKiezer = [] {
        return Taak<std::optional<QString>>::Mislukt(std::make_exception_ptr(Kern::InOutFout(QStringLiteral("weg"))));
    };
    wizard->bladerenCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->bladerenCommand()->bezig(); }, 2000));
    ASSERT_TRUE(wizard->bron()->LeesFout());
    EXPECT_EQ(wizard->bron()->LeesFout()->Soort(), Kern::BronLeesFoutException::Onverwacht);
    EXPECT_EQ(wizard->bron()->bronFout(), OnverwachtGelezen(wizard->Teksten(), u"weg"_qs));
}

TEST_F(BronStapTest, BladerenLaadtHetGekozenBestand)
{
    auto opruiming = std::make_shared<Opruiming>();
    auto wizard = MaakWizardMet({Bron("aaf", "AAF", Eindigt(".aaf"), GeeftInhoud(opruiming))});
    const QString pad = Bestand("a.aaf", "x");
    wizard->BronBestandKiezer = [pad] { return Taak<std::optional<QString>>::Klaar(pad); };
    wizard->bladerenCommand()->voerUit();
    // The command stays busy until the load that follows the picker is done, so the status can be
    // checked straight away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->bladerenCommand()->bezig(); }, 5000));
    EXPECT_EQ(wizard->bron()->Status(), BronStatus::Geladen);
    EXPECT_EQ(wizard->bron()->bronBestand(), pad);
    EXPECT_FALSE(wizard->bron()->automatischGevonden());
}

TEST_F(BronStapTest, AutomatischZoekenLaadtHetEersteBestaandeBestand)
{
    auto opruiming = std::make_shared<Opruiming>();
    auto wizard = MaakWizardMet({Bron("aaf", "AAF", Eindigt(".aaf"), GeeftInhoud(opruiming))});
    const QString pad = Bestand("gevonden.aaf", "x");
    // The first path does not exist and must be passed over without an error; the second is the
    // one to load.
    wizard->bron()->GebruikelijkeLocaties = [&](const Kern::IImportBron&) {
        return std::vector<QString> {m_map.filePath("weg.aaf"), pad};
    };
    // With the unknown programme the note names the source that was found. The test after this one
    // covers the other wording, for a programme the user chose.
    wizard->programma()->setGekozenProgramma(QStringLiteral("onbekend"));
    WachtOp(wizard->bron()->ProbeerAutomatischTeVindenAsync());
    EXPECT_TRUE(wizard->bron()->automatischGevonden());
    EXPECT_EQ(wizard->bron()->bronAutomatischGevondenTekst(),
              wizard->Teksten().BronAutomatischGevondenOnbekend(QStringLiteral("AAF"), pad));
}

TEST_F(BronStapTest, EenAutomatischGevondenBestandVanHetGekozenProgrammaNoemtDatProgramma)
{
    auto opruiming = std::make_shared<Opruiming>();
    auto wizard = MaakWizardMet({Bron("aaf", "AAF", Eindigt(".aaf"), GeeftInhoud(opruiming))});
    const QString pad = Bestand("gevonden.aaf", "x");
    wizard->bron()->GebruikelijkeLocaties = [&](const Kern::IImportBron&) { return std::vector<QString> {pad}; };
    wizard->programma()->setGekozenProgramma(QStringLiteral("via-aaf"));
    WachtOp(wizard->bron()->ProbeerAutomatischTeVindenAsync());
    EXPECT_EQ(wizard->bron()->bronAutomatischGevondenTekst(),
              wizard->Teksten().BronAutomatischGevondenGekozen(QStringLiteral("AAF"), pad));

    // With a file chosen already, nothing is looked for.
    wizard->bron()->GebruikelijkeLocaties = [&](const Kern::IImportBron&) -> std::vector<QString> {
        // Fails the test as soon as the locations are asked for, which is stricter than checking
        // that the loaded file stayed the same.
        ADD_FAILURE() << "looked again";
        return {};
    };
    WachtOp(wizard->bron()->ProbeerAutomatischTeVindenAsync());

    // Browsing to a file takes the note away.
    wizard->BronBestandKiezer = [pad] { return Taak<std::optional<QString>>::Klaar(pad); };
    // The same path as the one found automatically, so the note has to go because the user picked
    // the file, not because the file changed.
    wizard->bladerenCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->bladerenCommand()->bezig(); }, 5000));
    EXPECT_FALSE(wizard->bron()->automatischGevonden());
    EXPECT_EQ(wizard->bron()->bronAutomatischGevondenTekst(), QString());
}

TEST_F(BronStapTest, ZonderGebruikelijkeLocatiesBlijftDePaginaLeeg)
{
    // The source would accept any file, so an empty page means that no file was offered to it.
    auto wizard = MaakWizardMet({Bron("aaf", "AAF", [](const QString&) { return true; })});
    WachtOp(wizard->bron()->ProbeerAutomatischTeVindenAsync());
    EXPECT_EQ(wizard->bron()->bronBestand(), QString());
    // A search that finds nothing is not a failure: the status stays at its starting value and no
    // error appears.
    EXPECT_EQ(wizard->bron()->Status(), BronStatus::Geen);
    EXPECT_EQ(wizard->Bezigheid(), WizardBezigheid::Geen);
}

} // namespace

// While the file is read the page says so, not that no file was chosen.
TEST_F(BronStapTest, TijdensHetLezenZegtDeSamenvattingDatHetBestandWordtGelezen)
{
    Poort verder;
    std::atomic<bool> gestart = false;
    auto opruiming = std::make_shared<Opruiming>();
    auto traag = Bron("aaf", "AAF", Eindigt(".aaf"),
                      [&](const QString&, Kern::IVoortgang*, const Kern::AnnuleringsToken&) {
                          gestart = true;
                          verder.Wacht();
                          return std::make_unique<NepInhoud>(opruiming);
                      });
    auto wizard = MaakWizardMet({traag});
    const auto& t = wizard->Teksten();
    // The starting text, checked first so that the change during the read is a real one.
    EXPECT_EQ(wizard->bron()->bronSamenvatting(), t.BronNogGeenBestand());

    auto lading = wizard->bron()->LaadBronAsync(Bestand("a.aaf", "x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gestart.load(); }, 5000));
    // The read is held at the gate here, so this state is stable and cannot pass by before the
    // check.
    EXPECT_EQ(wizard->bron()->bronSamenvatting(), t.BezigLezen());
    EXPECT_TRUE(wizard->bron()->bronFout().isEmpty());
    verder.Open();
    WachtOp(lading);
    EXPECT_EQ(wizard->bron()->Status(), BronStatus::Geladen);
    // The text about reading has to make way for the result; a summary that was not refreshed at
    // the end would still show it.
    EXPECT_NE(wizard->bron()->bronSamenvatting(), t.BezigLezen());
}

// After the final read of a text file the summary says what was read.
TEST_F(BronStapTest, NaDeLaatsteLezingVanEenTekstbestandNoemtDeSamenvattingPersonenEnMappen)
{
    // Without sources nothing can claim the file, so the CSV is bound to reach the text path.
    auto wizard = MaakWizardMet({});
    const auto& t = wizard->Teksten();
    // A relative path, so the test has to be started from the folder that contains "testhulp".
    QFile voorbeeld(QStringLiteral("testhulp/personen-dag-maand.csv"));
    ASSERT_TRUE(voorbeeld.open(QIODevice::ReadOnly));
    WachtOp(wizard->bron()->LaadBronAsync(Bestand("personen.csv", voorbeeld.readAll())));
    ASSERT_EQ(wizard->bron()->Status(), BronStatus::TekstHerkend);
    // At this point the text is only recognised, so there are no counts yet; those come with the
    // final read below.
    EXPECT_EQ(wizard->bron()->bronSamenvatting(), t.BronTekstHerkend());
    // The load starts a preview that can outlast it. Confirming waits until that has ended and the
    // wizard is idle, so the two do not get in each other's way.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return wizard->LopendeVoorvertoning.IsKlaar() && wizard->Bezigheid() == WizardBezigheid::Geen; }, 10000));

    auto gelezen = wizard->toewijzing()->BevestigTekstToewijzingEnLeesInhoudAsync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gelezen.IsKlaar(); }, 10000));
    ASSERT_TRUE(gelezen.Neem());
    // The sample yields three persons and no folders or horoscopes, and the summary uses the same
    // text and full stop as for a file read by a source.
    EXPECT_EQ(wizard->bron()->bronSamenvatting(), t.BronGevonden(3, 0, 0) + QLatin1Char('.'));
}
