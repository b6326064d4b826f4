/*
 * Drives the person search of the main view model over small databases that each test builds
 * itself. Setting a text starts a search whose outcome comes later, through the event loop, with
 * zoekResultatenChanged; the tests therefore pump events until that signal or an error state is
 * there. A blank text is the exception and clears at once. Some tests replace the ZoekPersonen
 * function to hold a worker or to make it fail, and then check that only the latest search leaves
 * a trace.
 */
#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "model/IPersoonOpzoeker.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>

#include <atomic>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// The names in the order in which the rows are shown. The cast is unchecked: it relies on the
// result list holding person rows only.
std::vector<QString> Namen(const HoofdViewModel& hoofd)
{
    std::vector<QString> namen;
    for (auto* rij : hoofd.zoekResultaten()->Rijen())
        namen.push_back(static_cast<SelectiePersoonRij*>(rij)->naam());
    return namen;
}

// Runs the event loop until the condition holds or two seconds have passed.
bool WachtTot(const std::function<bool()>& klaar)
{
    QDeadlineTimer grens(2000);
    while (!klaar() && !grens.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more after the loop, so a condition that came true in the last pass before the
    // limit still counts.
    return klaar();
}

class Zoeken : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Bea goes into the protected folder and Olga into the open one, so a search can tell
        // hidden persons from visible ones. The builder is closed before the view model opens the
        // file.
        v = bouwer.VulMetVoorbeelden();
        Bea = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bea"), QStringLiteral("Beveiligd"), v.Beveiligd);
        Olga = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Olga"), QStringLiteral("Open"), v.Open);
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
        hoofd->ZoekVertraging = std::chrono::milliseconds(0);
    }

    void Zoek(const QString& tekst)
    {
        // A new text must raise the generation number. The spy is made after the text is set, so
        // it counts only signals that arrive while events are pumped, and replacing it drops the
        // count of an earlier search.
        const auto voor = hoofd->ZoekGeneratie();
        hoofd->setZoekTekst(tekst);
        ASSERT_GT(hoofd->ZoekGeneratie(), voor);
        spy = std::make_unique<QSignalSpy>(hoofd.get(), &HoofdViewModel::zoekResultatenChanged);
        ASSERT_TRUE(WachtTot([this] { return spy->count() > 0; }));
    }

    // Members are destroyed in reverse order: first the spy, then the view model it watches, and
    // last the builder whose database the view model was given.
    DoelDatabaseBouwer bouwer;
    DoelDatabaseBouwer::Voorbeelden v;
    qint32 Bea = 0, Olga = 0;
    std::unique_ptr<HoofdViewModel> hoofd;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

TEST_F(Zoeken, EenIngehaaldeZoektochtToontNooitIets)
{
    // Long enough for the second text to be set while the first one is still waiting; no events
    // run between the two calls.
    hoofd->ZoekVertraging = std::chrono::milliseconds(50);
    std::vector<std::vector<QString>> getoond;
    QObject::connect(hoofd.get(), &HoofdViewModel::zoekResultatenChanged, [&] { getoond.push_back(Namen(*hoofd)); });

    hoofd->setZoekTekst(QStringLiteral("e"));
    hoofd->setZoekTekst(QStringLiteral("Olga"));
    ASSERT_TRUE(WachtTot([&] { return !getoond.empty(); }));
    // One more pass, so that a late outcome of the first text would be recorded too.
    QCoreApplication::processEvents();

    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond.front(), (std::vector<QString> {QStringLiteral("Olga Open")}));
    EXPECT_TRUE(hoofd->heeftZoekResultaten());
}

TEST_F(Zoeken, LeegmakenWistDeResultatenMeteen)
{
    Zoek(QStringLiteral("Olga"));
    ASSERT_EQ(hoofd->zoekResultaten()->aantal(), 1);

    hoofd->setZoekTekst(QStringLiteral("  "));

    // No events are pumped after the blank text: the setter itself must have emptied the list.
    EXPECT_EQ(hoofd->zoekResultaten()->aantal(), 0);
    EXPECT_FALSE(hoofd->zoekGeenResultaat()) << "a blank text is no search";
}

TEST_F(Zoeken, NietsGevondenZegtDat)
{
    Zoek(QStringLiteral("Xerxes"));
    EXPECT_TRUE(hoofd->zoekGeenResultaat());
    EXPECT_FALSE(hoofd->heeftZoekResultaten());
}

