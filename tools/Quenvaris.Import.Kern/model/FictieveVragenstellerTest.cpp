/*
 * Exercises the fictitious querent from creation to recognition. Vragensteller builds a person
 * that is recognised, and each case changes one thing about it or its charts and states whether
 * recognition should still succeed. Other tests cover splitting names, the fixed note in four
 * languages and the fields of the natal chart. The last test joins both ends: what MaakRadix
 * writes has to be accepted by Herkent. One test switches the current language, which is shared
 * state, and puts it back afterwards.
 */
#include "model/FictieveVragensteller.h"

#include "basis/Fouten.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"
#include "texts/Taal.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;
using Kern::Test::FaaltOpArgument;

namespace {

// Names the parameterised cases in the test output. GoogleTest accepts only letters, digits and
// underscores here, and each name must be unique within its suite.
template <typename Geval>
std::string NaamVan(const testing::TestParamInfo<Geval>& info)
{
    return info.param.naam;
}


// ---- names ----

struct NaamGeval {
    const char* naam;
    QString invoer;
    QString voornaam;
    QString achternaam;
};
inline void PrintTo(const NaamGeval& g, std::ostream* os) { *os << g.naam; }

class SplitsNaam : public testing::TestWithParam<NaamGeval> {};

TEST_P(SplitsNaam, GeeftHetEersteWoordEnDeRest)
{
    const auto& g = GetParam();
    const auto [voornaam, achternaam] = FictieveVragensteller::SplitsNaam(g.invoer);
    EXPECT_EQ(voornaam, g.voornaam);
    EXPECT_EQ(achternaam, g.achternaam);
}

// White space means whatever QChar::isSpace accepts, so the tab, the no-break space and the line
// ending separate words just as a space does. One word leaves the family name empty, and a name
// that is empty or all spaces gives two empty parts.
INSTANTIATE_TEST_SUITE_P(
    Geval, SplitsNaam,
    testing::Values(
        NaamGeval{"VierWoordenMetSpaties", QStringLiteral("  Jan   van  der Berg "), QStringLiteral("Jan"),
                  QStringLiteral("van der Berg")},
        NaamGeval{"EenWoord", QStringLiteral("Marieke"), QStringLiteral("Marieke"), QString()},
        NaamGeval{"AlleenSpaties", QStringLiteral("   "), QString(), QString()},
        NaamGeval{"Leeg", QString(), QString(), QString()},
        NaamGeval{"AndereWitruimte", QStringLiteral("Jan\tvan\u00a0Dijk\r\n"), QStringLiteral("Jan"),
                  QStringLiteral("van Dijk")},
        NaamGeval{"Tweewoorden", QStringLiteral("Chloé Dubois"), QStringLiteral("Chloé"), QStringLiteral("Dubois")}),
    NaamVan<NaamGeval>);

TEST(SplitsNaam, WeigertEenAfwezigeNaam)
{
    // Absent differs from empty: an empty name gives two empty parts, while nullopt is refused
    // with the argument's name.
    EXPECT_THAT([] { FictieveVragensteller::SplitsNaam(std::nullopt); }, FaaltOpArgument<ArgumentNullFout>("naam"));
}

// ---- recognising the person ----

BronPersoon Vragensteller()
{
    // The birth data is written out as literals instead of taken from the class, so changing one
    // of the class constants makes the recognition tests fail. The id and the names play no part
    // in recognition.
    BronPersoon persoon;
    persoon.Id = 17;
    persoon.Voornaam = QStringLiteral("Vraag");
    persoon.Achternaam = QStringLiteral("Steller");
    persoon.LokaleGeboorteTijd = DatumTijd(1800, 1, 1, 12);
    persoon.Breedtegraad = 52.3676;
    persoon.Lengtegraad = 4.9041;
    persoon.TijdOnbekend = true;
    KaartDetails details;
    details.TijdzoneId = QStringLiteral("Europe/Amsterdam");
    persoon.RadixDetails = details;
    return persoon;
}

BronHoroscoop Kaart(BronHoroscoopSoort soort)
{
    BronHoroscoop kaart;
    kaart.PersoonId = 17;
    kaart.Soort = soort;
    return kaart;
}

// One case: wijzig alters a fresh person from Vragensteller before the check, and herkend is the
// expected answer.
struct HerkenGeval {
    const char* naam;
    std::function<void(BronPersoon&)> wijzig;
    std::vector<BronHoroscoop> kaarten;
    bool herkend;
};
inline void PrintTo(const HerkenGeval& g, std::ostream* os) { *os << g.naam; }

class Herkent : public testing::TestWithParam<HerkenGeval> {};

TEST_P(Herkent, AlleenDeVasteGeboortegegevensMetUurhoeken)
{
    const auto& g = GetParam();
    BronPersoon persoon = Vragensteller();
    g.wijzig(persoon);
    // Both overloads get the same person and charts and must agree.
    EXPECT_EQ(FictieveVragensteller::Herkent(&persoon, Reeks<BronHoroscoop>::VanLijst(g.kaarten)), g.herkend);
    EXPECT_EQ(FictieveVragensteller::Herkent(&persoon, std::span<const BronHoroscoop>(g.kaarten)), g.herkend);
}

const auto Niets = [](BronPersoon&) {};
// Cases that alter the person use these horary charts, so a refusal can only come from the altered
// field.
const std::vector<BronHoroscoop> Uurhoeken{Kaart(BronHoroscoopSoort::Uurhoek), Kaart(BronHoroscoopSoort::Uurhoek)};

// The fixed data must match without tolerance: a latitude of 52.36760001 instead of 52.3676, a
// birth time one tick later or a zone in small letters is refused. Only the kind of the birth time
// does not count, so marking the same clock time as UTC is still recognised. One transit between
// two horary charts is enough to refuse the person, while having no charts at all is fine.
INSTANTIATE_TEST_SUITE_P(
    Geval, Herkent,
    testing::Values(
        HerkenGeval{"ZonderKaarten", Niets, {}, true},
        HerkenGeval{"MetUurhoeken", Niets, Uurhoeken, true},
        HerkenGeval{"UtcSoortVanDeGeboortetijd",
                    [](BronPersoon& p) { p.LokaleGeboorteTijd = p.LokaleGeboorteTijd->MetSoort(DatumTijdSoort::Utc); },
                    Uurhoeken, true},
        HerkenGeval{"MetEenTransit", Niets,
                    {Kaart(BronHoroscoopSoort::Uurhoek), Kaart(BronHoroscoopSoort::Transit),
                     Kaart(BronHoroscoopSoort::Uurhoek)},
                    false},
        HerkenGeval{"TijdBekend", [](BronPersoon& p) { p.TijdOnbekend = false; }, Uurhoeken, false},
        HerkenGeval{"LosseUurhoek", [](BronPersoon& p) { p.IsLosseUurhoek = true; }, Uurhoeken, false},
        HerkenGeval{"BreedteNetAnders", [](BronPersoon& p) { p.Breedtegraad = 52.36760001; }, Uurhoeken, false},
        HerkenGeval{"LengteAnders", [](BronPersoon& p) { p.Lengtegraad = 4.9042; }, Uurhoeken, false},
        HerkenGeval{"GeenBreedte", [](BronPersoon& p) { p.Breedtegraad.reset(); }, Uurhoeken, false},
        HerkenGeval{"GeenLengte", [](BronPersoon& p) { p.Lengtegraad.reset(); }, Uurhoeken, false},
        HerkenGeval{"GeenGeboortetijd", [](BronPersoon& p) { p.LokaleGeboorteTijd.reset(); }, Uurhoeken, false},
        HerkenGeval{"EenTickLater", [](BronPersoon& p) { p.LokaleGeboorteTijd = *p.LokaleGeboorteTijd + Duur(1); },
                    Uurhoeken, false},
        HerkenGeval{"AndereZone",
                    [](BronPersoon& p) { p.RadixDetails->TijdzoneId = QStringLiteral("Europe/Brussels"); }, Uurhoeken,
                    false},
        HerkenGeval{"ZoneInKleineLetters",
                    [](BronPersoon& p) { p.RadixDetails->TijdzoneId = QStringLiteral("europe/amsterdam"); }, Uurhoeken,
                    false},
        HerkenGeval{"GeenZone", [](BronPersoon& p) { p.RadixDetails->TijdzoneId.reset(); }, Uurhoeken, false},
        HerkenGeval{"GeenDetails", [](BronPersoon& p) { p.RadixDetails.reset(); }, Uurhoeken, false}),
    NaamVan<HerkenGeval>);

TEST(Herkent, WeigertEenAfwezigePersoonOfKaartlijst)
{
    const BronPersoon persoon = Vragensteller();
    // The sequence is empty but present, so the error can only concern the person.
    EXPECT_THAT([] { FictieveVragensteller::Herkent(nullptr, Reeks<BronHoroscoop>::Leeg()); },
                FaaltOpArgument<ArgumentNullFout>("persoon"));
    // A default-constructed Reeks is absent, unlike the empty one from Leeg() above, and is
    // therefore refused.
    EXPECT_THAT([&] { FictieveVragensteller::Herkent(&persoon, Reeks<BronHoroscoop>()); },
                FaaltOpArgument<ArgumentNullFout>("kaarten"));
    EXPECT_THAT([] { FictieveVragensteller::Herkent(nullptr, std::span<const BronHoroscoop>()); },
                FaaltOpArgument<ArgumentNullFout>("persoon"));
}

// ---- the fixed note ----

TEST(IsVasteNotitie, VraagtTitelEnTekstVanDezelfdeTaal)
{
    const auto& tabellen = Taal::Alle();
    // Fixes the number of languages: a fifth one in Taal fails here, as a reminder that the
    // recognition uses a table list of its own.
    ASSERT_EQ(tabellen.size(), 4u);
    for (const IImportTeksten* titels : tabellen) {
        // Pairs every title with every text: of the 16 combinations only the 4 with both from one
        // table may be recognised.
        for (const IImportTeksten* teksten : tabellen) {
            const BronNotitie notitie{titels->FictieveVragenstellerNotitieTitel(),
                                      teksten->FictieveVragenstellerNotitie(), Moment::UtcNu(), std::nullopt};
            // Comparing pointers is enough on this side, because both loops walk the same list.
            EXPECT_EQ(FictieveVragensteller::IsVasteNotitie(&notitie), titels == teksten)
                << titels->TaalCode().toStdString() << ' ' << teksten->TaalCode().toStdString();
        }
    }
}

TEST(IsVasteNotitie, KentGeenNotitieZonderTitelOfMetAndereTekst)
{
    const IImportTeksten& nl = *Taal::Alle()[0];
    const BronNotitie zonderTitel{std::nullopt, nl.FictieveVragenstellerNotitie(), Moment::UtcNu(), std::nullopt};
    // Correct except for one space at the end of the text, which shows that nothing is trimmed.
    const BronNotitie extraSpatie{nl.FictieveVragenstellerNotitieTitel(), nl.FictieveVragenstellerNotitie() + u' ',
                                  Moment::UtcNu(), std::nullopt};
    EXPECT_FALSE(FictieveVragensteller::IsVasteNotitie(&zonderTitel));
    EXPECT_FALSE(FictieveVragensteller::IsVasteNotitie(&extraSpatie));
    EXPECT_THAT([] { FictieveVragensteller::IsVasteNotitie(nullptr); }, FaaltOpArgument<ArgumentNullFout>("notitie"));
}

TEST(IsVasteNotitieTekst, HerkentDeTekstInElkeTaalOngeachtDeHuidige)
{
    // Keeps the current language for the end of the test. The EXPECT checks in the loop do not
    // stop the test when they fail, so the language is put back even then.
    const IImportTeksten& huidig = Taal::Huidig();
    for (const IImportTeksten* tabel : Taal::Alle()) {
        Taal::ZetHuidig(*tabel);
        // For each current language all four texts must be recognised, which gives 16 checks.
        for (const IImportTeksten* ander : Taal::Alle())
            EXPECT_TRUE(FictieveVragensteller::IsVasteNotitieTekst(ander->FictieveVragenstellerNotitie()));
    }
    Taal::ZetHuidig(huidig);

    const IImportTeksten& fr = *Taal::Alle()[3];
    EXPECT_FALSE(FictieveVragensteller::IsVasteNotitieTekst(std::nullopt));
    // A title offered as text is refused, and so is the right text in capitals on the next line.
    EXPECT_FALSE(FictieveVragensteller::IsVasteNotitieTekst(fr.FictieveVragenstellerNotitieTitel()));
    EXPECT_FALSE(FictieveVragensteller::IsVasteNotitieTekst(fr.FictieveVragenstellerNotitie().toUpper()));
    EXPECT_FALSE(FictieveVragensteller::IsVasteNotitieTekst(QString()));
}

// ---- the natal chart ----

TEST(MaakRadix, GeeftDeVasteGeboortekaartMetEenNotitieVanNu)
{
    // A clock in summer time: the note is stamped with its UTC moment.
    const Moment start(DatumTijd(2026, 7, 1, 14, 0), Duur::VanUren(2));
    // The clock is a callable that always returns start, which makes the note's time predictable.
    const GeplandeHoroscoop radix =
        FictieveVragensteller::MaakRadix(QStringLiteral("Titel"), QStringLiteral("Tekst"), [&] { return start; });

    // The expected chart sets no DirectieWaarde, so the field's default has to equal the 0.0 that
    // MaakRadix writes.
    GeplandeHoroscoop verwacht;
    verwacht.Soort = QStringLiteral("Geboortekaart");
    verwacht.Label = QStringLiteral("Radix");
    // Noon in Amsterdam under local mean time, which the built-in zone data gives
    // as +00:17:30.
    verwacht.MomentUtc = Moment::VanUtc(DatumTijd(1800, 1, 1, 11, 42, 30));
    verwacht.TijdzoneId = QStringLiteral("Europe/Amsterdam");
    verwacht.Breedtegraad = 52.3676;
    verwacht.Lengtegraad = 4.9041;
    verwacht.Plaatsnaam = QStringLiteral("Amsterdam");
    verwacht.DirectieMethode = QStringLiteral("");
    // Notes compare by identity: take the chart's list and check it on its own.
    verwacht.Notities = radix.Notities;
    EXPECT_EQ(radix, verwacht) << radix.NaarTekst().toStdString();

    // ASSERT ends the test on failure, so the pointer is not followed when null and front() is not
    // called on an empty list.
    ASSERT_NE(radix.Notities, nullptr);
    ASSERT_EQ(radix.Notities->size(), 1u);
    const BronNotitie& notitie = radix.Notities->front();
    EXPECT_EQ(notitie.Titel, QStringLiteral("Titel"));
    EXPECT_EQ(notitie.Tekst, QStringLiteral("Tekst"));
    // 14:00 at two hours ahead of UTC is 12:00 UTC.
    EXPECT_TRUE(notitie.AangemaaktOp.IsExactGelijk(Moment::VanUtc(DatumTijd(2026, 7, 1, 12, 0))));
    EXPECT_EQ(notitie.LaatstGewijzigdOp, std::nullopt);
    EXPECT_FALSE(radix.DirectieMethode->isNull());
    EXPECT_TRUE(radix.MomentUtc.IsExactGelijk(FictieveVragensteller::MomentUtc()));
}

TEST(MaakRadix, StempeltZonderKlokMetDeSysteemklok)
{
    // The stamp cannot be predicted without a clock of our own, so it is enclosed between two
    // readings of the system clock.
    const Moment voor = Moment::UtcNu();
    const GeplandeHoroscoop radix = FictieveVragensteller::MaakRadix(std::nullopt, std::nullopt);
    const Moment na = Moment::UtcNu();
    ASSERT_NE(radix.Notities, nullptr);
    const Moment gestempeld = radix.Notities->front().AangemaaktOp;
    EXPECT_LE(voor, gestempeld);
    EXPECT_LE(gestempeld, na);
    // The stamp has offset zero, as it must be a UTC moment.
    EXPECT_EQ(gestempeld.Afwijking(), Duur());
}

TEST(MaakRadix, WordtDoorExportsAlsVragenstellerHerkend)
{
    // The planner's querent: the radix's fixed data as a person with unknown time.
    const GeplandeHoroscoop radix = FictieveVragensteller::MaakRadix(std::nullopt, std::nullopt);
    BronPersoon persoon;
    // The radix holds its birth time only as a UTC moment, so the local time comes from the class
    // instead.
    persoon.LokaleGeboorteTijd = FictieveVragensteller::LokaleGeboorteTijd();
    persoon.Breedtegraad = radix.Breedtegraad;
    persoon.Lengtegraad = radix.Lengtegraad;
    persoon.TijdOnbekend = true;
    KaartDetails details;
    details.TijdzoneId = radix.TijdzoneId;
    persoon.RadixDetails = details;
    // No charts are needed: the fixed data alone decides when the list is empty.
    EXPECT_TRUE(FictieveVragensteller::Herkent(&persoon, Reeks<BronHoroscoop>::Leeg()));
}

} // namespace
