/*
 * Tests the second pass against a real Werkbestand as store, and the building of deferred rows
 * without one. The store tests first register the charts that references may find, then resolve
 * rows and compare both the notices and the parents. The remaining tests call the static functions
 * directly and look at the rows they return.
 */
#include "exchange/ZodxKaartVerwijzingen.h"
#include "model/Werkbestand.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

class ZodxKaartVerwijzingenGlobaal : public ::testing::Test {
protected:
    // Releases the store after each test, also when an assertion ended it early.
    void TearDown() override { m_opslag.Dispose(); }

    Werkbestand m_opslag{std::nullopt, 1000, nullptr, 1024};
};

// One row covers the text of the notice, the place a missing parent keeps, the skipping of a blank
// role and the limit of two parents.
TEST_F(ZodxKaartVerwijzingenGlobaal, OnvindbaarToontDeGetallenVanHetBestand)
{
    // -3 and sequence 5 stand in for numbers beyond 32 bits.
    const ZodxGroteIds ids{ZodxGedeeld(ZodxGroteIds::IdMap{{-3, 9007199254740991LL}}),
                           ZodxGedeeld(ZodxGroteIds::IdMap{}), nullptr,
                           ZodxGedeeld(ZodxGroteIds::VolgnummerMap{{{-3, 5}, 8589934592LL}})};
    // Makes subject 1, sequence 0 the only chart the store knows, so every reference to -3, 5 must
    // fail.
    m_opslag.VoegOverlevendToe(1, 0);
    // Walk through the parents: -3, 5 takes the first place and is not found, the blank one is
    // passed over, 1, 0 takes the second place, and the last one meets the limit and ends the
    // loop.
    const Programma5b rij{4, QStringLiteral("C"), 1,
                          {VerwijzingRegel{false, QStringLiteral("source"), -3, 5},
                           VerwijzingRegel{false, QStringLiteral("source"), 1, 0}},
                          {VerwijzingRegel{false, QStringLiteral("parent"), -3, 5},
                           VerwijzingRegel{true, QStringLiteral(" "), 1, 0},
                           VerwijzingRegel{false, QStringLiteral("parent"), 1, 0},
                           VerwijzingRegel{false, QStringLiteral("parent"), 1, 0}}};
    std::vector<Melding> meldingen;
    ZodxKaartVerwijzingen::ToetsBronnenGlobaal(rij, m_opslag, meldingen, &ids);
    const auto [ouder1, ouder2] = ZodxKaartVerwijzingen::KoppelOudersGlobaal(rij, m_opslag, meldingen, &ids);
    const Melding onvindbaar{MeldingSoort::OuderKaartOnvindbaar, QStringLiteral("C"),
                             QStringLiteral("subject 9007199254740991, sequence 8589934592"), 1, {}};
    // Two equal notices are expected: one from the source check and one from the parent check,
    // each for the reference to -3, 5.
    EXPECT_EQ(meldingen, (std::vector<Melding>{onvindbaar, onvindbaar}));
    EXPECT_EQ(ouder1, std::nullopt);
    EXPECT_EQ(ouder2, (BronKaartVerwijzing{1, 0})) << "the blank one does not count, the third parent is none";
}

// Both rows name the same known parent and differ in their index, so only the index decides
// whether parents are written.
TEST_F(ZodxKaartVerwijzingenGlobaal, ZetOudersAlleenOpEenOpgeslagenKaart)
{
    BronHoroscoop kaart;
    kaart.PersoonId = 1;
    kaart.Volgnummer = 1;
    kaart.Soort = BronHoroscoopSoort::Composiet;
    const qint64 rij = m_opslag.VoegHoroscoopToe(kaart);
    m_opslag.VoegOverlevendToe(2, 0);
    const std::vector<VerwijzingRegel> ouders{VerwijzingRegel{false, QStringLiteral("parent"), 2, 0}};
    // The row with -1 goes first, so it also shows that such a row does not stop the ones after it
    // from being resolved.
    m_opslag.VoegProgrammaToe(Programma5b{-1, QStringLiteral("niet opgeslagen"), 1, {}, ouders});
    m_opslag.VoegProgrammaToe(Programma5b{rij, QStringLiteral("C"), 1, {}, ouders});
    std::vector<Melding> meldingen;
    // Passing null for the ids is enough here, because the parent is found and no notice text has
    // to be built.
    ZodxKaartVerwijzingen::LosOp(m_opslag, meldingen, nullptr);
    EXPECT_TRUE(meldingen.empty());
    const auto opgeslagen = m_opslag.HoroscopenPagina(0, 10);
    ASSERT_EQ(opgeslagen.size(), 1u);
    EXPECT_EQ(opgeslagen[0].Ouder1, (BronKaartVerwijzing{2, 0}));
    EXPECT_EQ(opgeslagen[0].Ouder2, std::nullopt);
}

// The two types order their fields differently: a reference starts with subject and sequence, a
// rule with the blank flag and role. The ideographic space U+3000 must count as blank, yet its
// text is kept, and the unknown role x passes through unjudged.
TEST(ZodxKaartVerwijzingen, RegelsHoudenVolgordeEnLegeRollen)
{
    const QList<ZodxChartReference> verwijzingen{ZodxChartReference{1, 2, QStringLiteral("parent")},
                                                 ZodxChartReference{3, 4, QStringLiteral("\u3000")},
                                                 ZodxChartReference{5, 6, QStringLiteral("x")}};
    const std::vector<VerwijzingRegel> verwacht{{false, QStringLiteral("parent"), 1, 2},
                                                {true, QStringLiteral("\u3000"), 3, 4},
                                                {false, QStringLiteral("x"), 5, 6}};
    EXPECT_EQ(ZodxKaartVerwijzingen::NaarVerwijzingRegels(verwijzingen), verwacht);
}

// Three calls share the notice lists: no references at all, parents on a kind that cannot have
// them, and the same parents together with a source.
TEST(ZodxKaartVerwijzingen, GeenRijZonderBronnenOfTeKoppelenOuders)
{
    BronHoroscoop kaart;
    kaart.PersoonId = 1;
    kaart.Soort = BronHoroscoopSoort::Composiet;
    std::vector<Melding> verwijzing;
    std::vector<Melding> eigen;
    EXPECT_EQ(ZodxKaartVerwijzingen::BouwProgramma(kaart, 0, {}, {}, verwijzing, eigen), std::nullopt);
    kaart.Soort = BronHoroscoopSoort::Solaar;
    EXPECT_EQ(ZodxKaartVerwijzingen::BouwProgramma(kaart, 0, {ZodxChartReference{1, 0, QStringLiteral("parent")}}, {},
                                                   verwijzing, eigen),
              std::nullopt);
    // The count covers both calls so far: the first adds nothing, the second adds the single
    // notice that parents do not apply.
    EXPECT_EQ(eigen.size(), 1u);
    const auto rij = ZodxKaartVerwijzingen::BouwProgramma(
        kaart, 3, {ZodxChartReference{1, 0, QStringLiteral("parent")}}, {ZodxChartReference{2, 0, QStringLiteral("source")}},
        verwijzing, eigen);
    ASSERT_TRUE(rij);
    EXPECT_EQ(rij->HoroscoopIndex, 3);
    EXPECT_TRUE(rij->Ouders.empty()) << "a chart that cannot have parents keeps only its sources";
    EXPECT_EQ(rij->Bronnen.size(), 1u);
}

} // namespace
