/*
 * Checks the search for solar returns and ingresses against the Swiss ephemeris and against
 * made-up Suns. A recording ephemeris logs the days asked for and the times it was closed in an
 * Opname that the test shares, so starting days, step counts and closing can be checked from
 * outside. Tables cover the season points and the input that must raise an argument failure;
 * single tests pin down rounding, the step limit, the way across zero degrees and disposal. Found
 * moments are compared with a known time to within minutes and, more tightly, by asking for the
 * Sun's longitude at that moment.
 */
#include "model/MomentBepaler.h"

#include "basis/Fouten.h"
#include "model/JuliaanseDag.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace Kern;
using Kern::Test::BerichtBegintMet;
using Kern::Test::FaaltOpArgument;

namespace {

// Passes every question on to another ephemeris and writes down what was asked.
struct Opname {
    // The days in the order asked: for a solar return first the birth, then the start of the
    // search, then its further steps.
    std::vector<double> dagen;
    int gesloten = 0;
};

// Answers from the function given, or from a real Swiss context when there is none. That context
// is made and closed in both cases.
class OpnemendeEfemeride final : public ZonEfemeride {
public:
    OpnemendeEfemeride(std::shared_ptr<Opname> opname, std::function<std::optional<Stand>(double)> zon = {})
        : m_opname(std::move(opname))
        , m_zon(std::move(zon))
    {
    }

