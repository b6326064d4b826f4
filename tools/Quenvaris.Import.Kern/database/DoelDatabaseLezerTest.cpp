/*
 * Checks the reader against databases built for one case at a time. A test fills a builder with
 * persons, charts, notes and folders, closes it as a rule, lets the reader turn it into a working
 * file and compares the persons, charts and notices that come out. Later tests also watch progress
 * reports, cancel or break a read halfway and look at what stays behind under the work root. The
 * builder's connection is needed for any change to the data or lookup of ids, so those steps come
 * before the read. Expected notices are compared as ordered lists, so their order counts as much
 * as their content.
 */
#include "database/DoelDatabaseLezer.h"

#include "basis/Fouten.h"
#include "basis/TijdTekst.h"
#include "model/JuliaanseDag.h"
#include "model/MomentBepaler.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/VerzamelVoortgang.h"
#include "testsupport/WerkRoot.h"
#include "texts/DoelDatabaseFout.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <unordered_map>

#include <limits>

using namespace Kern;
using Kern::Test::DoelDatabaseBouwer;
using Kern::Test::VerzamelVoortgang;
using Kern::Test::WerkRoot;

namespace {

using Kaart = DoelDatabaseBouwer::Kaart;

// Makes a derived chart at one fixed moment, noon UTC on 17 May 2020; the other fields keep the
// builder's defaults. Tests rely on that moment when they expect local times: 14:00 in Amsterdam
// or 08:00 in New York. Changing it here shifts the expected values in many tests.
Kaart Afgeleide(const QString& type, const QString& label)
{
    Kaart kaart;
    kaart.Type = type;
    kaart.Label = label;
    kaart.GeboorteTijdUtc = QStringLiteral("2020-05-17T12:00:00.0000000+00:00");
    return kaart;
}

// Keeps the order of the notices. Expected notices go through the same function as the ones read,
// so a new wording of the diagnostic text changes both sides alike and leaves the comparisons
// valid.
QStringList Teksten(const std::vector<Melding>& meldingen)
{
    QStringList teksten;
    for (const Melding& m : meldingen)
        teksten.push_back(m.DiagnostischeTekst());
    return teksten;
}

QStringList MeldingenVan(const IBronInhoud& inhoud)
{
    return Teksten(inhoud.Meldingen().NaarLijst());
}

// Builds an expected notice that belongs to a person and leaves the last field empty. A notice
// about a folder has no person number, so the test that expects one fills in a Melding by hand.
Melding M(MeldingSoort soort, const QString& onderwerp, std::optional<QString> detail, qint32 persoon)
{
    return Melding{soort, onderwerp, std::move(detail), persoon, std::nullopt};
}

// Work folders and lock files left under the root.
QStringList Achtergelaten(const WerkRoot& root)
{
    // Hidden entries count too. A root that was never created also gives an empty list, so an
    // empty result shows that nothing was left behind, not that a work folder was ever made.
    return QDir(root.Pad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Runs on the builder's own connection, so call it before the builder is closed. The ids come in
// ascending order, the same order in which the reader numbers charts, so index 0 is the chart that
// was added first.
std::vector<qint32> KaartIdsVan(DoelDatabaseBouwer& db, qint32 persoonId)
{
    std::vector<qint32> ids;
    auto opdracht
        = db.Verbinding().Bereid(QStringLiteral("SELECT Id FROM Horoscopen WHERE PersoonId = $p ORDER BY Id"));
    opdracht.Bind("$p", persoonId);
    while (opdracht.Stap())
        ids.push_back(static_cast<qint32>(opdracht.Geheel(0)));
    return ids;
}

// Gives each test a fresh work root and an empty database, since gtest makes a new fixture object
// per test. Tests that need another journal mode, or a database without foreign keys, build their
// own pair instead.
class LezerTest : public ::testing::Test {
protected:
    // Closes the builder before reading, so everything a test wants in the database must be added
    // first. Some tests call this twice, or close the builder themselves beforehand, so closing
    // has to stand being repeated. The reader is a temporary; the returned content lives on
    // without it and removes its working file when the test lets go of it.
    std::unique_ptr<WerkbestandInhoud> Lees(IVoortgang* voortgang = nullptr, const AnnuleringsToken& token = {})
    {
        db.Sluit();
        return DoelDatabaseLezer(db.Pad(), root.Pad()).LeesPaginas(voortgang, token);
    }

    // The only person of a database built for one case.
    BronPersoon EnigePersoon(const IBronInhoud& inhoud)
    {
        // Asks for up to ten persons, so that an unexpected second one shows in the count. The
        // check does not stop the test, because gtest's fatal assertions cannot be used in a
        // function that returns a value; the empty person returned for an empty list keeps front()
        // from being called on nothing.
        const auto personen = inhoud.Personen(0, 10);
        EXPECT_EQ(personen.size(), 1u);
        return personen.empty() ? BronPersoon{} : personen.front();
    }

    // Outlives the content a test holds: that is a local of the test body, so its working file is
    // deleted while this root still exists.
    WerkRoot root;
    DoelDatabaseBouwer db;
};

// ---- the fixture scene, in every journal and key variant ----

struct VariantGeval {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores but
    // no spaces.
    const char* naam;
    DoelDatabaseBouwer::Journaal journaal;
    DoelDatabaseBouwer::Sleutels sleutels;
    // The builder's connection stays open, as when the main program runs.
    bool verbindingOpen;
};

// gtest finds this by the type's namespace and uses it to show the parameter; without it a failing
// case would be listed as raw bytes.
inline void PrintTo(const VariantGeval& g, std::ostream* os) { *os << g.naam; }

class LezerVariant : public ::testing::TestWithParam<VariantGeval> {};

// Reads the same scene in each variant and expects identical results, so neither the journal mode,
// nor missing foreign keys, nor a connection that is still open may change what comes out. The
// notice about folders comes first, followed by those about persons in id order.
TEST_P(LezerVariant, VoorbeeldenGevenPreciesDeMeldingenVanDeVreemdeRijen)
{
    const VariantGeval& g = GetParam();
    WerkRoot root;
    DoelDatabaseBouwer db(g.journaal, g.sleutels);
    const auto v = db.VulMetVoorbeelden();
    // Looked up while the builder is still open. Daan has two charts, and the second, daan[1], is
    // the one the notice must name as skipped.
    const std::vector<qint32> daan = KaartIdsVan(db, v.TweeRadixen);
    ASSERT_EQ(daan.size(), 2u);
    if (!g.verbindingOpen)
        db.Sluit();

    const auto inhoud = DoelDatabaseLezer(db.Pad(), root.Pad()).LeesPaginas();

    // The two folders that are each other's parent become a tree, broken at the
    // lower id; the person of a folder that does not exist goes outside every
    // folder; each is said.
    EXPECT_EQ(MeldingenVan(*inhoud),
              Teksten({Melding{MeldingSoort::ZodxMapOuderHersteld, QStringLiteral("Kring A"),
                               QString::number(v.KringB), std::nullopt, std::nullopt},
                       M(MeldingSoort::SpookrecordOvergeslagen, QStringLiteral("Daan Visser"),
                         QString::number(daan[1]), v.TweeRadixen),
                       M(MeldingSoort::PersoonZonderGeboortegegevens, QStringLiteral("Jan Zonder"), std::nullopt,
                         v.ZonderRadix),
                       M(MeldingSoort::OnbekendeMap, QStringLiteral("Spook Persoon"),
                         QString::number(v.SpookMapId), v.InSpookMap)}));

    // The persons come in id order. ZonderRadix is missing from the list because a person without
    // a natal chart is not stored; he appears further down among the persons left out.
    std::vector<qint32> ids;
    for (const BronPersoon& p : inhoud->Personen(0, 100))
        ids.push_back(p.Id);
    EXPECT_EQ(ids, (std::vector<qint32>{v.Anna, v.Kaartenpersoon, v.TweeRadixen, v.InBeveiligd, v.InSpookMap,
                                        v.InKring}));
    EXPECT_EQ(inhoud->AantalHoroscopen(), 18);
    EXPECT_TRUE(inhoud->OudersExpliciet());

    std::vector<std::pair<qint32, bool>> mappen;
    for (const BronMap& map : inhoud->Mappen())
        mappen.emplace_back(map.Id, map.Beveiligd);
    EXPECT_EQ(mappen, (std::vector<std::pair<qint32, bool>>{{v.Open, false},
                                                            {v.Beveiligd, true},
                                                            {v.OnderBeveiligd, false},
                                                            {v.Oud, true},
                                                            {v.Vergrendeld, true},
                                                            {v.KringA, false},
                                                            {v.KringB, false}}));
    // Index 6 and index 5 follow from the folder list above: Kring B is last and Kring A comes
    // just before it. After the repair Kring B still hangs under Kring A, while Kring A has become
    // a root, so following the parents upward ends.
    const auto kring = inhoud->Mappen()[6];
    EXPECT_EQ(kring.Naam, QStringLiteral("Kring B"));
    EXPECT_EQ(kring.OuderId, v.KringA);
    EXPECT_EQ(inhoud->Mappen()[5].OuderId, std::nullopt);
    // Skips four persons and takes one, which by the id list above is InSpookMap. His folder does
    // not exist, so he is kept with no folder instead of being left out.
    EXPECT_EQ(inhoud->Personen(4, 1).at(0).MapId, std::nullopt);
    // The person left out keeps its folder for whoever reports it: none here.
    EXPECT_EQ(inhoud->WeggelatenPersonen(),
              (std::unordered_map<qint32, std::optional<qint32>>{{v.ZonderRadix, std::nullopt}}));
}

// Covers rollback and WAL journals, each once with the builder closed and once with it still open
// during the read. In WAL mode an open connection matters most, as recent rows may still be in the
// separate log file and not in the main database file. The lambda at the end turns each case's
// name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Journaals, LezerVariant,
    ::testing::Values(
        VariantGeval{"TerugdraaiMetSleutels", DoelDatabaseBouwer::Journaal::Terugdraai,
                     DoelDatabaseBouwer::Sleutels::Met, false},
        VariantGeval{"TerugdraaiZonderSleutelsTerwijlOpen", DoelDatabaseBouwer::Journaal::Terugdraai,
                     DoelDatabaseBouwer::Sleutels::Zonder, true},
        VariantGeval{"WalGesloten", DoelDatabaseBouwer::Journaal::Wal, DoelDatabaseBouwer::Sleutels::Met, false},
        VariantGeval{"WalTerwijlOpen", DoelDatabaseBouwer::Journaal::Wal, DoelDatabaseBouwer::Sleutels::Met, true}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(LezerTest, ElkeKaartsoortKomtMetZijnGegevensEnNotities)
{
    const auto v = db.VulMetVoorbeelden();
    const auto inhoud = Lees();

    // Skips one person and takes one: the second in id order, who owns the derived charts of the
    // scene.
    const auto personen = inhoud->Personen(1, 1);
    ASSERT_EQ(personen.size(), 1u);
    const BronPersoon& kees = personen[0];
    EXPECT_EQ(kees.Id, v.Kaartenpersoon);
    EXPECT_EQ(kees.Tussenvoegsels, QStringLiteral("van der"));
    EXPECT_EQ(kees.MapId, v.Open);
    // 14:30 at +02:00 in Amsterdam's summer time.
    EXPECT_EQ(kees.LokaleGeboorteTijd, DatumTijd(1990, 5, 17, 14, 30));
    // The offset is what must be taken from the local time to get UTC: 14:30 minus 2 hours is
    // 12:30.
    EXPECT_EQ(kees.Afwijking, Duur::VanUren(2));
    EXPECT_EQ(kees.Breedtegraad, 52.37);
    EXPECT_EQ(kees.Lengtegraad, 4.89);
    EXPECT_EQ(kees.GeboorteStad, QStringLiteral("Amsterdam"));
    EXPECT_FALSE(kees.GeboorteLand);
    EXPECT_FALSE(kees.TijdOnbekend);
    EXPECT_FALSE(kees.IsLosseUurhoek);
    ASSERT_TRUE(kees.RadixDetails);
    EXPECT_EQ(kees.RadixDetails->RadixLabel, QStringLiteral("Radix"));
    EXPECT_EQ(kees.RadixDetails->TijdzoneId, QStringLiteral("Europe/Amsterdam"));
    EXPECT_FALSE(kees.RadixDetails->IsLmt);
    ASSERT_TRUE(kees.RadixDetails->Notities);
    ASSERT_EQ(kees.RadixDetails->Notities->size(), 1u);
    EXPECT_EQ(kees.RadixDetails->Notities->at(0).Titel, QStringLiteral("Eerste indruk"));
    EXPECT_EQ(kees.RadixDetails->Notities->at(0).Tekst, QStringLiteral("[b]Sterk[/b] vuur"));
    EXPECT_EQ(kees.RadixDetails->Notities->at(0).AangemaaktOp, Moment::VanUtc(DatumTijd(2026, 3, 1, 9, 15, 2)));

    const auto kaarten = inhoud->HoroscopenVan(v.Kaartenpersoon);
    ASSERT_EQ(kaarten.size(), 18u);
    // Number 0 stands for the natal chart of a person; derived charts start at 1.
    const BronKaartVerwijzing radix{v.Kaartenpersoon, 0};
    // The scene holds one chart of each derived kind, added in the order of the enum, so the index
    // serves as kind, as position in the builder's list of type names and, plus one, as sequence
    // number. A new kind has to be put at the same place in the enum and in that list, and the
    // count of 18 here must follow.
    for (qint32 i = 0; i < 18; ++i) {
        const BronHoroscoop& h = kaarten[static_cast<std::size_t>(i)];
        SCOPED_TRACE(h.Label.value_or(QString()).toStdString());
        const auto soort = static_cast<BronHoroscoopSoort>(i);
        EXPECT_EQ(h.Soort, soort);
        EXPECT_EQ(h.Volgnummer, i + 1);
        EXPECT_EQ(h.Label, DoelDatabaseBouwer::AfgeleideTypes()[static_cast<std::size_t>(i)] + QStringLiteral(" ")
                               + QString::number(i + 1));
        EXPECT_EQ(h.MomentUtc, Moment::VanUtc(DatumTijd(2020, 5, 17, 12, 0)));
        EXPECT_EQ(h.LokaalMoment, DatumTijd(2020, 5, 17, 14, 0));
        EXPECT_EQ(h.Ouder1, radix);
        // In this scene just these three kinds are made from two charts; for the others the second
        // parent must be absent. Both parents point to the same natal chart, which is allowed.
        const bool tweeOuders = soort == BronHoroscoopSoort::Composiet || soort == BronHoroscoopSoort::Synastrie
            || soort == BronHoroscoopSoort::Combine;
        EXPECT_EQ(h.Ouder2, tweeOuders ? std::optional(radix) : std::nullopt);
        EXPECT_FALSE(h.Ouder1OnvindbaarAlGemeld);
        EXPECT_FALSE(h.Ouder2OnvindbaarAlGemeld);
        // The year is filled for these two kinds and left empty for the rest, although every chart
        // here has a moment in 2020. A harmonic number is likewise expected on the harmonic chart
        // alone.
        const bool metJaar = soort == BronHoroscoopSoort::Solaar || soort == BronHoroscoopSoort::Ingres;
        EXPECT_EQ(h.Jaar, metJaar ? std::optional(2020) : std::nullopt);
        EXPECT_EQ(h.Harmonische, soort == BronHoroscoopSoort::Harmonisch ? std::optional(5) : std::nullopt);
        // The Sun stands near 57 degrees in May: no season point.
        EXPECT_FALSE(h.Seizoenspunt);
        ASSERT_TRUE(h.Details);
        EXPECT_FALSE(h.Details->RadixLabel);
        const bool uurhoek = soort == BronHoroscoopSoort::Uurhoek;
        EXPECT_EQ(h.Details->Vraag, uurhoek ? std::optional(QStringLiteral("Komt het goed?")) : std::nullopt);
        EXPECT_EQ(h.Details->DirectieMethode, soort == BronHoroscoopSoort::PrimaireDirecties
                                                  ? std::optional(QStringLiteral("Placidus"))
                                                  : std::nullopt);
        // The last chart alone has a note. For the other charts the list itself must be absent,
        // which is not the same as a list that is present but empty.
        EXPECT_EQ(static_cast<bool>(h.Details->Notities), i == 17);
    }
    EXPECT_EQ(kaarten[4].Details->DirectieWaarde, -30.5);
    const auto& notitie = kaarten[17].Details->Notities->at(0);
    EXPECT_EQ(notitie.Titel, QString());
    EXPECT_EQ(notitie.LaatstGewijzigdOp, Moment::VanUtc(DatumTijd(2025, 2, 3, 4, 5, 6)));
}

// ---- the edge cases, one database each ----

TEST_F(LezerTest, VanMeerdereGeboortekaartenTeltDeEersteEnDeAnderenWordenGenoemd)
{
    // The charts get rising ids in the order they are added, and the lowest id decides which natal
    // chart counts. The transit stands between the second and third natal chart, so the surplus
    // ones must be found even when they do not follow one another.
    const qint32 p = db.VoegPersoonToe(QStringLiteral("Piet"), std::nullopt, QStringLiteral("Puk"));
    Kaart eerste;
    eerste.Plaatsnaam = QStringLiteral("Eerste");
    Kaart later = eerste;
    later.Plaatsnaam = QStringLiteral("Later");
    db.VoegKaartToe(p, eerste);
    const qint32 tweede = db.VoegKaartToe(p, later);
    db.VoegKaartToe(p, Afgeleide(QStringLiteral("Transit"), QStringLiteral("T")));
    const qint32 derde = db.VoegKaartToe(p, later);

    const auto inhoud = Lees();
    // One notice names both surplus charts, joined by a comma, instead of one notice per chart.
    // The transit is not among them and is the single derived chart stored.
    EXPECT_EQ(MeldingenVan(*inhoud),
              Teksten({M(MeldingSoort::SpookrecordOvergeslagen, QStringLiteral("Piet Puk"),
                         QStringLiteral("%1, %2").arg(tweede).arg(derde), p)}));
    EXPECT_EQ(EnigePersoon(*inhoud).GeboorteStad, QStringLiteral("Eerste"));
    EXPECT_EQ(inhoud->AantalHoroscopen(), 1);
}

// A chart whose kind is not known gives a notice with its label and the kind as stored, and takes
// no sequence number. Two such charts come before the transit here, yet the transit is number 1;
// numbering by position among all charts would have given 3.
TEST_F(LezerTest, OnbekendeSoortWordtOvergeslagenZonderVolgnummer)
{
    const qint32 p = db.VoegPersoonMetRadixToe(QStringLiteral("Els"));
    db.VoegKaartToe(p, Afgeleide(QStringLiteral("Geboortekaart2"), QStringLiteral("Dubbel")));
    db.VoegKaartToe(p, Afgeleide(QStringLiteral("horary"), QStringLiteral("Vraag")));
    db.VoegKaartToe(p, Afgeleide(QStringLiteral("Transit"), QStringLiteral("Doorgang")));

    const auto inhoud = Lees();
    EXPECT_EQ(MeldingenVan(*inhoud),
              Teksten({M(MeldingSoort::HoroscoopOvergeslagen, QStringLiteral("Dubbel"),
                         QStringLiteral("Geboortekaart2"), p),
                       M(MeldingSoort::HoroscoopOvergeslagen, QStringLiteral("Vraag"), QStringLiteral("horary"), p)}));
    const auto kaarten = inhoud->HoroscopenVan(p);
    ASSERT_EQ(kaarten.size(), 1u);
    EXPECT_EQ(kaarten[0].Soort, BronHoroscoopSoort::Transit);
    EXPECT_EQ(kaarten[0].Volgnummer, 1);
}

TEST_F(LezerTest, ZonderTijdzoneGeldtDeGemiddeldePlaatselijkeTijd)
{
    const qint32 p = db.VoegPersoonToe(QStringLiteral("Lmt"));
    Kaart radix;
    radix.TijdzoneId = QString();
    radix.Longitude = 4.9;
    radix.GeboorteTijdUtc = QStringLiteral("1890-01-01T12:00:00.0000000+00:00");
    db.VoegKaartToe(p, radix);
    Kaart west = Afgeleide(QStringLiteral("Transit"), QStringLiteral("West"));
    west.TijdzoneId = QStringLiteral("  ");
    west.Longitude = -74.0;
    db.VoegKaartToe(p, west);

    const auto inhoud = Lees();
    EXPECT_TRUE(MeldingenVan(*inhoud).isEmpty());
    const BronPersoon persoon = EnigePersoon(*inhoud);
    EXPECT_EQ(persoon.Afwijking, Duur(0, 19, 36));
    EXPECT_EQ(persoon.LokaleGeboorteTijd, DatumTijd(1890, 1, 1, 12, 19, 36));
    ASSERT_TRUE(persoon.RadixDetails);
    EXPECT_TRUE(persoon.RadixDetails->IsLmt);
    EXPECT_FALSE(persoon.RadixDetails->TijdzoneId);

    const auto kaarten = inhoud->HoroscopenVan(p);
    ASSERT_EQ(kaarten.size(), 1u);
    EXPECT_EQ(kaarten[0].LokaalMoment, DatumTijd(2020, 5, 17, 7, 4));
    EXPECT_EQ(kaarten[0].MomentUtc, Moment::VanUtc(DatumTijd(2020, 5, 17, 12, 0)));
    EXPECT_TRUE(kaarten[0].Details->IsLmt);
    EXPECT_FALSE(kaarten[0].Details->TijdzoneId);
}

TEST_F(LezerTest, ZonderBruikbareLokaleTijdBlijftHetUtc)
{
    const qint32 p = db.VoegPersoonMetRadixToe(QStringLiteral("Rand"));
    // No local mean time for a longitude that is no number, and no local time
    // outside the calendar: the chart keeps its UTC time, without a notice.
    Kaart oneindig = Afgeleide(QStringLiteral("Transit"), QStringLiteral("Oneindig"));
    oneindig.TijdzoneId = QString();
    oneindig.Longitude = std::numeric_limits<double>::infinity();
    db.VoegKaartToe(p, oneindig);
    // New York lies behind UTC, so the local time of the first instant of year 1 would fall before
    // the calendar starts.
    Kaart begin = Afgeleide(QStringLiteral("Transit"), QStringLiteral("Begin"));
    begin.GeboorteTijdUtc = QStringLiteral("0001-01-01T00:00:00Z");
    begin.TijdzoneId = QStringLiteral("America/New_York");
    db.VoegKaartToe(p, begin);
    // Ten degrees east is forty minutes ahead, which would carry the last second of 9999 into year
    // 10000.
    Kaart einde = Afgeleide(QStringLiteral("Transit"), QStringLiteral("Einde"));
    einde.GeboorteTijdUtc = QStringLiteral("9999-12-31T23:59:59Z");
    einde.TijdzoneId = QString();
    einde.Longitude = 10.0;
    db.VoegKaartToe(p, einde);

    const auto inhoud = Lees();
    EXPECT_TRUE(MeldingenVan(*inhoud).isEmpty());
    const auto kaarten = inhoud->HoroscopenVan(p);
    ASSERT_EQ(kaarten.size(), 3u);
    EXPECT_EQ(kaarten[0].LokaalMoment, DatumTijd(2020, 5, 17, 12, 0));
    EXPECT_EQ(kaarten[1].LokaalMoment, DatumTijd(1, 1, 1));
    EXPECT_EQ(kaarten[2].LokaalMoment, DatumTijd(9999, 12, 31, 23, 59, 59));
}

// A moment stored with an offset of its own keeps its clock time and offset,
// whatever the zone's rules say of that instant; one stored in UTC takes them
// from the zone, or from the longitude without a zone.
struct OpgeslagenTijdGeval {
    const char* naam;
    QString opgeslagen;
    // An empty text means no zone, so the longitude gives the offset.
    QString zone;
    double lengte;
    DatumTijd lokaal;
    // Local time minus this offset must be the instant in UTC; the test relies on that to work out
    // the expected moment from the two fields.
    Duur afwijking;
};

inline void PrintTo(const OpgeslagenTijdGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

// Takes the database and work root from LezerTest and adds the parameter, so the cases can use
// Lees and EnigePersoon like the plain tests.
class LezerOpgeslagenTijd : public LezerTest, public testing::WithParamInterface<OpgeslagenTijdGeval> {};

// Stores the same time, zone and longitude on a natal chart and on a transit, because a birth time
// ends up in the person and a transit's time in the chart. Both must give the same clock time, and
// neither may give a notice.
TEST_P(LezerOpgeslagenTijd, GeeftDeKloktijdEnAfwijking)
{
    const OpgeslagenTijdGeval& g = GetParam();
    const qint32 p = db.VoegPersoonToe(QStringLiteral("Klok"));
    Kaart radix;
    radix.GeboorteTijdUtc = g.opgeslagen;
    radix.TijdzoneId = g.zone;
    radix.Longitude = g.lengte;
    db.VoegKaartToe(p, radix);
    Kaart transit = Afgeleide(QStringLiteral("Transit"), QStringLiteral("Transit"));
    transit.GeboorteTijdUtc = g.opgeslagen;
    transit.TijdzoneId = g.zone;
    transit.Longitude = g.lengte;
    db.VoegKaartToe(p, transit);

    const auto inhoud = Lees();
    EXPECT_TRUE(MeldingenVan(*inhoud).isEmpty());
    const BronPersoon persoon = EnigePersoon(*inhoud);
    EXPECT_EQ(persoon.LokaleGeboorteTijd, g.lokaal);
    EXPECT_EQ(persoon.Afwijking, g.afwijking);
    const auto kaarten = inhoud->HoroscopenVan(p);
    ASSERT_EQ(kaarten.size(), 1u);
    EXPECT_EQ(kaarten[0].LokaalMoment, g.lokaal);
    ASSERT_TRUE(kaarten[0].MomentUtc);
    // Checks that the instant itself is kept whichever way the clock time was found. For 10:00 at
    // +2 hours this is 8:00 UTC.
    EXPECT_EQ(kaarten[0].MomentUtc->UtcTicks(), (g.lokaal - g.afwijking).Ticks());
}

// The first two cases store one instant in two ways: 18:55 at -02:30 is 21:25 UTC. With its own
// offset it stays 18:55, while stored as UTC it follows the zone and becomes 21:25 minus 3:30:52,
// so 17:54:08. The two cases without a zone do the same for 11.25 degrees, which is 45 minutes:
// 9:15 UTC and 10:00 at +00:45 are the same moment and give the same clock time.
INSTANTIATE_TEST_SUITE_P(
    Geval, LezerOpgeslagenTijd,
    testing::Values(
        // The zone's rules give 17:54:08 at -03:30:52 for this instant.
        OpgeslagenTijdGeval{"EigenAfwijkingTegenDeZone", QStringLiteral("1905-07-19T18:55:00.0000000-02:30"),
                            QStringLiteral("America/St_Johns"), -52.7, DatumTijd(1905, 7, 19, 18, 55),
                            -Duur(2, 30, 0)},
        OpgeslagenTijdGeval{"UtcNaarDeZone", QStringLiteral("1905-07-19T21:25:00Z"),
                            QStringLiteral("America/St_Johns"), -52.7, DatumTijd(1905, 7, 19, 17, 54, 8),
                            -Duur(3, 30, 52)},
        OpgeslagenTijdGeval{"DubbeleZomertijd", QStringLiteral("1944-06-06T10:00:00+02:00"),
                            QStringLiteral("Europe/London"), -0.12, DatumTijd(1944, 6, 6, 10, 0), Duur::VanUren(2)},
        OpgeslagenTijdGeval{"GemiddeldePlaatselijkeTijd", QStringLiteral("1550-03-25T10:00:00+00:45"), QString(),
                            11.25, DatumTijd(1550, 3, 25, 10, 0), Duur::VanMinuten(45)},
        OpgeslagenTijdGeval{"GemiddeldePlaatselijkeTijdInUtc", QStringLiteral("1550-03-25T09:15:00Z"), QString(),
                            11.25, DatumTijd(1550, 3, 25, 10, 0), Duur::VanMinuten(45)},
        // No zone to look up, so no notice of one that is not known.
        OpgeslagenTijdGeval{"OnbekendeZoneMetEigenAfwijking", QStringLiteral("1990-05-17T14:30:00+02:00"),
                            QStringLiteral("Mars/Olympus"), 4.89, DatumTijd(1990, 5, 17, 14, 30),
                            Duur::VanUren(2)}),
    [](const auto& info) { return std::string(info.param.naam); });

// A zone that cannot be found costs neither the person nor the chart: the time stays in UTC and a
// notice says so. The notice names the person for a natal chart and the label for a derived one. A
// fixed offset written as a zone, such as UTC+05:30, is understood, so that chart moves from 12:00
// to 17:30 without a notice.
TEST_F(LezerTest, OnbekendeZoneGeeftUtcMetMelding)
{
    const qint32 p = db.VoegPersoonToe(QStringLiteral("Zone"), std::nullopt, QStringLiteral("Loos"));
    Kaart radix;
    radix.TijdzoneId = QStringLiteral("Mars/Olympus");
    // Stored in UTC: only the zone could tell its clock time.
    radix.GeboorteTijdUtc = QStringLiteral("1990-05-17T12:30:00Z");
    db.VoegKaartToe(p, radix);
    Kaart vast = Afgeleide(QStringLiteral("Transit"), QStringLiteral("Vast"));
    vast.TijdzoneId = QStringLiteral("UTC+05:30");
    db.VoegKaartToe(p, vast);
    Kaart onbekend = Afgeleide(QStringLiteral("Transit"), QStringLiteral("Onbekend"));
    onbekend.TijdzoneId = QStringLiteral("Mars/Olympus");
    db.VoegKaartToe(p, onbekend);

    const auto inhoud = Lees();
    EXPECT_EQ(MeldingenVan(*inhoud),
              Teksten({M(MeldingSoort::TijdzoneNietGevonden, QStringLiteral("Zone Loos"), QStringLiteral("UTC"), p),
                       M(MeldingSoort::TijdzoneNietGevonden, QStringLiteral("Onbekend"), QStringLiteral("UTC"), p)}));
    const BronPersoon persoon = EnigePersoon(*inhoud);
    EXPECT_EQ(persoon.LokaleGeboorteTijd, DatumTijd(1990, 5, 17, 12, 30));
    EXPECT_EQ(persoon.Afwijking, Duur());
    // The zone id is kept as it was stored, even though no time could be worked out with it.
    EXPECT_EQ(persoon.RadixDetails->TijdzoneId, QStringLiteral("Mars/Olympus"));
    const auto kaarten = inhoud->HoroscopenVan(p);
    ASSERT_EQ(kaarten.size(), 2u);
    EXPECT_EQ(kaarten[0].LokaalMoment, DatumTijd(2020, 5, 17, 17, 30));
    EXPECT_EQ(kaarten[1].LokaalMoment, DatumTijd(2020, 5, 17, 12, 0));
}

TEST_F(LezerTest, ElkeKaartKrijgtDeTijdVanZijnEigenZone)
{
    // Zones that follow one another, come back after another zone and after an
    // unknown one: each chart keeps the zone it names.
    const qint32 p = db.VoegPersoonMetRadixToe(QStringLiteral("Reiziger"));
    // The order of the rows matters. The same zone twice in a row, a return to an earlier zone and
    // a known zone right after an unknown one would each show a zone, or a failed lookup, carried
    // over from the chart before.
    const struct {
        const char* zone;
        DatumTijd lokaal;
    } gevallen[] = {
        {"Europe/Amsterdam", DatumTijd(2020, 5, 17, 14, 0)}, {"America/New_York", DatumTijd(2020, 5, 17, 8, 0)},
        {"America/New_York", DatumTijd(2020, 5, 17, 8, 0)},  {"Europe/Amsterdam", DatumTijd(2020, 5, 17, 14, 0)},
        {"Mars/Olympus", DatumTijd(2020, 5, 17, 12, 0)},     {"Asia/Kolkata", DatumTijd(2020, 5, 17, 17, 30)},
        {"Mars/Olympus", DatumTijd(2020, 5, 17, 12, 0)},     {"Europe/Amsterdam", DatumTijd(2020, 5, 17, 14, 0)},
    };
    for (const auto& geval : gevallen) {
        Kaart kaart = Afgeleide(QStringLiteral("Transit"), QString::fromLatin1(geval.zone));
        kaart.TijdzoneId = QString::fromLatin1(geval.zone);
        db.VoegKaartToe(p, kaart);
    }

    const auto inhoud = Lees();
    const auto kaarten = inhoud->HoroscopenVan(p);
    ASSERT_EQ(kaarten.size(), std::size(gevallen));
    for (std::size_t i = 0; i < kaarten.size(); ++i) {
        EXPECT_EQ(kaarten[i].LokaalMoment, gevallen[i].lokaal) << gevallen[i].zone << " (chart " << i + 1 << ")";
        EXPECT_EQ(kaarten[i].Details->TijdzoneId, QString::fromLatin1(gevallen[i].zone)) << i + 1;
    }
    // The unknown zone is used by two charts and gives two notices, one per chart and not one per
    // zone.
    EXPECT_EQ(MeldingenVan(*inhoud),
              Teksten({M(MeldingSoort::TijdzoneNietGevonden, QStringLiteral("Mars/Olympus"), QStringLiteral("UTC"), p),
                       M(MeldingSoort::TijdzoneNietGevonden, QStringLiteral("Mars/Olympus"), QStringLiteral("UTC"), p)}));
}

TEST_F(LezerTest, OnleesbaarMomentSlaatDeKaartOver)
{
    const qint32 goed = db.VoegPersoonToe(QStringLiteral("Goed"));
    Kaart sqliteTijd;
    // SQLite's own datetime('now') form, without offset: UTC.
    sqliteTijd.GeboorteTijdUtc = QStringLiteral("1990-05-17 12:30:00");
    db.VoegKaartToe(goed, sqliteTijd);
    // Month 13 and day 45 do not exist, so this chart is skipped with a notice that quotes the
    // stored text. Reading goes on with the next chart, which becomes number 1.
    Kaart onzin = Afgeleide(QStringLiteral("Transit"), QStringLiteral("Onzin"));
    onzin.GeboorteTijdUtc = QStringLiteral("2020-13-45T00:00:00");
    db.VoegKaartToe(goed, onzin);
    db.VoegKaartToe(goed, Afgeleide(QStringLiteral("Transit"), QStringLiteral("Daarna")));

    // An unreadable natal chart takes the whole person out, along with the readable transit. That
    // gives one notice, named after the person; the lost transit gets none of its own.
    const qint32 fout = db.VoegPersoonToe(QStringLiteral("Fout"), std::nullopt, QStringLiteral("Moment"));
    Kaart gisteren;
    gisteren.GeboorteTijdUtc = QStringLiteral("gisteren");
    db.VoegKaartToe(fout, gisteren);
    db.VoegKaartToe(fout, Afgeleide(QStringLiteral("Transit"), QStringLiteral("Wees")));

    const auto inhoud = Lees();
    EXPECT_EQ(MeldingenVan(*inhoud),
              Teksten({M(MeldingSoort::OnleesbaarMoment, QStringLiteral("Onzin"), QStringLiteral("2020-13-45T00:00:00"),
                         goed),
                       M(MeldingSoort::OnleesbaarMoment, QStringLiteral("Fout Moment"), QStringLiteral("gisteren"),
                         fout)}));
    // 12:30 without an offset is read as UTC and shown in Amsterdam's summer time, so 14:30.
    EXPECT_EQ(EnigePersoon(*inhoud).LokaleGeboorteTijd, DatumTijd(1990, 5, 17, 14, 30));
    const auto kaarten = inhoud->Horoscopen(0, 10);
    ASSERT_EQ(kaarten.size(), 1u);
    EXPECT_EQ(kaarten[0].Label, QStringLiteral("Daarna"));
    EXPECT_EQ(kaarten[0].Volgnummer, 1);
}

// One wanted position of the Sun in degrees, with the season point the reader should find there: 0
// near 0 degrees, 1 near 90, 2 near 180, 3 near 270, or nothing when the Sun is further off.
struct SeizoensGeval {
    const char* naam;
    double lengte;
    qint32 zodiac;
    std::optional<qint32> punt;
};

[[maybe_unused]] inline void PrintTo(const SeizoensGeval& g, std::ostream* os) { *os << g.naam; }

TEST_F(LezerTest, IngresKrijgtHetSeizoenspuntBinnenEenHalveGraad)
{
    const std::vector<SeizoensGeval> gevallen = {
        {"lente_0_3", 0.3, 0, 0},          {"lente_0_7", 0.7, 0, std::nullopt},
        {"sideraal", 0.3, 1, std::nullopt}, {"net_onder_360", 359.8, 0, 0},
        {"zomer", 90.2, 0, 1},              {"herfst", 179.6, 0, 2},
        {"winter", 270.4, 0, 3},            {"tussenin", 45.0, 0, std::nullopt},
    };
    const qint32 p = db.VoegPersoonMetRadixToe(QStringLiteral("Seizoen"));
    {
        MomentBepaler bepaler;
        // A moment close to the March equinox of 2020, when the Sun is near 0 degrees. The
        // estimates below count from here.
        const double lente2020 = JuliaanseDag::Van(DatumTijd(2020, 3, 20, 4, 0, 0));
        for (const SeizoensGeval& g : gevallen) {
            Kaart ingres = Afgeleide(QStringLiteral("Ingres"), QString::fromLatin1(g.naam));
            // The Sun moves about 0.9856 degrees a day, so 90.2 degrees lies some 91.5 days later,
            // around 19 June. This is a rough start, as the Sun's speed varies over the year; the
            // search then looks for the moment that belongs to the longitude.
            const double schatting = lente2020 + std::fmod(g.lengte, 360.0) / 0.9856;
            ingres.GeboorteTijdUtc = TijdTekst::FormatteerRondreis(bepaler.ZoekLengte(schatting, g.lengte));
            ingres.ZodiacSysteem = g.zodiac;
            db.VoegKaartToe(p, ingres);
        }
    }

    const auto inhoud = Lees();
    const auto kaarten = inhoud->HoroscopenVan(p);
    ASSERT_EQ(kaarten.size(), gevallen.size());
    for (std::size_t i = 0; i < gevallen.size(); ++i) {
        SCOPED_TRACE(gevallen[i].naam);
        EXPECT_EQ(kaarten[i].Seizoenspunt, gevallen[i].punt);
        // The year comes from the chart's own local moment and is not the same for all cases:
        // 359.8 degrees is reached about 365 days after the start, in March 2021.
        EXPECT_EQ(kaarten[i].Jaar, kaarten[i].LokaalMoment->Jaar());
    }
}

// The fraction is cut off towards zero, so -7.9 becomes -7 and not -8. Values beyond 32 bits stop
// at the nearest limit: 3e9 gives 2147483647. The details keep the value as stored, fraction and
// size included.
TEST_F(LezerTest, HarmonischeIsHetGeheleDeelBinnenHetBereik)
{
    const std::vector<std::pair<double, qint32>> gevallen = {
        {7.9, 7}, {-7.9, -7}, {3e9, std::numeric_limits<qint32>::max()}, {-3e9, std::numeric_limits<qint32>::min()}};
    const qint32 p = db.VoegPersoonMetRadixToe(QStringLiteral("Harmonie"));
    for (const auto& [waarde, verwacht] : gevallen) {
        Kaart kaart = Afgeleide(QStringLiteral("Harmonisch"), QString::number(waarde));
        kaart.DirectieWaarde = waarde;
        db.VoegKaartToe(p, kaart);
    }
    const auto inhoud = Lees();
    const auto kaarten = inhoud->HoroscopenVan(p);
    ASSERT_EQ(kaarten.size(), gevallen.size());
    for (std::size_t i = 0; i < gevallen.size(); ++i) {
        EXPECT_EQ(kaarten[i].Harmonische, gevallen[i].second) << gevallen[i].first;
        EXPECT_EQ(kaarten[i].Details->DirectieWaarde, gevallen[i].first);
    }
}

TEST_F(LezerTest, OudersWordenNaAllePersonenGekoppeld)
{
    // A person without a natal chart: the reader stores neither him nor his chart.
    const qint32 zonder = db.VoegPersoonToe(QStringLiteral("Zonder"));
    const qint32 zonderKaart = db.VoegKaartToe(zonder, Afgeleide(QStringLiteral("Transit"), QStringLiteral("Weg")));
    // Bea comes before Cas in id order, so a chart of hers can name a parent that has not been
    // read yet when she is stored. That link can be made once all persons are in.
    const qint32 b = db.VoegPersoonToe(QStringLiteral("Bea"));
    const qint32 bRadix = db.VoegRadixToe(b);
    const qint32 c = db.VoegPersoonToe(QStringLiteral("Cas"));
    const qint32 cRadix = db.VoegRadixToe(c);

    // The three charts cover the outcomes per parent: one found with the other not named, the
    // first missing with the second found, and the first found with the second missing. A missing
    // parent must leave the other link of the same chart intact.
    Kaart eigen = Afgeleide(QStringLiteral("SolaireArc"), QStringLiteral("Eigen"));
    eigen.OuderRadix1Id = bRadix;
    db.VoegKaartToe(b, eigen);
    Kaart gemengd = Afgeleide(QStringLiteral("Composiet"), QStringLiteral("Gemengd"));
    gemengd.OuderRadix1Id = zonderKaart;
    gemengd.OuderRadix2Id = cRadix; // a person later in id order
    db.VoegKaartToe(b, gemengd);
    Kaart nergens = Afgeleide(QStringLiteral("Synastrie"), QStringLiteral("Nergens"));
    nergens.OuderRadix1Id = cRadix;
    nergens.OuderRadix2Id = 424242;
    db.VoegKaartToe(b, nergens);

    const auto inhoud = Lees();
    // A parent that exists in the database but was not stored, like the chart of Zonder, is
    // reported just like an id that exists nowhere. The notice carries the label of the child
    // chart and the id that was looked for.
    EXPECT_EQ(MeldingenVan(*inhoud),
              Teksten({M(MeldingSoort::PersoonZonderGeboortegegevens, QStringLiteral("Zonder"), std::nullopt, zonder),
                       M(MeldingSoort::OuderKaartOnvindbaar, QStringLiteral("Gemengd"), QString::number(zonderKaart), b),
                       M(MeldingSoort::OuderKaartOnvindbaar, QStringLiteral("Nergens"), QStringLiteral("424242"), b)}));
    const auto kaarten = inhoud->HoroscopenVan(b);
    ASSERT_EQ(kaarten.size(), 3u);
    EXPECT_EQ(kaarten[0].Ouder1, (BronKaartVerwijzing{b, 0}));
    EXPECT_FALSE(kaarten[0].Ouder2);
    EXPECT_FALSE(kaarten[0].Ouder1OnvindbaarAlGemeld);

    EXPECT_FALSE(kaarten[1].Ouder1);
    // Set on the side that was reported, and on that side alone, so whoever uses the content can
    // tell a missing parent that already has its notice from a parent that was not named.
    EXPECT_TRUE(kaarten[1].Ouder1OnvindbaarAlGemeld);
    EXPECT_EQ(kaarten[1].Ouder2, (BronKaartVerwijzing{c, 0}));
    EXPECT_FALSE(kaarten[1].Ouder2OnvindbaarAlGemeld);

    EXPECT_EQ(kaarten[2].Ouder1, (BronKaartVerwijzing{c, 0}));
    EXPECT_FALSE(kaarten[2].Ouder1OnvindbaarAlGemeld);
    EXPECT_FALSE(kaarten[2].Ouder2);
    EXPECT_TRUE(kaarten[2].Ouder2OnvindbaarAlGemeld);
    // The rewritten chart keeps everything else.
    EXPECT_EQ(kaarten[2].Label, QStringLiteral("Nergens"));
    EXPECT_EQ(kaarten[2].Volgnummer, 3);
}

// A parent may be a derived chart of another person. The reference then holds that person and the
// chart's sequence number, here 1 for his first derived chart, and not the chart id from the
// database. The first parent is not set and stays empty.
TEST_F(LezerTest, EenAfgeleideAlsOuderVerwijstNaarZijnVolgnummer)
{
    const qint32 p = db.VoegPersoonMetRadixToe(QStringLiteral("Ouder"));
    const qint32 transit = db.VoegKaartToe(p, Afgeleide(QStringLiteral("Transit"), QStringLiteral("Eerst")));
    const qint32 q = db.VoegPersoonMetRadixToe(QStringLiteral("Kind"));
    Kaart kind = Afgeleide(QStringLiteral("Combine"), QStringLiteral("Samen"));
    kind.OuderRadix2Id = transit;
    db.VoegKaartToe(q, kind);

    const auto inhoud = Lees();
    const auto kaarten = inhoud->HoroscopenVan(q);
    ASSERT_EQ(kaarten.size(), 1u);
    EXPECT_FALSE(kaarten[0].Ouder1);
    EXPECT_EQ(kaarten[0].Ouder2, (BronKaartVerwijzing{p, 1}));
}

// An unreadable creation time drops the note, but an unreadable change time just leaves that field
// empty. So "een" and "drie" stay and "twee" goes, without a notice. The creation time of "drie"
// is 3:04:05 at +01:00, hence 2:04:05 UTC.
TEST_F(LezerTest, NotitiesMetOnleesbareAanmaaktijdVallenWeg)
{
    const qint32 p = db.VoegPersoonToe(QStringLiteral("Noor"));
    const qint32 radix = db.VoegRadixToe(p);
    db.VoegNotitieToe(radix, QStringLiteral("een"), QStringLiteral("goed"), QStringLiteral("2024-01-02 03:04:05"));
    db.VoegNotitieToe(radix, QStringLiteral("twee"), QStringLiteral("weg"), QStringLiteral("ooit"));
    db.VoegNotitieToe(radix, QStringLiteral("drie"), QStringLiteral("rare wijziging"),
                      QStringLiteral("2024-01-02T03:04:05.0000000+01:00"), QStringLiteral("later"));
    const qint32 transit = db.VoegKaartToe(p, Afgeleide(QStringLiteral("Transit"), QStringLiteral("Leeg")));
    db.VoegNotitieToe(transit, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("nooit"));

    const auto inhoud = Lees();
    EXPECT_TRUE(MeldingenVan(*inhoud).isEmpty());
    const BronPersoon persoon = EnigePersoon(*inhoud);
    ASSERT_TRUE(persoon.RadixDetails && persoon.RadixDetails->Notities);
    const auto& notities = *persoon.RadixDetails->Notities;
    ASSERT_EQ(notities.size(), 2u);
    EXPECT_EQ(notities[0].Titel, QStringLiteral("een"));
    EXPECT_EQ(notities[0].AangemaaktOp, Moment::VanUtc(DatumTijd(2024, 1, 2, 3, 4, 5)));
    EXPECT_EQ(notities[1].Titel, QStringLiteral("drie"));
    EXPECT_EQ(notities[1].AangemaaktOp, Moment::VanUtc(DatumTijd(2024, 1, 2, 2, 4, 5)));
    EXPECT_FALSE(notities[1].LaatstGewijzigdOp);

    const auto kaarten = inhoud->HoroscopenVan(p);
    ASSERT_EQ(kaarten.size(), 1u);
    ASSERT_TRUE(kaarten[0].Details);
    // Its one note was dropped, so the chart has no list at all instead of an empty one.
    EXPECT_FALSE(kaarten[0].Details->Notities);
}

TEST(DoelDatabaseLezer, KaartenVanOnbestaandePersonenVallenStilWeg)
{
    WerkRoot root;
    // Built without foreign keys, as SQLite could otherwise refuse charts whose person does not
    // exist.
    DoelDatabaseBouwer db(DoelDatabaseBouwer::Journaal::Terugdraai, DoelDatabaseBouwer::Sleutels::Zonder);
    db.VoegKaartToe(1, Afgeleide(QStringLiteral("Transit"), QStringLiteral("Voor")));
    const qint32 a = db.VoegPersoonToe(QStringLiteral("Een"));
    const qint32 b = db.VoegPersoonToe(QStringLiteral("Drie"));
    // After this the database holds just persons 3 and 5, so the chart stored for person 1 has no
    // owner.
    db.VoerUit(QStringLiteral("UPDATE Personen SET Id = 3 WHERE Id = %1; UPDATE Personen SET Id = 5 WHERE Id = %2")
                   .arg(b)
                   .arg(a));
    // Owners without a person lie below, between and above the two that exist: 2, 4 and 6. The
    // charts are added out of owner order, so chart ids do not rise with person ids, and a chart
    // must still reach its own person. The result follows the persons, 3 before 5, although the
    // chart of 5 was added first.
    for (const qint32 eigenaar : {5, 4, 3, 6, 2}) {
        if (eigenaar == 3 || eigenaar == 5)
            db.VoegRadixToe(eigenaar);
        db.VoegKaartToe(eigenaar, Afgeleide(QStringLiteral("Transit"), QString::number(eigenaar)));
    }
    db.Sluit();

    const auto inhoud = DoelDatabaseLezer(db.Pad(), root.Pad()).LeesPaginas();
    EXPECT_TRUE(MeldingenVan(*inhoud).isEmpty());
    EXPECT_EQ(inhoud->AantalPersonen(), 2);
    QStringList labels;
    for (const BronHoroscoop& h : inhoud->Horoscopen(0, 10))
        labels.push_back(h.Label.value_or(QString()));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
}

TEST_F(LezerTest, LegeDatabaseGeeftLeegWerkbestand)
{
    VerzamelVoortgang voortgang;
    const auto inhoud = Lees(&voortgang);
    EXPECT_EQ(inhoud->AantalPersonen(), 0);
    EXPECT_EQ(inhoud->AantalHoroscopen(), 0);
    EXPECT_TRUE(inhoud->Mappen().empty());
    EXPECT_TRUE(MeldingenVan(*inhoud).isEmpty());
    EXPECT_TRUE(inhoud->StaatOpSchijf());
    // With no persons the forced first and last reports are equal, 0 of 0, and both must still be
    // sent. There is no page, so no report comes between them.
    const ImportVoortgang niets{ImportFase::Lezen, VoortgangEenheid::Personen, 0, 0};
    EXPECT_EQ(voortgang.Meldingen, (std::vector<ImportVoortgang>{niets, niets}));
}

// ---- progress, cancellation and failure ----

void VoegPersonenToe(DoelDatabaseBouwer& db, int aantal)
{
    // One transaction around all inserts; SQLite would otherwise commit each on its own, which is
    // slow for the thousands of rows these tests need.
    SqliteTransactie transactie(db.Verbinding());
    for (int i = 0; i < aantal; ++i)
        db.VoegPersoonMetRadixToe(QStringLiteral("P%1").arg(i));
    transactie.Bevestig();
}

TEST_F(LezerTest, VoortgangPerPaginaMetGedwongenEersteEnLaatste)
{
    VoegPersonenToe(db, 2500);
    VerzamelVoortgang voortgang;
    const auto inhoud = Lees(&voortgang);
    EXPECT_EQ(inhoud->AantalPersonen(), 2500);
    std::vector<qint64> gedaan;
    for (const ImportVoortgang& v : voortgang.Meldingen) {
        EXPECT_EQ(v.Fase, ImportFase::Lezen);
        EXPECT_EQ(v.Eenheid, VoortgangEenheid::Personen);
        EXPECT_EQ(v.Totaal, 2500);
        gedaan.push_back(v.Gedaan);
    }
    // With pages of 1000 the reports are 0 at the start, 1000 and 2000 after the full pages and
    // 2500 after the last, partly filled page. The second 2500 is the forced report at the end.
    // The total is known from the first report on.
    EXPECT_EQ(gedaan, (std::vector<qint64>{0, 1000, 2000, 2500, 2500}));
}

// Cancels the read at the report with the given count.
struct AnnuleerBij : IVoortgang {
    explicit AnnuleerBij(qint64 bij)
        : Bij(bij)
    {
    }
    // Called by the reader during the read, so the cancellation arrives at an exact count without
    // a second thread. The reader notices it at its next check of the token, not inside this call.
    void Meld(const ImportVoortgang& v) override
    {
        if (v.Gedaan == Bij)
            Bron.Annuleer();
    }
    qint64 Bij;
    AnnuleringsBron Bron;
};

TEST_F(LezerTest, AnnulerenLaatGeenWerkbestandAchter)
{
    VoegPersonenToe(db, 1500);
    // At 0 the read is cancelled before any person is stored, at 1000 after the first full page.
    // Each round has its own cancellation source, because the one from the round before has
    // already been cancelled.
    for (const qint64 bij : {0, 1000}) {
        AnnuleerBij annuleer(bij);
        EXPECT_THROW(Lees(&annuleer, annuleer.Bron.Token()), GeannuleerdFout) << bij;
        EXPECT_TRUE(Achtergelaten(root).isEmpty()) << bij;
    }
}

TEST_F(LezerTest, SqliteFoutHalverwegeLaatGeenWerkbestandAchter)
{
    // Three persons, so the failing row has one before it and one after. For id 2 the sum 2 -
    // 9223372036854775807 - 3 is -9223372036854775808, the smallest 64-bit integer; it has no
    // positive counterpart, so SQLite's abs() fails with an overflow while the rows are being
    // read. Other ids give their normal notes.
    VoegPersonenToe(db, 3);
    // A view with the table's columns passes the suitability check; its Notities
    // overflow on the second person, while the first is already stored.
    db.VoerUit(QStringLiteral(
        "ALTER TABLE Personen RENAME TO PersonenEcht;"
        "CREATE VIEW Personen AS SELECT Id, Voornaam, Tussenvoegsels, Achternaam, AangemaaktOp, MapId,"
        " IsTijdOnbekend,"
        " CASE WHEN Id = 2 THEN abs(Id - 9223372036854775807 - 3) ELSE Notities END AS Notities FROM PersonenEcht;"));
    EXPECT_THROW(Lees(), SqliteFout);
    EXPECT_TRUE(Achtergelaten(root).isEmpty());
}

TEST_F(LezerTest, OngeschikteDatabaseFaaltVoordatErIetsGemaaktWordt)
{
    db.VoerUit(QStringLiteral("PRAGMA user_version = 20"));
    // Catches the exception by hand because the kind of failure has to be checked too, not just
    // its type.
    try {
        Lees();
        FAIL() << "geen fout";
    } catch (const DoelDatabaseFoutException& fout) {
        EXPECT_EQ(fout.Soort(), DoelDatabaseFoutSoort::OnbekendSchema);
    }
    // The root itself must not exist, which is stricter than the empty root the other failure
    // tests ask for: the suitability check comes before any folder is made.
    EXPECT_FALSE(QDir(root.Pad()).exists());

    EXPECT_THROW(DoelDatabaseLezer(db.Pad() + QStringLiteral(".weg"), root.Pad()).LeesPaginas(),
                 DoelDatabaseFoutException);
}

// Ids of the database are 64-bit: beyond 32 bits, each person and folder gets
// a number no other id of its kind uses, and charts, notes and parent links
// keep the database's own ids.
TEST(DoelDatabaseLezer, IdsBovenDe32BitsBotsenNietEnHoudenHunKaartenEnNotities)
{
    // The rows are first made with the builder's small ids and then renumbered with plain SQL.
    // That needs a database without foreign keys, as an id changes before the rows that point to
    // it do.
    WerkRoot root;
    DoelDatabaseBouwer db(DoelDatabaseBouwer::Journaal::Terugdraai, DoelDatabaseBouwer::Sleutels::Zonder);
    const qint32 klein = db.VoegMapToe(QStringLiteral("Klein"));
    const qint32 groteMap = db.VoegMapToe(QStringLiteral("Groot"));
    const qint32 zeven = db.VoegPersoonMetRadixToe(QStringLiteral("Zeven"), QString(), klein);
    const qint32 boven32 = db.VoegPersoonMetRadixToe(QStringLiteral("Boven32"), QString(), groteMap);
    const qint32 boven31 = db.VoegPersoonMetRadixToe(QStringLiteral("Boven31"));
    const qint32 hoogste = db.VoegPersoonMetRadixToe(QStringLiteral("Hoogste"));
    const qint32 radixBoven32 = KaartIdsVan(db, boven32).at(0);
    db.VoegNotitieToe(radixBoven32, QStringLiteral("van Boven32"), QStringLiteral("tekst"));
    db.VoegNotitieToe(KaartIdsVan(db, zeven).at(0), QStringLiteral("van Zeven"), QStringLiteral("tekst"));
    Kaart synastrie = Afgeleide(QStringLiteral("Synastrie"), QStringLiteral("Met Boven32"));
    synastrie.OuderRadix1Id = radixBoven32;
    db.VoegKaartToe(zeven, synastrie);
    // 2^32 + 7 and 2^32 + 1 lose their top bits to 7 and 1; 3000000000 becomes
    // negative; 2147483647 is the first number a substitute would take.
    const auto zetId = [&db](const char* tabel, qint64 oud, qint64 nieuw) {
        // Changes the id of the row itself and nothing else. Charts, notes, persons and parent
        // links that refer to it keep the old number, so each call that has such rows is followed
        // by an update of the referring column.
        db.VoerUit(QStringLiteral("UPDATE %1 SET Id = %2 WHERE Id = %3")
                       .arg(QLatin1String(tabel)).arg(nieuw).arg(oud));
    };
    // Moves the other persons and their charts 100 up, so that none of them is in the way when
    // Zeven gets number 7. From here on their old ids need that 100 added.
    db.VoerUit(QStringLiteral("UPDATE Personen SET Id = Id + 100 WHERE Id <> %1").arg(zeven));
    db.VoerUit(QStringLiteral("UPDATE Horoscopen SET PersoonId = PersoonId + 100 WHERE PersoonId <> %1").arg(zeven));
    db.VoerUit(QStringLiteral("UPDATE Personen SET Id = 7 WHERE Id = %1").arg(zeven));
    db.VoerUit(QStringLiteral("UPDATE Horoscopen SET PersoonId = 7 WHERE PersoonId = %1").arg(zeven));
    // Cut to 32 bits, these ids would turn into 7, -1294967296 and 5. The first would collide with
    // Zeven, so his charts and notes could get mixed up with those of Boven32.
    const qint64 idBoven32 = 4294967303, idBoven31 = 3000000000, kaartBoven32 = 8589934597;
    zetId("Personen", boven32 + 100, idBoven32);
    db.VoerUit(QStringLiteral("UPDATE Horoscopen SET PersoonId = %1 WHERE PersoonId = %2").arg(idBoven32).arg(boven32 + 100));
    zetId("Personen", boven31 + 100, idBoven31);
    db.VoerUit(QStringLiteral("UPDATE Horoscopen SET PersoonId = %1 WHERE PersoonId = %2").arg(idBoven31).arg(boven31 + 100));
    zetId("Personen", hoogste + 100, 2147483647);
    db.VoerUit(QStringLiteral("UPDATE Horoscopen SET PersoonId = 2147483647 WHERE PersoonId = %1").arg(hoogste + 100));
    zetId("Horoscopen", radixBoven32, kaartBoven32);
    db.VoerUit(QStringLiteral("UPDATE Logboeknotities SET RadixId = %1 WHERE RadixId = %2").arg(kaartBoven32).arg(radixBoven32));
    db.VoerUit(QStringLiteral("UPDATE Horoscopen SET OuderRadix1Id = %1 WHERE OuderRadix1Id = %2").arg(kaartBoven32).arg(radixBoven32));
    zetId("Mappen", klein, 1);
    db.VoerUit(QStringLiteral("UPDATE Personen SET MapId = 1 WHERE MapId = %1").arg(klein));
    zetId("Mappen", groteMap, 4294967297);
    db.VoerUit(QStringLiteral("UPDATE Personen SET MapId = 4294967297 WHERE MapId = %1").arg(groteMap));
    db.Sluit();

    const auto inhoud = DoelDatabaseLezer(db.Pad(), root.Pad()).LeesPaginas();
    EXPECT_EQ(MeldingenVan(*inhoud), QStringList());
    // Persons are looked up by first name, since the test does not fix which substitute number a
    // large id gets; it asks for distinct numbers.
    std::unordered_map<QString, BronPersoon> perNaam;
    std::set<qint32> ids;
    for (const BronPersoon& p : inhoud->Personen(0, 10)) {
        perNaam.emplace(p.Voornaam.value_or(QString()), p);
        ids.insert(p.Id);
    }
    ASSERT_EQ(perNaam.size(), 4u);
    EXPECT_EQ(ids.size(), 4u) << "two persons share a number";
    // Ids that fit in 32 bits keep their own number, even 2147483647. A substitute has to give way
    // to it, not the other way round.
    EXPECT_EQ(perNaam.at(QStringLiteral("Zeven")).Id, 7);
    EXPECT_EQ(perNaam.at(QStringLiteral("Hoogste")).Id, 2147483647);

    std::unordered_map<qint32, QString> mapNaam;
    for (const BronMap& m : inhoud->Mappen())
        mapNaam.emplace(m.Id, m.Naam.value_or(QString()));
    ASSERT_EQ(mapNaam.size(), 2u);
    EXPECT_EQ(mapNaam.at(1), QStringLiteral("Klein"));
    const BronPersoon& groot = perNaam.at(QStringLiteral("Boven32"));
    ASSERT_TRUE(groot.MapId);
    // The number in the person and the number of the folder are both substitutes, so they must
    // have been replaced in the same way for this lookup to succeed.
    EXPECT_EQ(mapNaam.at(*groot.MapId), QStringLiteral("Groot"));
    EXPECT_EQ(perNaam.at(QStringLiteral("Zeven")).MapId, std::optional<qint32>(1));
    // The content keeps the database's own ids behind the substitutes, for the
    // formats that carry ids.
    const auto eigen = inhoud->EigenIds();
    ASSERT_NE(eigen, nullptr);
    // The way back from a number in the content to the id in the database. For ids that were not
    // replaced, such as person 7 and folder 1, it gives the same number.
    EXPECT_EQ(eigen->Persoon(groot.Id), idBoven32);
    EXPECT_EQ(eigen->Persoon(perNaam.at(QStringLiteral("Boven31")).Id), idBoven31);
    EXPECT_EQ(eigen->Persoon(7), 7);
    EXPECT_EQ(eigen->Map(*groot.MapId), 4294967297);
    EXPECT_EQ(eigen->Map(1), 1);

    // Gives a title just when the person has exactly one note. A note that went missing, or two
    // that landed on the same person, gives an empty text and fails the comparison.
    const auto notitieTitel = [](const BronPersoon& p) {
        const auto& notities = p.RadixDetails ? p.RadixDetails->Notities : nullptr;
        return notities && notities->size() == 1 ? notities->front().Titel.value_or(QString()) : QString();
    };
    EXPECT_EQ(notitieTitel(groot), QStringLiteral("van Boven32"));
    EXPECT_EQ(notitieTitel(perNaam.at(QStringLiteral("Zeven"))), QStringLiteral("van Zeven"));

    const auto afgeleid = inhoud->HoroscopenVan(7);
    ASSERT_EQ(afgeleid.size(), 1u);
    // The link was stored as a chart id above 32 bits, yet must arrive as the substitute number of
    // Boven32 with 0 for his natal chart.
    EXPECT_EQ(afgeleid[0].Ouder1, std::optional<BronKaartVerwijzing>(BronKaartVerwijzing{groot.Id, 0}));
}

TEST_F(LezerTest, LezenVeranderdDeDatabaseNiet)
{
    // Compares the file byte by byte before and after a read. The builder is closed first, so its
    // own last writes cannot fall between the two moments.
    db.VulMetVoorbeelden();
    db.Sluit();
    QFile bestand(db.Pad());
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray voor = bestand.readAll();
    bestand.close();
    { const auto inhoud = Lees(); }
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(bestand.readAll(), voor);
    // The content was released right after the read, and its work folder has to go with it. This
    // covers the read that succeeds; the tests above cover the ones that are cancelled or fail.
    EXPECT_TRUE(Achtergelaten(root).isEmpty());
}

} // namespace
