// The mapping step's pure rules: the typed column widths and the field kind a
// column's heading or samples suggest.

#include "ViewModels/Stappen/ToewijzingStap.h"

#include <gtest/gtest.h>

using namespace Wizard;
using S = Kern::TekstVeldSoort;

namespace {

// An empty verwacht means that the whole input is refused, not that it holds zero widths.
struct BreedteGeval {
    const char* naam;
    const char* invoer;
    std::optional<std::vector<int>> verwacht;
};

// Commas, semicolons and spaces all separate, and empty pieces between them are skipped, so 10,,5
// gives 10 and 5. One bad piece refuses everything: 20,0,8 gives no widths at all, although 20 and
// 8 are fine. Input with nothing but separators is refused too and does not give an empty list.
const BreedteGeval BreedteGevallen[] = {
    {"Kommas", "20,10,8,8", std::vector {20, 10, 8, 8}},
    {"PuntkommaEnSpaties", "20; 10 8 8", std::vector {20, 10, 8, 8}},
    {"Spaties", "20 10 8 8", std::vector {20, 10, 8, 8}},
    {"LegeStukken", "10,,5", std::vector {10, 5}},
    {"PlusTeken", "+7", std::vector {7}},
    {"Nul", "20,0,8", std::nullopt},
    {"GeenGetal", "20,x", std::nullopt},
    {"Negatief", "10,-5", std::nullopt},
    {"Leeg", "", std::nullopt},
    {"AlleenScheiding", " ,; ", std::nullopt},
};

class Kolombreedtes : public testing::TestWithParam<BreedteGeval> {
};

// Serves both tables below. A missing kop stands for a file without a heading line, which is
// something else than a heading that is present but blank.
struct SoortGeval {
    const char* naam;
    std::optional<QString> kop;
    QStringList waarden;
    S verwacht;
};

// Several headings contain a shorter word with another meaning, so the more specific kind has to
// win: Voornaam contains naam, Tijdzone contains tijd and Submap contains map. A recognised
// heading also beats the samples, so Stad stays a place although its sample is 14:30; only an
// unknown heading such as Kolom X falls back to the samples.
const SoortGeval KopGevallen[] = {
    {"Geboortedatum", u"Geboortedatum"_qs, {}, S::Datum},
    {"BirthPlace", u"Birth place"_qs, {}, S::Plaats},
    {"LatitudeN", u"Latitude (N)"_qs, {}, S::Breedtegraad},
    {"Long", u"Long"_qs, {}, S::Lengtegraad},
    {"Nederland", u"Nederland"_qs, {}, S::Land},
    {"VoornaamVoorNaam", u"Voornaam"_qs, {}, S::Voornaam},
    {"AchternaamVoorNaam", u"  ACHTERNAAM "_qs, {}, S::Achternaam},
    {"Tussenvoegsel", u"Tussenvoegsels"_qs, {}, S::Tussenvoegsels},
    {"TijdzoneVoorTijd", u"Tijdzone"_qs, {}, S::Tijdzone},
    {"Geboortetijd", u"Geboortetijd"_qs, {}, S::Tijd},
    {"SubmapVoorMap", u"Submap"_qs, {}, S::Submap},
    {"Map", u"Folder"_qs, {}, S::Map},
    {"PlaatsVoorLat", u"Geboorteplaats"_qs, {}, S::Plaats},
    {"Opmerking", u"Opmerkingen"_qs, {}, S::Notities},
    {"KopWintVanWaarden", u"Stad"_qs, {u"14:30"_qs}, S::Plaats},
    {"OnbekendeKopValtTerugOpWaarden", u"Kolom X"_qs, {u"14:30"_qs}, S::Tijd},
    // Only the start of a long heading is looked at, after the white space
    // around it: the same kinds as before.
    {"LangeKopMetHetWoordVooraan", u"Geboortedatum "_qs + QString(5000, u'x'), {}, S::Datum},
    {"VeelWitRondDeKop", QString(5000, u' ') + u"Latitude"_qs + QString(5000, u' '), {}, S::Breedtegraad},
    {"LangeKopZonderWoord", QString(5000, u'x'), {u"14:30"_qs}, S::Tijd},
};

// Blank samples are skipped, and the others must agree on one kind: 14:30 beside Amsterdam
// suggests nothing. 12/03/1980 suggests nothing either, since it can be 12 March or 3 December.
// Bare years such as 1945 and 1950 also read as the clock times 19:45 and 19:50, and the rule
// settles on time.
const SoortGeval WaardeGevallen[] = {
    {"Maandnamen", std::nullopt, {u"12 March 1980"_qs, u"3 mei 1975"_qs}, S::Datum},
    {"Iso", std::nullopt, {u"1980-03-12"_qs, u""_qs}, S::Datum},
    {"NumeriekeDatumsVragenEenVolgorde", std::nullopt, {u"12/03/1980"_qs}, S::Negeren},
    {"Kloktijden", std::nullopt, {u"14:30"_qs, u" 2:30 pm"_qs}, S::Tijd},
    {"AlleenLeeg", std::nullopt, {u""_qs, u"   "_qs}, S::Negeren},
    {"GeenWaarden", std::nullopt, {}, S::Negeren},
    {"JarenLezenAlsTijden", std::nullopt, {u"1945"_qs, u"1950"_qs}, S::Tijd},
    {"Gemengd", std::nullopt, {u"14:30"_qs, u"Amsterdam"_qs}, S::Negeren},
    {"WitteKopTeltNiet", u"   "_qs, {u"14:30"_qs}, S::Tijd},
    // Long values are judged by their start, after the white space around them.
    {"DatumNaVeelWit", std::nullopt, {QString(10'000, u' ') + u"12 March 1980"_qs}, S::Datum},
    {"DatumMetLangeStaart", std::nullopt, {u"1980-03-12 "_qs + QString(10'000, u'x')}, S::Datum},
    {"TijdVooraanInLangeTekst", std::nullopt, {u"14:30 "_qs + QString(10'000, u'x'), u"08:15"_qs}, S::Tijd},
    {"LangeCijferreeks", std::nullopt, {QString(10'000, u'1')}, S::Negeren},
    {"LangeTekst", std::nullopt, {QString(10'000, u'x')}, S::Negeren},
};

// Two fixtures with the same parameter type, because the tests of a fixture run with each table
// instantiated for it. With one shared fixture, a failure would not show by its suite which table
// it came from.
class SoortUitKop : public testing::TestWithParam<SoortGeval> {
};
class SoortUitWaarden : public testing::TestWithParam<SoortGeval> {
};

// GoogleTest builds the test name from this, so the names within one table must be unique and
// consist of ASCII letters and digits.
template <class G> std::string Naam(const testing::TestParamInfo<G>& info)
{
    return info.param.naam;
}

} // namespace

TEST_P(Kolombreedtes, Ontleed)
{
    EXPECT_EQ(ToewijzingStap::OntleedKolombreedtes(QString::fromUtf8(GetParam().invoer)), GetParam().verwacht);
}
INSTANTIATE_TEST_SUITE_P(Toewijzing, Kolombreedtes, testing::ValuesIn(BreedteGevallen), Naam<BreedteGeval>);

TEST_P(SoortUitKop, Suggestie)
{
    EXPECT_EQ(ToewijzingStap::SuggestVeldSoort(GetParam().kop, GetParam().waarden), GetParam().verwacht);
}
INSTANTIATE_TEST_SUITE_P(Toewijzing, SoortUitKop, testing::ValuesIn(KopGevallen), Naam<SoortGeval>);

TEST_P(SoortUitWaarden, Suggestie)
{
    EXPECT_EQ(ToewijzingStap::SuggestVeldSoort(GetParam().kop, GetParam().waarden), GetParam().verwacht);
}
INSTANTIATE_TEST_SUITE_P(Toewijzing, SoortUitWaarden, testing::ValuesIn(WaardeGevallen), Naam<SoortGeval>);

// Starts from a mapping with every compared part filled in and changes one part at a time, so a
// comparison that forgets a part fails on exactly that entry.
TEST(ToewijzingRegels, ZelfdeToewijzingVergelijktElkVeld)
{
    Kern::TekstToewijzing basis;
    basis.Indeling = Kern::TekstIndeling::VasteBreedte {{10, 5}};
    // The second column has its sign flag on, so that switching it off below is a real change.
    basis.Kolommen = {{0, S::Naam, false}, {1, S::Lengtegraad, true}};
    basis.DatumVolgorde = Kern::TekstDatumVolgorde::MaandDagJaar;
    EXPECT_TRUE(ToewijzingStap::IsZelfdeToewijzing(basis, basis));
    // A missing mapping counts as different from a present one.
    EXPECT_FALSE(ToewijzingStap::IsZelfdeToewijzing(basis, std::nullopt));

    // The first two entries differ in depth: breedte keeps the fixed-width layout and changes only
    // a width from 5 to 6, while indeling replaces the kind of layout. The last one leaves the
    // first column equal and shortens the list, so comparing only the columns both have would miss
    // it.
    std::vector<std::pair<const char*, std::function<void(Kern::TekstToewijzing&)>>> wijzigingen {
        {"breedte", [](auto& t) { t.Indeling = Kern::TekstIndeling::VasteBreedte {{10, 6}}; }},
        {"indeling", [](auto& t) { t.Indeling = Kern::TekstIndeling::MetScheidingsteken(u','); }},
        {"tekenset", [](auto& t) { t.Tekenset = Kern::Tekenset::Windows1252; }},
        {"kopregel", [](auto& t) { t.HeeftKopregel = true; }},
        {"datum", [](auto& t) { t.DatumVolgorde.reset(); }},
        {"soort", [](auto& t) { t.Kolommen[0].Soort = S::Voornaam; }},
        {"teken", [](auto& t) { t.Kolommen[1].OmkerenTeken = false; }},
        {"index", [](auto& t) { t.Kolommen[1].KolomIndex = 2; }},
        {"kolommen", [](auto& t) { t.Kolommen.pop_back(); }},
    };
    for (const auto& [naam, wijzig] : wijzigingen) {
        // Adds the entry's name to a failure message, which would otherwise be the same for each
        // round.
        SCOPED_TRACE(naam);
        // A fresh copy each round keeps the changes from piling up; otherwise the first difference
        // would hide a part that is not compared.
        auto ander = basis;
        wijzig(ander);
        EXPECT_FALSE(ToewijzingStap::IsZelfdeToewijzing(basis, ander));
    }
}
