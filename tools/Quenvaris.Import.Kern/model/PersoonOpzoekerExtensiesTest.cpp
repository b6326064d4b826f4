/*
 * Asks the same questions of a content read by scanning and of one that answers from indexes, and
 * demands equal answers from both. Vul fills either content from the one Personen list, so a
 * person's index in that list is also the reading position that folder paging and first-match
 * lookups depend on. The Ids overloads reduce every kind of result to a list of ids, which lets
 * one parameterised test cover lookups with different return types. The contents also record how
 * they were used, and the tests read those records to tell which path ran and how much was read.
 * Each test builds its own contents, so the records start fresh.
 */
#include "basis/Fouten.h"
#include "model/PersoonOpzoekerExtensies.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Kern;
using Kern::Test::FaaltOpArgument;
using Kern::Test::IndexInhoud;
using Kern::Test::LijstInhoud;

namespace {

// A row of the test data. A null name pointer stands for an absent name part, which differs from
// an empty text, and bruikbaar decides whether the person gets birth data.
struct P {
    qint32 id;
    const char16_t* voornaam;
    const char16_t* achternaam;
    std::optional<qint32> map;
    bool bruikbaar;
    bool losseUurhoek = false;
};

// Turns a row into a source person. Tussenvoegsels are never set, so full names here come from the
// first and last name only: id 12 is just "Zed" and id 20 has the empty name.
BronPersoon Maak(const P& p)
{
    BronPersoon persoon;
    persoon.Id = p.id;
    if (p.voornaam)
        persoon.Voornaam = QString::fromUtf16(p.voornaam);
    if (p.achternaam)
        persoon.Achternaam = QString::fromUtf16(p.achternaam);
    persoon.MapId = p.map;
    // Time and both coordinates are set together or not at all. Ids 7 and 2 go without them, which
    // is what keeps those two out of ZoekKandidaten and EerstePersoonMetNaam.
    if (p.bruikbaar) {
        persoon.LokaleGeboorteTijd = DatumTijd(1970, 1, 1, 12, 0);
        persoon.Breedtegraad = 52.0;
        persoon.Lengtegraad = 5.0;
    }
    persoon.IsLosseUurhoek = p.losseUurhoek;
    return persoon;
}

// Names that sort differently ordinally than a culture would, repeated names in
// different case, persons without usable birth data, loose horary carriers and
// folders; the ids are not in name order.
const std::vector<P> Personen = {
    {10, u"Anna", u"Berg", 1, true},
    {3, u"anna", u"berg", 2, true},
    {7, u"ANNA", u"BERG", std::nullopt, false},
    {12, u"Zed", nullptr, 1, true},
    {5, u"\u00C9mile", u"Zola", std::nullopt, true},
    {1, u"\u00E9mile", u"zola", 1, true},
    {20, nullptr, nullptr, std::nullopt, true},
    {21, u"Uurhoek", u"Vraag", std::nullopt, true, true},
    {22, u"Anna", u"Berg", 1, true, true},
    {2, u"Bob", u"Berg", 2, false},
    {4, u"Anna", u"Bergman", 1, true},
    {8, u"Anna", u"Berg", 1, true},
};

// Builds a content of the given type with the persons in list order. That order must be kept:
// expected folder results and keys are positions in Personen, so a row inserted in the middle
// shifts them. The default page limit is the largest qint32, so only tests that pass a small
// number get short pages.
template <class Inhoud>
Inhoud Vul(qint32 maxPagina = std::numeric_limits<qint32>::max())
{
    Inhoud inhoud;
    for (const auto& p : Personen)
        inhoud.PersonenLijst.push_back(Maak(p));
    inhoud.MaxPagina = maxPagina;
    return inhoud;
}

std::vector<qint32> Ids(const std::vector<PersoonKop>& koppen)
{
    std::vector<qint32> ids;
    for (const auto& k : koppen)
        ids.push_back(k.Id);
    return ids;
}

// Serves LosseUurhoeken, which returns whole persons instead of the short rows of the other
// lookups.
std::vector<qint32> Ids(const std::vector<BronPersoon>& personen)
{
    std::vector<qint32> ids;
    for (const auto& p : personen)
        ids.push_back(p.Id);
    return ids;
}

// Turns "no match" into an empty list, so a single-person lookup can state its expectation as {}
// in the same table as the list lookups.
std::vector<qint32> Ids(const std::optional<PersoonKop>& kop)
{
    return kop ? std::vector<qint32>{kop->Id} : std::vector<qint32>{};
}

// ---- one query, asked of a scanned and of an indexed content ----

struct VraagGeval {
    const char* naam;
    // Takes the base interface, so one stored question can be put to both contents. The generic
    // lambdas in the table are therefore called with a const IBronInhoud pointer, and the choice
    // of path is left to the lookup itself.
    std::function<std::vector<qint32>(const IBronInhoud*)> vraag;
    std::vector<qint32> verwacht;
};
// Found by GoogleTest through the parameter's namespace; a failing case is then reported by its
// name rather than as raw bytes.
inline void PrintTo(const VraagGeval& g, std::ostream* os) { *os << g.naam; }

class PersoonOpzoeker : public testing::TestWithParam<VraagGeval> {};

// Runs one table row against both contents. Matching the expected list on each side shows more
// than comparing the two with each other, which would also pass if both were wrong in the same
// way.
TEST_P(PersoonOpzoeker, ScanEnIndexGevenHetzelfdeAntwoord)
{
    const auto& g = GetParam();
    // Short pages make the scan cross page boundaries.
    const LijstInhoud scan = Vul<LijstInhoud>(5);
    // With pages of 5 the twelve persons lie in positions 0 to 4, 5 to 9 and 10 to 11, so folder 1
    // (positions 0, 3, 5, 8, 10 and 11) has members on all three pages.
    const IndexInhoud index = Vul<IndexInhoud>(5);

    EXPECT_EQ(g.vraag(&scan), g.verwacht) << "scan";
    EXPECT_EQ(g.vraag(&index), g.verwacht) << "index";
    // Exactly one indexed call for one question. Without this check the index content could fall
    // back to scanning and still give the right ids.
    EXPECT_EQ(index.IndexGebruikt, 1);
    EXPECT_TRUE(index.PersonenOpgehaald.empty()) << "the indexed path reads no pages";
}

using O = PersoonOpzoekerExtensies;

// The expected ids follow from Personen. ZoekKandidaten with the empty text drops 7 and 2 (no
// birth data) and 21 and 22 (loose horary carriers), which leaves eight of the twelve. "aNNa bERG"
// fits several persons, and id 10 wins because it is read first, not because of its id or its
// sorted place. The count of loose carriers is wrapped in a one-element list to fit the table.
// Each name becomes part of a test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Geval, PersoonOpzoeker,
    testing::Values(
        // Ordinal order: the empty name first, upper case before lower case, "Anna
        // Berg" before "Anna Bergman", É (U+00C9) after every ASCII letter and before
        // é (U+00E9); equal names by id.
        VraagGeval{"ZoekPersonenAlles", [](auto* i) { return Ids(O::ZoekPersonen(i, QString(), 100)); },
                   {20, 7, 8, 10, 22, 4, 2, 21, 12, 3, 5, 1}},
        VraagGeval{"ZoekPersonenEersteDrie", [](auto* i) { return Ids(O::ZoekPersonen(i, QString(), 3)); },
                   {20, 7, 8}},
        VraagGeval{"ZoekPersonenNegeertHoofdletters",
                   [](auto* i) { return Ids(O::ZoekPersonen(i, QStringLiteral("NNA b"), 100)); },
                   {7, 8, 10, 22, 4, 3}},
        VraagGeval{"ZoekPersonenAccentTeltMee",
                   [](auto* i) { return Ids(O::ZoekPersonen(i, QString::fromUtf16(u"\u00E9MILE"), 100)); }, {5, 1}},
        VraagGeval{"ZoekPersonenMetFilter",
                   [](auto* i) {
                       // The text "berg" alone matches ids 10, 3, 7, 22, 2, 4 and 8. The filter
                       // then drops 3 and 2, which are in folder 2, and 7, whose absent folder
                       // does not compare equal to 1.
                       return Ids(O::ZoekPersonen(i, QStringLiteral("berg"), 100,
                                                  [](const PersoonKop& k) { return k.MapId == 1; }));
                   },
                   {8, 10, 22, 4}},
        VraagGeval{"ZoekKandidatenAlles", [](auto* i) { return Ids(O::ZoekKandidaten(i, QString(), 100)); },
                   {20, 8, 10, 4, 12, 3, 5, 1}},
        VraagGeval{"ZoekKandidatenEersteTwee", [](auto* i) { return Ids(O::ZoekKandidaten(i, QString(), 2)); },
                   {20, 8}},
        VraagGeval{"ZoekKandidatenTekst", [](auto* i) { return Ids(O::ZoekKandidaten(i, QStringLiteral("ZOLA"), 9)); },
                   {5, 1}},
        VraagGeval{"EersteMetNaamInLeesvolgorde",
                   [](auto* i) { return Ids(O::EerstePersoonMetNaam(i, QStringLiteral("aNNa bERG"))); }, {10}},
        VraagGeval{"EersteMetNaamGeheleNaam",
                   [](auto* i) { return Ids(O::EerstePersoonMetNaam(i, QStringLiteral("Anna Ber"))); }, {}},
        VraagGeval{"EersteMetNaamNietBruikbaar",
                   [](auto* i) { return Ids(O::EerstePersoonMetNaam(i, QStringLiteral("Bob Berg"))); }, {}},
        VraagGeval{"EersteMetNaamGeenLosseUurhoek",
                   [](auto* i) { return Ids(O::EerstePersoonMetNaam(i, QStringLiteral("Uurhoek Vraag"))); }, {}},
        VraagGeval{"PersonenInMap", [](auto* i) { return Ids(O::PersonenInMap(i, 1, 0, 100)); },
                   {10, 12, 1, 22, 4, 8}},
        VraagGeval{"PersonenInMapVerschovenEnBegrensd", [](auto* i) { return Ids(O::PersonenInMap(i, 1, 2, 3)); },
                   {1, 22, 4}},
        VraagGeval{"PersonenZonderMap", [](auto* i) { return Ids(O::PersonenInMap(i, std::nullopt, 0, 100)); },
                   {7, 5, 20, 21}},
        VraagGeval{"PersonenInMapVoorbijHetEinde", [](auto* i) { return Ids(O::PersonenInMap(i, 2, 5, 10)); }, {}},
        VraagGeval{"PersonenInMapNa", [](auto* i) { return Ids(O::PersonenInMapNa(i, 1, -1, 100).Koppen); },
                   {10, 12, 1, 22, 4, 8}},
        // After reading position 3 (Zed, id 12) of folder 1, three of them.
        VraagGeval{"PersonenInMapNaSleutelEnBegrensd",
                   [](auto* i) { return Ids(O::PersonenInMapNa(i, 1, 3, 3).Koppen); }, {1, 22, 4}},
        VraagGeval{"PersonenZonderMapNa",
                   [](auto* i) { return Ids(O::PersonenInMapNa(i, std::nullopt, -1, 100).Koppen); }, {7, 5, 20, 21}},
        VraagGeval{"PersonenInMapNaVoorbijHetEinde",
                   [](auto* i) { return Ids(O::PersonenInMapNa(i, 1, 11, 10).Koppen); }, {}},
        VraagGeval{"TelLosseUurhoeken",
                   [](auto* i) { return std::vector<qint32>{static_cast<qint32>(O::TelLosseUurhoeken(i))}; }, {2}},
        VraagGeval{"LosseUurhoeken", [](auto* i) { return Ids(O::LosseUurhoeken(i, 0, 10)); }, {21, 22}},
        VraagGeval{"LosseUurhoekenVerschoven", [](auto* i) { return Ids(O::LosseUurhoeken(i, 1, 10)); }, {22}}),
    [](const auto& info) { return std::string(info.param.naam); });