    std::optional<Stand> Zon(double dag, QString& fout) override
    {
        m_opname->dagen.push_back(dag);
        return m_zon ? m_zon(dag) : m_swiss->Zon(dag, fout);
    }
    void Sluit() override
    {
        // Counts before passing the call on, so a second close would show up as 2.
        ++m_opname->gesloten;
        m_swiss->Sluit();
    }

private:
    // Shared, because the MomentBepaler owns this object and destroys it, while the test still
    // reads the record afterwards.
    std::shared_ptr<Opname> m_opname;
    std::function<std::optional<Stand>(double)> m_zon;
    std::unique_ptr<ZonEfemeride> m_swiss = ZonEfemeride::Swiss();
};

// Uses a MomentBepaler of its own, so these questions do not end up in the record of the one under
// test.
double ZonOp(const Moment& moment)
{
    MomentBepaler bepaler;
    return bepaler.ZonLengteEnSnelheid(JuliaanseDag::Van(moment.UtcTijd())).Lengte;
}

// The Sun moves about 1e-5 degrees in a second, the rounding of a found moment.
constexpr double LengteBijHeleSeconde = 2e-5;

TEST(MomentBepaler, RekentDeZonMetDeIngebouwdeTheorie)
{
    MomentBepaler bepaler;
    // This Julian day is 1 January 2000, 12:00. The Earth is then near its closest to the Sun, so
    // the speed lies above the mean of 0.9856.
    const ZonEfemeride::Stand stand = bepaler.ZonLengteEnSnelheid(2'451'545.0);
    EXPECT_NEAR(stand.Lengte, 280.3689, 1e-4);
    EXPECT_NEAR(stand.Snelheid, 1.0194, 1e-4);
}

struct IngresGeval {
    const char* naam;
    int jaar;
    Seizoenspunt punt;
    DatumTijd verwacht; // to within a few minutes
};
inline void PrintTo(const IngresGeval& g, std::ostream* os) { *os << g.naam; }

class Ingres : public testing::TestWithParam<IngresGeval> {};

TEST_P(Ingres, VindtHetMomentWaaropDeZonHetPuntBereikt)
{
    const auto& g = GetParam();
    MomentBepaler bepaler;
    const Moment moment = bepaler.Ingres(g.jaar, g.punt);
    EXPECT_EQ(moment.Afwijking(), Duur());
    EXPECT_LT(std::abs((moment.UtcTijd() - g.verwacht).TotaalMinuten()), 3.0) << moment.UtcTijd().Ticks();
    // Relies on the enum values 0 to 3 standing for quarter turns, as Ingres itself does.
    const double doel = static_cast<int>(g.punt) * 90.0;
    // The difference is wrapped because at the spring point a Sun just short of its target reads
    // almost 360 degrees, not a little below 0.
    EXPECT_NEAR(MomentBepaler::NormaliseerNaarHalfrond(ZonOp(moment) - doel), 0.0, LengteBijHeleSeconde);
}

// The expected times lie on both sides of the starting days. Summer 2024 starts at 21 June 12:00
// and must go back to 20 June 20:51; spring 1900 starts at 20 March 12:00 and must go forward to
// 21 March 01:39.
INSTANTIATE_TEST_SUITE_P(
    Geval, Ingres,
    testing::Values(IngresGeval{"Lente2024", 2024, Seizoenspunt::Lentepunt, DatumTijd(2024, 3, 20, 3, 6)},
                    IngresGeval{"Zomer2024", 2024, Seizoenspunt::Zomerpunt, DatumTijd(2024, 6, 20, 20, 51)},
                    IngresGeval{"Herfst2024", 2024, Seizoenspunt::Herfstpunt, DatumTijd(2024, 9, 22, 12, 44)},
                    IngresGeval{"Winter2024", 2024, Seizoenspunt::Winterpunt, DatumTijd(2024, 12, 21, 9, 20)},
                    IngresGeval{"Lente1900", 1900, Seizoenspunt::Lentepunt, DatumTijd(1900, 3, 21, 1, 39)}),
    [](const auto& info) { return std::string(info.param.naam); });

// Year 1 is the lowest that is let through. Only year and month are checked here.
TEST(Ingres, RekentOokInHetEersteJaar)
{
    MomentBepaler bepaler;
    const Moment moment = bepaler.Ingres(1, Seizoenspunt::Lentepunt);
    EXPECT_EQ(moment.UtcTijd().Jaar(), 1);
    EXPECT_EQ(moment.UtcTijd().Maand(), 3);
}

TEST(ZonneReturn, BegintEenSchrikkeldagOpDeLaatsteDagVanFebruari)
{
    auto opname = std::make_shared<Opname>();
    MomentBepaler bepaler(std::make_unique<OpnemendeEfemeride>(opname));
    // 10:15:20 at one hour ahead is 09:15:20 UTC, the clock time on which the search must start.
    const Moment geboorte(DatumTijd(2000, 2, 29, 10, 15, 20), Duur::VanUren(1));

    const Moment terugkeer = bepaler.ZonneReturn(geboorte, 2023);

    // First the Sun at birth, then the start of the search on the same UTC clock time.
    ASSERT_GE(opname->dagen.size(), 2u);
    EXPECT_DOUBLE_EQ(opname->dagen[0], JuliaanseDag::Van(DatumTijd(2000, 2, 29, 9, 15, 20)));
    EXPECT_DOUBLE_EQ(opname->dagen[1], JuliaanseDag::Van(DatumTijd(2023, 2, 28, 9, 15, 20)));
    // The return falls some hours off the birth's clock time, as a year is not a whole number of
    // days, but stays within a day of the start.
    EXPECT_LT(std::abs((terugkeer.UtcTijd() - DatumTijd(2023, 2, 28, 9, 15, 20)).TotaalDagen()), 1.0);
    // The result is at offset zero, although the birth was given at one hour ahead.
    EXPECT_EQ(terugkeer.Afwijking(), Duur());
    EXPECT_NEAR(MomentBepaler::NormaliseerNaarHalfrond(ZonOp(terugkeer) - ZonOp(geboorte)), 0.0,
                LengteBijHeleSeconde);
}

TEST(ZonneReturn, HoudtEenSchrikkeldagInEenSchrikkeljaar)
{
    auto opname = std::make_shared<Opname>();
    MomentBepaler bepaler(std::make_unique<OpnemendeEfemeride>(opname));
    bepaler.ZonneReturn(Moment::VanUtc(DatumTijd(2000, 2, 29, 23, 0)), 2024);
    ASSERT_GE(opname->dagen.size(), 2u);
    // 2024 has a 29 February, so the day is not lowered to 28.
    EXPECT_DOUBLE_EQ(opname->dagen[1], JuliaanseDag::Van(DatumTijd(2024, 2, 29, 23, 0)));
}

// ---- what cannot be computed ----

struct BereikGeval {
    const char* naam;
    std::function<void(MomentBepaler&)> actie;
    // The parameter the failure must name: it tells a caller whether the birth or the requested
    // year or point was at fault.
    const char* param;
    const char* berichtBegin;
};
inline void PrintTo(const BereikGeval& g, std::ostream* os) { *os << g.naam; }

class MomentBuitenBereik : public testing::TestWithParam<BereikGeval> {};

// A chart whose moment cannot be computed must be skippable on its own, so every
// such case is an argument failure, never the ephemeris's invalid operation.
TEST_P(MomentBuitenBereik, IsEenArgumentFoutVoorDieKaart)
{
    const auto& g = GetParam();
    MomentBepaler bepaler;
    EXPECT_THAT([&] { g.actie(bepaler); },
                FaaltOpArgument<ArgumentBuitenBereikFout>(QString::fromLatin1(g.param),
                                                          BerichtBegintMet(QString::fromUtf8(g.berichtBegin))));
}

// Shared by the table below and the disposal test. The lambdas read it only when they run.
const Moment Geboorte1990 = Moment::VanUtc(DatumTijd(1990, 6, 15, 12, 30));

// GeboorteNaDeEfemeride names geboorte because the birth position is asked for first; the other
// positions that cannot be computed belong to the search and name jaar. The points 4 and -1 lie
// just outside the valid 0 to 3, and the years 0 and 10000 just outside 1 to 9999.
INSTANTIATE_TEST_SUITE_P(
    Geval, MomentBuitenBereik,
    testing::Values(
        BereikGeval{"IngresNaDeEfemeride", [](MomentBepaler& b) { b.Ingres(3500, Seizoenspunt::Lentepunt); }, "jaar",
                    "Zonspositie kon niet berekend worden: "},
        BereikGeval{"IngresJaar9999", [](MomentBepaler& b) { b.Ingres(9999, Seizoenspunt::Winterpunt); }, "jaar",
                    "Zonspositie kon niet berekend worden: "},
        BereikGeval{"ReturnNaDeEfemeride", [](MomentBepaler& b) { b.ZonneReturn(Geboorte1990, 4000); }, "jaar",
                    "Zonspositie kon niet berekend worden: "},
        BereikGeval{"GeboorteNaDeEfemeride",
                    [](MomentBepaler& b) { b.ZonneReturn(Moment::VanUtc(DatumTijd(5000, 1, 1)), 2020); }, "geboorte",
                    "Zonspositie kon niet berekend worden: "},
        // In year 1 the Sun reaches a birth longitude of early January before the
        // first day a date-time holds.
        BereikGeval{"ReturnVoorJaarEen",
                    [](MomentBepaler& b) { b.ZonneReturn(Moment::VanUtc(DatumTijd(2000, 1, 1, 0, 0, 30)), 1); }, "jaar",
                    "Berekend moment (JD "},
        BereikGeval{"IngresJaarNul", [](MomentBepaler& b) { b.Ingres(0, Seizoenspunt::Lentepunt); }, "jaar", ""},
        BereikGeval{"ReturnJaar10000", [](MomentBepaler& b) { b.ZonneReturn(Geboorte1990, 10000); }, "jaar", ""},
        BereikGeval{"OnbekendPunt", [](MomentBepaler& b) { b.Ingres(2024, static_cast<Seizoenspunt>(4)); }, "punt",
                    "Onbekend seizoenspunt."},
        BereikGeval{"NegatiefPunt", [](MomentBepaler& b) { b.Ingres(2024, static_cast<Seizoenspunt>(-1)); }, "punt",
                    "Onbekend seizoenspunt."}),
    [](const auto& info) { return std::string(info.param.naam); });

// These two calls take a Julian day and pass no parameter name on, so the same ephemeris failure
// that is an argument failure for a yearly moment is an invalid operation here.
TEST(MomentBepaler, MeldtEenDagBuitenDeEfemerideAlsOngeldigeBewerking)
{
    MomentBepaler bepaler;
    for (const auto& actie : std::vector<std::function<void()>>{
             [&] { bepaler.ZonLengteEnSnelheid(3'000'000.0); },
             [&] { bepaler.ZoekLengte(3'000'000.0, 0.0); },
         }) {
        try {
            actie();
            // Reached only when the call returns normally, which would otherwise let the test pass
            // in silence.
            ADD_FAILURE() << "no failure";
        } catch (const ArgumentFout&) {
            ADD_FAILURE() << "an argument failure";
        } catch (const OngeldigeBewerkingFout& fout) {
            EXPECT_TRUE(fout.Bericht().startsWith(QStringLiteral("Zonspositie kon niet berekend worden: ")))
                << fout.what();
            // The fixed opening is 38 characters long, so more than 40 means that text from the
            // ephemeris follows it.
            EXPECT_GT(fout.Bericht().size(), 40) << "the ephemeris's own explanation is missing";
        }
    }
}

TEST(MomentBepaler, NaarUtcRondtAfEnWeigertWatBuitenHetBereikValt)
{
    // 0.000005 of a day is 0.432 seconds, which rounds down to exactly 12:00:00.
    EXPECT_TRUE(MomentBepaler::NaarUtc(2'451'545.000005).IsExactGelijk(Moment::VanUtc(DatumTijd(2000, 1, 1, 12))));
    // The texts follow the number notation of the message: no exponent for 1e9, the fraction kept
    // in 7000000.25, a capital E from 1e15 up, and a plain minus sign.
    const std::pair<double, const char*> gevallen[] = {
        {1e9, "1000000000"}, {7'000'000.25, "7000000.25"}, {1.5e20, "1.5E+20"}, {-3.0, "-3"}};
    for (const auto& [dag, tekst] : gevallen) {
        try {
            MomentBepaler::NaarUtc(dag);
            ADD_FAILURE() << "no failure for " << tekst;
        } catch (const ArgumentFout&) {
            ADD_FAILURE() << "an argument failure for " << tekst;
        } catch (const OngeldigeBewerkingFout& fout) {
            EXPECT_EQ(fout.Bericht(), QStringLiteral("Berekend moment (JD ") + QString::fromLatin1(tekst)
                          + QStringLiteral(") valt buiten het bereik van DateTime."));
        }
    }
}

// ---- the search itself, over a made-up Sun ----

TEST(ZoekLengte, GeeftOpNaVeertigStappenZonderUitkomst)
{
    // A Sun fixed at 10 degrees never comes nearer to 0, and a NaN fails each comparison, so both
    // use up all the steps.
    for (const double lengte : {10.0, std::numeric_limits<double>::quiet_NaN()}) {
        auto opname = std::make_shared<Opname>();
        MomentBepaler bepaler(std::make_unique<OpnemendeEfemeride>(
            opname, [lengte](double) { return ZonEfemeride::Stand{lengte, 1.0}; }));
        try {
            bepaler.ZoekLengte(2'451'545.0, 0.0);
            ADD_FAILURE() << "no failure for " << lengte;
        } catch (const OngeldigeBewerkingFout& fout) {
            // The message gives the longitude sought, not the one the Sun reported, so it is the
            // same for both Suns.
            EXPECT_EQ(fout.Bericht(), QStringLiteral("Zonnestand op 0.000000° niet gevonden binnen 40 stappen."));
        }
        // One question per step, and none after the last.
        EXPECT_EQ(opname->dagen.size(), 40u);
    }
}

TEST(ZoekLengte, NeemtDeGemiddeldeSnelheidAlsDeEfemerideGeenSnelheidGeeft)
{
    auto opname = std::make_shared<Opname>();
    // A Sun that moves at the mean rate but reports standing still.
    MomentBepaler bepaler(std::make_unique<OpnemendeEfemeride>(opname, [](double dag) {
        // Longitude 0 at the starting day, growing by 0.9856 a day, with a reported speed of 0
        // that would otherwise be divided by.
        return ZonEfemeride::Stand{(dag - 2'451'545.0) * 0.9856, 0.0};
    }));
    const Moment gevonden = bepaler.ZoekLengte(2'451'545.0, 9.856);
    // The first question finds the Sun 9.856 degrees short. Divided by 0.9856 that is 10 days
    // forward, from 1 to 11 January, where the second question finds it on target.
    EXPECT_EQ(opname->dagen.size(), 2u);
    EXPECT_EQ(gevonden, Moment::VanUtc(DatumTijd(2000, 1, 11, 12)));
}

TEST(ZoekLengte, ZoektNaarDeDichtstbijzijndeKantOverNulGraden)
{
    MomentBepaler bepaler;
    // 19 March: the Sun stands just below 360 degrees and must move forward to 0.
    const Moment gevonden = bepaler.ZoekLengte(JuliaanseDag::Van(DatumTijd(2024, 3, 19)), 0.0);
    // An unwrapped difference of almost 360 degrees would send the first step back by about a
    // year, to another spring.
    EXPECT_LT(std::abs((gevonden.UtcTijd() - DatumTijd(2024, 3, 20, 3, 6)).TotaalMinuten()), 3.0);
}

struct HalfrondGeval {
    double hoek;
    double verwacht;
};

TEST(NormaliseerNaarHalfrond, BrengtElkeHoekTussenMin180En180)
{
    // The edges stay on their own side: 540 leaves 180 and -540 leaves -180 after whole turns are
    // taken off. 359.5 turns into -0.5, and -0.25 is left alone.
    for (const HalfrondGeval g : {HalfrondGeval{190.0, -170.0}, {-190.0, 170.0}, {180.0, 180.0}, {-180.0, -180.0},
                                  {540.0, 180.0}, {-540.0, -180.0}, {359.5, -0.5}, {720.0, 0.0}, {-0.25, -0.25}})
        EXPECT_DOUBLE_EQ(MomentBepaler::NormaliseerNaarHalfrond(g.hoek), g.verwacht) << g.hoek;
}

// ---- disposal ----

TEST(MomentBepaler, SluitDeEfemerideEenmaalEnWeigertDaarna)
{
    auto opname = std::make_shared<Opname>();
    {
        MomentBepaler bepaler(std::make_unique<OpnemendeEfemeride>(opname));
        bepaler.Dispose();
        bepaler.Dispose();
        // The second Dispose must not reach the ephemeris again.
        EXPECT_EQ(opname->gesloten, 1);

        // The input of each call is valid, so disposal is the only reason to refuse it.
        for (const auto& actie : std::vector<std::function<void()>>{
                 [&] { bepaler.ZonLengteEnSnelheid(2'451'545.0); },
                 [&] { bepaler.ZoekLengte(2'451'545.0, 0.0); },
                 [&] { bepaler.Ingres(2024, Seizoenspunt::Lentepunt); },
                 [&] { bepaler.ZonneReturn(Geboorte1990, 2024); },
             })
            EXPECT_THROW(actie(), ObjectVerwijderdFout);
        // The refusal comes before the ephemeris is asked anything, so no day was recorded.
        EXPECT_TRUE(opname->dagen.empty());
    }
    // By now the destructor has run as well, and it must not close a second time.
    EXPECT_EQ(opname->gesloten, 1);
}

TEST(MomentBepaler, SluitDeEfemerideBijHetOpruimen)
{
    auto opname = std::make_shared<Opname>();
    {
        // Dispose is not called here: leaving the block must close the ephemeris through the
        // destructor.
        MomentBepaler bepaler(std::make_unique<OpnemendeEfemeride>(opname));
    }
    EXPECT_EQ(opname->gesloten, 1);
}

} // namespace
