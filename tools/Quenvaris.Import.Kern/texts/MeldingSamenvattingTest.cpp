/*
 * Exercises grouping, slicing, argument checks and cancellation, along with the equality of
 * notices and the numbering of their kinds. Where the way the input is read matters, the tests
 * feed a lazy source that counts its passes and records when a pass is let go. That source can
 * also call back on each element, which lets a test cancel in the middle of a pass.
 */
#include "basis/Fouten.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"
#include "texts/MeldingSamenvatting.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace Kern;
using Kern::Test::FaaltOpArgument;

namespace {

Melding melding(MeldingSoort soort, const QString& onderwerp)
{
    return Melding{soort, onderwerp, std::nullopt, std::nullopt, std::nullopt};
}

// A lazy input that counts its passes and whether the last pass was released.
struct TelBron {
    // Both counters sit behind shared pointers so that the copies captured by the generator
    // lambdas update the same values the test reads afterwards.
    std::shared_ptr<std::atomic<int>> passen = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> vrijgegeven = std::make_shared<std::atomic<bool>>(false);

    // The optional callback runs with the zero-based index just before that element is handed out.
    // The list and callback are captured by value, so the sequence does not depend on the caller's
    // arguments staying alive.
    Reeks<Melding> Reeks_(std::vector<Melding> lijst, std::function<void(std::size_t)> bijElement = {})
    {
        auto passen_ = passen;
        auto vrij = vrijgegeven;
        return Reeks<Melding>::VanGenerator([=]() -> Reeks<Melding>::Generator {
            // This outer lambda runs once per pass, so the count rises here and not per element.
            // The flag drops to false at the start and returns to true when the last copy of the
            // guard goes; a shared_ptr built with a deleter runs it even for a null pointer.
            ++*passen_;
            *vrij = false;
            // The guard marks the pass released when the generator is destroyed.
            auto bewaker = std::shared_ptr<void>(nullptr, [vrij](void*) { *vrij = true; });
            // The inner lambda is not mutable, so its captures are const; keeping the position
            // behind a pointer lets it advance, and copies of the lambda share it.
            auto i = std::make_shared<std::size_t>(0);
            // A default capture takes only the names used in the body, so the otherwise idle
            // mention of bewaker is what ties the guard's lifetime to this generator.
            return [=]() -> std::optional<Melding> {
                (void)bewaker;
                if (*i >= lijst.size())
                    return std::nullopt;
                if (bijElement)
                    bijElement(*i);
                return lijst[(*i)++];
            };
        });
    }
};

} // namespace

TEST(MeldingSamenvatting, GroepeertGrootsteEerstEnGelijkeInVolgordeVanVerschijnen)
{
    // The kinds first appear in the order a, b, c with counts 2, 2 and 3. So c moves to the front,
    // while a and b tie and keep their order. Each group must also carry the first notice of its
    // kind, such as "c1".
    const auto a = MeldingSoort::OngeldigeCoordinaat;
    const auto b = MeldingSoort::TijdOnbekend;
    const auto c = MeldingSoort::ZodxLidOnbekend;
    const auto groepen = MeldingSamenvatting::Groepeer(Reeks<Melding>::VanLijst({
        melding(a, "a1"), melding(b, "b1"), melding(b, "b2"), melding(c, "c1"),
        melding(a, "a2"), melding(c, "c2"), melding(c, "c3")}));

    ASSERT_EQ(groepen.size(), 3u);
    EXPECT_EQ(groepen[0], (MeldingGroep{c, melding(c, "c1"), 3}));
    EXPECT_EQ(groepen[1], (MeldingGroep{a, melding(a, "a1"), 2}));
    EXPECT_EQ(groepen[2], (MeldingGroep{b, melding(b, "b1"), 2}));
}

TEST(MeldingSamenvatting, LegeInvoerGeeftNiets)
{
    EXPECT_TRUE(MeldingSamenvatting::Groepeer(Reeks<Melding>::Leeg()).empty());
    const auto [eerste, totaal] = MeldingSamenvatting::EersteEnTotaal(Reeks<Melding>::Leeg(), 1000);
    EXPECT_TRUE(eerste.empty());
    EXPECT_EQ(totaal, 0);
}

TEST(MeldingSamenvatting, GroepeertEnTeltEenEnkeleDoorgang)
{
    TelBron bron;
    std::vector<Melding> lijst(50, melding(MeldingSoort::TijdOnbekend, "x"));
    const auto groepen = MeldingSamenvatting::Groepeer(bron.Reeks_(lijst));
    ASSERT_EQ(groepen.size(), 1u);
    EXPECT_EQ(groepen[0].Aantal, 50);
    EXPECT_EQ(bron.passen->load(), 1);
    // The result is still in scope here, so a group must not keep the pass alive.
    EXPECT_TRUE(bron.vrijgegeven->load());
}

// One slice case: aantal notices go in, and verwachtInLijst is the smaller of aantal and max.
struct SnedeGeval {
    const char* naam;
    int aantal;
    qint32 max;
    std::size_t verwachtInLijst;
};

// Case tables print their name only, so test names stay readable.
inline void PrintTo(const SnedeGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}


class EersteEnTotaalSnede : public ::testing::TestWithParam<SnedeGeval> {};