// Covers the cases in which the scan must stop early or not start at all. The checks on
// PersonenOpgehaald tell a lookup that read nothing from one that read persons and found none.
TEST(PersoonOpzoekerScan, LeestBlancoNaamNietEnAnnuleertVoorElkePersoon)
{
    const LijstInhoud inhoud = Vul<LijstInhoud>();
    EXPECT_FALSE(O::EerstePersoonMetNaam(&inhoud, QStringLiteral(" \t ")).has_value());
    EXPECT_FALSE(O::EerstePersoonMetNaam(&inhoud, QString()).has_value());
    EXPECT_TRUE(inhoud.PersonenOpgehaald.empty());

    AnnuleringsBron annulering;
    // Cancelled before the call: the token has to be looked at before the first page is fetched,
    // since the list of fetched pages must still be empty after both searches.
    annulering.Annuleer();
    EXPECT_THROW(O::ZoekPersonen(&inhoud, QString(), 10, {}, annulering.Token()), GeannuleerdFout);
    EXPECT_THROW(O::ZoekKandidaten(&inhoud, QString(), 10, annulering.Token()), GeannuleerdFout);
    EXPECT_TRUE(inhoud.PersonenOpgehaald.empty());

    // Cancelled half-way: the scan stops before the next person.
    AnnuleringsBron halverwege;
    // The empty text matches every name, so the filter sees each person in turn and its calls
    // count the persons reached. The third call cancels but still accepts its row; the fourth
    // person must not reach the filter, so the count stays at 3.
    int gezien = 0;
    EXPECT_THROW(O::ZoekPersonen(&inhoud, QString(), 10,
                                 [&](const PersoonKop&) {
                                     if (++gezien == 3)
                                         halverwege.Annuleer();
                                     return true;
                                 },
                                 halverwege.Token()),
                 GeannuleerdFout);
    EXPECT_EQ(gezien, 3);
}

// With pages of 2 the first page holds ids 10 and 3. Id 10 is in folder 1 and already fills the
// request for one person, so no second page may be fetched.
TEST(PersoonOpzoekerScan, PersonenInMapStoptZodraDePaginaVolIs)
{
    const LijstInhoud inhoud = Vul<LijstInhoud>(2);
    EXPECT_EQ(Ids(O::PersonenInMap(&inhoud, 1, 0, 1)), std::vector<qint32>{10});
    EXPECT_EQ(inhoud.PersonenOpgehaald.size(), 1u);
}

// Walking a folder by key gives the pages that OFFSET gives, page for page,
// whatever the page size; each key is the last person's reading position.
TEST(PersoonOpzoekerSleutel, GeeftDezelfdePaginasAlsVerschuiven)
{
    const LijstInhoud scan = Vul<LijstInhoud>(5);
    const IndexInhoud index = Vul<IndexInhoud>(5);
    // The casts give both addresses the same type, which the initializer list needs to deduce its
    // element type.
    for (const IBronInhoud* inhoud : {static_cast<const IBronInhoud*>(&scan), static_cast<const IBronInhoud*>(&index)}) {
        // Folder 1 has six persons and "no folder" has four, so the page sizes below give single
        // rows, exact multiples, a short last page and one page larger than the whole folder.
        for (const std::optional<qint32> map : {std::optional<qint32>(1), std::optional<qint32>()}) {
            for (const qint32 grootte : {1, 2, 3, 4, 100}) {
                SCOPED_TRACE(testing::Message() << (inhoud == &scan ? "scan" : "index") << ", folder "
                                                << map.value_or(-1) << ", pages of " << grootte);
                // Two cursors walk the folder side by side: na is the key of the last person seen,
                // begin the number of persons already passed. For folder 1 in pages of 4, the
                // first page is ids 10, 12, 1 and 22 with key 8, the second is ids 4 and 8 with
                // key 11, and the third is empty and keeps key 11, while begin goes 0, 4, 6.
                qint64 na = -1;
                qint64 begin = 0;
                while (true) {
                    const MapPersonenPagina pagina = O::PersonenInMapNa(inhoud, map, na, grootte);
                    const std::vector<PersoonKop> verschoven = O::PersonenInMap(inhoud, map, begin, grootte);
                    // A fatal assertion, because after a mismatch the two cursors no longer
                    // describe the same place and later pages would only repeat the failure.
                    ASSERT_EQ(pagina.Koppen, verschoven) << "page from " << begin;
                    if (pagina.Koppen.empty()) {
                        EXPECT_EQ(pagina.Na, na) << "an empty page keeps its key";
                        break;
                    }
                    // The key has to grow with every filled page. A key that stood still would
                    // return the same page again, and this loop would not end by itself, hence
                    // ASSERT and not EXPECT.
                    ASSERT_GT(pagina.Na, na);
                    // The key counts positions in the whole content, not within the folder, so it
                    // can index Personen directly: key 8 gives id 22.
                    EXPECT_EQ(Personen[static_cast<std::size_t>(pagina.Na)].id, pagina.Koppen.back().Id);
                    na = pagina.Na;
                    // Advances by the number of persons received rather than by the page size, so
                    // begin is still exact after a short last page.
                    begin += static_cast<qint64>(pagina.Koppen.size());
                }
            }
        }
    }
}

