/*
 * Checks how the main view model takes a failure while it works on the working file.
 * ProbeerWerkbestand runs a function that throws; SQLite and input/output failures are caught,
 * sorted into a kind and shown as text, and the selection is withheld until HerbereekSelectie
 * computes it again. Other exceptions pass through and leave the selection as it was.
 */
#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/SelectiePlan.h"
#include "testsupport/DoelDatabaseBouwer.h"

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// One failure with the kind and text expected for it; werp must throw.
struct FoutGeval {
    const char* naam;
    std::function<void()> werp;
    HoofdViewModel::SelectieFout soort;
    // The error text the screen shows.
    QString tekst;
};

class SelectieFouten : public ::testing::TestWithParam<FoutGeval> {
protected:
    void SetUp() override
    {
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"));
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
        // A fixed format key, so that kanExporteren turns on the selection in these tests.
        hoofd->GekozenFormaatSleutel = [] { return std::optional<QString>(QStringLiteral("aaf")); };
    }

    DoelDatabaseBouwer bouwer;
    std::unique_ptr<HoofdViewModel> hoofd;
};

// The first checks prove there is a plan to lose, so the nulls further down are the failure's
// doing.
TEST_P(SelectieFouten, EenFoutVanHetWerkbestandVerbergtHetPlanTotDeVolgendeBerekening)
{
    ASSERT_NE(hoofd->Selectie(), nullptr);
    ASSERT_TRUE(hoofd->kanExporteren());

    // False tells the caller that the work failed; the exception itself does not come out.
    EXPECT_FALSE(hoofd->ProbeerWerkbestand(GetParam().werp));
    EXPECT_EQ(hoofd->SelectieFoutSoort(), GetParam().soort);
    EXPECT_EQ(hoofd->selectieFoutTekst(), GetParam().tekst);
    EXPECT_EQ(hoofd->selectieAantallenTekst(), GetParam().tekst);
    EXPECT_EQ(hoofd->databaseToestand(), GetParam().tekst);
    EXPECT_EQ(hoofd->Selectie(), nullptr);
    EXPECT_EQ(hoofd->GeselecteerdeBron(), nullptr);
    EXPECT_FALSE(hoofd->kanExporteren());

    // A new computation clears the failure and brings back the plan with its one person.
    hoofd->HerbereekSelectie();
    EXPECT_EQ(hoofd->SelectieFoutSoort(), HoofdViewModel::SelectieFout::Geen);
    EXPECT_TRUE(hoofd->selectieFoutTekst().isNull());
    ASSERT_NE(hoofd->GeselecteerdeBron(), nullptr);
    EXPECT_EQ(hoofd->GeselecteerdeBron()->AantalPersonen(), 1);
    EXPECT_TRUE(hoofd->kanExporteren());
}

// The first number is SQLite's primary code, the second its extended one, which keeps the primary
// code in its low byte: 262 = 256 + 6. Codes 5 and 6 both count as a busy database, 11 as any
// other failure.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, SelectieFouten,
    ::testing::Values(
        FoutGeval {"Bezet", [] { throw Kern::SqliteFout(5, 5, QStringLiteral("database is locked")); },
                   HoofdViewModel::SelectieFout::DatabaseBezet, Engels().DatabaseBezet()},
        FoutGeval {"Vergrendeld", [] { throw Kern::SqliteFout(6, 262, QStringLiteral("table is locked")); },
                   HoofdViewModel::SelectieFout::DatabaseBezet, Engels().DatabaseBezet()},
        FoutGeval {"AndereSqliteFout", [] { throw Kern::SqliteFout(11, 11, QStringLiteral("kapot")); },
                   HoofdViewModel::SelectieFout::Anders, Engels().SelectieUitrekenenMislukt(QStringLiteral("kapot"))},
        FoutGeval {"InvoerUitvoer", [] { throw Kern::InOutFout(QStringLiteral("De schijf is vol.")); },
                   HoofdViewModel::SelectieFout::Anders,
                   Engels().SelectieUitrekenenMislukt(QStringLiteral("De schijf is vol."))}),
    [](const ::testing::TestParamInfo<FoutGeval>& info) { return std::string(info.param.naam); });

// TEST_F runs this once, outside the table, so GetParam must not be called here.
TEST_F(SelectieFouten, AndereFoutenGaanDoor)
{
    EXPECT_THROW(hoofd->ProbeerWerkbestand([] { throw Kern::OngeldigeBewerkingFout(QStringLiteral("nee")); }),
                 Kern::OngeldigeBewerkingFout);
    EXPECT_EQ(hoofd->SelectieFoutSoort(), HoofdViewModel::SelectieFout::Geen);
    EXPECT_NE(hoofd->Selectie(), nullptr);
}

} // namespace
