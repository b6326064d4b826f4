/*
 * Checks WerkbestandInhoud against small working files kept in memory. Two helpers fill a
 * Werkbestand, build its indexes and hand it over to the content, and the tests then read through
 * the content alone or reach the file again through Bestand. Covered are the page arguments, the
 * count of usable persons against a full walk, the values passed through from the reader, and
 * reading from several threads while notices are being added.
 */
#include "model/WerkbestandInhoud.h"

#include "basis/Fouten.h"
#include "model/BronInhoudExtensies.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

using namespace Kern;
using Kern::Test::FaaltOpArgument;

namespace {

// Ids run from 0 without gaps and each person gets one horoscope, so a row's position equals its
// person id in both pagings. The tests on pages and threads depend on that.
std::unique_ptr<WerkbestandInhoud> Inhoud(int personen, std::vector<BronMap> mappen = {}, bool ouders = false)
{
    // No path and no work folder, so nothing is left on disk; notices spill above 1000 and the
    // cache is 1024 KiB.
    auto bestand = std::make_unique<Werkbestand>(std::nullopt, 1000, nullptr, 1024);
    for (qint32 id = 0; id < personen; ++id) {
        bestand->VoegPersoonToe(Kern::Test::Persoon(id, QStringLiteral("Persoon %1").arg(id)));
        bestand->VoegHoroscoopToe(Kern::Test::Horoscoop(id, 1));
    }
    // Built after the rows are in and before the content takes over the file, since lookups go
    // through these indexes.
    bestand->MaakIndexen();
    return std::make_unique<WerkbestandInhoud>(std::move(bestand), std::move(mappen), ouders);
}

// Stores the persons exactly as given and without horoscopes, for tests that alter birth data
// first.
std::unique_ptr<WerkbestandInhoud> InhoudMet(const std::vector<BronPersoon>& personen)
{
    auto bestand = std::make_unique<Werkbestand>(std::nullopt, 1000, nullptr, 1024);
    for (const auto& persoon : personen)
        bestand->VoegPersoonToe(persoon);
    bestand->MaakIndexen();
    return std::make_unique<WerkbestandInhoud>(std::move(bestand), std::vector<BronMap>{}, false);
}

// What the count stands in for: a walk over every person, page by page.
qint64 GeteldeBruikbaren(const IBronInhoud& inhoud, qint32 pagina)
{
    qint64 aantal = 0;
    // Tests whether the three values are present, not what they are, so a latitude of 0 still
    // counts.
    for (const auto& persoon : BronInhoudExtensies::AllePersonen(&inhoud, pagina))
        aantal += persoon.LokaleGeboorteTijd && persoon.Breedtegraad && persoon.Lengtegraad ? 1 : 0;
    return aantal;
}

// One variation of the middle person: wijzig strips fields before the person is stored, and telt
// is 1 or 0, what that person should add to the count.
struct BruikbaarGeval {
    const char* naam;
    bool losse;
    std::function<void(BronPersoon&)> wijzig;
    qint64 telt;
};
// Found by googletest through the argument's namespace, so a failure shows the case name instead
// of raw bytes.
inline void PrintTo(const BruikbaarGeval& g, std::ostream* os) { *os << g.naam; }

class WerkbestandInhoudBruikbaar : public testing::TestWithParam<BruikbaarGeval> {};

// A page request that must fail, with param as the name of the argument the exception has to
// carry.
struct PaginaGeval {
    const char* naam;
    qint64 begin;
    qint32 aantal;
    const char* param;
};
inline void PrintTo(const PaginaGeval& g, std::ostream* os) { *os << g.naam; }

class WerkbestandInhoudPagina : public testing::TestWithParam<PaginaGeval> {};

} // namespace

