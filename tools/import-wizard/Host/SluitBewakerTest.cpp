/*
 * Drives the close guard with a fake window and checks its open, waiting and closed states. The
 * table test brings a new guard into a starting state, fires one event and compares the signals,
 * cancels, posted closes and resulting state with the row. Two separate tests cover repeated close
 * attempts and missing cancel actions. No event loop is needed, because the signals are handled
 * inside the emitting call.
 */
#include "Host/SluitBewaker.h"

#include "testsupport/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Wizard;

namespace {

// A window as the guard sees it: a close either goes through (closed) or is
// held back; a posted close is only counted.
class NepVenster : public BewaaktVenster {
public:
    void SluitLater() override { ++gepost; }

    bool Sluit(SluitReden reden)
    {
        // The guard receives this object by reference and on the same thread, so its answer is
        // already in the object when the emit returns.
        SluitPoging poging{reden, true};
        Q_EMIT Sluitend(poging);
        if (poging.geaccepteerd)
            Q_EMIT Gesloten();
        return poging.geaccepteerd;
    }

    int gepost = 0;
};

enum class Toestand { Open, Wachtend, Gesloten };
enum class Gebeurtenis { Sluiten, WerkGewijzigd };

struct Rij {
    const char* naam;
    Toestand van;
    Gebeurtenis gebeurtenis;
    bool bezig;
    // What follows: whether the close went through, the guard's events, the
    // cancels, the posted closes and the state after.
    bool gesloten;
    QList<bool> wachtEvents;
    int licht;
    int gepost;
    Toestand naar;
};

// Each row runs once per close reason, so 8 rows give 16 tests. For the work-changed rows the
// reason has no effect.
class SluitBewakerTabel : public ::testing::TestWithParam<std::tuple<Rij, SluitReden>> {};

TEST_P(SluitBewakerTabel, VolgtDeToestandstabel)
{
    const auto& [rij, reden] = GetParam();
    NepVenster venster;
    bool bezig = true;
    int licht = 0;
    int alles = 0;
    // Both cancel actions have the same type, so swapping them would still compile: the one for
    // all work comes first, the one for light work second.
    SluitBewaker bewaker(venster, [&] { return bezig; }, [&] { ++alles; }, [&] { ++licht; });

    if (rij.van == Toestand::Wachtend)
        ASSERT_FALSE(venster.Sluit(SluitReden::Gewoon));
    else if (rij.van == Toestand::Gesloten) {
        bezig = false;
        ASSERT_TRUE(venster.Sluit(SluitReden::Gewoon));
    }
    // Reaching the waiting state has already cancelled light work once and raised a signal. The
    // count is therefore reset and the spy attached only now; the other count is still 0, since
    // the setup closes are ordinary.
    licht = 0;
    QSignalSpy wacht(&bewaker, &SluitBewaker::WachtOpWerkGewijzigd);

    bezig = rij.bezig;
    bool gesloten = false;
    if (rij.gebeurtenis == Gebeurtenis::Sluiten)
        gesloten = venster.Sluit(reden);
    else
        bewaker.WerkGewijzigd();

    EXPECT_EQ(gesloten, rij.gesloten);
    QList<bool> events;
    for (const QList<QVariant>& argumenten : wacht)
        events << argumenten.at(0).toBool();
    EXPECT_EQ(events, rij.wachtEvents);
    EXPECT_EQ(licht, rij.licht);
    // Only a session's end cancels writing too, and only when a close is held.
    const bool houdtTegen = !rij.wachtEvents.isEmpty() && rij.wachtEvents.front();
    // For example, OpenSluitenBezig expects {true} and so one full cancel at a session's end but
    // none on an ordinary close; {false} or an empty list expects none.
    EXPECT_EQ(alles, houdtTegen && reden == SluitReden::Afsluiten ? 1 : 0);
    EXPECT_EQ(venster.gepost, rij.gepost);
    // Closed is tested first, because a close that goes through while the guard waits sets the
    // closed flag and leaves the waiting flag set, as in WachtendSluitenNietBezig.
    const Toestand naar = bewaker.IsGesloten() ? Toestand::Gesloten
                          : bewaker.Wacht()    ? Toestand::Wachtend
                                               : Toestand::Open;
    EXPECT_EQ(naar, rij.naar);
}

// WachtendWerkKlaar ends open and not closed: the guard drops its hold, signals false and posts
// one close, which the fake window only counts.
const Rij rijen[] = {
    {"OpenSluitenNietBezig", Toestand::Open, Gebeurtenis::Sluiten, false, true, {}, 0, 0, Toestand::Gesloten},
    {"OpenSluitenBezig", Toestand::Open, Gebeurtenis::Sluiten, true, false, {true}, 1, 0, Toestand::Wachtend},
    {"WachtendSluitenBezig", Toestand::Wachtend, Gebeurtenis::Sluiten, true, false, {true}, 1, 0, Toestand::Wachtend},
    {"WachtendSluitenNietBezig", Toestand::Wachtend, Gebeurtenis::Sluiten, false, true, {}, 0, 0, Toestand::Gesloten},
    {"WachtendWerkKlaar", Toestand::Wachtend, Gebeurtenis::WerkGewijzigd, false, false, {false}, 0, 1, Toestand::Open},
    {"WachtendWerkNogBezig", Toestand::Wachtend, Gebeurtenis::WerkGewijzigd, true, false, {}, 0, 0, Toestand::Wachtend},
    {"OpenWerkGewijzigd", Toestand::Open, Gebeurtenis::WerkGewijzigd, true, false, {}, 0, 0, Toestand::Open},
    {"GeslotenSluitenBezig", Toestand::Gesloten, Gebeurtenis::Sluiten, true, true, {}, 0, 0, Toestand::Gesloten},
};

INSTANTIATE_TEST_SUITE_P(Rijen, SluitBewakerTabel,
                         ::testing::Combine(::testing::ValuesIn(rijen),
                                            ::testing::Values(SluitReden::Gewoon, SluitReden::Afsluiten)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).naam)
                                    + (std::get<1>(info.param) == SluitReden::Afsluiten ? "_Afsluiten" : "_Gewoon");
                         });

TEST(SluitBewaker, EenTweedeSluitpogingAnnuleertOpnieuwEnPostPasNaHetWerk)
{
    NepVenster venster;
    bool bezig = true;
    int licht = 0;
    SluitBewaker bewaker(venster, [&] { return bezig; }, {}, [&] { ++licht; });

    EXPECT_FALSE(venster.Sluit(SluitReden::Gewoon));
    EXPECT_FALSE(venster.Sluit(SluitReden::Gewoon));
    // Still busy, so this call neither ends the hold nor posts a close.
    bewaker.WerkGewijzigd();
    EXPECT_EQ(licht, 2);
    EXPECT_EQ(venster.gepost, 0);

    bezig = false;
    bewaker.WerkGewijzigd();
    // The first call ended the hold, so this one returns early and the count of posted closes
    // stays at 1.
    bewaker.WerkGewijzigd();
    EXPECT_EQ(venster.gepost, 1);
    EXPECT_TRUE(venster.Sluit(SluitReden::Gewoon));
}

TEST(SluitBewaker, ZonderAnnuleeractiesHoudtHijTochTegen)
{
    NepVenster venster;
    SluitBewaker bewaker(venster, [] { return true; }, {}, {});
    // A session's end reaches both cancel actions. Calling an empty std::function would throw, so
    // this passes only because the guard tests each one first.
    EXPECT_FALSE(venster.Sluit(SluitReden::Afsluiten));
    EXPECT_TRUE(bewaker.Wacht());
}

} // namespace
