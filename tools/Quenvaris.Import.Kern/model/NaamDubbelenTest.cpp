/*
 * Checks the grouping of persons by name through the rows it returns. The table cases feed bare
 * names to a helper that numbers them, so an expected row follows from a name's place in the list.
 * Two separate tests cover the limit on listed ids and the absent sequence.
 */
#include "basis/Fouten.h"
#include "model/NaamDubbelen.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::FaaltOpArgument;

namespace Kern {
// Lives in Kern because GoogleTest finds PrintTo through the namespace of the printed type.
inline void PrintTo(const MogelijkeDubbele& d, std::ostream* os) { *os << d.NaarTekst().toStdString(); }
} // namespace Kern

namespace {

std::vector<MogelijkeDubbele> Groepeer(const std::vector<const char16_t*>& namen)
{
    std::vector<NaamDubbelen::Lid> leden;
    // Positions start at 100 and ids at 1, so a row that mixes up the two fails: the third name
    // gets position 102 and id 3.
    qint64 plaats = 100;
    qint32 id = 1;
    for (const char16_t* naam : namen)
        leden.push_back({plaats++, id++, QString::fromUtf16(naam)});
    return NaamDubbelen::UitGroep(Reeks<NaamDubbelen::Lid>::VanLijst(leden));
}

MogelijkeDubbele Rij(qint64 plaats, const char16_t* naam, const char16_t* ids, qint32 meer = 0)
{
    return MogelijkeDubbele{plaats, QString::fromUtf16(naam), QString::fromUtf16(ids), meer};
}

struct GroepGeval {
    const char* naam;
    std::vector<const char16_t*> namen;
    std::vector<MogelijkeDubbele> verwacht;
};
inline void PrintTo(const GroepGeval& g, std::ostream* os) { *os << g.naam; }

class NaamDubbelenGroep : public testing::TestWithParam<GroepGeval> {};

TEST_P(NaamDubbelenGroep, GroepeertOpNaamZonderOpHoofdlettersTeLetten)
{
    EXPECT_EQ(Groepeer(GetParam().namen), GetParam().verwacht);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Geval, NaamDubbelenGroep,
    testing::Values(
        GroepGeval{"JanJanPiet", {u"Jan", u"jan", u"Piet"}, {Rij(100, u"Jan", u"1, 2")}},
        GroepGeval{"EenmaligGeenGroep", {u"Jan", u"Piet"}, {}},
        GroepGeval{"VolgordeVanEersteVoorkomen",
                   {u"Piet", u"Jan", u"JAN", u"piet", u"Kees", u"jAn"},
                   {Rij(100, u"Piet", u"1, 4"), Rij(101, u"Jan", u"2, 3, 6")}},
        GroepGeval{"AccentenTellen", {u"\u00C9mile", u"\u00E9MILE", u"Emile"}, {Rij(100, u"\u00C9mile", u"1, 2")}},
        GroepGeval{"WitruimteTelt", {u"Jan Smit", u"Jan  Smit", u"jan smit "}, {}},
        // Simple folding keeps lengths: the sharp s is not "ss".
        GroepGeval{"ScherpeSNietSs", {u"Strau\u00DF", u"STRAUSS", u"strau\u00DF"}, {Rij(100, u"Strau\u00DF", u"1, 3")}}),
    [](const auto& info) { return std::string(info.param.naam); });

QString IdLijst(int van, int tot)
{
    QStringList ids;
    for (int id = van; id <= tot; ++id)
        ids.append(QString::number(id));
    return ids.join(QStringLiteral(", "));
}

TEST(NaamDubbelen, HoudtVijftigIdsBijEnTeltDeRest)
{
    // The limit itself, one past it and a few past it: the text stays at 50 ids while the rest
    // goes into meer.
    for (const auto& [aantal, meer] : {std::pair{50, 0}, std::pair{51, 1}, std::pair{53, 3}}) {
        std::vector<NaamDubbelen::Lid> leden;
        // Odd ids spell the name Ann and even ones ANN, so all fall into one group that shows the
        // first spelling.
        for (int i = 1; i <= aantal; ++i)
            leden.push_back({i * 10, i, i % 2 ? QStringLiteral("Ann") : QStringLiteral("ANN")});
        const auto rijen = NaamDubbelen::UitGroep(Reeks<NaamDubbelen::Lid>::VanLijst(leden));
        ASSERT_EQ(rijen.size(), 1u);
        EXPECT_EQ(rijen[0], (MogelijkeDubbele{10, QStringLiteral("Ann"), IdLijst(1, 50), meer})) << aantal;
    }
}

TEST(NaamDubbelen, WeigertEenAfwezigeReeks)
{
    EXPECT_THAT([] { NaamDubbelen::UitGroep(Reeks<NaamDubbelen::Lid>()); }, FaaltOpArgument<ArgumentNullFout>("leden"));
}

} // namespace
