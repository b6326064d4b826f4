/*
 * Runs two tables of cell texts, one through the time parser and one through the UTC offset
 * parser. Both tests compare the returned flag with the presence of an expected value, and the
 * output with that value or, on refusal, with the zero duration. A new case therefore needs only a
 * row in its table, with a unique name, since the name becomes part of the test's name.
 */
#include "textformats/TekstTijdWaarden.h"
#include "textformats/TekstTijdzoneWaarden.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Kern;

namespace {

struct TijdGeval {
    const char* naam;
    const char16_t* tekst;
    // Absent when the text must be refused.
    std::optional<Duur> tijd;
};
inline void PrintTo(const TijdGeval& g, std::ostream* os) { *os << g.naam; }

class Tijd : public testing::TestWithParam<TijdGeval> {};

struct AfwijkingGeval {
    const char* naam;
    const char16_t* tekst;
    // Handed to the parser to ask for the opposite sign; the expected offset is the one after that
    // inversion.
    bool omkeren;
    std::optional<Duur> afwijking;
};
inline void PrintTo(const AfwijkingGeval& g, std::ostream* os) { *os << g.naam; }

class Afwijking : public testing::TestWithParam<AfwijkingGeval> {};

Duur Hms(int u, int m, int s = 0) { return Duur(u, m, s); }

} // namespace

TEST_P(Tijd, WordtGelezenOfGeweigerd)
{
    // Starts at 99 hours, a value no case expects, so a parser that leaves its output untouched on
    // refusal fails the second check.
    Duur tijd = Duur::VanUren(99);
    EXPECT_EQ(TekstTijdWaarden::Probeer(GetParam().tekst, tijd), GetParam().tijd.has_value());
    EXPECT_EQ(tijd, GetParam().tijd.value_or(Duur::Nul()));
}

// The am and pm rows surround the edges of the 12-hour clock: 12 am is hour 0, 12 pm is hour 12,
// and 13 pm and 0 am do not exist. U+0661 and U+0664 are Arabic-Indic digits, which Unicode counts
// as decimal digits but the parser must refuse.
INSTANTIATE_TEST_SUITE_P(
    Geval, Tijd,
    testing::Values(TijdGeval{"UurMinuut", u"14:30", Hms(14, 30)}, TijdGeval{"Pm", u"2:30 pm", Hms(14, 30)},
                    TijdGeval{"PmMetPunten", u"2:30 P.M.", Hms(14, 30)}, TijdGeval{"Aaneen", u"1430", Hms(14, 30)},
                    TijdGeval{"AaneenMetP", u"230p", Hms(14, 30)}, TijdGeval{"AaneenMetA", u"1200a", Hms(0, 0)},
                    TijdGeval{"Seconden", u"14:30:15", Hms(14, 30, 15)},
                    TijdGeval{"TwaalfAm", u"12:00 am", Hms(0, 0)}, TijdGeval{"TwaalfPm", u"12:00 pm", Hms(12, 0)},
                    TijdGeval{"DertienPm", u"13:00 pm", std::nullopt}, TijdGeval{"NulAm", u"0:30 am", std::nullopt},
                    TijdGeval{"Vierentwintig", u"24:00", Duur::VanDagen(1)},
                    TijdGeval{"Vijfentwintig", u"25:00", std::nullopt},
                    TijdGeval{"ZestigMinuten", u"10:60", std::nullopt},
                    TijdGeval{"ZestigSeconden", u"10:10:60", std::nullopt},
                    TijdGeval{"PuntIsGeenScheiding", u"14.30", std::nullopt},
                    TijdGeval{"InLangereTekst", u"ca. 14:30 uur", Hms(14, 30)},
                    TijdGeval{"EersteTelt", u"14:30 of 15:45", Hms(14, 30)},
                    TijdGeval{"AndereCijfers", u"\u0661\u0664:30", std::nullopt},
                    TijdGeval{"Tekst", u"onbekend", std::nullopt}, TijdGeval{"Leeg", u"", std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_P(Afwijking, WordtGelezenOfGeweigerd)
{
    const auto& g = GetParam();
    // As with the times, 99 hours lies outside the expected values and shows whether a refusal
    // really resets the output.
    Duur afwijking = Duur::VanUren(99);
    EXPECT_EQ(TekstTijdzoneWaarden::Probeer(g.tekst, g.omkeren, afwijking), g.afwijking.has_value());
    EXPECT_EQ(afwijking, g.afwijking.value_or(Duur::Nul()));
}

INSTANTIATE_TEST_SUITE_P(
    Geval, Afwijking,
    testing::Values(AfwijkingGeval{"UurMinuut", u"+01:00", false, Hms(1, 0)},
                    AfwijkingGeval{"Uur", u"1", false, Hms(1, 0)}, AfwijkingGeval{"MinVijf", u"-5", false, Hms(-5, 0)},
                    AfwijkingGeval{"MinMetMinuten", u"-05:30", false, -Hms(5, 30)},
                    AfwijkingGeval{"MetSeconden", u"+00:19:32", false, Hms(0, 19, 32)},
                    AfwijkingGeval{"DecimaleKomma", u"5,5", false, Hms(5, 30)},
                    AfwijkingGeval{"DecimalePunt", u"-3.25", false, -Hms(3, 15)},
                    AfwijkingGeval{"Veertien", u"14", false, Hms(14, 0)},
                    AfwijkingGeval{"Vijftien", u"15", false, std::nullopt},
                    AfwijkingGeval{"VeertienEnHalf", u"14.5", false, std::nullopt},
                    AfwijkingGeval{"VijftienMetMinuten", u"15:00", false, std::nullopt},
                    AfwijkingGeval{"NaN", u"NaN", false, std::nullopt},
                    AfwijkingGeval{"ZonderDubbelePunt", u"+0100", false, std::nullopt},
                    AfwijkingGeval{"MetUtc", u"UTC+1", false, std::nullopt},
                    AfwijkingGeval{"Omkeren", u"+02:00", true, Hms(-2, 0)},
                    AfwijkingGeval{"OmkerenDecimaal", u"-3.25", true, Hms(3, 15)},
                    AfwijkingGeval{"FractieAfgekapt", u"0.0000000001", false, Duur(3)}, // 3.6 ticks,
                    AfwijkingGeval{"AndereCijfers", u"\u0665", false, std::nullopt},
                    AfwijkingGeval{"Leeg", u" ", false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });
