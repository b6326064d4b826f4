/*
 * Checks that commands and calls from QML stop failures at their boundary, and that a command's
 * state follows its condition and its running task. A table of thrown values drives the
 * parameterised tests, which compare the text given to the display and the lines caught from the
 * trace with the table's row. Asynchronous runs end through the Qt event loop, so those tests wait
 * with qWaitFor before looking at the outcome.
 */
#include "ViewModels/Kit/Opdracht.h"

#include "basis/Fouten.h"
#include "testsupport/SpoorOpvanger.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Wizard;

TEST(Opdracht, AsynchroneOpdrachtIsUitZolangHaarRunLoopt)
{
    QObject ouder;
    // Copies of a task share one state, so ending this one below also ends the copy the command
    // received.
    Taak<Niets> lopend;
    int runs = 0;
    AsyncOpdracht opdracht(
        [&] {
            ++runs;
            return lopend;
        },
        [] { return true; }, {}, &ouder);
    QSignalSpy bezig(&opdracht, &Opdracht::bezigChanged);
    ASSERT_TRUE(opdracht.kanUitvoeren());

    opdracht.voerUit();
    EXPECT_TRUE(opdracht.bezig());
    EXPECT_FALSE(opdracht.kanUitvoeren());
    // Mag is false while busy, so this call returns before the action and runs stays 1.
    opdracht.voerUit();
    EXPECT_EQ(runs, 1);

    lopend.Zet({});
    // Zet only posts the continuation; busy is cleared once qWaitFor lets the event loop run it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opdracht.bezig(); }, 2000));
    EXPECT_TRUE(opdracht.kanUitvoeren());
    // One change to busy and one back.
    EXPECT_EQ(bezig.count(), 2);
}

TEST(Opdracht, VoorwaardeWordtOpnieuwGevraagdBijBijwerken)
{
    bool mag = false;
    SyncOpdracht opdracht([] {}, [&] { return mag; }, {}, nullptr);
    QSignalSpy kan(&opdracht, &Opdracht::kanUitvoerenChanged);
    EXPECT_FALSE(opdracht.kanUitvoeren());
    mag = true;
    opdracht.WerkKanUitvoerenBij();
    // The second call gets the same answer and raises nothing, so the count stays at 1.
    opdracht.WerkKanUitvoerenBij();
    EXPECT_TRUE(opdracht.kanUitvoeren());
    EXPECT_EQ(kan.count(), 1);
}

namespace {

// One kind of failure: werp throws it, getoond says whether the display must be called, and tekst
// is the text expected there, compared only when getoond is true.
struct GrensGeval {
    const char* naam;
    std::function<void()> werp;
    bool getoond;
    const char* tekst;
};

} // namespace

class OpdrachtGrens : public testing::TestWithParam<GrensGeval> {
};

// A failure at a command's boundary never reaches the event loop: the process
// lives, and the page shows the failure (a cancellation stays quiet).
TEST_P(OpdrachtGrens, VangtAllesAanDeGrens)
{
    const auto& geval = GetParam();
    Kern::Test::SpoorOpvanger spoor;
    QString getoond;
    QObject ouder;
    // The parent deletes the command at the end of the test; the same holds for the two commands
    // below.
    auto* sync = new SyncOpdracht(geval.werp, {}, [&](const QString& t) { getoond = t; }, &ouder);
    sync->voerUit();
    EXPECT_EQ(!getoond.isNull(), geval.getoond);
    if (geval.getoond) {
        EXPECT_EQ(getoond, QString::fromUtf8(geval.tekst));
    }

    // Back to null, so that a text left by the previous run cannot pass for this one's.
    getoond = QString();
    // Here the action throws before it gives a task, and voerUit itself turns that into a failed
    // task.
    auto* async = new AsyncOpdracht(
        [&]() -> Taak<Niets> {
            geval.werp();
            return Taak<Niets>::Klaar({});
        },
        {}, [&](const QString& t) { getoond = t; }, &ouder);
    async->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !async->bezig(); }, 2000));
    EXPECT_EQ(!getoond.isNull(), geval.getoond);

    getoond = QString();
    // Here the action gives a task that has already failed, so the failure reaches the command
    // only through Beeindigd.
    auto* laat = new AsyncOpdracht(
        [&] {
            try {
                geval.werp();
            } catch (...) {
                return Taak<Niets>::Mislukt(std::current_exception());
            }
            return Taak<Niets>::Klaar({});
        },
        {}, [&](const QString& t) { getoond = t; }, &ouder);
    laat->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !laat->bezig(); }, 2000));
    EXPECT_EQ(!getoond.isNull(), geval.getoond);
    EXPECT_TRUE(laat->kanUitvoeren());
    if (geval.getoond) {
        EXPECT_TRUE(spoor.Bevat(QStringLiteral("[Wizard] ")));
    } else {
        // None of the three runs of a cancellation may leave a trace line.
        EXPECT_TRUE(spoor.Regels().isEmpty());
    }
}

