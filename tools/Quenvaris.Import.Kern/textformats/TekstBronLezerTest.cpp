/*
 * Feeds small texts held in memory through the reader into a working file under a temporary root,
 * and checks the persons, folders and notices that come back. Most tests go through one fixture
 * helper that reads in blocks of 7 bytes, so rows and multi-byte characters fall across block
 * borders. Later tests call the reader directly, where they need larger blocks, a prepared working
 * file or an absent argument. The failure tests also look at the root itself, which must be empty
 * once the failure has left the reader.
 */
#include "textformats/TekstBronLezer.h"

#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/Sqlite.h"
#include "model/BronLeesFoutException.h"
#include "platform/Geheugen.h"
#include "testsupport/Geheugengebruik.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/VerzamelVoortgang.h"
#include "testsupport/WerkRoot.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <time.h>

using namespace Kern;

namespace {

using S = TekstVeldSoort;

// Builds a comma-separated UTF-8 mapping. Each column entry is a cell index counted from 0, a kind
// and optionally a flag that inverts the sign. Tests that need another layout or character set
// change the result before they read.
TekstToewijzing Toewijzing(std::vector<TekstKolomToewijzing> kolommen, bool kopregel = false,
                           std::optional<TekstDatumVolgorde> volgorde = TekstDatumVolgorde::DagMaandJaar)
{
    TekstToewijzing t;
    t.Indeling = TekstIndeling::MetScheidingsteken(u',');
    t.Tekenset = Tekenset::Utf8;
    t.HeeftKopregel = kopregel;
    t.Kolommen = std::move(kolommen);
    t.DatumVolgorde = volgorde;
    return t;
}

class TekstBronLezerTest : public testing::Test {
protected:
    // The stream is gone when this returns, so the content that comes back can rest only on the
    // working file. The mapping is passed by address and has to live just as long as the call.
    std::unique_ptr<IBronInhoud> Lees(const QByteArray& bytes, const TekstToewijzing& toewijzing,
                                      const AnnuleringsToken& token = {}, IVoortgang* voortgang = nullptr,
                                      qint64 grootste = 16'777'216)
    {
        GeheugenStroom stroom(bytes);
        return TekstBronLezer::LeesStroom(&stroom, &toewijzing, 7, m_root.Pad(), 1000, grootste, token, voortgang);
    }

    static std::vector<BronPersoon> Personen(const IBronInhoud& inhoud) { return inhoud.Personen(0, 1000); }
    static std::vector<Melding> Meldingen(const IBronInhoud& inhoud) { return inhoud.Meldingen().NaarLijst(); }