TEST_P(WerkbestandInhoudPagina, OngeldigBeginOfAantalNoemtHetArgument)
{
    const auto& g = GetParam();
    auto inhoud = Inhoud(1);
    // Wrapping both lambdas in std::function gives them one type, which the braced list needs, and
    // puts the two paged queries through the same check.
    for (const auto& vraag : {std::function<void()>([&] { inhoud->Personen(g.begin, g.aantal); }),
                              std::function<void()>([&] { inhoud->Horoscopen(g.begin, g.aantal); })}) {
        EXPECT_THAT(vraag, FaaltOpArgument<ArgumentBuitenBereikFout>(QString::fromLatin1(g.param)));
    }
}

// The last case breaks both arguments and expects begin, which fixes the order of the checks. The
// names become part of the test names, so they must be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Geval, WerkbestandInhoudPagina,
                         testing::Values(PaginaGeval{"NegatiefBegin", -1, 10, "begin"},
                                         PaginaGeval{"AantalNul", 0, 0, "aantal"},
                                         PaginaGeval{"AantalNegatief", 0, -5, "aantal"},
                                         PaginaGeval{"BeideFoutBeginEerst", -1, 0, "begin"}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST_P(WerkbestandInhoudBruikbaar, TeltZoalsDeDoorloopOverAllePersonen)
{
    const auto& g = GetParam();
    auto persoon = Kern::Test::Persoon(7, QStringLiteral("Midden"), true, g.losse);
    g.wijzig(persoon);
    auto inhoud = InhoudMet({Kern::Test::Persoon(1, QStringLiteral("Eerste")), persoon,
                             Kern::Test::Persoon(9, QStringLiteral("Laatste"))});

    // The 2 stands for persons 1 and 9, which keep their birth data. Comparing with a fixed number
    // as well as with the walk catches an error that both ways of counting would share.
    EXPECT_EQ(inhoud->TelBruikbarePersonen(), 2 + g.telt);
    EXPECT_EQ(inhoud->TelBruikbarePersonen(), GeteldeBruikbaren(*inhoud, 1000));
}

INSTANTIATE_TEST_SUITE_P(
    Geval, WerkbestandInhoudBruikbaar,
    testing::Values(BruikbaarGeval{"Volledig", false, [](BronPersoon&) {}, 1},
                    BruikbaarGeval{"ZonderTijd", false, [](BronPersoon& p) { p.LokaleGeboorteTijd.reset(); }, 0},
                    BruikbaarGeval{"ZonderBreedte", false, [](BronPersoon& p) { p.Breedtegraad.reset(); }, 0},
                    BruikbaarGeval{"ZonderLengte", false, [](BronPersoon& p) { p.Lengtegraad.reset(); }, 0},
                    BruikbaarGeval{"ZonderAlles", false, [](BronPersoon& p) {
                                       p.LokaleGeboorteTijd.reset();
                                       p.Breedtegraad.reset();
                                       p.Lengtegraad.reset();
                                   }, 0},
                    BruikbaarGeval{"LosseUurhoek", true, [](BronPersoon&) {}, 1},
                    BruikbaarGeval{"LosseUurhoekZonderTijd", true,
                                   [](BronPersoon& p) { p.LokaleGeboorteTijd.reset(); }, 0}),
    [](const auto& info) { return std::string(info.param.naam); });

// Of the ids 0 to 2499, 834 are multiples of three and lose their longitude, so 1666 are expected.
// Pages of 97 make the walk take 25 full pages and a last one of 75.
TEST(WerkbestandInhoud, TeltBruikbarenOverVeelPaginasGelijkAanDeDoorloop)
{
    // Every third person lacks a coordinate and every fifth carries a loose
    // horary chart, so both kinds fall on every page of the walk.
    std::vector<BronPersoon> personen;
    qint64 verwacht = 0;
    for (qint32 id = 0; id < 2500; ++id) {
        auto persoon = Kern::Test::Persoon(id, QStringLiteral("Persoon %1").arg(id), true, id % 5 == 0);
        if (id % 3 == 0)
            persoon.Lengtegraad.reset();
        else
            ++verwacht;
        personen.push_back(std::move(persoon));
    }
    auto inhoud = InhoudMet(personen);

    EXPECT_EQ(inhoud->TelBruikbarePersonen(), verwacht);
    EXPECT_EQ(inhoud->TelBruikbarePersonen(), GeteldeBruikbaren(*inhoud, 97));
    EXPECT_EQ(InhoudMet({})->TelBruikbarePersonen(), 0);
}

TEST(WerkbestandInhoud, GeeftDoorWatDeLezerGafEnStaatAltijdOpSchijf)
{
    auto leeg = Inhoud(0);
    EXPECT_TRUE(leeg->StaatOpSchijf());
    EXPECT_FALSE(leeg->OudersExpliciet());
    EXPECT_TRUE(leeg->Personen(0, 1).empty());

    const std::vector<BronMap> mappen{BronMap{1, QStringLiteral("Familie"), std::nullopt, false}};
    auto inhoud = Inhoud(3, mappen, true);
    EXPECT_EQ(inhoud->Mappen(), mappen);
    EXPECT_TRUE(inhoud->OudersExpliciet());
    EXPECT_EQ(inhoud->AantalPersonen(), 3);
    EXPECT_EQ(inhoud->AantalHoroscopen(), 3);
    // With ids 0 to 2, position 3 lies just past the end and gives an empty page, while position 2
    // gives the one remaining horoscope.
    EXPECT_TRUE(inhoud->Personen(3, 10).empty());
    EXPECT_EQ(inhoud->Horoscopen(2, 10).size(), 1u);
    // The lower-case search text must find the name stored with a capital.
    EXPECT_EQ(inhoud->EerstePersoonMetNaam(QStringLiteral("persoon 2")),
              (PersoonKop{2, QStringLiteral("Persoon 2"), std::nullopt}));
}

// Four readers and one writer share a single content. Mismatches go into an atomic counter that is
// checked once all threads are joined.
TEST(WerkbestandInhoud, GelijktijdigeLezersKrijgenElkDeVolledigeReeks)
{
    constexpr int aantal = 2500;
    auto inhoud = Inhoud(aantal);
    inhoud->Bestand().Voeg(MeldingStroom::Bron, std::vector<Melding>(5, Melding{}));

    std::atomic<int> fouten = 0;
    std::vector<std::thread> lezers;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the threads run; the rest is
        // shared by reference and outlives them, as they are joined below.
        lezers.emplace_back([&, t] {
            // Page sizes 97, 128, 159 and 190, so the readers' page boundaries fall at different
            // rows.
            const qint32 pagina = 97 + t * 31;
            qint32 verwacht = 0;
            for (qint64 begin = 0;;) {
                const auto personen = inhoud->Personen(begin, pagina);
                const auto horoscopen = inhoud->Horoscopen(begin, pagina);
                if (personen.empty())
                    break;
                if (horoscopen.size() != personen.size())
                    ++fouten;
                for (std::size_t i = 0; i < personen.size(); ++i) {
                    if (personen[i].Id != verwacht || horoscopen[i].PersoonId != verwacht)
                        ++fouten;
                    ++verwacht;
                }
                // Other work between two pages, on the same lock.
                for (const Melding& m : inhoud->Meldingen())
                    (void)m;
                // Advances by the rows received, so the short last page leads to an empty one,
                // which ends the loop.
                begin += static_cast<qint64>(personen.size());
            }
            // Catches a reader that stopped early, which the checks per row cannot see.
            if (verwacht != aantal)
                ++fouten;
        });
    }
    // A writer of notices at the same time: spills and appends while the others read.
    lezers.emplace_back([&] {
        // 200 times 10 notices on top of the 5 stored before gives the 2005 expected below. The
        // threshold of 1000 is first passed at the 101st addition, with 1010.
        for (int i = 0; i < 200; ++i)
            inhoud->Bestand().Voeg(MeldingStroom::Kop, std::vector<Melding>(10, Melding{}));
    });
    for (auto& l : lezers)
        l.join();
    EXPECT_EQ(fouten, 0);
    EXPECT_EQ(inhoud->Meldingen().NaarLijst().size(), 2005u);
}
