#include "texts/AantalTekst.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

struct AantalGeval {
    const char* naam;
    const char* cultuur;
    std::optional<QString> invoer;
    std::optional<QString> verwacht;
};

// GoogleTest finds this overload through the type's namespace and prints the name in place of the
// raw struct.
inline void PrintTo(const AantalGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class AantalTekstFormatteer : public ::testing::TestWithParam<AantalGeval> {};

TEST_P(AantalTekstFormatteer, GroepeertAlleenZuivereCijfers)
{
    const AantalGeval& geval = GetParam();
    EXPECT_EQ(AantalTekst::Formatteer(geval.invoer, QLocale(QString::fromLatin1(geval.cultuur))), geval.verwacht);
}

// The last two numeric rows differ by one: 9223372036854775807 is the largest value and gets
// grouped, 9223372036854775808 comes back bare. In "0012" the zeros vanish because the text passes
// through a number.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, AantalTekstFormatteer,
    ::testing::Values(AantalGeval{"NederlandsGroepeertMetPunt", "nl_NL", QString("1234"), QString("1.234")},
                      AantalGeval{"EngelsGroepeertMetKomma", "en_GB", QString("1234"), QString("1,234")},
                      AantalGeval{"DuitsGroepeertMetPunt", "de_DE", QString("12345"), QString("12.345")},
                      AantalGeval{"VoorloopnullenVallenWeg", "en_GB", QString("0012"), QString("12")},
                      AantalGeval{"LettersBlijven", "nl_NL", QString("12a"), QString("12a")},
                      AantalGeval{"TekenBlijft", "nl_NL", QString("-5"), QString("-5")},
                      AantalGeval{"SpatieBlijft", "nl_NL", QString(" 5"), QString(" 5")},
                      AantalGeval{"LeegBlijftLeeg", "nl_NL", QString(""), QString("")},
                      AantalGeval{"OverloopBlijft", "en_GB", QString("9223372036854775808"),
                                  QString("9223372036854775808")},
                      AantalGeval{"GrootsteWaarde", "en_GB", QString("9223372036854775807"),
                                  QString("9,223,372,036,854,775,807")},
                      AantalGeval{"AfwezigBlijftAfwezig", "nl_NL", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });
