/*
 * Checks the delimiter advice in three layers: the scan over a list-backed content, the choice
 * made from a finished list, and the shortening of an example. The scan tests build a LijstInhoud
 * by hand and compare the complete list of advices, so a wrong count, example or order fails
 * alike. The choice and the shortening are pure functions and run as tables of named cases.
 */
#include "textformats/TekstScheidingstekenAdviseur.h"

#include "testsupport/ArgumentFouten.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Kern;
using Kern::Test::FaaltOpArgument;
using Kern::Test::LijstInhoud;
using Advies = TekstScheidingstekenAdvies;

namespace Kern {

// Stands in namespace Kern so that GoogleTest finds it by argument-dependent lookup. A tab is
// spelled out because it would be invisible in a failure message.
inline void PrintTo(const TekstScheidingstekenAdvies& a, std::ostream* os)
{
    *os << "{" << (a.Teken == u'\t' ? std::string("TAB") : QString(a.Teken).toStdString()) << ", " << a.Botsingen
        << ", " << (a.Voorbeeld ? '"' + a.Voorbeeld->toStdString() + '"' : std::string("geen")) << "}";
}

} // namespace Kern

namespace {

// Builds a person with a family name and, if given, a town and notes. The test is on null, not on
// empty: a default argument leaves the field as the shared helper made it, while an empty literal
// would overwrite it.
BronPersoon Persoon(qint32 id, const QString& achternaam, const QString& plaats = {}, const QString& notities = {})
{
    // The qualification matters: an unqualified call would pick this very function and recurse
    // without end.
    BronPersoon p = Kern::Test::Persoon(id, QStringLiteral("P%1").arg(id));
    p.Achternaam = achternaam;
    if (!plaats.isNull())
        p.GeboorteStad = plaats;
    if (!notities.isNull())
        p.Notities = notities;
    return p;
}

std::vector<Advies> Onderzoek(const LijstInhoud& inhoud)
{
    return TekstScheidingstekenAdviseur::Onderzoek(&inhoud);
}

} // namespace

// With nothing to scan there is still one advice per candidate, each with a count of zero and no
// example, and the first of them wins.
TEST(TekstScheidingstekenAdviseurTest, LegeInhoudIsOveralSchoonEnKiestTab)
{
    const auto adviezen = Onderzoek(LijstInhoud{});
    EXPECT_EQ(adviezen, (std::vector<Advies>{{u'\t', 0, std::nullopt}, {u';', 0, std::nullopt},
                                             {u',', 0, std::nullopt}}));
    EXPECT_TRUE(adviezen[0].IsSchoon());
    EXPECT_EQ(TekstScheidingstekenAdviseur::Aanbevolen(adviezen), u'\t');
}

// Tab is found in "Tab\t", "van\tder", "a\tb" and "c\td", so 4; the given name is scanned first
// and becomes the example although it is assigned last here. Semicolon is found in the town of
// person 1, "N;L" and "x;y", so 3. Comma is found in the folder name, the same town, "de Wit, Jan,
// jr." (once, despite two commas) and "Los, horary", so 4. No candidate is clean, hence the lowest
// count wins.
TEST(TekstScheidingstekenAdviseurTest, TeltWaardenMetHunEersteVoorbeeld)
{
    LijstInhoud inhoud;
    // Folders come first, whether or not anyone is in them.
    inhoud.MappenLijst = {Kern::Test::Map(1, std::nullopt, QStringLiteral("Klanten, oud"))};
    BronPersoon beide = Persoon(1, QStringLiteral("Bos"), QStringLiteral("Bergen; Noord-Holland, NL"));
    BronPersoon tweeKommas = Persoon(2, QStringLiteral("de Wit, Jan, jr."));
    // Every value of a person counts, and each value once per candidate.
    BronPersoon overal = Persoon(3, QStringLiteral("a\tb"), QStringLiteral("c\td"), QStringLiteral("x;y"));
    overal.Tussenvoegsels = QStringLiteral("van\tder");
    overal.GeboorteLand = QStringLiteral("N;L");
    overal.Voornaam = QStringLiteral("Tab\t");
    // The writer skips it, the advice does not.
    BronPersoon losse = Kern::Test::Persoon(4, QStringLiteral("Los, horary"), true, true);
    // Dates and coordinates never count.
    BronPersoon getallen = Persoon(5, QStringLiteral("Smit"));
    getallen.Breedtegraad = 52.5;
    inhoud.PersonenLijst = {beide, tweeKommas, overal, losse, getallen};

    const auto adviezen = Onderzoek(inhoud);
    EXPECT_EQ(adviezen, (std::vector<Advies>{{u'\t', 4, QStringLiteral("Tab\t")},
                                             {u';', 3, QStringLiteral("Bergen; Noord-Holland, NL")},
                                             {u',', 4, QStringLiteral("Klanten, oud")}}));
    EXPECT_EQ(TekstScheidingstekenAdviseur::Aanbevolen(adviezen), u';');
}

TEST(TekstScheidingstekenAdviseurTest, LangVoorbeeldWordtAfgekort)
{
    LijstInhoud inhoud;
    // The opening words take 20 characters and the filler 80. The only comma lies within the first
    // 60, so it is still visible in the shortened example.
    const QString notitie = QStringLiteral("Geboren te Utrecht, ") + QString(80, u'x');
    ASSERT_EQ(notitie.size(), 100);
    inhoud.PersonenLijst = {Persoon(1, QStringLiteral("Bos"), {}, notitie)};
    const auto adviezen = Onderzoek(inhoud);
    ASSERT_EQ(adviezen.size(), 3u);
    EXPECT_EQ(adviezen[2].Voorbeeld, notitie.left(60) + QChar(u'\u2026'));
    EXPECT_EQ(adviezen[2].Voorbeeld->size(), 61);
}

// 2001 persons fill two pages and leave one person for a third. The comma sits in that last
// person's notes, so the count of 1 shows that the final, partly filled page is read too, and the
// recorded requests show that no fourth page is asked for.
TEST(TekstScheidingstekenAdviseurTest, LeestPersonenInPaginasVanDuizend)
{
    LijstInhoud inhoud;
    for (qint32 id = 1; id <= 2001; ++id)
        inhoud.PersonenLijst.push_back(Persoon(id, QStringLiteral("Naam")));
    inhoud.PersonenLijst.back().Notities = QStringLiteral("laatste, met komma");
    const auto adviezen = Onderzoek(inhoud);
    EXPECT_EQ(inhoud.PersonenOpgehaald,
              (std::vector<std::pair<qint64, qint32>>{{0, 1000}, {1000, 1000}, {2000, 1000}}));
    EXPECT_EQ(adviezen[2], (Advies{u',', 1, QStringLiteral("laatste, met komma")}));
}

TEST(TekstScheidingstekenAdviseurTest, WeigertOntbrekendeInhoudEnStoptBijAnnulering)
{
    EXPECT_THAT([] { TekstScheidingstekenAdviseur::Onderzoek(nullptr); }, FaaltOpArgument<ArgumentNullFout>("inhoud"));
    LijstInhoud inhoud;
    // One person is needed here: the token is looked at inside the loop over persons, which an
    // empty content would never enter.
    inhoud.PersonenLijst = {Persoon(1, QStringLiteral("Bos"))};
    AnnuleringsBron bron;
    bron.Annuleer();
    EXPECT_THROW(TekstScheidingstekenAdviseur::Onderzoek(&inhoud, bron.Token()), GeannuleerdFout);
}

namespace {

// The name doubles as the suffix of the generated test, so it has to be unique within the table
// and made of letters and digits.
struct AanbevelingGeval {
    const char* naam;
    std::vector<Advies> adviezen;
    QChar aanbevolen;
};
inline void PrintTo(const AanbevelingGeval& g, std::ostream* os) { *os << g.naam; }

class Aanbeveling : public testing::TestWithParam<AanbevelingGeval> {};

// Fills in an example exactly when there are collisions, as the scan does; the choice itself does
// not look at it.
Advies A(char16_t teken, qint64 botsingen)
{
    return Advies{teken, botsingen, botsingen ? std::optional<QString>(QStringLiteral("v")) : std::nullopt};
}

} // namespace

TEST_P(Aanbeveling, KiestHetEersteSchoneOfHetMinstBotsende)
{
    EXPECT_EQ(TekstScheidingstekenAdviseur::Aanbevolen(GetParam().adviezen), GetParam().aanbevolen);
}

// Most lists keep the candidate order, but "LijstvolgordeTelt" puts comma before tab with 4
// collisions each and expects comma: a tie goes by position in the list given, not by Kandidaten.
INSTANTIATE_TEST_SUITE_P(
    Geval, Aanbeveling,
    testing::Values(AanbevelingGeval{"GeenAdviezen", {}, u'\t'},
                    AanbevelingGeval{"AllesSchoonTabEerst", {A(u'\t', 0), A(u';', 0), A(u',', 0)}, u'\t'},
                    AanbevelingGeval{"TabSchoonAnderenNiet", {A(u'\t', 0), A(u';', 3), A(u',', 9)}, u'\t'},
                    AanbevelingGeval{"PuntkommaSchoon", {A(u'\t', 3), A(u';', 0), A(u',', 0)}, u';'},
                    AanbevelingGeval{"AlleenKommaSchoon", {A(u'\t', 1), A(u';', 1), A(u',', 0)}, u','},
                    AanbevelingGeval{"GelijkspelTabEerst", {A(u'\t', 2), A(u';', 2), A(u',', 5)}, u'\t'},
                    AanbevelingGeval{"GelijkspelPuntkommaVoorKomma", {A(u'\t', 7), A(u';', 2), A(u',', 2)}, u';'},
                    AanbevelingGeval{"KommaMinst", {A(u'\t', 3), A(u';', 2), A(u',', 1)}, u','},
                    AanbevelingGeval{"LijstvolgordeTelt", {A(u',', 4), A(u'\t', 4)}, u','},
                    AanbevelingGeval{"EenAdvies", {A(u';', 8)}, u';'}),
    [](const auto& info) { return std::string(info.param.naam); });

namespace {

struct KortGeval {
    const char* naam;
    std::optional<QString> tekst;
    std::optional<QString> kort;
};
inline void PrintTo(const KortGeval& g, std::ostream* os) { *os << g.naam; }

class Kort : public testing::TestWithParam<KortGeval> {};

const QString Zestig(60, u'a');
// One character for the reader, but two UTF-16 units, so it adds 2 to the size of a QString.
const QString Zon = QStringLiteral(u"\U0001F31E");

} // namespace

TEST_P(Kort, KortAfTotZestigTekensEnEenBeletselteken)
{
    EXPECT_EQ(TekstScheidingstekenAdviseur::Kort(GetParam().tekst), GetParam().kort);
}

// The limit counts UTF-16 units. After 59 letters the pair takes units 60 and 61, so it would be
// split and the cut moves back to 59. After 58 letters it takes 59 and 60, fits exactly and stays.
// A text of 61 also comes out 61 long: 60 kept plus the ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Geval, Kort,
    testing::Values(KortGeval{"Geen", std::nullopt, std::nullopt}, KortGeval{"Leeg", QString(), QString()},
                    KortGeval{"PreciesZestig", Zestig, Zestig},
                    KortGeval{"EenenZestig", Zestig + u'b', Zestig + u'\u2026'},
                    KortGeval{"Honderd", QString(100, u'z'), QString(60, u'z') + u'\u2026'},
                    KortGeval{"PaarBlijftHeel", QString(59, u'a') + Zon + u'b', QString(59, u'a') + u'\u2026'},
                    KortGeval{"PaarVoorDeGrens", QString(58, u'a') + Zon + u'b' + u'c',
                              QString(58, u'a') + Zon + u'\u2026'}),
    [](const auto& info) { return std::string(info.param.naam); });
