/*
 * Checks that lazy sequences start a fresh pass each time, release what a pass holds at its end or
 * when broken off, and honour cancellation, by counting generators and releases.
 */
#include "basis/Fouten.h"
#include "basis/Reeks.h"

#include <gtest/gtest.h>

using namespace Kern;

TEST(Reeks, ElkeDoorgangBegintOpnieuwEnStoptHalverwegeZonderRest)
{
    int gemaakt = 0;
    int vrijgegeven = 0;
    auto reeks = Reeks<int>::VanGenerator([&]() -> Reeks<int>::Generator {
        ++gemaakt;
        // A shared_ptr to nullptr still runs its deleter when the last copy dies, so this counts
        // passes that let go.
        auto bewaker = std::shared_ptr<void>(nullptr, [&](void*) { ++vrijgegeven; });
        auto i = std::make_shared<int>(0);
        return [=]() -> std::optional<int> {
            (void)bewaker;
            if (*i == 5)
                return std::nullopt;
            return (*i)++;
        };
    });

    EXPECT_EQ(gemaakt, 0); // nothing happens until a pass starts
    EXPECT_EQ(reeks.NaarLijst(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(vrijgegeven, 1);

    {
        auto teller = reeks.MaakTeller();
        ASSERT_TRUE(teller->Volgende());
        EXPECT_EQ(teller->Huidig(), 0);
    }
    EXPECT_EQ(vrijgegeven, 2); // released when a pass is broken off

    int som = 0;
    for (int waarde : reeks.Selecteer([](const int& x) { return x * 10; }))
        som += waarde;
    // (0 + 1 + 2 + 3 + 4) * 10 = 100.
    EXPECT_EQ(som, 100);
    EXPECT_EQ(gemaakt, 3);
}

TEST(Reeks, NaarLijstControleertDeAnnulering)
{
    AnnuleringsBron bron;
    bron.Annuleer();
    // The token is checked before the first element.
    EXPECT_THROW(Reeks<int>::VanLijst({1, 2}).NaarLijst(bron.Token()), GeannuleerdFout);
    EXPECT_TRUE(Reeks<int>().IsAfwezig());
}
