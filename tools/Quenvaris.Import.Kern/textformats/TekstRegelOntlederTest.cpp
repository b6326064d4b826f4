/*
 * Checks splitting, counting and joining against literal rows and expected fields. One table of
 * delimited cases serves two parameterised tests, so that Ontleed and TelVelden are held to the
 * same quoting rules; a second table covers fixed widths. The joining tests go through the helper
 * Samengevoegd, which walks the lazy sequence to its end and so brings out failures that arise
 * only while reading.
 */
#include "textformats/TekstRegelOntleder.h"

#include "basis/Fouten.h"
#include "model/BronLeesFoutException.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kern;

namespace {

const TekstIndeling komma = TekstIndeling::MetScheidingsteken(u',');

// One row with its expected fields, used by both parameterised suites; naam also becomes the name
// of the test case.
struct VeldGeval {
    const char* naam;
    QString rij;
    QStringList velden;
};
// Lets a failing case show its name instead of a dump of its bytes.
inline void PrintTo(const VeldGeval& g, std::ostream* os) { *os << g.naam; }

class GescheidenVelden : public testing::TestWithParam<VeldGeval> {};
class VasteBreedteVelden : public testing::TestWithParam<VeldGeval> {};

// The defaults suit the tests about joining alone: a comma layout, and a limit of 1000 that their
// short lines do not reach.
QStringList Samengevoegd(const QStringList& fysiek, qint64 grootste = 1000, const TekstIndeling& indeling = komma)
{
    QStringList rijen;
    for (const QString& rij : TekstRegelOntleder::SamenvoegLogischeRegelsLui(
             Reeks<QString>::VanLijst({fysiek.begin(), fysiek.end()}), indeling, grootste))
        rijen << rij;
    return rijen;
}

} // namespace

TEST_P(GescheidenVelden, VolgenDeAanhalingsregels)
{
    EXPECT_EQ(TekstRegelOntleder::Ontleed(GetParam().rij, komma), GetParam().velden);
}

// Two cases hinge on where the quote stands. In 5'11",x the field already has characters, so the
// quote is plain text. In the case with a leading space, that space fills the field, so the quote
// opens nothing and the comma inside still splits.
INSTANTIATE_TEST_SUITE_P(
    Geval, GescheidenVelden,
    testing::Values(VeldGeval{"Twee", "a,b", {"a", "b"}}, VeldGeval{"GeciteerdMetKomma", "\"x,y\",z", {"x,y", "z"}},
                    VeldGeval{"DubbelAanhalingsteken", "\"a\"\"b\"", {"a\"b"}},
                    VeldGeval{"AanhalingstekenMiddenInVeld", "5'11\",x", {"5'11\"", "x"}},
                    VeldGeval{"SpatieVoorAanhalingsteken", " \"a,b\"", {" \"a", "b\""}},
                    VeldGeval{"KommaAanHetEind", "a,", {"a", ""}}, VeldGeval{"LegeRij", "", {""}},
                    VeldGeval{"TekstNaSluitendAanhalingsteken", "\"ab\"cd,e", {"abcd", "e"}},
                    VeldGeval{"NietTrimmen", " a , b ", {" a ", " b "}},
                    VeldGeval{"RegeleindeInVeld", "\"a\nb\",c", {"a\nb", "c"}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_P(VasteBreedteVelden, KrijgenEenVeldPerBreedte)
{
    const TekstIndeling indeling = TekstIndeling::VasteBreedte{{3, 2, 4}};
    EXPECT_EQ(TekstRegelOntleder::Ontleed(GetParam().rij, indeling), GetParam().velden);
}

// The widths 3, 2 and 4 cover positions 0 to 2, 3 to 4 and 5 to 8. The 11 characters of the first
// row thus lose j and k, and a row that stops early still gives three fields.
INSTANTIATE_TEST_SUITE_P(
    Geval, VasteBreedteVelden,
    testing::Values(VeldGeval{"Langer", "abcdefghijk", {"abc", "de", "fghi"}},
                    VeldGeval{"Korter", "ab", {"ab", "", ""}},
                    VeldGeval{"Bijgesneden", " a  b  c   ", {"a", "b", "c"}},
                    VeldGeval{"HalverwegeDeTweede", "abcd", {"abc", "d", ""}}),
    [](const auto& info) { return std::string(info.param.naam); });

// The start moves 0, 2, 2, 2, 4: the widths 0 and -3 each give an empty field without moving it,
// so the last column still begins at c.
TEST(TekstRegelOntleder, EenBreedteOnderEenGeeftEenLeegVeld)
{
    const TekstIndeling indeling = TekstIndeling::VasteBreedte{{2, 0, -3, 2}};
    EXPECT_EQ(TekstRegelOntleder::Ontleed(u"abcdef", indeling), (QStringList{"ab", "", "", "cd"}));
}

// A default-constructed layout is neither delimited nor fixed-width, so both lookups in Ontleed
// give null and the final throw is reached.
TEST(TekstRegelOntleder, WeigertEenIndelingVanGeenEnkeleSoort)
{
    try {
        TekstRegelOntleder::Ontleed(u"a", TekstIndeling());
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentBuitenBereikFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), "indeling");
        EXPECT_TRUE(fout.Bericht().startsWith(QStringLiteral("Onbekende TekstIndeling."))) << fout.what();
    }
}

TEST(TekstRegelOntleder, TeltOngedubbeldeAanhalingstekens)
{
    EXPECT_FALSE(TekstRegelOntleder::HeeftOnevenAantalOngedubbeldeAanhalingstekens(u"a,b", u'"'));
    EXPECT_TRUE(TekstRegelOntleder::HeeftOnevenAantalOngedubbeldeAanhalingstekens(u"\"a,b", u'"'));
    EXPECT_FALSE(TekstRegelOntleder::HeeftOnevenAantalOngedubbeldeAanhalingstekens(u"\"a\"\"b\"", u'"'));
    EXPECT_TRUE(TekstRegelOntleder::HeeftOnevenAantalOngedubbeldeAanhalingstekens(u"5'11\" lang", u'"'));
    // Three quotes in a row: the first two form a pair and the third stands alone, which makes the
    // count odd.
    EXPECT_TRUE(TekstRegelOntleder::HeeftOnevenAantalOngedubbeldeAanhalingstekens(u"\"\"\"", u'"'));
}

TEST(TekstRegelOntleder, VoegtEenGeciteerdRegeleindeSamen)
{
    EXPECT_EQ(Samengevoegd({"\"a", "b\",c", "d,e"}), (QStringList{"\"a\nb\",c", "d,e"}));
    // Joining keeps the quotes in the row, so that splitting afterwards can read the line end as
    // part of the first field.
    EXPECT_EQ(TekstRegelOntleder::Ontleed(Samengevoegd({"\"a", "b\",c"}).first(), komma), (QStringList{"a\nb", "c"}));
}

TEST(TekstRegelOntleder, EenLosAanhalingstekenLooptTotHetVolgendeOfHetEinde)
{
    // The inch mark makes the first line odd and opens the row, y leaves it open, and the quote
    // after z closes it, so w stands alone.
    EXPECT_EQ(Samengevoegd({"5'11\",x", "y", "z\"", "w"}), (QStringList{"5'11\",x\ny\nz\"", "w"}));
    // No later quote closes the row here, so it ends with the input and y still belongs to it.
    EXPECT_EQ(Samengevoegd({"a", "5'11\",x", "y"}), (QStringList{"a", "5'11\",x\ny"}));
}

TEST(TekstRegelOntleder, SamenvoegenHoudtDeGrensAan)
{
    const QStringList fysiek{"\"123456789", "1234\""}; // 10 + 1 + 5 = 16
    EXPECT_EQ(Samengevoegd(fysiek, 16), (QStringList{"\"123456789\n1234\""}));
    // With limit 15 the first line of 10 passes by itself; the failure comes when the second would
    // bring the row to 16.
    try {
        Samengevoegd(fysiek, 15);
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::RegelTeLang);
        EXPECT_EQ(fout.Bericht(), "Een regel in het bestand is langer dan 15 tekens.");
    }
}