    // Lists what is left in the work root, hidden entries included, so that a leftover file cannot
    // escape the check. An empty list after a failed read means that the working file was deleted.
    QStringList OverIn() const
    {
        return QDir(m_root.Pad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    Kern::Test::WerkRoot m_root;
};

// A notice that belongs to one person: the id is the person's row number counted from 1. Notices
// about a folder carry no id and are written out in full in the tests.
Melding Rij(MeldingSoort soort, const QString& onderwerp, const QString& detail, qint32 id)
{
    return Melding{soort, onderwerp, detail, id, std::nullopt};
}

} // namespace

TEST_F(TekstBronLezerTest, LeestEenCsvMetAlleSoortenKolommen)
{
    // The literal is split after the degree sign because a hexadecimal escape takes every hex
    // digit that follows: unsplit, the 22 would be read as part of the escape. The cell is 52
    // degrees 22 minutes north, so 52 + 22/60, about 52.3667.
    const QByteArray csv = "Voornaam,Tussen,Achternaam,Datum,Tijd,Zone,Breedte,Lengte,Plaats,Land,Map,Submap,Noot\r\n"
                           "Jan,van,Dijk,12/03/1980,14:30,+01:00,52\xc2\xb0" "22'N,4.9,"
                           "Amsterdam,NL,Klanten,2024,eerste\r\n"
                           "Anna,,Bos,1975-12-25,,5.5,52.1,,Delft,,klanten,,\r\n"
                           "Piet,,Smit,31/02/1980,08:00,UTC+1,,,,,,Oud,\"met, komma\"\r\n";
    const auto inhoud = Lees(csv, Toewijzing({{0, S::Voornaam},
                                              {1, S::Tussenvoegsels},
                                              {2, S::Achternaam},
                                              {3, S::Datum},
                                              {4, S::Tijd},
                                              {5, S::Tijdzone},
                                              {6, S::Breedtegraad},
                                              {7, S::Lengtegraad, true},
                                              {8, S::Plaats},
                                              {9, S::Land},
                                              {10, S::Map},
                                              {11, S::Submap},
                                              {12, S::Notities}},
                                             true));
    const std::vector<BronPersoon> personen = Personen(*inhoud);
    ASSERT_EQ(personen.size(), 3u);

    const BronPersoon& jan = personen[0];
    EXPECT_EQ(jan.Id, 1);
    EXPECT_EQ(jan.Voornaam, "Jan");
    EXPECT_EQ(jan.Tussenvoegsels, "van");
    EXPECT_EQ(jan.Achternaam, "Dijk");
    EXPECT_EQ(jan.LokaleGeboorteTijd, DatumTijd(1980, 3, 12, 14, 30));
    EXPECT_FALSE(jan.TijdOnbekend);
    EXPECT_EQ(jan.Afwijking, Duur::VanUren(1));
    EXPECT_NEAR(*jan.Breedtegraad, 52 + 22 / 60.0, 1e-9);
    EXPECT_DOUBLE_EQ(*jan.Lengtegraad, -4.9) << "the longitude column inverts its sign";
    EXPECT_EQ(jan.GeboorteStad, "Amsterdam");
    EXPECT_EQ(jan.GeboorteLand, "NL");
    EXPECT_EQ(jan.Notities, "eerste");
    // A person hangs in the deepest folder of its row: Jan's row names Klanten (0) and 2024 (1),
    // so he gets 1. Anna's empty subfolder cell leaves her in folder 0.
    EXPECT_EQ(jan.MapId, 1);
    EXPECT_FALSE(jan.RadixDetails);
    EXPECT_FALSE(jan.IsLosseUurhoek);

    const BronPersoon& anna = personen[1];
    EXPECT_EQ(anna.Tussenvoegsels, std::nullopt);
    EXPECT_EQ(anna.LokaleGeboorteTijd, DatumTijd(1975, 12, 25));
    EXPECT_TRUE(anna.TijdOnbekend);
    // An offset may be a decimal number of hours: 5.5 becomes 5 hours and 30 minutes.
    EXPECT_EQ(anna.Afwijking, Duur(5, 30, 0));
    // Half a coordinate pair is worth nothing: Anna has a latitude of 52.1 but an empty longitude,
    // so both stay absent and the notice shows the pair as "52.1 / ".
    EXPECT_FALSE(anna.Breedtegraad);
    EXPECT_FALSE(anna.Lengtegraad);
    EXPECT_EQ(anna.GeboorteLand, std::nullopt);
    EXPECT_EQ(anna.Notities, std::nullopt);
    EXPECT_EQ(anna.MapId, 0) << "folders compare ignoring case";

    const BronPersoon& piet = personen[2];
    EXPECT_FALSE(piet.LokaleGeboorteTijd);
    // Piet's 08:00 is readable, but without a valid date there is no moment to attach it to, so
    // the time counts as unknown too.
    EXPECT_TRUE(piet.TijdOnbekend);
    EXPECT_FALSE(piet.Afwijking);
    EXPECT_EQ(piet.Notities, "met, komma");
    EXPECT_EQ(piet.MapId, 2);

    // Folder ids count from 0 in order of first appearance, and the third value is the id of the
    // parent. Oud stands in the subfolder column of a row without a folder, so it becomes a top
    // folder itself.
    EXPECT_EQ(inhoud->Mappen(), (std::vector<BronMap>{{0, "Klanten", std::nullopt, false},
                                                      {1, "2024", 0, false},
                                                      {2, "Oud", std::nullopt, false}}));
    // The order matters in this comparison: notices come by row, and within Piet's row the date
    // comes before the offset. The notice about Oud concerns a folder and therefore has no person
    // id.
    EXPECT_EQ(Meldingen(*inhoud),
              (std::vector<Melding>{Rij(MeldingSoort::OngeldigeCoordinaat, "Anna Bos", "52.1 / ", 2),
                                    Rij(MeldingSoort::OnleesbaarMoment, "Piet Smit", "31/02/1980", 3),
                                    Rij(MeldingSoort::OffsetOnleesbaar, "Piet Smit", "UTC+1", 3),
                                    Melding{MeldingSoort::SubmapZonderMap, "Oud", std::nullopt, std::nullopt,
                                            std::nullopt}}));
    EXPECT_EQ(inhoud->AantalPersonen(), 3);
    EXPECT_TRUE(inhoud->StaatOpSchijf());
}

// The row holds exactly three cells, because the test appends the date as the cell with index 3.
// An expected value of QString() means present but empty, which differs from an absent value.
struct NaamGeval {
    const char* naam;
    std::vector<TekstKolomToewijzing> kolommen;
    QByteArray rij;
    std::optional<QString> voornaam, tussen, achternaam;
    QString onderwerp;
};
// Lets GoogleTest show the case by its name in a failure instead of dumping the bytes of the
// struct.
inline void PrintTo(const NaamGeval& g, std::ostream* os) { *os << g.naam; }

class TekstBronLezerNaam : public TekstBronLezerTest, public testing::WithParamInterface<NaamGeval> {};

TEST_P(TekstBronLezerNaam, KiestDeNaamkolommenEnHetOnderwerp)
{
    const auto& g = GetParam();
    // Six rows: the last one carries an unreadable date, so its notice shows the subject.
    QByteArray csv;
    // The filler rows have a readable date and so give no notice. They push the row under test to
    // id 7, which shows that the fallback subject "Tekstregel 7" follows the row and is not a
    // constant.
    for (int i = 0; i < 6; ++i)
        csv += "x,y,z,1/1/2000\n";
    csv += g.rij + ",?\n";
    std::vector<TekstKolomToewijzing> kolommen = g.kolommen;
    kolommen.push_back({3, S::Datum});
    const auto inhoud = Lees(csv, Toewijzing(kolommen));
    // The index counts from 0, so 6 is the person with id 7.
    const BronPersoon persoon = Personen(*inhoud).at(6);
    EXPECT_EQ(persoon.Voornaam, g.voornaam);
    EXPECT_EQ(persoon.Tussenvoegsels, g.tussen);
    EXPECT_EQ(persoon.Achternaam, g.achternaam);
    EXPECT_EQ(Meldingen(*inhoud), (std::vector<Melding>{Rij(MeldingSoort::OnleesbaarMoment, g.onderwerp, "?", 7)}));
}

// A single name column is not split: "Jan de Vries" goes whole into the surname and the first name
// stays empty. Once a surname column is mapped, the full name column is ignored. The subject joins
// first name and surname without the middle part, so Jan, van, Dijk becomes "Jan Dijk". Names of
// only blanks count as empty, and then the row number takes the place of the subject.
INSTANTIATE_TEST_SUITE_P(
    Geval, TekstBronLezerNaam,
    testing::Values(
        NaamGeval{"AlleenNaam", {{0, S::Naam}}, "Jan de Vries,,", QString(), std::nullopt, "Jan de Vries",
                  "Jan de Vries"},
        NaamGeval{"DrieDelen", {{0, S::Voornaam}, {1, S::Tussenvoegsels}, {2, S::Achternaam}}, "Jan,van,Dijk",
                  "Jan", "van", "Dijk", "Jan Dijk"},
        NaamGeval{"NaamGenegeerdNaastAchternaam", {{0, S::Naam}, {1, S::Achternaam}}, "Jan Dijk,Dijk,", QString(),
                  std::nullopt, "Dijk", "Dijk"},
        NaamGeval{"TussenvoegselsAlleenNietGebruikt", {{0, S::Naam}, {1, S::Tussenvoegsels}}, "Dijk,van,", QString(),
                  std::nullopt, "Dijk", "Dijk"},
        NaamGeval{"GeenNaamkolommen", {}, ",,", QString(), std::nullopt, QString(), "Tekstregel 7"},
        NaamGeval{"LegeNamen", {{0, S::Voornaam}, {2, S::Achternaam}}, " ,x,  ", QString(), std::nullopt, QString(),
                  "Tekstregel 7"}),
    [](const auto& info) { return std::string(info.param.naam); });

// The row holds the date and time cells. An absent notice detail means that no notice is expected,
// while an empty one means a notice whose detail is empty, as for an empty date cell.
struct MomentGeval {
    const char* naam;
    QByteArray rij;
    std::optional<DatumTijd> moment;
    bool tijdOnbekend;
    std::optional<QString> meldingDetail;
};
inline void PrintTo(const MomentGeval& g, std::ostream* os) { *os << g.naam; }

class TekstBronLezerMoment : public TekstBronLezerTest, public testing::WithParamInterface<MomentGeval> {};

TEST_P(TekstBronLezerMoment, ZetDatumEnTijdSamen)
{
    const auto& g = GetParam();
    const auto inhoud = Lees("Jan," + g.rij + "\n", Toewijzing({{0, S::Naam}, {1, S::Datum}, {2, S::Tijd}}));
    const BronPersoon persoon = Personen(*inhoud).at(0);
    EXPECT_EQ(persoon.LokaleGeboorteTijd, g.moment);
    EXPECT_EQ(persoon.TijdOnbekend, g.tijdOnbekend);
    // The list stays empty when no notice is expected, so the comparison also catches a notice too
    // many.
    std::vector<Melding> verwacht;
    if (g.meldingDetail)
        verwacht.push_back(Rij(MeldingSoort::OnleesbaarMoment, "Jan", *g.meldingDetail, 1));
    EXPECT_EQ(Meldingen(*inhoud), verwacht);
}

// An empty or unreadable time keeps the date at midnight and marks the time as unknown, without a
// notice. 24:00 is a known time: on 12/03/1980 it gives midnight of 13 March. On 31/12/9999 there
// is no following day to move to, so the whole moment is lost and the notice shows both cells.
// When the date itself fails, the notice shows only the date cell.
INSTANTIATE_TEST_SUITE_P(
    Geval, TekstBronLezerMoment,
    testing::Values(MomentGeval{"DatumEnTijd", "12/03/1980,14:30", DatumTijd(1980, 3, 12, 14, 30), false, {}},
                    MomentGeval{"LegeTijd", "12/03/1980,", DatumTijd(1980, 3, 12), true, {}},
                    MomentGeval{"OnleesbareTijd", "12/03/1980,middag", DatumTijd(1980, 3, 12), true, {}},
                    MomentGeval{"Vierentwintig", "12/03/1980,24:00", DatumTijd(1980, 3, 13), false, {}},
                    MomentGeval{"VierentwintigOpDeLaatsteDag", "31/12/9999,24:00", std::nullopt, true,
                                QStringLiteral("31/12/9999 24:00")},
                    MomentGeval{"LaatsteMinuut", "31/12/9999,23:59", DatumTijd(9999, 12, 31, 23, 59), false, {}},
                    MomentGeval{"LegeDatum", ",14:30", std::nullopt, true, QString()},
                    MomentGeval{"OnleesbareDatum", "gisteren,14:30", std::nullopt, true, QStringLiteral("gisteren")}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(TekstBronLezerTest, ZonderDatumkolomGeenMomentEnGeenMelding)
{
    // The difference with an empty date cell is the mapping: a mapped but empty date gives a
    // notice, an unmapped date does not, even with a readable time in the row.
    const auto inhoud = Lees("Jan,14:30\n", Toewijzing({{0, S::Naam}, {1, S::Tijd}}));
    EXPECT_FALSE(Personen(*inhoud).at(0).LokaleGeboorteTijd);
    EXPECT_TRUE(Personen(*inhoud).at(0).TijdOnbekend);
    EXPECT_TRUE(Meldingen(*inhoud).empty());
}

TEST_F(TekstBronLezerTest, NumeriekeDatumZonderVolgordeIsOnleesbaar)
{
    // 12/03/1980 can be 12 March or 3 December, so without a chosen order it is not guessed. "12
    // maart 1980" names its month and needs no order.
    const auto inhoud = Lees("Jan,12/03/1980\nPiet,12 maart 1980\n",
                             Toewijzing({{0, S::Naam}, {1, S::Datum}}, false, std::nullopt));
    EXPECT_FALSE(Personen(*inhoud).at(0).LokaleGeboorteTijd);
    EXPECT_EQ(Personen(*inhoud).at(1).LokaleGeboorteTijd, DatumTijd(1980, 3, 12));
}

TEST_F(TekstBronLezerTest, LegeCellenGevenGeenMeldingEnKorteRijenLezenLeeg)
{
    // The second row has one cell and the place column points at index 9, beyond both rows. Such
    // cells read as empty instead of failing. Two empty coordinates are no half pair, so they give
    // no notice either.
    const auto inhoud = Lees("Jan,,,\nPiet\n", Toewijzing({{0, S::Naam},
                                                          {1, S::Tijdzone},
                                                          {2, S::Breedtegraad},
                                                          {3, S::Lengtegraad},
                                                          {9, S::Plaats},
                                                          {5, S::Notities},
                                                          {4, S::Notities}}));
    EXPECT_TRUE(Meldingen(*inhoud).empty());
    EXPECT_FALSE(Personen(*inhoud).at(1).GeboorteStad);
    EXPECT_EQ(Personen(*inhoud).at(1).Achternaam, "Piet");
}

TEST_F(TekstBronLezerTest, NotitiesUitAlleKolommenInVolgordeVanDeToewijzing)
{
    // The mapping lists column 1 before column 0, so x,y,z gives "y" and then "x". An empty or
    // missing cell adds no separator: the second row gives just "x". When nothing is left, the
    // notes are absent and not an empty text. The row of only commas still counts as a person,
    // since it is not blank.
    const auto inhoud = Lees("x,y,z\nx,,z\n,,\n", Toewijzing({{1, S::Notities}, {0, S::Notities}, {3, S::Notities}}));
    EXPECT_EQ(Personen(*inhoud).at(0).Notities, "y\r\nx");
    EXPECT_EQ(Personen(*inhoud).at(1).Notities, "x");
    EXPECT_EQ(Personen(*inhoud).at(2).Notities, std::nullopt);
}

TEST_F(TekstBronLezerTest, MappenWordenNietGesplitstEnSubmappenHangenOnderHunMap)
{
    // Names are trimmed and compared ignoring case, so "a,X" reuses folders 0 and 1. The slash in
    // A/B is part of the name. A subfolder is looked up under its own parent: the x under B is a
    // new folder 5 beside the x under A.
    const auto inhoud = Lees("A,x\na,X\nA/B,\n, Klanten \nB,x\n", Toewijzing({{0, S::Map}, {1, S::Submap}}));
    EXPECT_EQ(inhoud->Mappen(), (std::vector<BronMap>{{0, "A", std::nullopt, false},
                                                      {1, "x", 0, false},
                                                      {2, "A/B", std::nullopt, false},
                                                      {3, "Klanten", std::nullopt, false},
                                                      {4, "B", std::nullopt, false},
                                                      {5, "x", 4, false}}));
    std::vector<std::optional<qint32>> mappen;
    for (const BronPersoon& p : Personen(*inhoud))
        mappen.push_back(p.MapId);
    EXPECT_EQ(mappen, (std::vector<std::optional<qint32>>{1, 1, 2, 3, 5}));
    EXPECT_EQ(Meldingen(*inhoud), (std::vector<Melding>{Melding{MeldingSoort::SubmapZonderMap, "Klanten",
                                                                std::nullopt, std::nullopt, std::nullopt}}));
}

TEST_F(TekstBronLezerTest, KopregelNaLegeRegelsEnLegeRegelInGeciteerdVeld)
{
    // The header is the first row that is not blank, here the third line. The empty line inside
    // the quotes is dropped, and the two parts that remain are joined with a single line feed,
    // although the source uses CR LF. Ids count persons and not lines, so Piet is 2.
    const auto inhoud = Lees("\r\n  \r\nNaam,Noot\r\nJan,\"een\r\n\r\ntwee\"\r\n\r\nPiet,\r\n",
                             Toewijzing({{0, S::Naam}, {1, S::Notities}}, true));
    const std::vector<BronPersoon> personen = Personen(*inhoud);
    ASSERT_EQ(personen.size(), 2u);
    EXPECT_EQ(personen[0].Id, 1);
    EXPECT_EQ(personen[0].Achternaam, "Jan");
    EXPECT_EQ(personen[0].Notities, "een\ntwee") << "blank lines go before quoted line breaks are joined";
    EXPECT_EQ(personen[1].Id, 2);
}

TEST_F(TekstBronLezerTest, VasteBreedteEnWindows1252)
{
    TekstToewijzing t =
        Toewijzing({{0, S::Naam}, {1, S::Datum}, {2, S::Plaats}}, false, TekstDatumVolgorde::JaarMaandDag);
    // The widths cut the line at 10 and 19: the name with two blanks, the date with one blank,
    // then the place. The place has 8 characters where 20 are allowed, so the last field may end
    // early. The padding is trimmed from the values.
    t.Indeling = TekstIndeling::VasteBreedte{{10, 9, 20}};
    t.Tekenset = Tekenset::Windows1252;
    const auto inhoud = Lees("Ren\xe9 Bos  19800312 Besan\xe7on\n", t);
    const BronPersoon persoon = Personen(*inhoud).at(0);
    EXPECT_EQ(persoon.Achternaam, QString::fromUtf16(u"Ren\u00e9 Bos"));
    EXPECT_EQ(persoon.LokaleGeboorteTijd, DatumTijd(1980, 3, 12));
    EXPECT_EQ(persoon.GeboorteStad, QString::fromUtf16(u"Besan\u00e7on"));
}

TEST_F(TekstBronLezerTest, EenLeegBestandGeeftEenLegeInhoud)
{
    // A header is announced but there is no line to take it from; that must give an empty content
    // and no failure.
    const auto inhoud = Lees("", Toewijzing({{0, S::Naam}}, true));
    EXPECT_EQ(inhoud->AantalPersonen(), 0);
    EXPECT_TRUE(inhoud->Mappen().empty());
}

TEST_F(TekstBronLezerTest, MeldtVoortgangInBytesVanNulTotHetTotaal)
{
    // These rows make 6190 bytes, so 885 block reads of 7 bytes. The upper limit of 203 below
    // therefore fails if every block is reported.
    QByteArray csv;
    for (int i = 0; i < 300; ++i)
        csv += "Persoon " + QByteArray::number(i) + ",1/1/2000\n";
    Kern::Test::VerzamelVoortgang voortgang;
    Lees(csv, Toewijzing({{0, S::Naam}, {1, S::Datum}}), {}, &voortgang);
    ASSERT_GE(voortgang.Meldingen.size(), 3u);
    EXPECT_LE(voortgang.Meldingen.size(), 203u);
    // The first report stands at 0 and the last exactly at the total, so a progress bar starts
    // empty and ends full. In between the count may stand still but not go back.
    EXPECT_EQ(voortgang.Meldingen.front(),
              (ImportVoortgang{ImportFase::Lezen, VoortgangEenheid::Bytes, 0, csv.size()}));
    EXPECT_EQ(voortgang.Meldingen.back(),
              (ImportVoortgang{ImportFase::Lezen, VoortgangEenheid::Bytes, csv.size(), csv.size()}));
    for (std::size_t i = 1; i < voortgang.Meldingen.size(); ++i)
        EXPECT_GE(voortgang.Meldingen[i].Gedaan, voortgang.Meldingen[i - 1].Gedaan);
}

TEST_F(TekstBronLezerTest, VoortgangLooptDoorBinnenEenLangeRegel)
{
    // One row whose notes are 200,000 characters: read in blocks of 7 bytes, with a
    // step of a two-hundredth of the file, the count must rise many times while
    // that one line is still being assembled, not only when it has ended.
    const QByteArray begin = "Kort,1/1/2000,\n";
    // The file is 200,045 bytes, so one step is about 1000 bytes and roughly 200 reports fall
    // within this row. The check below asks for 100, which leaves room for other step sizes but
    // not for a count that waits for the line's end.
    const QByteArray lang = "Lang,2/1/2000," + QByteArray(200'000, 'n') + '\n';
    const QByteArray csv = begin + lang + "Slot,3/1/2000,\n";
    Kern::Test::VerzamelVoortgang voortgang;
    const auto inhoud = Lees(csv, Toewijzing({{0, S::Naam}, {1, S::Datum}, {2, S::Notities}}), {}, &voortgang);
    ASSERT_EQ(inhoud->AantalPersonen(), 3);
    std::vector<qint64> binnen;
    for (const ImportVoortgang& v : voortgang.Meldingen) {
        // Both borders are excluded: a count equal to one of them can come from the end of a line
        // and would prove nothing about progress inside the long one.
        if (v.Gedaan > begin.size() && v.Gedaan < begin.size() + lang.size())
            binnen.push_back(v.Gedaan);
    }
    EXPECT_GE(binnen.size(), 100u);
    EXPECT_TRUE(std::is_sorted(binnen.begin(), binnen.end()));
    EXPECT_EQ(voortgang.Meldingen.back().Gedaan, csv.size());
}

TEST_F(TekstBronLezerTest, EenLangeRegelKostLineaireTijd)
{
    // A line of 8 MB against a line of 2 MB: linear work takes four times as
    // long, work that grows with the square of a line's length sixteen times.
    // Both lines are far larger than a processor's own caches, so neither gains
    // from them (lines short enough to stay in a cache are read several times
    // faster per byte, which says nothing about the reader). Processor time of
    // this thread, the best of three, so that a busy machine does not count.
    const auto rij = [](qsizetype notities) { return "Naam,1/1/2000," + QByteArray(notities, 'n') + '\n'; };
    const QByteArray lange = rij(8 * 1'048'576);
    const QByteArray korte = rij(2 * 1'048'576);
    const TekstToewijzing toewijzing = Toewijzing({{0, S::Naam}, {1, S::Datum}, {2, S::Notities}});
    // Gives the lowest processor time of three reads, in seconds. The clock stops before the
    // content is destroyed, so removing the working file is not part of the measurement.
    const auto seconden = [&](const QByteArray& csv) {
        double beste = 1e9;
        for (int ronde = 0; ronde < 3; ++ronde) {
            timespec van{}, tot{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &van);
            GeheugenStroom stroom(csv);
            const auto inhoud = TekstBronLezer::LeesStroom(&stroom, &toewijzing, 32768, m_root.Pad(), 1000,
                                                           16'777'216, {}, nullptr);
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &tot);
            EXPECT_GE(inhoud->AantalPersonen(), 1);
            beste = std::min(beste, double(tot.tv_sec - van.tv_sec) + double(tot.tv_nsec - van.tv_nsec) / 1e9);
        }
        return beste;
    };
    const double lang = seconden(lange);
    const double kort = seconden(korte);
    // The factor 8 lies halfway, in doublings, between 4 for linear work and 16 for quadratic
    // work, so noise has a factor of two to either side.
    EXPECT_LT(lang, 8 * kort) << "a line of 8 MB: " << lang << " s; of 2 MB: " << kort << " s";
}

// A line of 8 MB in a column that is not stored: nothing of it is needed after
// the read, and the memory it took must go back to the system, not stay with the
// allocator. Measured as the process's resident memory, which only Linux tells.
TEST_F(TekstBronLezerTest, NaEenLangeRegelGaatHetGeheugenTerug)
{
    // A negative value means that the resident memory cannot be measured here; the test is then
    // skipped, as its comparison would say nothing.
    if (Kern::Test::ResidentMiB() < 0)
        GTEST_SKIP() << "no resident memory of the C library's allocator";
    const TekstToewijzing toewijzing = Toewijzing({{0, S::Naam}, {1, S::Datum}});
    // The stream ends with this call but the content is returned, so the measurement below still
    // includes an open working file.
    const auto lees = [&](const QByteArray& csv) {
        GeheugenStroom stroom(csv);
        return TekstBronLezer::LeesStroom(&stroom, &toewijzing, 32768, m_root.Pad(), 1000, 16'777'216, {}, nullptr);
    };
    // Once first, so that what a first read sets up for good is not counted.
    lees("Kort,1/1/2000,x\n");
    // Built before the first measurement, so that its own 8 MB count in both values and drop out
    // of the difference.
    const QByteArray csv =
        "Kort,1/1/2000,x\nLang,2/1/2000," + QByteArray(8 * 1'048'576, 'n') + "\nSlot,3/1/2000,x\n";
    // What earlier work left with the allocator goes first, else the read could
    // reuse it and hide what it keeps.
    Geheugen::GeefVrijTerug();
    const double voor = Kern::Test::ResidentMiB();
    const auto inhoud = lees(csv);
    const double na = Kern::Test::ResidentMiB();
    ASSERT_EQ(inhoud->AantalPersonen(), 3);
    // The line alone is 16 MiB as text.
    EXPECT_LT(na - voor, 6.0) << "before " << voor << " MiB, after " << na << " MiB";
}

TEST_F(TekstBronLezerTest, EenSqliteFoutWordtEenWerkbestandFoutZonderWerkbestand)
{
    const TekstToewijzing t = Toewijzing({{0, S::Naam}});
    auto opslag = Werkbestand::InMap(m_root.Pad(), 1000);
    // The third person cannot be stored.
    opslag->MetVerbinding([](SqliteVerbinding& v) {
        // A temporary trigger exists only on the connection that made it, so this works because
        // the reader writes through the same working file object. Persons 1 and 2 are stored
        // first, which makes the failure fall in the middle of the read.
        v.VoerUit(QStringLiteral("CREATE TEMP TRIGGER kapot BEFORE INSERT ON main.persoon "
                                 "WHEN NEW.bron_id = 3 BEGIN SELECT RAISE(ABORT, 'kapot'); END"));
    });
    GeheugenStroom stroom("a\nb\nc\nd\n");
    try {
        // The working file moves into the reader, which from then on has to delete it; the test
        // keeps no handle that could do so.
        TekstBronLezer::LeesNaarOpslag(&stroom, &t, std::move(opslag), 32768, 1000, {});
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::Werkbestand);
        // Only the fixed beginning is compared, since the text of SQLite follows it.
        EXPECT_TRUE(fout.Bericht().startsWith(
            QStringLiteral("Kon het tijdelijke werkbestand niet maken of beschrijven: ")));
    }
    EXPECT_TRUE(OverIn().isEmpty()) << OverIn().join(u',').toStdString();
}

TEST_F(TekstBronLezerTest, TeLangeRegelEnAnnuleringLatenGeenWerkbestandAchter)
{
    try {
        // The first line fits within the limit of 50 and the second, of 100 characters, does not,
        // so the read fails after it has begun.
        Lees("Jan\n" + QByteArray(100, 'x') + "\n", Toewijzing({{0, S::Naam}}), {}, nullptr, 50);
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::RegelTeLang);
    }
    EXPECT_TRUE(OverIn().isEmpty());

    AnnuleringsBron bron;
    struct Annuleerder : IVoortgang {
        // A local class cannot use the local variables around it, so the source is handed over
        // through this pointer.
        AnnuleringsBron* bron;
        void Meld(const ImportVoortgang& v) override
        {
            // The first report stands at 0 bytes. Waiting for a higher count makes the
            // cancellation fall during the read, far before the end of the 17,000 bytes.
            if (v.Gedaan > 0)
                bron->Annuleer();
        }
    } annuleerder;
    annuleerder.bron = &bron;
    QByteArray veel;
    for (int i = 0; i < 1000; ++i)
        veel += "Persoon,1/1/2000\n";
    EXPECT_THROW(Lees(veel, Toewijzing({{0, S::Naam}}), bron.Token(), &annuleerder), GeannuleerdFout);
    EXPECT_TRUE(OverIn().isEmpty());
}

TEST_F(TekstBronLezerTest, WeigertAfwezigeArgumenten)
{
    const TekstToewijzing t = Toewijzing({});
    GeheugenStroom stroom;
    // An absent stream or mapping is a mistake of the caller and gives its own failure type, not a
    // read failure. Here too nothing may stay behind in the root.
    EXPECT_THROW(TekstBronLezer::LeesStroom(nullptr, &t, 1, m_root.Pad(), 1000, 10, {}), ArgumentNullFout);
    EXPECT_THROW(TekstBronLezer::LeesStroom(&stroom, nullptr, 1, m_root.Pad(), 1000, 10, {}), ArgumentNullFout);
    EXPECT_TRUE(OverIn().isEmpty());
}

TEST(TekstToewijzing, KolommenPerSoort)
{
    TekstToewijzing t = Toewijzing({{2, S::Notities}, {0, S::Naam}, {1, S::Notities, true}});
    EXPECT_FALSE(t.HeeftMapKolommen());
    // The columns of one kind keep the order of the mapping and their inversion flag. The order of
    // the joined notes rests on this.
    EXPECT_EQ(t.VanSoort(S::Notities).NaarLijst(),
              (std::vector<TekstKolomToewijzing>{{2, S::Notities}, {1, S::Notities, true}}));
    EXPECT_EQ(t.EersteVanSoort(S::Naam), (TekstKolomToewijzing{0, S::Naam}));
    EXPECT_EQ(t.EersteVanSoort(S::Datum), std::nullopt);
    t.Kolommen.push_back({3, S::Submap});
    // A subfolder column alone is enough to count as having folder columns, in line with rows
    // whose subfolder becomes a top folder.
    EXPECT_TRUE(t.HeeftMapKolommen());
}
