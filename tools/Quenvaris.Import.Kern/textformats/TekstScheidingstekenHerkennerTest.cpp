/*
 * Feeds each case's lines to a fresh Teller and compares both the proposed delimiter and its
 * certainty, so that every rule of the choice has a small table entry.
 */
#include "textformats/TekstScheidingstekenHerkenner.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>

using namespace Kern;

namespace {

struct ScheidingGeval {
    const char* naam;
    QStringList regels;
    TekstScheidingstekenVerkenning verwacht;
};
inline void PrintTo(const ScheidingGeval& g, std::ostream* os) { *os << g.naam; }

class Scheidingsteken : public testing::TestWithParam<ScheidingGeval> {};

} // namespace

TEST_P(Scheidingsteken, WintVolgensDeRegelsVanDeModus)
{
    TekstScheidingstekenHerkenner::Teller teller;
    for (const QString& regel : GetParam().regels)
        teller.Voeg(regel);
    EXPECT_EQ(teller.Resultaat(), GetParam().verwacht);
}

// In "PuntkommaNaGelijkeKommaTellingen" comma gives 1 field three times and then 2 fields three
// times; the tie goes to 1, seen first, so comma drops out. Semicolon gives 3 fields first and
// wins, but with 3 of 6 lines, so not certain. "AlleenWit" holds a tab, yet a blank line is not
// counted.
INSTANTIATE_TEST_SUITE_P(
    Geval, Scheidingsteken,
    testing::Values(
        ScheidingGeval{"Niets", {}, {std::nullopt, false}},
        ScheidingGeval{"AlleenWit", {"", "  \t"}, {std::nullopt, false}},
        ScheidingGeval{"Komma", {"a,b", "c,d"}, {u',', true}},
        ScheidingGeval{"Tab", {"a\tb\tc", "d\te\tf"}, {u'\t', true}},
        ScheidingGeval{"KommaWintGelijkspel", {"a,b;c", "d,e;f"}, {u',', true}},
        ScheidingGeval{"PuntkommaNaGelijkeKommaTellingen",
                       {"a;b;c", "a;b;c", "a;b;c", "a,b", "a,b", "a,b"},
                       {u';', false}},
        ScheidingGeval{"MeerRegelsWint", {"a;b", "a;b", "a,b,c"}, {u';', false}},
        ScheidingGeval{"EerstGezienAantalWintGelijkspel", {"a;b;c", "a,b"}, {u';', false}},
        ScheidingGeval{"GeciteerdeKommaTeltNiet", {"a,\"b,c\",d", "e,f,g"}, {u',', true}},
        ScheidingGeval{"LegeRegelsTellenNiet", {"a,b", "", "  ", "c,d"}, {u',', true}},
        ScheidingGeval{"GeenScheidingsteken", {"abc", "def"}, {std::nullopt, false}}),
    [](const auto& info) { return std::string(info.param.naam); });