// The one place where the paths are meant to differ. 1 << 31 is 2147483648, one more than the
// largest qint32: the scan refuses it, while the index content simply finds nothing that far on.
TEST(PersoonOpzoekerScan, LosseUurhoekenVoorbij32BitsLooptOver)
{
    const LijstInhoud inhoud = Vul<LijstInhoud>();
    EXPECT_THROW(O::LosseUurhoeken(&inhoud, qint64{1} << 31, 10), OverloopFout);
    const IndexInhoud index = Vul<IndexInhoud>();
    EXPECT_TRUE(O::LosseUurhoeken(&index, qint64{1} << 31, 10).empty());
}

// ---- argument checks, on both paths ----

struct ArgumentGeval {
    const char* naam;
    std::function<void(const IBronInhoud*)> doe;
    // The parameter name the error must carry, spelled as in the declaration of the lookup;
    // renaming a parameter there means changing it here too.
    const char16_t* param;
    // Chooses the expected error type: true for an absent argument, false for a number out of
    // range.
    bool nullFout;
};
inline void PrintTo(const ArgumentGeval& g, std::ostream* os) { *os << g.naam; }

class PersoonOpzoekerArgumenten : public testing::TestWithParam<ArgumentGeval> {};

// Each row breaks one argument and must fail on that one, whichever content is asked. Rows for an
// absent content ignore the pointer they are given and pass nullptr themselves, so for them both
// rounds do the same.
TEST_P(PersoonOpzoekerArgumenten, NoemenDeParameterVoordatErIetsGelezenWordt)
{
    const auto& g = GetParam();
    const LijstInhoud scan = Vul<LijstInhoud>();
    const IndexInhoud index = Vul<IndexInhoud>();
    for (const IBronInhoud* inhoud : {static_cast<const IBronInhoud*>(&scan), static_cast<const IBronInhoud*>(&index)}) {
        // Wrapped without being called, because the matcher has to run the lookup itself to catch
        // what it throws.
        const auto doe = [&] { g.doe(inhoud); };
        if (g.nullFout)
            EXPECT_THAT(doe, FaaltOpArgument<ArgumentNullFout>(QString::fromUtf16(g.param)));
        else
            EXPECT_THAT(doe, FaaltOpArgument<ArgumentBuitenBereikFout>(QString::fromUtf16(g.param)));
    }
    // Checked after all calls: a failed argument check must come before both the indexed call and
    // the first page read.
    EXPECT_EQ(index.IndexGebruikt, 0);
    EXPECT_TRUE(scan.PersonenOpgehaald.empty());
}

