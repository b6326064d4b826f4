#include "model/NaamVervanger.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kern;

namespace {

using Paren = std::vector<std::pair<std::optional<QString>, QString>>;

struct Geval {
    std::string naam;
    Paren paren;
    QString tekst;
    QString verwacht;
};

inline void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class NaamVervangerGevallen : public testing::TestWithParam<Geval> {};

TEST_P(NaamVervangerGevallen, Vervangt)
{
    const Geval& g = GetParam();
    EXPECT_EQ(NaamVervanger(g.paren).Vervang(g.tekst), g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, NaamVervangerGevallen,
    testing::Values(
        Geval{"TweeNamenInEenLabel",
              {{"Jan Smit", "Persoon 1"}, {"Els de Vries", "Persoon 2"}},
              "Jan Smit - Els de Vries",
              "Persoon 1 - Persoon 2"},
        // "Ann" comes first in export order but lies inside "Anna Smith": the
        // family name must not survive.
        Geval{"KorteNaamBinnenLangere",
              {{"Ann", "Persoon 1"}, {"Anna Smith", "Persoon 2"}},
              "Anna Smith & Ann",
              "Persoon 2 & Persoon 1"},
        Geval{"KorteNaamBinnenLangereAlleen",
              {{"Ann", "Persoon 1"}, {"Anna Smith", "Persoon 2"}},
              "Synastrie Anna Smith",
              "Synastrie Persoon 2"},
        Geval{"ElkVoorkomen", {{"Bo", "Persoon 4"}}, "Bo en Bo", "Persoon 4 en Persoon 4"},
        Geval{"NaamBuitenDeExportBlijft", {{"Jan Smit", "Persoon 1"}}, "Jan Smit en Piet Bos",
              "Persoon 1 en Piet Bos"},
        Geval{"AndereHoofdlettersBlijven", {{"Jan Smit", "Persoon 1"}}, "JAN SMIT", "JAN SMIT"},
        Geval{"LegeEnAfwezigeNamenTellenNiet",
              {{QString(), "Persoon 1"}, {std::nullopt, "Persoon 2"}, {"Jo", "Persoon 3"}},
              "Jo!",
              "Persoon 3!"},
        Geval{"NaamBovenLatijn1", {{QStringLiteral("Łukasz"), "Persoon 1"}}, QStringLiteral("Łukasz en Lukasz"),
              "Persoon 1 en Lukasz"}),
    [](const testing::TestParamInfo<Geval>& info) { return info.param.naam; });

TEST(NaamVervanger, MaskerPastAlleenAlsElkTekenVoorkomt)
{
    using M = NaamVervanger::TekenMasker;
    EXPECT_TRUE(M::PastIn(M::Van(u"Ann"), M::Van(u"Johannes Anna")));
    EXPECT_FALSE(M::PastIn(M::Van(u"Anna"), M::Van(u"anna")));
    // Code units from 256 up share one flag.
    EXPECT_FALSE(M::PastIn(M::Van(u"Łukasz"), M::Van(u"Lukasz")));
    EXPECT_TRUE(M::PastIn(M::Van(u"Łukasz"), M::Van(u"ukasz €")));
    // Bits in every word: 'A' (65), 'é' (233), '\x01'.
    const M masker = M::Van(u"\x01" u"Aé");
    EXPECT_EQ(masker.Woorden[0], quint64(1) << 1);
    EXPECT_EQ(masker.Woorden[1], quint64(1) << 1);
    EXPECT_EQ(masker.Woorden[3], quint64(1) << (233 - 192));
    EXPECT_FALSE(masker.Hoog);
}

TEST(NaamVervanger, NamenDieEenVervangingInbrengtWordenOokGevonden)
{
    // The text is searched as earlier replacements left it; a name made only of
    // the units of a neutral name must still be looked for.
    const NaamVervanger vervanger(Paren{{"Jan Smit", "Persoon 12"}, {"on 1", "Persoon 7"}});
    EXPECT_EQ(vervanger.Vervang("Jan Smit"), "PersoPersoon 72");
}

} // namespace