TEST_F(Zoeken, EenPersoonInZijnOpenMapEnInDeResultatenWordtInBeideAangevinkt)
{
    hoofd->setEenSelectieGekozen(true);
    auto* map = Map(*hoofd, v.Open);
    ASSERT_NE(map, nullptr);
    // Persoon looks only among the folder's person rows, so the folder is unfolded before Olga's
    // row is asked for.
    map->setIsUitgeklapt(true);
    Zoek(QStringLiteral("Olga"));
    ASSERT_EQ(hoofd->zoekResultaten()->aantal(), 1);
    auto* gevonden = static_cast<SelectiePersoonRij*>(hoofd->zoekResultaten()->Rij(0));
    auto* inMap = Persoon(*map, Olga);
    ASSERT_NE(inMap, nullptr);

    // Ticked through the search row and unticked through the folder row, so both directions are
    // covered; neither check waits for an event.
    gevonden->setIsGeselecteerd(true);
    EXPECT_TRUE(inMap->isGeselecteerd());
    inMap->setIsGeselecteerd(false);
    EXPECT_FALSE(gevonden->isGeselecteerd());
}

TEST_F(Zoeken, PersonenInEenGeblokkeerdeMapVerschijnenMeteenNaOntgrendelen)
{
    Zoek(QStringLiteral("Bea"));
    // The search has ended here and shows nothing, because Bea's folder is still locked.
    EXPECT_TRUE(Namen(*hoofd).empty());

    ASSERT_EQ(hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234")).Status,
              Kern::PincodeControleStatus::Juist);

    // The text is not set again: unlocking alone must bring the hidden match into the list.
    EXPECT_EQ(Namen(*hoofd), (std::vector<QString> {QStringLiteral("Bea Beveiligd")}));
}

TEST_F(Zoeken, EenHerlaadWistDeZoektekst)
{
    Zoek(QStringLiteral("Olga"));
    Herlaad(*hoofd);
    EXPECT_TRUE(hoofd->zoekTekst().isEmpty());
    EXPECT_EQ(hoofd->zoekResultaten()->aantal(), 0);
    EXPECT_FALSE(hoofd->zoekHeeftMeer());
}

TEST_F(Zoeken, DeResultatenDoorstaanDeModeltester)
{
    // Attached before the first search, so the tester follows the list through filling, replacing
    // and clearing, and aborts on a model signal that does not fit.
    QAbstractItemModelTester tester(hoofd->zoekResultaten(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Zoek(QStringLiteral("e"));
    Zoek(QStringLiteral("Olga"));
    hoofd->setZoekTekst({});
    EXPECT_EQ(hoofd->zoekResultaten()->aantal(), 0);
}

namespace {

struct AantalGeval {
    const char* naam;
    int personen;
    int rijen;
    bool meer;
};

class ZoekLimiet : public ::testing::TestWithParam<AantalGeval> {};

} // namespace

TEST_P(ZoekLimiet, ToontHooguit200RijenEnZegtOfErMeerZijn)
{
    DoelDatabaseBouwer bouwer;
    // Numbers are padded to three digits: 7 gives Zoek007, and with 201 persons the last is
    // Zoek200. The search text occurs in each name, so the number of matches equals the number of
    // persons.
    for (int i = 0; i < GetParam().personen; ++i)
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Zoek%1").arg(i, 3, 10, QChar(u'0')));
    bouwer.Sluit();
    auto hoofd = MaakHoofd(bouwer.Pad());
    hoofd->ZoekVertraging = std::chrono::milliseconds(0);
    QSignalSpy spy(hoofd.get(), &HoofdViewModel::zoekResultatenChanged);

    hoofd->setZoekTekst(QStringLiteral("Zoek"));
    ASSERT_TRUE(WachtTot([&] { return spy.count() > 0; }));

    EXPECT_EQ(hoofd->zoekResultaten()->aantal(), GetParam().rijen);
    EXPECT_EQ(hoofd->zoekHeeftMeer(), GetParam().meer);
}

// The two sides of the limit: 200 matches fit exactly and nothing is left over, while 201 still
// give 200 rows and set the flag for more.
INSTANTIATE_TEST_SUITE_P(Gevallen, ZoekLimiet,
                         ::testing::Values(AantalGeval {"Tweehonderd", 200, 200, false},
                                           AantalGeval {"TweehonderdEen", 201, 200, true}),
                         [](const auto& info) { return std::string(info.param.naam); });

namespace {

struct WerkendGeval {
    const char* naam;
    std::function<void(HoofdViewModel&)> actie;
};

class ZoekenTijdensLaatLos : public ::testing::TestWithParam<WerkendGeval> {};

} // namespace

// The worker is held until it is cancelled, and then still reads the working
// file: what releases that file must first see the worker gone.
TEST_P(ZoekenTijdensLaatLos, WachtOpDeZoektochtVoordatHetWerkbestandGaat)
{
    DoelDatabaseBouwer bouwer;
    bouwer.VoegPersoonMetRadixToe(QStringLiteral("Olga"), QStringLiteral("Open"));
    bouwer.Sluit();
    auto hoofd = MaakHoofd(bouwer.Pad());
    hoofd->ZoekVertraging = std::chrono::milliseconds(0);
    // Written on the worker and read on the test's thread, hence atomic.
    std::atomic<bool> begonnen = false;
    std::atomic<bool> klaar = false;
    // The real function is copied before it is replaced, so the replacement can still call it.
    const auto echt = hoofd->ZoekPersonen;
    hoofd->ZoekPersonen = [&](const Kern::IBronInhoud* inhoud, const QString& tekst, qint32 max,
                              const Kern::IPersoonOpzoeker::KopFilter& filter, const Kern::AnnuleringsToken& token) {
        begonnen = true;
        // This wait has no limit of its own: the action under test must request the cancellation,
        // or the worker never ends.
        while (!token.IsAangevraagd())
            QThread::msleep(1);
        // The pause widens the gap between cancelling and ending. An action that cancels without
        // waiting would return inside these 50 ms and find klaar still false.
        QThread::msleep(50);
        inhoud->AantalPersonen();
        klaar = true;
        return echt(inhoud, tekst, max, filter, token);
    };
    QSignalSpy spy(hoofd.get(), &HoofdViewModel::zoekResultatenChanged);

    hoofd->setZoekTekst(QStringLiteral("Olga"));
    // The action has to meet a search that is really running, not one that is still to start.
    ASSERT_TRUE(WachtTot([&] { return begonnen.load(); }));
    GetParam().actie(*hoofd);
    EXPECT_TRUE(klaar.load());
    // Taken after the action, which may itself report a cleared list; only signals after this
    // point would come from the stopped search.
    const int naDeActie = spy.count();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_EQ(spy.count(), naDeActie) << "the stopped search shows nothing";
    EXPECT_EQ(hoofd->SelectieFoutSoort(), HoofdViewModel::SelectieFout::Geen);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, ZoekenTijdensLaatLos,
                         ::testing::Values(WerkendGeval {"Herladen", [](HoofdViewModel& h) { Herlaad(h); }},
                                           WerkendGeval {"Dispose", [](HoofdViewModel& h) { h.Dispose(); }}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST_F(Zoeken, EenFoutVanDeLaatsteZoektochtWordtDeSelectiefout)
{
    // The return type is written out because a body that only throws would be deduced as void.
    hoofd->ZoekPersonen = [](auto&&...) -> std::vector<Kern::PersoonKop> {
        throw std::runtime_error("werkbestand weg");
    };
    hoofd->setZoekTekst(QStringLiteral("Olga"));
    // Waits for the error state, not for the result signal, since a failed search has no result to
    // show.
    ASSERT_TRUE(WachtTot([this] { return hoofd->SelectieFoutSoort() != HoofdViewModel::SelectieFout::Geen; }));

    EXPECT_EQ(hoofd->SelectieFoutSoort(), HoofdViewModel::SelectieFout::Anders);
    EXPECT_TRUE(hoofd->selectieFoutTekst().contains(QStringLiteral("werkbestand weg")));
}

TEST_F(Zoeken, EenFoutVanEenIngehaaldeZoektochtVervalt)
{
    hoofd->ZoekVertraging = std::chrono::milliseconds(0);
    const auto echt = hoofd->ZoekPersonen;
    // The real function is captured by value: the view model belongs to the fixture and outlives
    // this test body's local variables.
    hoofd->ZoekPersonen = [echt](const Kern::IBronInhoud* inhoud, const QString& tekst, qint32 max,
                                 const Kern::IPersoonOpzoeker::KopFilter& filter,
                                 const Kern::AnnuleringsToken& token) -> std::vector<Kern::PersoonKop> {
        if (tekst == QStringLiteral("Bea"))
            throw std::runtime_error("te laat");
        return echt(inhoud, tekst, max, filter, token);
    };
    hoofd->setZoekTekst(QStringLiteral("Bea"));
    // The delay ends and the failing worker starts; the next text overtakes it.
    QCoreApplication::processEvents();
    Zoek(QStringLiteral("Olga"));
    // Gives a late failure of the first search a chance to arrive before the error state is
    // checked.
    QCoreApplication::processEvents();

    EXPECT_EQ(Namen(*hoofd), (std::vector<QString> {QStringLiteral("Olga Open")}));
    EXPECT_EQ(hoofd->SelectieFoutSoort(), HoofdViewModel::SelectieFout::Geen);
}
