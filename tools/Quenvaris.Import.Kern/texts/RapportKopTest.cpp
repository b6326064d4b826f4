/*
 * Checks the padding and the separator rules of RapportKop::Regel against literal lines, then the
 * shared value column for the French separator, and last the failures for an absent label or
 * separator.
 */
#include "basis/Fouten.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"
#include "texts/RapportKop.h"

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::FaaltOpArgument;

namespace {

// Named because it looks like an ordinary space in a literal, while the code under test treats the
// two differently.
const QString Nbsp(QChar(0x00A0));

// `label` and `scheiding` are plain strings here, so these cases cannot express an absent one; the
// last test does that.
struct KopGeval {
    const char* naam;
    QString label;
    qint32 breedte;
    QString scheiding;
    std::optional<QString> waarde;
    QString verwacht;
};

inline void PrintTo(const KopGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class RapportKopRegel : public ::testing::TestWithParam<KopGeval> {};

TEST_P(RapportKopRegel, LijntWaardenUit)
{
    const KopGeval& geval = GetParam();
    EXPECT_EQ(RapportKop::Regel(geval.label, geval.breedte, geval.scheiding, geval.waarde), geval.verwacht);
}

// "Bron" at width 9 gets five spaces before the colon. "Cible" with the no-break space and colon
// is 7 characters, is padded to 11 and then gets one more space, which makes the five in the
// expected text. "Résultat" counts as 8 characters, though UTF-8 needs 9 bytes for it.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, RapportKopRegel,
    ::testing::Values(
        KopGeval{"VultAanTotBreedte", "Bron", 9, ": ", QString("x"), "Bron     : x"},
        KopGeval{"LangLabelWordtNietAfgekapt", "Uitkomstregel", 9, ": ", QString("x"), "Uitkomstregel: x"},
        KopGeval{"TeltTekensNietBytes", "Résultat", 9, ": ", QString("x"), "Résultat : x"},
        KopGeval{"AfwezigeWaardeIsLeeg", "Doel", 6, ": ", std::nullopt, "Doel  : "},
        KopGeval{"FransDubbelepuntBlijftBijLabel", "Cible", 9, Nbsp + ": ", QString("x"),
                 "Cible" + Nbsp + ":     x"},
        KopGeval{"FransLangLabel", "Résultat", 6, Nbsp + ": ", QString("x"), "Résultat" + Nbsp + ": x"},
        KopGeval{"LegeScheiding", "Bron", 6, "", QString("x"), "Bron  x"}),
    [](const auto& info) { return std::string(info.param.naam); });

// With the French separator the values must still start in one column.
TEST(RapportKop, FranseWaardenBeginnenInEenKolom)
{
    const QString scheiding = Nbsp + ": ";
    const QString kort = RapportKop::Regel(QString("Cible"), 9, scheiding, QString("a"));
    const QString lang = RapportKop::Regel(QString("Résultat"), 9, scheiding, QString("b"));
    // The letters a and b occur in neither the label nor the separator of their own line, so
    // indexOf finds the value.
    EXPECT_EQ(kort.indexOf(u'a'), lang.indexOf(u'b'));
    // The same column as a separator padded after the label would give.
    EXPECT_EQ(kort.indexOf(u'a'), 9 + scheiding.size());
}

TEST(RapportKop, AfwezigLabelOfScheidingIsArgumentfout)
{
    EXPECT_THAT([] { RapportKop::Regel(std::nullopt, 9, QString(": "), QString("x")); },
                FaaltOpArgument<ArgumentNullFout>("label"));
    EXPECT_THAT([] { RapportKop::Regel(QString("Bron"), 9, std::nullopt, QString("x")); },
                FaaltOpArgument<ArgumentNullFout>("scheiding"));
}

} // namespace