TEST_P(EersteEnTotaalSnede, HoudtDeEerstenInVolgordeEnTeltAlles)
{
    const SnedeGeval& geval = GetParam();
    std::vector<Melding> lijst;
    // The subject holds the input index, which lets the loop below detect a wrong order as well as
    // a wrong length.
    for (int i = 0; i < geval.aantal; ++i)
        lijst.push_back(melding(MeldingSoort::TijdOnbekend, QString::number(i)));
    TelBron bron;

    const auto [eerste, totaal] = MeldingSamenvatting::EersteEnTotaal(bron.Reeks_(lijst), geval.max);

    // The total follows the input and not the slice: with 1500 notices and max 1000 it is still
    // 1500.
    EXPECT_EQ(totaal, geval.aantal);
    ASSERT_EQ(eerste.size(), geval.verwachtInLijst);
    for (std::size_t i = 0; i < eerste.size(); ++i)
        EXPECT_EQ(eerste[i].Onderwerp, QString::number(static_cast<int>(i)));
    EXPECT_EQ(bron.passen->load(), 1);
}

// The cases cover a cut list, a slice of zero that still counts everything, a max above the input
// size, and the largest qint32, which must not lead to a huge reservation.
INSTANTIATE_TEST_SUITE_P(Gevallen, EersteEnTotaalSnede,
                         ::testing::Values(SnedeGeval{"VijftienhonderdMetMaxDuizend", 1500, 1000, 1000},
                                           SnedeGeval{"MaxNul", 1500, 0, 0},
                                           SnedeGeval{"MaxGroterDanInvoer", 3, 5, 3},
                                           SnedeGeval{"GroteMaxKleineInvoer", 2, 2147483647, 2}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(MeldingSamenvatting, AfwezigeInvoerEnNegatiefMaxZijnArgumentfouten)
{
    // A default-constructed sequence counts as absent, unlike Leeg(), which is present but has no
    // elements.
    EXPECT_THAT([] { MeldingSamenvatting::Groepeer(Reeks<Melding>()); },
                FaaltOpArgument<ArgumentNullFout>("meldingen"));
    EXPECT_THAT([] { MeldingSamenvatting::EersteEnTotaal(Reeks<Melding>(), 10); },
                FaaltOpArgument<ArgumentNullFout>("meldingen"));
    // The empty but present input passes the first check, so the negative max is what throws.
    EXPECT_THAT([] { MeldingSamenvatting::EersteEnTotaal(Reeks<Melding>::Leeg(), -1); },
                FaaltOpArgument<ArgumentBuitenBereikFout>("max"));
}

TEST(MeldingSamenvatting, AnnuleringStoptBijDeVolgendeMeldingEnGeeftDeInvoerVrij)
{
    // Round 0 runs Groepeer and round 1 EersteEnTotaal, each with a fresh source and token.
    for (int operatie = 0; operatie < 2; ++operatie) {
        AnnuleringsBron annulering;
        TelBron bron;
        std::vector<Melding> lijst(100, melding(MeldingSoort::TijdOnbekend, "x"));
        std::size_t gelezen = 0;
        // The callback cancels at index 9, after setting gelezen to 10. The tenth notice is still
        // delivered and processed; the token check at the top of the next turn then throws, so
        // index 10 is never read. The lambda captures by reference, so annulering and gelezen are
        // declared before reeks and outlive it.
        auto reeks = bron.Reeks_(lijst, [&](std::size_t i) {
            gelezen = i + 1;
            if (i == 9)
                annulering.Annuleer();
        });
        if (operatie == 0)
            EXPECT_THROW(MeldingSamenvatting::Groepeer(reeks, annulering.Token()), GeannuleerdFout);
        else
            EXPECT_THROW(MeldingSamenvatting::EersteEnTotaal(reeks, 1000, annulering.Token()), GeannuleerdFout);
        EXPECT_EQ(gelezen, 10u);
        // The sequence itself is still alive at this point, so the release must come from the
        // enumerator being destroyed as the exception unwinds.
        EXPECT_TRUE(bron.vrijgegeven->load());
    }
}

TEST(Melding, GelijkheidOverAlleVijfLeden)
{
    // Each variant below starts as a copy of this value and changes one member, so a difference
    // can be traced to that member.
    const Melding basis{MeldingSoort::MogelijkDubbelePersoon, QString("Anna"), QString("3"), 7, QString("2")};
    EXPECT_EQ(basis, basis);

    Melding leegOnderwerp = basis;
    leegOnderwerp.Onderwerp = QString("");
    Melding geenOnderwerp = basis;
    geenOnderwerp.Onderwerp = std::nullopt;
    EXPECT_NE(leegOnderwerp, geenOnderwerp); // absent is not empty

    Melding anderId = basis;
    anderId.BronPersoonId = std::nullopt;
    EXPECT_NE(basis, anderId);

    Melding andereAanvulling = basis;
    andereAanvulling.Aanvulling = QString("3");
    EXPECT_NE(basis, andereAanvulling);

    Melding andereHoofdletter = basis;
    andereHoofdletter.Onderwerp = QString("ANNA");
    EXPECT_NE(basis, andereHoofdletter); // ordinal, not ignoring case

    Melding andereSoort = basis;
    andereSoort.Soort = MeldingSoort::TijdOnbekend;
    EXPECT_NE(basis, andereSoort);
}

TEST(MeldingSoort, WaardenLopenZonderGatenTot118)
{
    EXPECT_EQ(static_cast<int>(MeldingSoort::SpookrecordOvergeslagen), 0);
    EXPECT_EQ(static_cast<int>(MeldingSoort::ZodxLidOnbekend), 104);
    EXPECT_EQ(static_cast<int>(MeldingSoort::ExportJaarBuitenBereik), 112);
    EXPECT_EQ(static_cast<int>(MeldingSoort::VragenstellerInMeerdereMappen), 114);
    EXPECT_EQ(static_cast<int>(MeldingSoort::ExportSurrogaatVervangen), 116);
    EXPECT_EQ(static_cast<int>(MeldingSoort::AafJuliaanseDagStrijdig), 118);
    // Groepeer uses this count as its array size and index bound, so it must stay one above the
    // highest kind, here 118 + 1.
    EXPECT_EQ(AantalMeldingSoorten, 119);
}
