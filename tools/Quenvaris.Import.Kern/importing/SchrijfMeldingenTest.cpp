/*
 * Checks that the notice collector fills its head first, hands the rest to the overflow in order,
 * and reports a full work drive under the role Werkbestand. The notices carry their number as
 * text, so each can be compared with the one expected at its place. The tests run against the
 * in-memory plan store, without an overflow, and against an overflow that throws.
 */
#include "importing/SchrijfMeldingen.h"

#include "basis/Sqlite.h"
#include "importing/SchijfVolException.h"
#include "planning/GeheugenPlanOpslag.h"
#include "planning/PlanDroogloop.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

Melding Nummer(int n)
{
    return Melding{MeldingSoort::OuderVerwijzingOnvindbaarBijSchrijven, QString::number(n), {}, {}, {}};
}

std::vector<Melding> Lijst(Reeks<Melding> reeks)
{
    std::vector<Melding> lijst;
    for (const Melding& m : reeks)
        lijst.push_back(m);
    return lijst;
}

TEST(SchrijfMeldingen, HoudtDeEerste1000EnStuurtDeRestInVolgordeNaarDeOverloop)
{
    GeheugenPlanOpslag opslag;
    opslag.VoegMelding(PlanStroom::Schrijf, Nummer(-1), -1);
    opslag.VoegMelding(PlanStroom::Persoon, Nummer(-2), -1);
    PlanDroogloop::PlanOverloop overloop(opslag);

    SchrijfMeldingen meldingen(&overloop);
    // A new collector empties the stream of an earlier write, and only that stream.
    EXPECT_TRUE(Lijst(opslag.Meldingen(PlanStroom::Schrijf)).empty());
    EXPECT_EQ(Lijst(opslag.Meldingen(PlanStroom::Persoon)).size(), 1u);
    EXPECT_FALSE(meldingen.Kop().has_value());

    for (int n = 0; n < 1500; ++n)
        meldingen.Add(Nummer(n));

    ASSERT_TRUE(meldingen.Kop().has_value());
    ASSERT_EQ(meldingen.Kop()->size(), 1000u);
    EXPECT_EQ(meldingen.Kop()->front(), Nummer(0));
    EXPECT_EQ(meldingen.Kop()->back(), Nummer(999));
    EXPECT_EQ(meldingen.AantalInOverloop(), 500);
    const auto rest = Lijst(opslag.Meldingen(PlanStroom::Schrijf));
    ASSERT_EQ(rest.size(), 500u);
    // Notices 1000 to 1499 stand at places 0 to 499, so nothing is lost or doubled where the head
    // ends.
    for (int n = 0; n < 500; ++n)
        EXPECT_EQ(rest[static_cast<std::size_t>(n)], Nummer(1000 + n));
}

TEST(SchrijfMeldingen, ZonderOverloopBlijftAllesInHetGeheugen)
{
    SchrijfMeldingen meldingen(nullptr);
    for (int n = 0; n < 1200; ++n)
        meldingen.Add(Nummer(n));
    EXPECT_EQ(meldingen.Kop()->size(), 1200u);
    EXPECT_EQ(meldingen.AantalInOverloop(), 0);
}

// A plan file on a work drive that runs full.
class VolleOverloop : public ISchrijfMeldingOverloop {
public:
    bool volBijWissen = false;
    void WisMeldingen() override
    {
        if (volBijWissen)
            throw SqliteFout(13, 13, QStringLiteral("database or disk full"));
    }
    // 13 is SQLite's result code for a full database or disk.
    void VoegMelding(const Melding&) override { throw SqliteFout(13, 13, QStringLiteral("database or disk full")); }
};

TEST(SchrijfMeldingen, EenVolleWerkschijfBijDeOverloopNoemtHetWerkbestand)
{
    VolleOverloop overloop;
    SchrijfMeldingen meldingen(&overloop);
    // Exactly 1000 notices fit in the head, so the throwing VoegMelding is first reached by notice
    // 1000 below.
    for (int n = 0; n < 1000; ++n)
        meldingen.Add(Nummer(n));
    try {
        meldingen.Add(Nummer(1000));
        FAIL() << "geen fout";
    } catch (const SchijfVolException& fout) {
        EXPECT_EQ(fout.Rol(), SchijfRol::Werkbestand);
        EXPECT_TRUE(fout.Binnen());
    }
    EXPECT_EQ(meldingen.AantalInOverloop(), 0);

    // Set only now: the constructor already calls WisMeldingen, so the first collector could not
    // have been made with it.
    overloop.volBijWissen = true;
    try {
        SchrijfMeldingen nieuw(&overloop);
        FAIL() << "geen fout";
    } catch (const SchijfVolException& fout) {
        EXPECT_EQ(fout.Rol(), SchijfRol::Werkbestand);
    }
}

} // namespace
