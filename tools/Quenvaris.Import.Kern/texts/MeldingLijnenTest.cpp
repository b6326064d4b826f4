/*
 * Tests the line layouts of MeldingLijnen with a table that answers in markers such as "zin van
 * Ada". The sentence and name markers repeat the notice's subject, so an expected line shows which
 * table member was asked and about which notice. The group layout runs as a parameterised test
 * with counts of 1, 2 and 12345.
 */
#include "texts/MeldingLijnen.h"
#include "texts/TekstenEn.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

// A table whose notice sentences are fixed markers, so the lines are tested
// apart from the real sentences.
class VasteZinnen final : public TekstenEn {
public:
    // A visible separator shows exactly where the group line puts it.
    QString KopScheiding() const override { return u"|"_s; }
    QString MeldingRegel(const Melding& melding) const override
    {
        return u"zin van "_s + melding.Onderwerp.value_or(u"?"_s);
    }
    // No expected line holds this marker, so a line built from the kind's name in place of
    // MeldingNaam fails the comparison.
    QString MeldingSoortNaam(MeldingSoort soort) const override
    {
        return u"soort "_s + QString::number(static_cast<qint32>(soort));
    }
    QString MeldingNaam(const Melding& melding) const override
    {
        return u"naam van "_s + melding.Onderwerp.value_or(u"?"_s);
    }
};

Melding MeldingOver(const QString& onderwerp)
{
    Melding melding;
    melding.Soort = MeldingSoort::TijdOnbekend;
    melding.Onderwerp = onderwerp;
    return melding;
}

// The lines name each notice by its own short name, which may say more than its kind's.
TEST(MeldingLijnen, RapportRegelZetDeNaamTussenHaken)
{
    EXPECT_EQ(MeldingLijnen::RapportRegel(VasteZinnen(), MeldingOver(u"Ada"_s)), u"  [naam van Ada] zin van Ada"_s);
}

TEST(MeldingLijnen, ExportRegelIsDeZinAlleen)
{
    EXPECT_EQ(MeldingLijnen::ExportRegel(VasteZinnen(), MeldingOver(u"Ada"_s)), u"zin van Ada"_s);
}

struct GroepGeval {
    const char* naam;
    qint64 aantal;
    QString verwacht;
};

inline void PrintTo(const GroepGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class MeldingLijnenGroep : public ::testing::TestWithParam<GroepGeval> {};

TEST_P(MeldingLijnenGroep, ToontAantalAlleenBijMeerdere)
{
    MeldingGroep groep;
    groep.Soort = MeldingSoort::MogelijkDubbelePersoon;
    groep.Eerste = MeldingOver(u"Bea"_s);
    // MeldingOver sets TijdOnbekend; the first notice must have the kind of its group.
    groep.Eerste.Soort = MeldingSoort::MogelijkDubbelePersoon;
    groep.Aantal = GetParam().aantal;
    EXPECT_EQ(MeldingLijnen::GroepRegel(VasteZinnen(), groep), GetParam().verwacht);
}

// The count of 12345 must come out in plain digits, without a group separator.
INSTANTIATE_TEST_SUITE_P(Gevallen, MeldingLijnenGroep,
                         ::testing::Values(GroepGeval{"Een", 1, u"zin van Bea"_s},
                                           GroepGeval{"Twee", 2, u"2× naam van Bea|zin van Bea"_s},
                                           GroepGeval{"GrootAantalZonderGroepen", 12345,
                                                      u"12345× naam van Bea|zin van Bea"_s}),
                         [](const auto& info) { return std::string(info.param.naam); });

} // namespace