// The rows cover a cancellation, an error of the program's own, a standard exception and a thrown
// int that is no exception class. The last argument names each test after naam, which must
// therefore be unique and hold only characters GoogleTest allows in a name.
INSTANTIATE_TEST_SUITE_P(
    Fouten, OpdrachtGrens,
    testing::Values(GrensGeval {"Annulering", [] { throw Kern::GeannuleerdFout(); }, false, ""},
                    GrensGeval {"EigenFout", [] { throw Kern::InOutFout(QStringLiteral("schijf weg")); }, true,
                                "schijf weg"},
                    GrensGeval {"StandaardFout", [] { throw std::runtime_error("kapot"); }, true, "kapot"},
                    GrensGeval {"IetsAnders", [] { throw 42; }, true, ""}),
    [](const testing::TestParamInfo<GrensGeval>& info) { return std::string(info.param.naam); });

TEST(Opdracht, SpoorRegelNoemtSoortEnBericht)
{
    Kern::Test::SpoorOpvanger spoor;
    VangAf(std::make_exception_ptr(Kern::InOutFout(QStringLiteral("schijf weg"))), {});
    EXPECT_TRUE(spoor.Bevat(QStringLiteral("[Wizard] InOutFout: schijf weg"))) << spoor.Regels().join('\n').toStdString();
}

class QmlGrens : public testing::TestWithParam<GrensGeval> {
};

// What QML calls directly ends at the same boundary as a command: the failure
// is traced and shown, and the call gives its default value.
TEST_P(QmlGrens, VangtAllesVanEenSchrijfactieOfAanroep)
{
    const auto& geval = GetParam();
    Kern::Test::SpoorOpvanger spoor;
    QString getoond;
    const FoutWeergave toon = [&](const QString& t) { getoond = t; };

    EXPECT_NO_THROW(VanuitQml([&] { geval.werp(); }, toon));
    EXPECT_EQ(!getoond.isNull(), geval.getoond);

    getoond = QString();
    // Starts at -1, so the 0 expected below can only come from a call that returned int's default
    // value.
    int antwoord = -1;
    EXPECT_NO_THROW(antwoord = VanuitQml(
                        [&] {
                            geval.werp();
                            return 7;
                        },
                        toon));
    EXPECT_EQ(antwoord, 0);
    EXPECT_EQ(!getoond.isNull(), geval.getoond);
    if (geval.getoond) {
        EXPECT_EQ(getoond, QString::fromUtf8(geval.tekst));
        EXPECT_TRUE(spoor.Bevat(QStringLiteral("[Wizard] ")));
    }
    // Without a failure the result passes through unchanged.
    EXPECT_EQ(VanuitQml([] { return 7; }, toon), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Fouten, QmlGrens,
    testing::Values(GrensGeval {"Annulering", [] { throw Kern::GeannuleerdFout(); }, false, ""},
                    GrensGeval {"EigenFout", [] { throw Kern::InOutFout(QStringLiteral("schijf weg")); }, true,
                                "schijf weg"},
                    GrensGeval {"StandaardFout", [] { throw std::runtime_error("kapot"); }, true, "kapot"},
                    GrensGeval {"IetsAnders", [] { throw 42; }, true, ""}),
    [](const testing::TestParamInfo<GrensGeval>& info) { return std::string(info.param.naam); });