TEST(TekstRegelOntleder, VasteBreedteLaatDeRegelsOngemoeid)
{
    const TekstIndeling vast = TekstIndeling::VasteBreedte{{1}};
    // The limit of 0 would be refused for a delimited layout; here it is accepted, and the
    // unclosed quote joins nothing.
    EXPECT_EQ(Samengevoegd({"\"a", "b"}, 0, vast), (QStringList{"\"a", "b"}));
}

// The source is a list and can be walked again. The second pass must start with its own enumerator
// and a closed quote state to give the same two rows.
TEST(TekstRegelOntleder, ElkeRondeBegintOpnieuw)
{
    const Reeks<QString> rijen =
        TekstRegelOntleder::SamenvoegLogischeRegelsLui(Reeks<QString>::VanLijst({"\"a", "b\"", "c"}), komma, 100);
    EXPECT_EQ(rijen.NaarLijst(), rijen.NaarLijst());
    EXPECT_EQ(rijen.NaarLijst().size(), 2u);
}

TEST(TekstRegelOntleder, SamenvoegenToetstDeArgumenten)
{
    // Gives the name of the refused argument, or an empty string when nothing is thrown, which
    // then fails the comparison. The sequences are not walked, so the checks must happen at the
    // call itself.
    auto param = [](auto&& f) {
        try {
            f();
        } catch (const ArgumentFout& fout) {
            return fout.ParamNaam();
        }
        return QString();
    };
    // An empty initialiser makes an absent sequence, which is refused; the cases below use Leeg(),
    // which is present but has no lines.
    EXPECT_EQ(param([] { TekstRegelOntleder::SamenvoegLogischeRegelsLui({}, komma, 1); }), "fysiekeRegels");
    EXPECT_EQ(param([] { TekstRegelOntleder::SamenvoegLogischeRegelsLui(Reeks<QString>::Leeg(), {}, 1); }),
              "indeling");
    EXPECT_EQ(param([] { TekstRegelOntleder::SamenvoegLogischeRegelsLui(Reeks<QString>::Leeg(), komma, 0); }),
              "grootsteRegel");
}

TEST_P(GescheidenVelden, TellenGeeftHetAantalVanOntleden)
{
    EXPECT_EQ(TekstRegelOntleder::TelVelden(GetParam().rij, *komma.AlsGescheiden()), GetParam().velden.size());
}

// In the second row x already fills the field, so both quotes are plain and the comma splits. In
// the third the last quote opens a field that stays empty but still counts, which makes two.
TEST(TekstRegelOntleder, TellenVolgtAanhalingstekensAanHetBeginVanEenLeegVeld)
{
    // After "" the field is still empty, so the next quote opens quoting again.
    for (const QString& rij :
         {QStringLiteral("\"\"\"a,b\",c"), QStringLiteral("x\"\",y"), QStringLiteral("\"a\"\"\",\"")})
        EXPECT_EQ(TekstRegelOntleder::TelVelden(rij, *komma.AlsGescheiden()),
                  TekstRegelOntleder::Ontleed(rij, komma).size())
            << rij.toStdString();
}
