/*
 * A worker thread sends reports to one progress object while the test thread runs the event loop.
 * Each timer tick measures the gap since the previous tick and how many posts were sent but have
 * not arrived. The wait ends once the worker is done and both counts agree, so the value then
 * shown by the wizard can be compared with the last one reported.
 */
#include "ViewModels/WizardViewModel.h"
#include "testhulp/WizardVoorTests.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Wizard;
using Wizard::Test::MaakWizard;

// An operation that reports progress 100,000 times a second for ten seconds:
// the UI thread keeps up with a 10 ms timer, never more than one report is on
// its way, and the shown value ends on the last one reported.
TEST(WizardVoortgangBelasting, HonderdduizendMeldingenPerSeconde)
{
    using namespace std::chrono;
    constexpr qint64 Totaal = 1'000'000;
    constexpr nanoseconds Duur = seconds(10);

    auto wizard = MaakWizard();
    auto bewerking = wizard->StartBewerking(WizardBezigheid::Lezen);
    auto voortgang = wizard->MaakVoortgang(bewerking->Generatie());

    std::atomic<bool> klaar = false;
    std::thread werker([&] {
        const auto begin = steady_clock::now();
        for (qint64 i = 1; i <= Totaal; ++i) {
            voortgang->Meld(Kern::ImportVoortgang {Kern::ImportFase::Lezen, Kern::VoortgangEenheid::Bytes, i, Totaal});
            // Sleeps until a moment counted from the start, so a late batch is made up by later
            // ones: report 1,000 is due at 10 ms, report 500,000 at 5 s.
            if (i % 1000 == 0)
                std::this_thread::sleep_until(begin + Duur * i / Totaal);
        }
        klaar = true;
    });

    qint64 langsteGat = 0;
    qint64 meesteOnderweg = 0;
    QElapsedTimer klok;
    klok.start();
    QTimer tik;
    tik.setInterval(10);
    QObject::connect(&tik, &QTimer::timeout, [&] {
        langsteGat = std::max(langsteGat, klok.restart());
        meesteOnderweg = std::max(meesteOnderweg, voortgang->AantalPosts() - voortgang->AantalAangekomen());
    });
    tik.start();
    const bool op = QTest::qWaitFor(
        [&] { return klaar && voortgang->AantalPosts() == voortgang->AantalAangekomen(); }, 30000);
    tik.stop();
    // Joined before the first ASSERT: a failed one returns from the test, and destroying a thread
    // not yet joined ends the process.
    werker.join();

    ASSERT_TRUE(op);
    ASSERT_TRUE(wizard->Voortgang().has_value());
    EXPECT_EQ(wizard->Voortgang()->Gedaan, Totaal);
    EXPECT_LE(meesteOnderweg, 1);
    EXPECT_LT(langsteGat, 50) << "ms between ticks of a 10 ms timer";
    std::printf("posts %lld of %lld reports, longest gap %lld ms\n", static_cast<long long>(voortgang->AantalPosts()),
                static_cast<long long>(Totaal), static_cast<long long>(langsteGat));
}
