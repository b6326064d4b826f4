/*
 * Tests how WerkbestandOpslag keeps notices: per stream in memory up to a threshold, and in the
 * table melding once that is passed. Notices go in through Voeg and come back through
 * AlleMeldingen, while direct SQL shows which of them have reached the table. The store is used
 * here without the locking wrapper, on one thread.
 */
#include "model/WerkbestandOpslag.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kern;

namespace {

// The number stays readable in the texts, so notices differ even where the kind repeats after 100.
// Odd numbers leave the third field absent and even ones give it an empty string, so a store that
// confuses the two fails the comparison.
Melding M(int nummer, std::optional<qint32> persoon = std::nullopt)
{
    return Melding{static_cast<MeldingSoort>(nummer % 100), QStringLiteral("onderwerp %1").arg(nummer),
                   nummer % 2 ? std::optional<QString>() : QString(), persoon, QStringLiteral("extra %1").arg(nummer)};
}

// Half-open range: Reeks0(10, 13) gives 10, 11 and 12. Multiples of three carry no person.
std::vector<Melding> Reeks0(int van, int tot)
{
    std::vector<Melding> lijst;
    for (int i = van; i < tot; ++i)
        lijst.push_back(M(i, i % 3 ? std::optional<qint32>(i) : std::nullopt));
    return lijst;
}

// Counts table rows only, so notices still in memory do not show. COUNT yields one row even for an
// empty table, but Stap must come before the column is read.
qint64 RijenOpSchijf(WerkbestandOpslag& opslag, int stroom)
{
    SqliteOpdracht o = opslag.Verbinding().Bereid(QStringLiteral("SELECT COUNT(*) FROM melding WHERE stroom = $s"));
    o.Bind("$s", stroom);
    o.Stap();
    return o.Geheel(0);
}

} // namespace

TEST(WerkbestandMeldingen, BlijvenTotDeDrempelInGeheugenEnGaanDaarbovenInVolgordeNaarSchijf)
{
    WerkbestandOpslag opslag(std::nullopt, 1000, nullptr, 1024);
    const std::vector<Melding> eerste = Reeks0(0, 1000);
    opslag.Voeg(MeldingStroom::Stap4, eerste);
    EXPECT_EQ(RijenOpSchijf(opslag, 5), 0);
    EXPECT_EQ(opslag.AlleMeldingen().NaarLijst(), eerste);

    // Notice 1001 passes the threshold and takes the 1000 waiting ones along, numbered 0 to 1000
    // without gaps or duplicates.
    opslag.Voeg(MeldingStroom::Stap4, Reeks0(1000, 1001));
    EXPECT_EQ(RijenOpSchijf(opslag, 5), 1001);
    SqliteOpdracht o = opslag.Verbinding().Bereid(
        QStringLiteral("SELECT MIN(volg), MAX(volg), COUNT(DISTINCT volg) FROM melding WHERE stroom = 5"));
    ASSERT_TRUE(o.Stap());
    EXPECT_EQ(o.Geheel(0), 0);
    EXPECT_EQ(o.Geheel(1), 1000);
    EXPECT_EQ(o.Geheel(2), 1001);
    // The statement still stands on its one row; Reset ends that read before more notices are
    // added.
    o.Reset();

    opslag.Voeg(MeldingStroom::Stap4, Reeks0(1001, 1003));
    EXPECT_EQ(opslag.AlleMeldingen().NaarLijst(), Reeks0(0, 1003));
}

// With threshold 0 a single notice is already too many, so each addition is written at once.
TEST(WerkbestandMeldingen, DrempelNulZetElkeToevoegingMeteenOpSchijf)
{
    WerkbestandOpslag opslag(std::nullopt, 0, nullptr, 1024);
    opslag.Voeg(MeldingStroom::Bron, Reeks0(0, 1));
    EXPECT_EQ(RijenOpSchijf(opslag, 12), 1);
    opslag.Voeg(MeldingStroom::Bron, Reeks0(1, 3));
    EXPECT_EQ(RijenOpSchijf(opslag, 12), 3);
    EXPECT_EQ(opslag.AlleMeldingen().NaarLijst(), Reeks0(0, 3));
}

TEST(WerkbestandMeldingen, KomenStroomNaStroomInVolgordeVanHunNummer)
{
    WerkbestandOpslag opslag(std::nullopt, 2, nullptr, 1024);
    opslag.Voeg(MeldingStroom::TekstMap, Reeks0(0, 1));
    opslag.Voeg(MeldingStroom::Kop, Reeks0(10, 13)); // to disk
    opslag.Voeg(MeldingStroom::Kop, Reeks0(13, 14)); // stays in memory
    opslag.Voeg(MeldingStroom::Database, Reeks0(20, 22));

    // Streams come back by their own number, not by time of adding: Kop first, its disk part
    // before its memory part, then Database, and TekstMap last although it was added first.
    std::vector<Melding> verwacht = Reeks0(10, 14);
    for (const Melding& m : Reeks0(20, 22))
        verwacht.push_back(m);
    verwacht.push_back(Reeks0(0, 1)[0]);
    EXPECT_EQ(opslag.AlleMeldingen().NaarLijst(), verwacht);
}

TEST(WerkbestandMeldingen, ToevoegenTijdensEenDoorloopStoortDieNiet)
{
    WerkbestandOpslag opslag(std::nullopt, 3, nullptr, 1024);
    opslag.Voeg(MeldingStroom::Kop, Reeks0(0, 5)); // on disk
    opslag.Voeg(MeldingStroom::Kop, Reeks0(5, 7)); // in memory
    opslag.Voeg(MeldingStroom::E1, Reeks0(7, 8));

    auto teller = opslag.AlleMeldingen().MaakTeller();
    std::vector<Melding> gelezen;
    ASSERT_TRUE(teller->Volgende());
    gelezen.push_back(teller->Huidig());
    // Spills the memory list of the stream being read and adds to the next one.
    opslag.Voeg(MeldingStroom::Kop, Reeks0(100, 103));
    opslag.Voeg(MeldingStroom::E1, Reeks0(200, 201));
    while (teller->Volgende())
        gelezen.push_back(teller->Huidig());

    // Notices 100 to 102 joined a stream the walk had already entered, so they are left out, while
    // 5 and 6 still appear once although they moved to disk meanwhile. Notice 200 is included
    // because its stream had not been reached yet.
    std::vector<Melding> verwacht = Reeks0(0, 8);
    verwacht.push_back(Reeks0(200, 201)[0]);
    EXPECT_EQ(gelezen, verwacht);
}

// Valid stream numbers are 0 to 14; the casts produce the nearest value on either side.
TEST(WerkbestandMeldingen, StroomBuitenDeVijftienFaalt)
{
    WerkbestandOpslag opslag(std::nullopt, 10, nullptr, 1024);
    const std::vector<Melding> een = Reeks0(0, 1);
    EXPECT_THROW(opslag.Voeg(static_cast<MeldingStroom>(15), een), ArgumentBuitenBereikFout);
    EXPECT_THROW(opslag.Voeg(static_cast<MeldingStroom>(-1), een), ArgumentBuitenBereikFout);
}
