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
        // The longer name breaks off after a common start: the shorter one that
        // matched on the way is taken.
        Geval{"LangereNaamBreektAf",
              {{"Anna Smith", "Persoon 1"}, {"Ann", "Persoon 2"}},
              "Anna Smid",
              "Persoon 2a Smid"},
        Geval{"TekstEindigtInEenLangereNaam", {{"Jo", "Persoon 1"}, {"Johan", "Persoon 2"}}, "Joha", "Persoon 1ha"},
        // Two names overlap: the one that starts first wins, whatever the export
        // order, and the rest of the other stays as it was.
        Geval{"OverlappendeNamen",
              {{"Jan Bos", "Persoon 1"}, {"Bos Piet", "Persoon 2"}},
              "Jan Bos Piet",
              "Persoon 1 Piet"},
        Geval{"OverlappendeNamenAndereVolgorde",
              {{"Bos Piet", "Persoon 1"}, {"Jan Bos", "Persoon 2"}},
              "Jan Bos Piet",
              "Persoon 2 Piet"},
        // What a replacement brings in is never searched again.
        Geval{"NaamUitTekensVanNeutraleNamen",
              {{"Jan Smit", "Persoon 12"}, {"on 1", "Persoon 7"}},
              "Jan Smit en on 1",
              "Persoon 12 en Persoon 7"},
        Geval{"NeutraleNamenWisselen",
              {{"Persoon 1", "Persoon 2"}, {"Persoon 2", "Persoon 1"}},
              "Persoon 1 en Persoon 2",
              "Persoon 2 en Persoon 1"},
        Geval{"ElkVoorkomen", {{"Bo", "Persoon 4"}}, "Bo en Bo", "Persoon 4 en Persoon 4"},
        Geval{"TweeKeerDeLangsteNaam",
              {{"Anna", "Persoon 1"}, {"Anna de Wit", "Persoon 2"}},
              "Anna de Wit, Anna, Anna de Wit",
              "Persoon 2, Persoon 1, Persoon 2"},
        // Two exported persons with one name: the first in export order gives it.
        Geval{"GedeeldeNaamNeemtDeEerste",
              {{"Jan", "Persoon 1"}, {"Piet", "Persoon 2"}, {"Jan", "Persoon 3"}},
              "Jan en Piet",
              "Persoon 1 en Persoon 2"},
        Geval{"NaamBuitenDeExportBlijft", {{"Jan Smit", "Persoon 1"}}, "Jan Smit en Piet Bos",
              "Persoon 1 en Piet Bos"},
        Geval{"AndereHoofdlettersBlijven", {{"Jan Smit", "Persoon 1"}}, "JAN SMIT", "JAN SMIT"},
        Geval{"LegeEnAfwezigeNamenTellenNiet",
              {{QString(), "Persoon 1"}, {std::nullopt, "Persoon 2"}, {"Jo", "Persoon 3"}},
              "Jo!",
              "Persoon 3!"},
        Geval{"GeenNamen", {}, "Jan Smit", "Jan Smit"},
        Geval{"LegeTekst", {{"Jan", "Persoon 1"}}, "", ""},
        Geval{"NaamBovenLatijn1", {{QStringLiteral("Łukasz"), "Persoon 1"}}, QStringLiteral("Łukasz en Lukasz"),
              "Persoon 1 en Lukasz"},
        // Units from 256 up sort after the rest, and surrogate pairs are
        // compared unit by unit.
        Geval{"NamenBovenLatijn1NaastElkaar",
              {{QStringLiteral("Ζωή"), "Persoon 1"}, {QStringLiteral("Ζ𝔸"), "Persoon 2"}, {"Zoe", "Persoon 3"}},
              QStringLiteral("Ζ𝔸, Ζωή, Zoe, Ζω"),
              QStringLiteral("Persoon 2, Persoon 1, Persoon 3, Ζω")}),
    [](const testing::TestParamInfo<Geval>& info) { return info.param.naam; });

} // namespace