// The numbers sit just outside the allowed range: begin -1, aantal 0 and, for na, -2, since -1 is
// the valid key before the first person. EerstePersoonMetNaam with an absent content gets a blank
// name, so the check on the content has to come before the shortcut for blank names. An empty text
// is a valid argument there, and only std::nullopt counts as absent.
INSTANTIATE_TEST_SUITE_P(
    Geval, PersoonOpzoekerArgumenten,
    testing::Values(
        ArgumentGeval{"PersonenInMapInhoud", [](auto*) { O::PersonenInMap(nullptr, 1, 0, 1); }, u"inhoud", true},
        ArgumentGeval{"PersonenInMapBegin", [](auto* i) { O::PersonenInMap(i, 1, -1, 1); }, u"begin", false},
        ArgumentGeval{"PersonenInMapAantal", [](auto* i) { O::PersonenInMap(i, 1, 0, 0); }, u"aantal", false},
        ArgumentGeval{"PersonenInMapNaInhoud", [](auto*) { O::PersonenInMapNa(nullptr, 1, -1, 1); }, u"inhoud",
                      true},
        ArgumentGeval{"PersonenInMapNaNa", [](auto* i) { O::PersonenInMapNa(i, 1, -2, 1); }, u"na", false},
        ArgumentGeval{"PersonenInMapNaAantal", [](auto* i) { O::PersonenInMapNa(i, 1, -1, 0); }, u"aantal", false},
        ArgumentGeval{"TelLosseUurhoekenInhoud", [](auto*) { O::TelLosseUurhoeken(nullptr); }, u"inhoud", true},
        ArgumentGeval{"LosseUurhoekenInhoud", [](auto*) { O::LosseUurhoeken(nullptr, 0, 1); }, u"inhoud", true},
        ArgumentGeval{"LosseUurhoekenBegin", [](auto* i) { O::LosseUurhoeken(i, -1, 1); }, u"begin", false},
        ArgumentGeval{"LosseUurhoekenAantal", [](auto* i) { O::LosseUurhoeken(i, 0, 0); }, u"aantal", false},
        ArgumentGeval{"ZoekKandidatenInhoud", [](auto*) { O::ZoekKandidaten(nullptr, QString(), 1); }, u"inhoud", true},
        ArgumentGeval{"ZoekKandidatenTekst", [](auto* i) { O::ZoekKandidaten(i, std::nullopt, 1); }, u"tekst", true},
        ArgumentGeval{"ZoekKandidatenMax", [](auto* i) { O::ZoekKandidaten(i, QString(), 0); }, u"max", false},
        ArgumentGeval{"EersteMetNaamInhoud", [](auto*) { O::EerstePersoonMetNaam(nullptr, QString()); }, u"inhoud",
                      true},
        ArgumentGeval{"EersteMetNaamNaam", [](auto* i) { O::EerstePersoonMetNaam(i, std::nullopt); }, u"naam", true},
        ArgumentGeval{"ZoekPersonenInhoud", [](auto*) { O::ZoekPersonen(nullptr, QString(), 1); }, u"inhoud", true},
        ArgumentGeval{"ZoekPersonenTekst", [](auto* i) { O::ZoekPersonen(i, std::nullopt, 1); }, u"tekst", true},
        ArgumentGeval{"ZoekPersonenMax", [](auto* i) { O::ZoekPersonen(i, QString(), -5); }, u"max", false}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
