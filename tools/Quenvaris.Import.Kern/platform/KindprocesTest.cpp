/*
 * Checks what Voer reports for work that returns, changes a captured variable, crashes, throws or
 * takes too long. A normal end must give its own code, and a crash or timeout an empty result.
 */
#include "platform/Kindproces.h"
#include "testsupport/Sanitizers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <thread>

using namespace Kern;
using namespace std::chrono_literals;

namespace {

TEST(Kindproces, GeeftDeUitkomstVanHetWerk)
{
    EXPECT_EQ(Kindproces::Voer([] { return 0; }, 5s), 0);
    EXPECT_EQ(Kindproces::Voer([] { return 7; }, 5s), 7);
}

TEST(Kindproces, LaatDitProcesOngemoeid)
{
    int waarde = 1;
    // The lambda captures by reference, yet its change must show up only in the result, 2, while
    // the variable here stays 1.
    EXPECT_EQ(Kindproces::Voer(
                  [&] {
                      waarde = 2;
                      return waarde;
                  },
                  5s),
              2);
    EXPECT_EQ(waarde, 1);
}

TEST(Kindproces, GeeftNietsAlsHetWerkCrasht)
{
    if (Kern::Test::VangtSignalen)
        GTEST_SKIP() << "the sanitizer catches the copy's SIGSEGV and turns it into an exit code";
    EXPECT_EQ(Kindproces::Voer(
                  [] {
                      std::raise(SIGSEGV);
                      return 0;
                  },
                  5s),
              std::nullopt);
}

TEST(Kindproces, GeeftEenFoutAlsUitkomstAlsHetWerkWerpt)
{
    // An escaping exception must count as an exit with code 255, not as an empty result.
    EXPECT_EQ(Kindproces::Voer([]() -> int { throw std::runtime_error("kapot"); }, 5s), 255);
}

TEST(Kindproces, StoptWerkDatTeLangDuurt)
{
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(Kindproces::Voer(
                  [] {
                      std::this_thread::sleep_for(30s);
                      return 0;
                  },
                  200ms),
              std::nullopt);
    // The bound of 10 s lies far above the limit of 200 ms and well below the sleep of 30 s, so
    // passing it means that the work was cut short, even on a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s);
}

} // namespace
