/*
 * Runs the database writer against real SQLite files made by DoelDatabaseBouwer and reads the
 * outcome back over separate connections. A TestPlan supplies folders and persons, can fail at a
 * chosen person or give other persons in a later pass, and the fixed clock makes stored times
 * predictable. Most failure tests follow one pattern: take a Stand of the database, provoke an
 * error, take it again and compare the two. The builder's own connection has to be closed before a
 * write, unless the test wants the journal switch to fail. The last part stops child processes in
 * the middle of a write and checks what is left.
 */
#include "importing/DatabaseSchrijver.h"

#include "basis/Fouten.h"
#include "basis/TijdTekst.h"
#include "importing/SchijfVolException.h"
#include "planning/GeheugenPlanOpslag.h"
#include "planning/SqlitePlanOpslag.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SchrijfHulp.h"
#include "testsupport/SpoorOpvanger.h"
#include "testsupport/VerzamelVoortgang.h"
#include "texts/DoelDatabaseFout.h"

#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <cstdio>
#include <random>

using namespace Kern;
using Kern::Test::CrashProeven;
using Kern::Test::DoelDatabaseBouwer;
using Kern::Test::DoodNa;
using Kern::Test::InKind;
using Kern::Test::LeesStand;
using Kern::Test::MeetKind;
using Kern::Test::PaginaGrens;
using Kern::Test::SpoorOpvanger;
using Kern::Test::Stand;
using Kern::Test::TestPlan;
using Kern::Test::VolGeval;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Runs a test's own code at each progress report, which gives the tests a hook in the middle of a
// write. functie must be set before the write starts, since calling an empty std::function throws.
struct FunctieVoortgang : IVoortgang {
    std::function<void(const ImportVoortgang&)> functie;
    void Meld(const ImportVoortgang& voortgang) override { functie(voortgang); }
};

// 1990-05-17 14:30 at +02:00: the builder's natal charts.
const Moment Geboorte(DatumTijd(1990, 5, 17, 14, 30, 0), Duur::VanUren(2));
// The writer's clock stands still at this moment, so creation times can be compared as the literal
// text 2026-03-01T09:15:02.0000000Z.
const Moment Schrijftijd = Moment::VanUtc(DatumTijd(2026, 3, 1, 9, 15, 2));

Klok VasteKlok()
{
    return [] { return Schrijftijd; };
}

GeplandeHoroscoop Kaart(const QString& soort, qint32 volgnummer, const Moment& moment, const QString& label)
{
    return Kern::Test::PlanKaart(soort, volgnummer, moment, label);
}

// Builds the label from kind and number, such as "Transit 2", so that a test can find the stored
// chart again by its label.
GeplandeHoroscoop Afgeleide(const QString& soort, qint32 volgnummer, const Moment& moment)
{
    return Kaart(soort, volgnummer, moment, soort + QStringLiteral(" ") + QString::number(volgnummer));
}

// By default the person goes into plan folder 0 and gets the same birth moment as the others, so
// two persons made this way differ only by name and source id.
GeplandePersoon Persoon(qint32 bronId, const QString& voornaam, const QString& achternaam, qint32 mapIndex = 0,
                        const Moment& geboorte = Geboorte)
{
    GeplandePersoon persoon;
    persoon.BronId = bronId;
    persoon.Voornaam = voornaam;
    persoon.Achternaam = achternaam;
    persoon.MapIndex = mapIndex;
    persoon.Radix = Kaart(GeplandeHoroscoop::Geboortekaart(), 0, geboorte, QStringLiteral("Radix"));
    return persoon;
}

// An immutable shared list, the form in which a planned chart carries its notes.
BronNotitieLijst Notities(std::initializer_list<BronNotitie> notities)
{
    return std::make_shared<const std::vector<BronNotitie>>(notities);
}

// Opens its own read-only connection, so it sees what was committed to the file and cannot disturb
// it.
std::optional<qint64> Geheel(const QString& pad, const QString& sql)
{
    SqliteVerbinding verbinding(pad, SqliteVerbinding::Modus::AlleenLezen);
    return verbinding.GeheelVan(sql);
}

// Gives no value both when there is no row and when the first column holds none; tests that must
// tell NULL from an empty text use quote() in the SQL.
std::optional<QString> Tekst(const QString& pad, const QString& sql)
{
    SqliteVerbinding verbinding(pad, SqliteVerbinding::Modus::AlleenLezen);
    auto opdracht = verbinding.Bereid(sql);
    if (!opdracht.Stap())
        return std::nullopt;
    auto tekst = opdracht.Tekst(0);
    opdracht.Reset();
    return tekst;
}

// Keeps the order of the notices. A result without a notice list gives an empty vector, the same
// as a list without notices.
std::vector<MeldingSoort> Soorten(const SchrijfResultaat& resultaat)
{
    std::vector<MeldingSoort> soorten;
    if (resultaat.Meldingen)
        for (const Melding& m : *resultaat.Meldingen)
            soorten.push_back(m.Soort);
    return soorten;
}

// Holds one database, a writer for it and a plan that starts with the new folder "Import" at index
// 0. Tests that reuse or add folders must reckon with that folder: it is removed again, with a
// notice, when no person ends up in it.
class SchrijvenTest : public testing::Test {
protected:
    SchrijvenTest()
        : m_schrijver(VasteKlok(), m_db.Pad())
    {
        m_plan.VoegMapToe(QStringLiteral("Import"));
    }

    // Closes the builder's connection first, because an open one would keep a WAL database from
    // leaving WAL. Tests that have closed it already may also call m_schrijver directly.
    SchrijfResultaat Schrijf(IVoortgang* voortgang = nullptr, const AnnuleringsToken& token = {})
    {
        m_db.Sluit();
        return m_schrijver.Schrijf(&m_plan, voortgang, token);
    }

    // Must be declared before m_schrijver: members are constructed in this order, and the writer
    // takes its path from the builder.
    DoelDatabaseBouwer m_db;
    DatabaseSchrijver m_schrijver;
    TestPlan m_plan;
};

// ---- the frame ------------------------------------------------------------------

TEST_F(SchrijvenTest, SchrijftMappenPersonenKaartenEnNotitiesMetDeKlokVanDeSchrijver)
{
    // Fills nearly every optional field for one person and leaves them out for the other, so one
    // run shows both what is stored and what an absent value becomes.
    GeplandePersoon anna = Persoon(7, QStringLiteral("Anna"), QStringLiteral("Jansen"));
    anna.Tussenvoegsels = QStringLiteral("van der");
    anna.Notities = QStringLiteral("Over Anna");
    anna.Radix.Notities = Notities({BronNotitie{QStringLiteral("Titel"), QStringLiteral("[b]Tekst[/b]"),
                                                Moment(DatumTijd(2020, 1, 2, 3, 4, 5), Duur::VanUren(1)),
                                                Moment::VanUtc(DatumTijd(2021, 1, 1))}});
    // 400 days after 17 May 1990 is 21 June 1991, with the clock time and the offset unchanged;
    // the expected text below contains that date.
    GeplandeHoroscoop transit = Afgeleide(QStringLiteral("Transit"), 1, Geboorte + Duur::VanDagen(400));
    transit.Vraag = QStringLiteral("Waarom?");
    transit.HeersersOverrideJson = QStringLiteral("{}");
    transit.HeersersOverrideVersie = 2;
    anna.Afgeleid = {transit, Afgeleide(QStringLiteral("Harmonisch"), 2, Geboorte)};
    // A whole number that comes back as "7.0": the value is stored as a floating point number.
    anna.Afgeleid[1].DirectieWaarde = 7;
    m_plan.personen = {anna, Persoon(8, QStringLiteral("Bert"), QString())};

    const SchrijfResultaat resultaat = Schrijf();

    // One folder, two persons, four charts and one note: Anna has a natal chart and two derived
    // ones, Bert a natal chart only. There are no notices and none in the overflow.
    EXPECT_EQ(resultaat, (SchrijfResultaat{1, 2, 4, 1, std::nullopt, 0}));
    const QString pad = m_db.Pad();
    EXPECT_EQ(Tekst(pad, QStringLiteral("SELECT Naam FROM Mappen")), QStringLiteral("Import"));
    EXPECT_EQ(Tekst(pad, QStringLiteral("SELECT group_concat(Id || ':' || Voornaam || ':' || IFNULL(Tussenvoegsels, "
                                        "'-') || ':' || Achternaam || ':' || IFNULL(Notities, '-') || ':' || "
                                        "AangemaaktOp || ':' || IsTijdOnbekend, ' ') FROM Personen WHERE MapId = "
                                        "(SELECT Id FROM Mappen)")),
              QStringLiteral("1:Anna:van der:Jansen:Over Anna:2026-03-01T09:15:02.0000000Z:0 "
                             "2:Bert:-::-:2026-03-01T09:15:02.0000000Z:0"));
    // Consecutive chart ids per person; derived charts default to the natal chart.
    EXPECT_EQ(Tekst(pad, QStringLiteral("SELECT group_concat(Id || ':' || PersoonId || ':' || Type || ':' || "
                                        "GeboorteTijdUtc || ':' || IFNULL(OuderRadix1Id, '-') || ':' || "
                                        "DirectieWaarde || ':' || IFNULL(Vraag, '-') || ':' || "
                                        "IFNULL(HeersersOverrideVersie, '-'), ' ') FROM Horoscopen")),
              QStringLiteral("1:1:Geboortekaart:1990-05-17T14:30:00.0000000+02:00:-:0.0:-:- "
                             "2:1:Transit:1991-06-21T14:30:00.0000000+02:00:1:0.0:Waarom?:2 "
                             "3:1:Harmonisch:1990-05-17T14:30:00.0000000+02:00:1:7.0:-:- "
                             "4:2:Geboortekaart:1990-05-17T14:30:00.0000000+02:00:-:0.0:-:-"));
    EXPECT_EQ(Tekst(pad, QStringLiteral("SELECT RadixId || ':' || Titel || ':' || Tekst || ':' || AangemaaktOp || ':' "
                                        "|| LaatstGewijzigdOp FROM Logboeknotities")),
              QStringLiteral("1:Titel:[b]Tekst[/b]:2020-01-02T03:04:05.0000000+01:00:2021-01-01T00:00:00.0000000+00:00"));
    // A chart's creation time comes from the writer's clock, while the note above keeps the two
    // times it had in the source.
    EXPECT_EQ(Tekst(pad, QStringLiteral("SELECT AangemaaktOp FROM Horoscopen WHERE Id = 2")),
              QStringLiteral("2026-03-01T09:15:02.0000000Z"));
    EXPECT_EQ(m_schrijver.ControleerIntegriteit(), QStringLiteral("ok"));
}

// Leaves out each text the plan allows to be absent. Required columns must then hold an empty text
// and optional ones NULL, instead of a constraint stopping the import.
TEST_F(SchrijvenTest, AfwezigeTekstenInVerplichteKolommenWordenLeegInPlaatsVanDeImportTeBreken)
{
    GeplandePersoon naamloos;
    naamloos.BronId = 1;
    naamloos.Radix.Soort = GeplandeHoroscoop::Geboortekaart();
    naamloos.Radix.MomentUtc = Geboorte;
    GeplandeHoroscoop transit;
    transit.Soort = QStringLiteral("Transit");
    transit.MomentUtc = Geboorte;
    transit.Volgnummer = 1;
    // Title, text and last change are all absent; only the creation time is given.
    transit.Notities = Notities({BronNotitie{std::nullopt, std::nullopt, Geboorte, std::nullopt}});
    naamloos.Afgeleid = {transit};
    m_plan.personen = {naamloos};

    const SchrijfResultaat resultaat = Schrijf();

    EXPECT_EQ(resultaat.Personen, 1);
    EXPECT_EQ(resultaat.Notities, 1);
    // quote() makes the difference visible: an empty text shows as two quotes and a missing value
    // as NULL.
    EXPECT_EQ(Tekst(m_db.Pad(), QStringLiteral("SELECT quote(Voornaam) || quote(Tussenvoegsels) || quote(Achternaam) "
                                               "FROM Personen")),
              QStringLiteral("''NULL''"));
    // Per chart three empty texts, for label, time zone and direction method, followed by a place
    // name that is NULL; the two charts give the same group twice.
    EXPECT_EQ(Tekst(m_db.Pad(), QStringLiteral("SELECT group_concat(quote(Label) || quote(TijdzoneId) || "
                                               "quote(DirectieMethode) || quote(Plaatsnaam), ' ') FROM Horoscopen")),
              QStringLiteral("''''''NULL ''''''NULL"));
    EXPECT_EQ(Tekst(m_db.Pad(), QStringLiteral("SELECT quote(Titel) || quote(Tekst) || quote(LaatstGewijzigdOp) "
                                               "FROM Logboeknotities")),
              QStringLiteral("''''NULL"));
}

// Three persons in pages of two give the counts 0, 2 and 3, and they come twice: once while ids
// are assigned and once while rows are written.
TEST_F(SchrijvenTest, MeldtDeVoortgangPerPaginaInBeidePassen)
{
    m_plan.paginaGrootte = 2;
    for (int n = 1; n <= 3; ++n)
        m_plan.personen.push_back(Persoon(n, QStringLiteral("P%1").arg(n), QString()));
    Kern::Test::VerzamelVoortgang voortgang;
    Schrijf(&voortgang);
    const auto v = [](ImportFase fase, qint64 gedaan) {
        return ImportVoortgang{fase, VoortgangEenheid::Personen, gedaan, 3};
    };
    EXPECT_THAT(voortgang.Meldingen,
                ElementsAre(v(ImportFase::Toekennen, 0), v(ImportFase::Toekennen, 2), v(ImportFase::Toekennen, 3),
                            v(ImportFase::Schrijven, 0), v(ImportFase::Schrijven, 2), v(ImportFase::Schrijven, 3)));
}

// Both errors must come before the plan is read and before the target changes. The missing plan is
// reported even though the database is unsuitable too, so that check comes first.
TEST(SchrijvenArgumenten, EenOntbrekendPlanOfOngeschikteDatabaseFaaltVoorHetSchrijven)
{
    DoelDatabaseBouwer db;
    // A schema version the writer does not accept makes the database unsuitable without damaging
    // anything in it.
    db.VoerUit(QStringLiteral("PRAGMA user_version = 20"));
    db.Sluit();
    DatabaseSchrijver schrijver(VasteKlok(), db.Pad());
    try {
        schrijver.Schrijf(nullptr);
        FAIL() << "geen fout";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("plan"));
    }
    TestPlan plan;
    const Stand voor = LeesStand(db.Pad());
    EXPECT_THROW(schrijver.Schrijf(&plan), DoelDatabaseFoutException);
    // No pass over the persons has begun, so the refusal came from the check on the target.
    EXPECT_EQ(plan.passen, 0);
    EXPECT_EQ(LeesStand(db.Pad()), voor);
}

// One starting state of the id administration and the first id that must follow from it; the same
// numbers are used for persons and charts.
struct BeginIdGeval {
    const char* naam;
    std::optional<qint64> reeks; // sqlite_sequence's entry for Personen and Horoscopen
    qint32 hoogsteId;            // the rows present up to this id (0: none)
    qint64 verwacht;
};

class BeginIdTest : public testing::TestWithParam<BeginIdGeval> {};

// Checks the computed start id directly and then through a whole write, since the writer must also
// use the number it computed.
TEST_P(BeginIdTest, IdsVolgenSqliteSequenceEnHetHoogsteId)
{
    const BeginIdGeval& geval = GetParam();
    DoelDatabaseBouwer db;
    if (geval.hoogsteId > 0) {
        const qint32 p = db.VoegPersoonToe(QStringLiteral("Oud"));
        db.VoegKaartToe(p, {});
        // arg() fills both places with the same number, so the only chart and the only person get
        // the highest id of the case.
        db.VoerUit(QStringLiteral("UPDATE Horoscopen SET Id = %1; UPDATE Personen SET Id = %1;").arg(geval.hoogsteId));
    }
    // The inserts above have left entries of their own, so these are removed before the case's
    // entry, if it has one, is put in.
    db.VoerUit(QStringLiteral("DELETE FROM sqlite_sequence"));
    if (geval.reeks)
        db.VoerUit(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('Personen', %1), ('Horoscopen', %1)")
                       .arg(*geval.reeks));
    EXPECT_EQ(DatabaseSchrijver::LeesBeginId(db.Verbinding(), QStringLiteral("Personen")), geval.verwacht);
    EXPECT_EQ(DatabaseSchrijver::LeesBeginId(db.Verbinding(), QStringLiteral("Horoscopen")), geval.verwacht);
    db.Sluit();

    TestPlan plan;
    plan.VoegMapToe(QStringLiteral("Import"));
    plan.personen = {Persoon(1, QStringLiteral("Nieuw"), QString())};
    // The new person and its natal chart are the first of their series, so each must get exactly
    // the expected id.
    DatabaseSchrijver(VasteKlok(), db.Pad()).Schrijf(&plan);
    EXPECT_EQ(Geheel(db.Pad(), QStringLiteral("SELECT Id FROM Personen WHERE Voornaam = 'Nieuw'")), geval.verwacht);
    EXPECT_EQ(Geheel(db.Pad(), QStringLiteral("SELECT Id FROM Horoscopen WHERE PersoonId = %1").arg(geval.verwacht)),
              geval.verwacht);
}

// The larger of sequence and highest id wins, plus one: 150 over 120 gives 151, and 10 under 120
// gives 121. A sequence of 40 without rows gives 41, so ids of deleted rows are not given out
// again.
INSTANTIATE_TEST_SUITE_P(Gevallen, BeginIdTest,
                         testing::Values(BeginIdGeval{"ReeksBovenDeRijen", 150, 120, 151},
                                         BeginIdGeval{"GeenReeks", std::nullopt, 120, 121},
                                         BeginIdGeval{"ReeksOnderDeRijen", 10, 120, 121},
                                         BeginIdGeval{"NaVerwijderdeRijen", 40, 0, 41},
                                         BeginIdGeval{"LeegEnZonderReeks", std::nullopt, 0, 1}),
                         [](const auto& info) { return std::string(info.param.naam); });

// The table name becomes part of the SQL text, so a name other than the two known ones must be
// refused before a statement is made from it.
TEST(LeesBeginId, NeemtAlleenDeTweeTabellenVanDeSchrijver)
{
    DoelDatabaseBouwer db;
    EXPECT_THROW(DatabaseSchrijver::LeesBeginId(db.Verbinding(), QStringLiteral("Mappen; DROP TABLE Personen")),
                 ArgumentBuitenBereikFout);
}

// ---- journal ----------------------------------------------------------------------

struct JournaalGeval {
    // daarna is the mode the database must report after the write, in the lower case that SQLite
    // uses.
    const char* naam;
    DoelDatabaseBouwer::Journaal journaal;
    const char* daarna;
};

class JournaalTest : public testing::TestWithParam<JournaalGeval> {};

// Looks at the files beside the database while the transaction is still open, because afterwards
// the journal has gone and would prove nothing.
TEST_P(JournaalTest, SchrijftOnderEenRollbackjournaalEnZetAlleenWalTerug)
{
    DoelDatabaseBouwer db(GetParam().journaal);
    db.Sluit();
    TestPlan plan;
    plan.VoegMapToe(QStringLiteral("Import"));
    plan.personen = {Persoon(1, QStringLiteral("Anna"), QString()), Persoon(2, QStringLiteral("Bert"), QString())};
    // With one person per page, two persons give two reports during the write, hence two entries
    // in journaalBestand.
    plan.paginaGrootte = 1;
    std::vector<bool> journaalBestand;
    FunctieVoortgang voortgang;
    voortgang.functie = [&](const ImportVoortgang& v) {
        // Skips the assigning pass and the report of 0, so the files are looked at only after rows
        // have been written.
        if (v.Fase == ImportFase::Schrijven && v.Gedaan > 0)
            journaalBestand.push_back(QFileInfo::exists(db.Pad() + QStringLiteral("-journal"))
                                      && !QFileInfo::exists(db.Pad() + QStringLiteral("-wal")));
    };
    SpoorOpvanger spoor;
    DatabaseSchrijver(VasteKlok(), db.Pad()).Schrijf(&plan, &voortgang);

    EXPECT_THAT(journaalBestand, ElementsAre(true, true));
    // The truncated journal goes with the mode that made it.
    EXPECT_FALSE(QFileInfo::exists(db.Pad() + QStringLiteral("-journal")));
    EXPECT_EQ(LeesStand(db.Pad()).journaal, QString::fromUtf8(GetParam().daarna));
    // No warning means that the switch to TRUNCATE and the return to the old mode both took
    // effect.
    EXPECT_FALSE(spoor.Bevat(QStringLiteral("[Journaal]")));
}

// The same end state is required when the write breaks off: the journal mode is restored on the
// error path as well, and no journal file stays behind.
TEST_P(JournaalTest, NaEenMislukteSchrijfIsHetJournaalZoalsHetWas)
{
    DoelDatabaseBouwer db(GetParam().journaal);
    db.Sluit();
    TestPlan plan;
    plan.VoegMapToe(QStringLiteral("Import"));
    plan.personen = {Persoon(1, QStringLiteral("Anna"), QString()), Persoon(2, QStringLiteral("Bert"), QString())};
    // Fails at the second person of the second pass, when the first person has been handled in
    // that pass and there is something to roll back.
    plan.bijPersoon = [](int pas, std::size_t positie) {
        if (pas == 2 && positie == 1)
            throw OngeldigeBewerkingFout(QStringLiteral("afgebroken"));
    };
    SpoorOpvanger spoor;

    EXPECT_THROW(DatabaseSchrijver(VasteKlok(), db.Pad()).Schrijf(&plan), OngeldigeBewerkingFout);

    EXPECT_FALSE(QFileInfo::exists(db.Pad() + QStringLiteral("-journal")));
    EXPECT_EQ(LeesStand(db.Pad()).journaal, QString::fromUtf8(GetParam().daarna));
    EXPECT_FALSE(spoor.Bevat(QStringLiteral("[Journaal]")));
}

// Both kinds of database must come back in their own mode; a rollback journal made by the builder
// reads as "delete".
INSTANTIATE_TEST_SUITE_P(Gevallen, JournaalTest,
                         testing::Values(JournaalGeval{"Wal", DoelDatabaseBouwer::Journaal::Wal, "wal"},
                                         JournaalGeval{"Delete", DoelDatabaseBouwer::Journaal::Terugdraai, "delete"}),
                         [](const auto& info) { return std::string(info.param.naam); });

// A refused journal switch must cost no more than a warning: the person is still written and the
// database remains in WAL.
TEST(Journaal, EenWisselDieNietLuktWordtGemeldEnHetSchrijvenGaatDoor)
{
    DoelDatabaseBouwer db(DoelDatabaseBouwer::Journaal::Wal);
    db.VoegPersoonMetRadixToe(QStringLiteral("Oud"));
    // The builder's connection stays open in WAL, so the database cannot leave WAL.
    TestPlan plan;
    plan.VoegMapToe(QStringLiteral("Import"));
    plan.personen = {Persoon(1, QStringLiteral("Anna"), QString())};
    SpoorOpvanger spoor;

    const SchrijfResultaat resultaat = DatabaseSchrijver(VasteKlok(), db.Pad()).Schrijf(&plan);

    EXPECT_EQ(resultaat.Personen, 1);
    // Exactly one line: the switch reports its failure, and the restoring step finds the mode
    // unchanged and keeps quiet.
    const QStringList regels = spoor.Regels().filter(QStringLiteral("[Journaal]"));
    ASSERT_EQ(regels.size(), 1) << regels.join(QLatin1Char('\n')).toStdString();
    // Both warnings of the switch begin with this text, so the test holds whether SQLite throws or
    // answers with another mode.
    EXPECT_TRUE(regels.front().contains(
        QStringLiteral("[Journaal] De database kon niet in een rollbackjournaal gezet worden (")));
    // Asked over the builder's connection that was open all along, which must see its own person
    // and the imported one.
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Personen")), 2);
    db.Sluit();
    EXPECT_EQ(LeesStand(db.Pad()).journaal, QStringLiteral("wal"));
}

// ---- failures leave the target as it was ------------------------------------------

struct FaalGeval {
    // pas counts from 1, for assigning and then writing; persoon is a position from 0, so 39 is
    // the last of the forty persons.
    const char* naam;
    DoelDatabaseBouwer::Journaal journaal;
    int pas;
    std::size_t persoon;
};

class FaalTest : public testing::TestWithParam<FaalGeval> {};

// Breaks the write off at a chosen person and requires the whole state of the database to be equal
// to what it was, whichever pass and journal mode are used.
TEST_P(FaalTest, EenFoutBijPersoonNLaatDeDatabaseZoalsHijWas)
{
    const FaalGeval& geval = GetParam();
    DoelDatabaseBouwer db(geval.journaal);
    const auto voorbeelden = db.VulMetVoorbeelden();
    db.Sluit();
    const Stand voor = LeesStand(db.Pad());

    TestPlan plan;
    plan.VoegMapToe(QStringLiteral("Import"));
    // A reused folder with a PIN, so that the run also takes the route for folders that exist, and
    // not only plain inserts.
    plan.VoegMapToe(QStringLiteral("Bestaand"), std::nullopt, voorbeelden.Open, QStringLiteral("1234"));
    // Forty persons in pages of seven make six pages. Position 20 is the last one of the third
    // page, 33 lies in the fifth page and 39 ends the sixth, so the failures fall at different
    // places in a page.
    plan.paginaGrootte = 7;
    for (int n = 1; n <= 40; ++n) {
        GeplandePersoon p = Persoon(n, QStringLiteral("P%1").arg(n), QStringLiteral("Nieuw"), 0,
                                    Geboorte + Duur::VanDagen(n));
        p.Afgeleid = {Afgeleide(QStringLiteral("Transit"), 1, Geboorte)};
        p.Afgeleid[0].Notities = Notities({BronNotitie{QStringLiteral("t"), QStringLiteral("x"), Geboorte, {}}});
        plan.personen.push_back(p);
    }
    plan.bijPersoon = [&](int pas, std::size_t positie) {
        if (pas == geval.pas && positie == geval.persoon)
            throw OngeldigeBewerkingFout(QStringLiteral("afgebroken bij persoon N"));
    };

    try {
        DatabaseSchrijver(VasteKlok(), db.Pad()).Schrijf(&plan);
        FAIL() << "geen fout";
    } catch (const OngeldigeBewerkingFout& fout) {
        // The plan's own error must arrive unchanged; neither the rollback nor the restoring of
        // the journal may put another in its place.
        EXPECT_EQ(fout.Bericht(), QStringLiteral("afgebroken bij persoon N"));
    }
    const Stand na = LeesStand(db.Pad());
    EXPECT_EQ(na, voor);
    EXPECT_EQ(na.integriteit, QStringLiteral("ok"));
}

// The first-pass case fails when the folders are in but the persons are still being assigned ids;
// the others fail during the writing pass, one of them at the very last person.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, FaalTest,
    testing::Values(FaalGeval{"WalEerstePas", DoelDatabaseBouwer::Journaal::Wal, 1, 20},
                    FaalGeval{"WalTweedePas", DoelDatabaseBouwer::Journaal::Wal, 2, 33},
                    FaalGeval{"DeleteTweedePas", DoelDatabaseBouwer::Journaal::Terugdraai, 2, 33},
                    FaalGeval{"DeleteLaatstePersoon", DoelDatabaseBouwer::Journaal::Terugdraai, 2, 39}),
    [](const auto& info) { return std::string(info.param.naam); });

// Cancels when all rows are in but the transaction is still open. The check just before the commit
// must notice it and undo everything.
TEST_F(SchrijvenTest, AnnulerenVlakVoorDeBevestigingLaatNietsAchter)
{
    m_db.VulMetVoorbeelden();
    m_db.Sluit();
    const Stand voor = LeesStand(m_db.Pad());
    m_plan.personen = {Persoon(1, QStringLiteral("Anna"), QString()), Persoon(2, QStringLiteral("Bert"), QString())};
    AnnuleringsBron bron;
    FunctieVoortgang voortgang;
    // The last report comes after the last insert.
    voortgang.functie = [&](const ImportVoortgang& v) {
        // Only the report that both persons are written sets off the cancellation; the same count
        // in the assigning pass is ignored.
        if (v.Fase == ImportFase::Schrijven && v.Gedaan == 2)
            bron.Annuleer();
    };
    EXPECT_THROW(Schrijf(&voortgang, bron.Token()), GeannuleerdFout);
    EXPECT_EQ(LeesStand(m_db.Pad()), voor);
}

// The ids are assigned in the first pass and used in the second, so both passes must give the same
// persons. The write must notice a difference instead of joining ids to the wrong person.
TEST_F(SchrijvenTest, PaginasDieDeTweedeKeerAndersZijnBrekenHetSchrijvenAf)
{
    m_db.VoegPersoonMetRadixToe(QStringLiteral("Oud"));
    m_db.Sluit();
    const Stand voor = LeesStand(m_db.Pad());
    m_plan.personen = {Persoon(1, QStringLiteral("Anna"), QString()), Persoon(2, QStringLiteral("Bert"), QString())};
    // The second pass gives one person too few, another person in the same place, and one too
    // many; a check on the number alone would miss the second case.
    const std::vector<std::vector<GeplandePersoon>> anders{
        {Persoon(1, QStringLiteral("Anna"), QString())},
        {Persoon(1, QStringLiteral("Anna"), QString()), Persoon(3, QStringLiteral("Cor"), QString())},
        {Persoon(1, QStringLiteral("Anna"), QString()), Persoon(2, QStringLiteral("Bert"), QString()),
         Persoon(3, QStringLiteral("Cor"), QString())}};
    for (const auto& lijst : anders) {
        m_plan.latereLijst = lijst;
        // The plan goes on counting its passes over several writes, so each round starts again at
        // zero to get the original list first.
        m_plan.passen = 0;
        try {
            m_schrijver.Schrijf(&m_plan);
            ADD_FAILURE() << "geen fout bij " << lijst.size() << " personen";
        } catch (const OngeldigeBewerkingFout& fout) {
            EXPECT_EQ(fout.Bericht(), QStringLiteral("De pagina's van het plan gaven de tweede keer andere personen "
                                                     "dan de eerste keer; het schrijven is afgebroken."));
        }
        // Compared after each round, so that a later round does not start from something an
        // earlier one left.
        EXPECT_EQ(LeesStand(m_db.Pad()), voor);
    }
}

// The plan has only folder 0, so index 5 has no row to point at. The write must stop rather than
// put the person somewhere else.
TEST_F(SchrijvenTest, EenMapIndexBuitenHetPlanBreektHetSchrijvenAf)
{
    m_db.Sluit();
    const Stand voor = LeesStand(m_db.Pad());
    m_plan.personen = {Persoon(1, QStringLiteral("Anna"), QString(), 5)};
    EXPECT_THROW(Schrijf(), OngeldigeBewerkingFout);
    EXPECT_EQ(LeesStand(m_db.Pad()), voor);
}

// ---- folders and PINs ---------------------------------------------------------------

TEST_F(SchrijvenTest, LegeNieuweMappenVerdwijnenBeveiligdeBlijven)
{
    // This person exists already, so the planned Jan below is skipped and puts nothing in his
    // folder.
    const qint32 jan = m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    const qint32 ouder = m_plan.VoegMapToe(QStringLiteral("Ouder"));
    const qint32 kind = m_plan.VoegMapToe(QStringLiteral("Kind"), ouder);
    m_plan.VoegMapToe(QStringLiteral("Beveiligd"), std::nullopt, std::nullopt, QStringLiteral("0000"));
    // "12a4" contains a letter and is no valid PIN, so the folder is treated as one without
    // protection and goes when it is empty.
    m_plan.VoegMapToe(QStringLiteral("Slechte pincode"), std::nullopt, std::nullopt, QStringLiteral("12a4"));
    // Jan matches the existing Jan Jansen, so Ouder/Kind stay empty.
    m_plan.personen = {Persoon(1, QStringLiteral("Jan"), QStringLiteral("Jansen"), kind)};

    const SchrijfResultaat resultaat = Schrijf();

    // The plan has five new folders, the fixture's "Import" among them. Four are removed, so 5 - 4
    // = 1 remains.
    EXPECT_EQ(resultaat.Mappen, 1);
    EXPECT_EQ(resultaat.Personen, 0);
    EXPECT_EQ(Tekst(m_db.Pad(), QStringLiteral("SELECT group_concat(Naam, ',') FROM Mappen")),
              QStringLiteral("Beveiligd"));
    const auto hash = Tekst(m_db.Pad(), QStringLiteral("SELECT PincodeHash FROM Mappen"));
    ASSERT_TRUE(hash);
    EXPECT_TRUE(hash->startsWith(QStringLiteral("pbkdf2$")));
    // The skipped person is reported first. The folders follow in reverse plan order, since the
    // clearing walks backwards: "Kind" goes before "Ouder", which is empty only from then on.
    std::vector<Melding> verwacht{
        Melding{MeldingSoort::PersoonAlAanwezigOvergeslagen, QStringLiteral("Jan Jansen"), QStringLiteral("1"), 1, {}},
        Melding{MeldingSoort::NieuweMapLeegOvergeslagen, QStringLiteral("Slechte pincode"), {}, {}, {}},
        Melding{MeldingSoort::NieuweMapLeegOvergeslagen, QStringLiteral("Kind"), {}, {}, {}},
        Melding{MeldingSoort::NieuweMapLeegOvergeslagen, QStringLiteral("Ouder"), {}, {}, {}},
        Melding{MeldingSoort::NieuweMapLeegOvergeslagen, QStringLiteral("Import"), {}, {}, {}}};
    // The new protected folder makes the match look only outside protected folders.
    verwacht.insert(verwacht.begin(),
                    Melding{MeldingSoort::OntdubbelingBeperktTotOnbeveiligdeMappen, {}, {}, {}, {}});
    EXPECT_EQ(resultaat.Meldingen, verwacht);
    EXPECT_EQ(Geheel(m_db.Pad(), QStringLiteral("SELECT COUNT(*) FROM Personen WHERE Id = %1").arg(jan)), 1);
}

// A folder that is reused takes the PIN of the plan only when it has none of its own; otherwise
// the stored hash must stay exactly as it is.
TEST_F(SchrijvenTest, EenPincodeVoorEenHergebruikteMapVervangtNooitEenBestaande)
{
    const qint32 vrij = m_db.VoegMapToe(QStringLiteral("Vrij"));
    std::vector<qint32> beveiligd;
    // A plain marker text instead of a real hash, so that any overwriting shows at once in the
    // count below.
    for (int n = 0; n < 3; ++n)
        beveiligd.push_back(m_db.VoegMapToe(QStringLiteral("B%1").arg(n), std::nullopt, QStringLiteral("oude-hash")));
    const qint32 vrijIndex = m_plan.VoegMapToe(QStringLiteral("Vrij"), std::nullopt, vrij, QStringLiteral("4321"));
    for (const qint32 id : beveiligd)
        m_plan.VoegMapToe(QStringLiteral("B"), std::nullopt, id, QStringLiteral("1111"));
    m_plan.personen = {Persoon(1, QStringLiteral("Anna"), QString(), vrijIndex)};

    const SchrijfResultaat resultaat = Schrijf();

    EXPECT_EQ(Geheel(m_db.Pad(), QStringLiteral("SELECT COUNT(*) FROM Mappen WHERE PincodeHash = 'oude-hash'")), 3);
    EXPECT_TRUE(Tekst(m_db.Pad(), QStringLiteral("SELECT PincodeHash FROM Mappen WHERE Id = %1").arg(vrij))
                    .value_or(QString())
                    .startsWith(QStringLiteral("pbkdf2$")));
    const auto soorten = Soorten(resultaat);
    // Three protected folders were refused a new PIN, but the notice is given once for the whole
    // write.
    EXPECT_EQ(std::count(soorten.begin(), soorten.end(), MeldingSoort::PincodeNietOvergenomenAlBeveiligd), 1);
    EXPECT_THAT(*resultaat.Meldingen,
                Contains(Melding{MeldingSoort::PincodeGezetOpBestaandeMap, QStringLiteral("Vrij"), {}, {}, {}}));
    // The empty new folder "Import" goes; reused folders are never removed.
    EXPECT_EQ(resultaat.Mappen, 0);
    // "Vrij" and the three protected folders. They are all empty, or stay so, except for Anna's,
    // which shows that emptiness alone does not remove a reused folder.
    EXPECT_EQ(Geheel(m_db.Pad(), QStringLiteral("SELECT COUNT(*) FROM Mappen")), 4);
}

// ---- persons that exist already ---------------------------------------------------

TEST_F(SchrijvenTest, EenPersoonMetDezelfdeNaamEnHetzelfdeTijdstipBestaatAl)
{
    m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    // A second person with the same name and moment: a planned match must be reported once, not
    // once for each of the two.
    m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    const qint32 onbekend = m_db.VoegPersoonMetRadixToe(QStringLiteral("Tijd"), QStringLiteral("Onbekend"));
    // Same name as a planned person, but here the stored time is unknown and the planned one is
    // known, so the two must not match.
    m_db.VoerUit(QStringLiteral("UPDATE Personen SET IsTijdOnbekend = 1 WHERE Id = %1").arg(onbekend));

    // The same instant under another offset, the name in other letter case.
    GeplandePersoon zelfde = Persoon(1, QStringLiteral("JAN"), QStringLiteral("jansen"), 0,
                                     Moment(DatumTijd(1990, 5, 17, 13, 30, 0), Duur::VanUren(1)));
    // One second is enough to make another person: the comparison is not rounded to minutes.
    GeplandePersoon secondeLater = Persoon(2, QStringLiteral("Jan"), QStringLiteral("Jansen"), 0,
                                           Geboorte + Duur(Duur::TicksPerSeconde));
    // Planned with an unknown time against persons whose time is known, the reverse of the case
    // above; this one is new as well.
    GeplandePersoon tijdOnbekendGepland = Persoon(3, QStringLiteral("Jan"), QStringLiteral("Jansen"));
    tijdOnbekendGepland.IsTijdOnbekend = true;
    GeplandePersoon bestaandOnbekend = Persoon(4, QStringLiteral("Tijd"), QStringLiteral("Onbekend"));
    m_plan.personen = {zelfde, secondeLater, tijdOnbekendGepland, bestaandOnbekend};

    const SchrijfResultaat resultaat = Schrijf();

    // Of the four planned persons only "JAN jansen" is found, at 13:30 +01:00, the same instant as
    // 14:30 +02:00. The three others are written beside the three that existed, which makes six.
    EXPECT_EQ(resultaat.Personen, 3);
    EXPECT_EQ(resultaat.Meldingen,
              (std::vector<Melding>{Melding{MeldingSoort::PersoonAlAanwezigOvergeslagen, QStringLiteral("JAN jansen"),
                                            QStringLiteral("1"), 1, {}}}));
    // The skipped person leaves the stored spelling alone; no row in capitals may appear.
    EXPECT_EQ(Geheel(m_db.Pad(), QStringLiteral("SELECT COUNT(*) FROM Personen WHERE Voornaam = 'JAN'")), 0);
    EXPECT_EQ(Geheel(m_db.Pad(), QStringLiteral("SELECT COUNT(*) FROM Personen")), 6);
}

// A folder whose lock-out time is no time counts as locked: its person is not
// matched, while a person in another folder still is, and the import goes on.
TEST_F(SchrijvenTest, EenOnleesbareVergrendeltijdSluitAlleenDieMapVoorHetVergelijken)
{
    const qint32 klanten = m_db.VoegMapToe(QStringLiteral("Klanten"));
    // Month 13 and day 45 do not exist, so the stored text cannot be read as a time.
    const qint32 kapot = m_db.VoegMapToe(QStringLiteral("Kapot"), std::nullopt, std::nullopt, 0,
                                         QStringLiteral("2026-13-45"));
    m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"), klanten);
    m_db.VoegPersoonMetRadixToe(QStringLiteral("Piet"), QStringLiteral("Pieters"), kapot);
    m_plan.personen = {Persoon(1, QStringLiteral("Jan"), QStringLiteral("Jansen")),
                       Persoon(2, QStringLiteral("Piet"), QStringLiteral("Pieters"))};

    SpoorOpvanger spoor;
    const SchrijfResultaat resultaat = Schrijf();

    // Only Piet is written. Jan lies in a readable folder and is recognised, so the unreadable
    // value affects its own folder and nothing else.
    EXPECT_EQ(resultaat.Personen, 1);
    EXPECT_EQ(Soorten(resultaat), (std::vector<MeldingSoort>{MeldingSoort::PersoonAlAanwezigOvergeslagen}));
    // The stored Piet was left out of the comparison, so the planned one now stands beside him.
    EXPECT_EQ(Geheel(m_db.Pad(), QStringLiteral("SELECT COUNT(*) FROM Personen WHERE Voornaam = 'Piet'")), 2);
    // The log must name the folder by its id, because the import itself gives no notice about it.
    EXPECT_TRUE(spoor.Bevat(QStringLiteral("Map %1:").arg(kapot))) << spoor.Regels().join(u'\n').toStdString();
}

// A person whose birth time is unknown against one existing person: matched by
// full name and local birth date, and only when the existing person's time is
// unknown too.
struct OnbekendeTijdGeval {
    // Also the name under which the case appears in the output, both as suffix of the test and
    // through PrintTo.
    const char* naam;
    // The existing person "Jan Jansen": its natal chart's moment and time flag.
    const char* bestaandMoment;
    // Compared with onbekend below: a match on the local day needs both to be true.
    bool bestaandOnbekend;
    // The planned person.
    qint32 bronId;
    // Only the first name varies; the surname is "Jansen" on both sides.
    const char* voornaam;
    Moment geboorte;
    bool onbekend;
    bool gevonden;
};

// GoogleTest finds this function by overload and prints the case's name instead of the bytes of
// the struct.
inline void PrintTo(const OnbekendeTijdGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class OnbekendeTijdTest : public testing::TestWithParam<OnbekendeTijdGeval> {};

// Each case puts one existing person opposite one planned person. A match leaves one row and a
// notice, and no match leaves two rows.
TEST_P(OnbekendeTijdTest, VindtAlleenDezelfdeNaamEnDagMetOokOnbekendeTijd)
{
    const OnbekendeTijdGeval& geval = GetParam();
    DoelDatabaseBouwer db;
    const qint32 jan = db.VoegPersoonToe(QStringLiteral("Jan"), std::nullopt, QStringLiteral("Jansen"));
    DoelDatabaseBouwer::Kaart radix;
    radix.GeboorteTijdUtc = QString::fromLatin1(geval.bestaandMoment);
    db.VoegKaartToe(jan, radix);
    // The database holds only this person, so the update needs no condition.
    db.VoerUit(QStringLiteral("UPDATE Personen SET IsTijdOnbekend = %1").arg(geval.bestaandOnbekend ? 1 : 0));
    db.Sluit();
    TestPlan plan;
    plan.VoegMapToe(QStringLiteral("Import"));
    GeplandePersoon gepland = Persoon(geval.bronId, QString::fromLatin1(geval.voornaam), QStringLiteral("Jansen"), 0,
                                      geval.geboorte);
    gepland.IsTijdOnbekend = geval.onbekend;
    plan.personen = {gepland};

    const SchrijfResultaat resultaat = DatabaseSchrijver(VasteKlok(), db.Pad()).Schrijf(&plan);

    EXPECT_EQ(resultaat.Personen, geval.gevonden ? 0 : 1);
    EXPECT_EQ(Geheel(db.Pad(), QStringLiteral("SELECT COUNT(*) FROM Personen")), geval.gevonden ? 1 : 2);
    // For a new person the notice is not looked at; the two counts above already show that nobody
    // was skipped.
    if (geval.gevonden) {
        ASSERT_TRUE(resultaat.Meldingen);
        EXPECT_THAT(*resultaat.Meldingen,
                    Contains(Melding{MeldingSoort::PersoonAlAanwezigOvergeslagen, gepland.VolledigeNaam(),
                                     QStringLiteral("1"), geval.bronId, {}}));
    }
}

// Noon on 17 May 1990 at +02:00, as the import stores an unknown time.
const Moment MiddagOnbekend(DatumTijd(1990, 5, 17, 12, 0, 0), Duur::VanUren(2));

// When both times are unknown, name and local day decide: 00:30 at +02:00 on 17 May is 22:30 UTC
// on 16 May and must still match noon on the 17th. When both are known the instant decides. When
// only one side knows the time there is no match, even with the same clock time.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, OnbekendeTijdTest,
    testing::Values(
        OnbekendeTijdGeval{"ZelfdeNaamEnDag", "1990-05-17T12:00:00.0000000+02:00", true, 1, "Jan", MiddagOnbekend,
                           true, true},
        OnbekendeTijdGeval{"NaamInAndereLetters", "1990-05-17T12:00:00.0000000+02:00", true, 1, "JAN",
                           MiddagOnbekend, true, true},
        // Whoever stored the unknown time chose its clock time; the local day counts,
        // not the instant and not the day in UTC.
        OnbekendeTijdGeval{"AndereKloktijdOpDezelfdeDag", "1990-05-17T00:30:00.0000000+02:00", true, 1, "Jan",
                           MiddagOnbekend, true, true},
        OnbekendeTijdGeval{"DagZonderAfwijkingInDeTekst", "1990-05-17 00:00:00", true, 1, "Jan", MiddagOnbekend,
                           true, true},
        OnbekendeTijdGeval{"AndereDag", "1990-05-18T12:00:00.0000000+02:00", true, 1, "Jan", MiddagOnbekend, true,
                           false},
        OnbekendeTijdGeval{"AndereNaam", "1990-05-17T12:00:00.0000000+02:00", true, 1, "Johan", MiddagOnbekend,
                           true, false},
        OnbekendeTijdGeval{"BestaandeKentDeTijd", "1990-05-17T12:00:00.0000000+02:00", false, 1, "Jan",
                           MiddagOnbekend, true, false},
        OnbekendeTijdGeval{"GeplandeKentDeTijd", "1990-05-17T12:00:00.0000000+02:00", true, 1, "Jan", MiddagOnbekend,
                           false, false},
        OnbekendeTijdGeval{"BeideKennenDeTijd", "1990-05-17T12:00:00.0000000+02:00", false, 1, "Jan",
                           MiddagOnbekend, false, true},
        // A querent the import makes at the user's request stays new.
        OnbekendeTijdGeval{"VragenstellerVanDeImport", "1990-05-17T12:00:00.0000000+02:00", true, -1, "Jan",
                           MiddagOnbekend, true, false}),
    [](const auto& info) { return std::string(info.param.naam); });

// Two stored persons fit equally well. Both planned persons must lead to the first of them, so
// that their horary charts meet at one person and the second is seen as a duplicate.
TEST_F(SchrijvenTest, VanTweeGelijkeBestaandePersonenKrijgtDeEersteDeUurhoekEnDeTweedeNiets)
{
    const qint32 eerste = m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    const Moment vraag(DatumTijd(2024, 2, 3, 10, 0, 0), Duur());
    GeplandePersoon a = Persoon(1, QStringLiteral("Jan"), QStringLiteral("Jansen"));
    a.Afgeleid = {Afgeleide(QStringLiteral("Horary"), 1, vraag)};
    GeplandePersoon b = Persoon(2, QStringLiteral("jan"), QStringLiteral("jansen"));
    // The same question written as 13:00 at +03:00 instead of 10:00 UTC, so only a comparison of
    // instants finds the duplicate. The name differs in letter case for the same reason.
    b.Afgeleid = {Afgeleide(QStringLiteral("Horary"), 1, vraag.NaarAfwijking(Duur::VanUren(3)))};
    m_plan.personen = {a, b};

    const SchrijfResultaat resultaat = Schrijf();

    EXPECT_EQ(resultaat.Personen, 0);
    EXPECT_EQ(resultaat.Horoscopen, 1);
    EXPECT_EQ(Geheel(m_db.Pad(), QStringLiteral("SELECT PersoonId FROM Horoscopen WHERE Type = 'Horary'")), eerste);
    // A horary chart gets no parent here, although other derived charts refer to the natal chart
    // by default.
    EXPECT_EQ(Tekst(m_db.Pad(), QStringLiteral("SELECT IFNULL(OuderRadix1Id, '-') FROM Horoscopen WHERE Type = 'Horary'")),
              QStringLiteral("-"));
    // The notices follow the planned persons: the first is skipped but keeps its horary chart, and
    // the second loses that as well. The folder "Import" then stays empty and comes last.
    EXPECT_THAT(Soorten(resultaat), ElementsAre(MeldingSoort::PersoonAlAanwezigOvergeslagen,
                                                MeldingSoort::UurhoekAlAanwezigOvergeslagen,
                                                MeldingSoort::PersoonAlAanwezigOvergeslagen,
                                                MeldingSoort::NieuweMapLeegOvergeslagen));
    EXPECT_EQ((*resultaat.Meldingen)[1],
              (Melding{MeldingSoort::UurhoekAlAanwezigOvergeslagen, QStringLiteral("Horary 1"),
                       QStringLiteral("jan jansen"), {}, {}}));
}

// When person and horary chart are both present already, the write must leave the database exactly
// as it was, ids that would otherwise be used up included.
TEST_F(SchrijvenTest, EenBestaandePersoonMetZijnUurhoekKrijgtNiets)
{
    const qint32 map = m_db.VoegMapToe(QStringLiteral("Bestaand"));
    const qint32 jan = m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    DoelDatabaseBouwer::Kaart horary;
    horary.Type = QStringLiteral("Horary");
    // A stored text without an offset is read as UTC, so it is the same instant as the planned
    // 11:00 at +01:00.
    horary.GeboorteTijdUtc = QStringLiteral("2024-02-03 10:00:00");
    m_db.VoegKaartToe(jan, horary);
    m_db.Sluit();
    const Stand voor = LeesStand(m_db.Pad());

    GeplandePersoon p = Persoon(1, QStringLiteral("Jan"), QStringLiteral("Jansen"));
    // The transit and the solar return of a person that exists are not added. Only a horary chart
    // could still be written, and this one is stored already.
    p.Afgeleid = {Afgeleide(QStringLiteral("Transit"), 1, Geboorte), Afgeleide(QStringLiteral("Solaar"), 2, Geboorte),
                  Afgeleide(QStringLiteral("Horary"), 3,
                            Moment(DatumTijd(2024, 2, 3, 11, 0, 0), Duur::VanUren(1)))};
    m_plan.personen = {p};
    // Only a reused folder, so that not even a folder id is used up.
    m_plan.mappen.clear();
    m_plan.VoegMapToe(QStringLiteral("Bestaand"), std::nullopt, map);

    // The connection was closed above, before the state was taken, so the writer is called without
    // the fixture's helper.
    const SchrijfResultaat resultaat = m_schrijver.Schrijf(&m_plan);

    // The horary chart has a notice of its own. The 3 in the person's notice fits the other charts
    // that are skipped: the natal chart, the transit and the solar return.
    EXPECT_EQ(resultaat.Meldingen,
              (std::vector<Melding>{
                  Melding{MeldingSoort::UurhoekAlAanwezigOvergeslagen, QStringLiteral("Horary 3"),
                          QStringLiteral("Jan Jansen"), {}, {}},
                  Melding{MeldingSoort::PersoonAlAanwezigOvergeslagen, QStringLiteral("Jan Jansen"),
                          QStringLiteral("3"), 1, {}}}));
    EXPECT_EQ(LeesStand(m_db.Pad()), voor);
}

// ---- chart references ----------------------------------------------------------------

TEST_F(SchrijvenTest, OudersVerwijzenNaarLatereEnBestaandePersonen)
{
    // Jan stands in the target with his natal chart, one transit and two solar returns of the same
    // moment. The planned charts of Anna must find their way to these rows and to Bert, who is
    // planned after her.
    const qint32 jan = m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    const qint32 janRadix = static_cast<qint32>(*m_db.GeheelVan(QStringLiteral("SELECT Id FROM Horoscopen")));
    DoelDatabaseBouwer::Kaart bestaandeTransit;
    bestaandeTransit.Type = QStringLiteral("Transit");
    bestaandeTransit.GeboorteTijdUtc = QStringLiteral("2000-01-01T00:00:00.0000000+00:00");
    const qint32 janTransit = m_db.VoegKaartToe(jan, bestaandeTransit);
    const Moment tweeduizend = Moment::VanUtc(DatumTijd(2000, 1, 1));
    DoelDatabaseBouwer::Kaart dubbel = bestaandeTransit;
    // Two stored charts of the same kind and moment, so a reference to this solar return has no
    // single answer.
    dubbel.Type = QStringLiteral("Solaar");
    m_db.VoegKaartToe(jan, dubbel);
    m_db.VoegKaartToe(jan, dubbel);

    // Anna (new): a composite of Bert's natal chart (planned later) and Jan's
    // (matched); a transit stated without parents; a transit with the natal
    // chart by default; charts that name Jan's charts.
    GeplandePersoon anna = Persoon(10, QStringLiteral("Anna"), QString(), 0, Geboorte + Duur::VanDagen(1));
    GeplandeHoroscoop composiet = Afgeleide(QStringLiteral("Composiet"), 1, Geboorte);
    // A reference names the person's source id and the chart's sequence number; 0 is the natal
    // chart. Here that is Bert, whose row is not there yet when Anna is written.
    composiet.Ouder1 = BronKaartVerwijzing{11, 0};
    composiet.Ouder2 = BronKaartVerwijzing{12, 0};
    composiet.OudersExpliciet = true;
    GeplandeHoroscoop zonderOuders = Afgeleide(QStringLiteral("Transit"), 2, Geboorte);
    // Parents that are explicitly absent stay absent. The next transit leaves the flag off and
    // then gets Anna's own natal chart.
    zonderOuders.OudersExpliciet = true;
    GeplandeHoroscoop standaard = Afgeleide(QStringLiteral("Transit"), 3, Geboorte);
    GeplandeHoroscoop naarJansTransit = Afgeleide(QStringLiteral("Synastrie"), 4, Geboorte);
    // Jan's charts 1 and 2 as the plan numbers them. These are not written, so the references have
    // to be carried over to the charts stored for him.
    naarJansTransit.Ouder1 = BronKaartVerwijzing{12, 1};
    naarJansTransit.Ouder2 = BronKaartVerwijzing{12, 2};
    anna.Afgeleid = {composiet, zonderOuders, standaard, naarJansTransit};
    GeplandePersoon bert = Persoon(11, QStringLiteral("Bert"), QString(), 0, Geboorte + Duur::VanDagen(2));
    // Jan as planned: his transit has one counterpart, his solar return two.
    GeplandePersoon janGepland = Persoon(12, QStringLiteral("Jan"), QStringLiteral("Jansen"));
    // The planned charts share kind and moment with the stored ones, which is what lets a sequence
    // number be traced to a stored row.
    janGepland.Afgeleid = {Afgeleide(QStringLiteral("Transit"), 1, tweeduizend),
                           Afgeleide(QStringLiteral("Solaar"), 2, tweeduizend)};
    m_plan.personen = {anna, bert, janGepland};

    const SchrijfResultaat resultaat = Schrijf();

    // Gives both parent ids of the chart with this label as one text, with "-" for a parent that
    // is absent.
    const auto ouders = [&](const char* label) {
        return Tekst(m_db.Pad(), QStringLiteral("SELECT IFNULL(OuderRadix1Id, '-') || ',' || IFNULL(OuderRadix2Id, '-') "
                                                "FROM Horoscopen WHERE Label = '%1'")
                                     .arg(QString::fromUtf8(label)));
    };
    const qint64 annaRadix = *Geheel(m_db.Pad(), QStringLiteral("SELECT h.Id FROM Horoscopen h JOIN Personen p ON "
                                                                "p.Id = h.PersoonId WHERE p.Voornaam = 'Anna' AND "
                                                                "h.Type = 'Geboortekaart'"));
    const qint64 bertRadix = *Geheel(m_db.Pad(), QStringLiteral("SELECT h.Id FROM Horoscopen h JOIN Personen p ON "
                                                                "p.Id = h.PersoonId WHERE p.Voornaam = 'Bert'"));
    // Shows in one row that a reference can go forward to a person planned later and across to one
    // that existed already.
    EXPECT_EQ(ouders("Composiet 1"), QStringLiteral("%1,%2").arg(bertRadix).arg(janRadix));
    EXPECT_EQ(ouders("Transit 2"), QStringLiteral("-,-"));
    EXPECT_EQ(ouders("Transit 3"), QStringLiteral("%1,-").arg(annaRadix));
    // The transit is found, but the solar return has two candidates. The second parent then stays
    // empty instead of being picked at random.
    EXPECT_EQ(ouders("Synastrie 4"), QStringLiteral("%1,-").arg(janTransit));
    // The only unresolved reference is "12:2", source person 12 and chart 2; the chart that
    // carries it is written all the same.
    EXPECT_EQ(resultaat.Meldingen,
              (std::vector<Melding>{
                  Melding{MeldingSoort::PersoonAlAanwezigOvergeslagen, QStringLiteral("Jan Jansen"), QStringLiteral("3"),
                          12, {}},
                  Melding{MeldingSoort::OuderVerwijzingOnvindbaarBijSchrijven, QStringLiteral("Synastrie 4"),
                          QStringLiteral("12:2"), {}, {}}}));
}

// ---- horary charts at existing persons ------------------------------------------------

TEST_F(SchrijvenTest, UurhoekenBijBestaandePersonen)
{
    // Goes through the outcomes for horary charts assigned to stored persons: written, duplicate
    // within this run, and a person who cannot be used for one of three reasons.
    const auto voorbeelden = m_db.VulMetVoorbeelden();
    const qint32 zonderRadix = voorbeelden.ZonderRadix;
    const qint32 anna = voorbeelden.Anna;
    const Moment vraag(DatumTijd(2024, 2, 3, 10, 0, 0), Duur());
    // Puts the chart in the plan's separate list for stored persons, not among the planned
    // persons. Each has one note, so that the notes can be counted along with the charts.
    const auto bij = [&](qint32 id, const char* naam, const char* label, const Moment& moment) {
        GeplandeHoroscoop kaart = Kaart(QStringLiteral("Horary"), 1, moment, QString::fromUtf8(label));
        kaart.OudersExpliciet = true;
        kaart.Notities = Notities({BronNotitie{QStringLiteral("n"), QStringLiteral("v"), moment, {}}});
        m_plan.opslag->VoegBijBestaandeToe(GeplandeUurhoekBijBestaande{id, QString::fromUtf8(naam), kaart});
    };
    bij(anna, "Anna Jansen", "Vraag 1", vraag);
    // 05:00 at -05:00 is the instant of the first question again. No such chart was stored
    // beforehand, so this duplicate arises within the run itself.
    bij(anna, "Anna Jansen", "Vraag 1 weer", vraag.NaarAfwijking(Duur::VanUren(-5)));
    bij(anna, "Anna Jansen", "Vraag 2", vraag + Duur::VanUren(1));
    // Three ways in which a person is not available: in a protected folder, without a natal chart,
    // and not in the database at all. They share one kind of notice.
    bij(voorbeelden.InBeveiligd, "Verborgen", "Vraag 3", vraag);
    bij(zonderRadix, "Zonder", "Vraag 4", vraag);
    bij(99999, "Weg", "Vraag 5", vraag);

    const SchrijfResultaat resultaat = Schrijf();

    // Only "Vraag 1" and "Vraag 2" are written, each with its note; a skipped chart must not leave
    // its note behind.
    EXPECT_EQ(resultaat.Horoscopen, 2);
    EXPECT_EQ(resultaat.Notities, 2);
    EXPECT_EQ(Tekst(m_db.Pad(), QStringLiteral("SELECT group_concat(Label || '@' || PersoonId || ':' || "
                                                "IFNULL(OuderRadix1Id, '-'), ',') FROM Horoscopen WHERE Type = 'Horary' "
                                                "AND Label LIKE 'Vraag%'")),
              QStringLiteral("Vraag 1@%1:-,Vraag 2@%1:-").arg(anna));
    std::vector<Melding> verwacht{
        Melding{MeldingSoort::UurhoekAlAanwezigOvergeslagen, QStringLiteral("Vraag 1 weer"),
                QStringLiteral("Anna Jansen"), {}, {}},
        Melding{MeldingSoort::VragenstellerNietBeschikbaar, QStringLiteral("Vraag 3"), QStringLiteral("Verborgen"), {}, {}},
        Melding{MeldingSoort::VragenstellerNietBeschikbaar, QStringLiteral("Vraag 4"), QStringLiteral("Zonder"), {}, {}},
        Melding{MeldingSoort::VragenstellerNietBeschikbaar, QStringLiteral("Vraag 5"), QStringLiteral("Weg"), {}, {}}};
    // Leaves out notices of other kinds, such as the one for the folder "Import", which stays
    // empty here.
    std::vector<Melding> gekregen;
    for (const Melding& m : *resultaat.Meldingen)
        if (m.Soort == MeldingSoort::UurhoekAlAanwezigOvergeslagen || m.Soort == MeldingSoort::VragenstellerNietBeschikbaar)
            gekregen.push_back(m);
    EXPECT_EQ(gekregen, verwacht);
}

// ---- notices beyond the first 1000 ------------------------------------------------------

TEST_F(SchrijvenTest, MeldingenNaDeEerste1000GaanNaarDeSchrijfstroomVanHetPlan)
{
    // Replaces the default store of the plan with the one kept in SQLite, where the overflow has
    // to end up.
    m_plan.opslag = SqlitePlanOpslag::Maak();
    // Something left in the stream by an earlier run. The new write must clear it, or the stream
    // would hold 501 notices instead of 500.
    m_plan.opslag->VoegMelding(PlanStroom::Schrijf, Melding{MeldingSoort::HoroscoopOvergeslagen, {}, {}, {}, {}}, -1);
    GeplandePersoon p = Persoon(1, QStringLiteral("Anna"), QString());
    for (int n = 1; n <= 1500; ++n) {
        GeplandeHoroscoop kaart = Afgeleide(QStringLiteral("Transit"), n, Geboorte);
        // No planned person has source id 77, so each of the 1500 transits gives one notice about
        // a parent that cannot be found, with its own number in the detail.
        kaart.Ouder2 = BronKaartVerwijzing{77, n};
        p.Afgeleid.push_back(kaart);
    }
    m_plan.personen = {p};

    const SchrijfResultaat resultaat = Schrijf();

    // The first 1000 stay in the result, up to "77:1000", and the other 500 follow in the stream
    // from "77:1001" on, without a gap or a repeat at the border.
    ASSERT_EQ(resultaat.Meldingen->size(), 1000u);
    EXPECT_EQ(resultaat.Meldingen->back().Detail, QStringLiteral("77:1000"));
    EXPECT_EQ(resultaat.MeldingenInOverloop, 500);
    std::vector<Melding> rest;
    for (const Melding& m : m_plan.opslag->Meldingen(PlanStroom::Schrijf))
        rest.push_back(m);
    ASSERT_EQ(rest.size(), 500u);
    EXPECT_EQ(rest.front().Detail, QStringLiteral("77:1001"));
    EXPECT_EQ(rest.back().Detail, QStringLiteral("77:1500"));
    m_plan.opslag->Dispose();
}

// ---- a full disk, by the drive that ran full ----------------------------------------------

class SchijfVolTest : public testing::TestWithParam<VolGeval> {};

// A write that runs out of space must say which role the full file had, keep the SQLite error
// inside, and leave the target as it was.
TEST_P(SchijfVolTest, NoemtDeSchijfDieVolLiepEnLaatDeDatabaseOngewijzigd)
{
    DoelDatabaseBouwer db(DoelDatabaseBouwer::Journaal::Wal);
    db.VulMetVoorbeelden();
    db.Sluit();
    const Stand voor = LeesStand(db.Pad());
    // The present size in pages, on which the limit of the case is based.
    const qint64 paginas = *Geheel(db.Pad(), QStringLiteral("PRAGMA page_count"));

    TestPlan plan;
    plan.VoegMapToe(QStringLiteral("Import"));
    // Three thousand persons with long names and three charts each, far more than a few extra
    // pages can hold, so the limit is certain to be reached.
    for (int n = 1; n <= 3000; ++n) {
        GeplandePersoon p = Persoon(n, QStringLiteral("Persoon met een lange naam %1").arg(n), QStringLiteral("Nieuw"), 0,
                                    Geboorte + Duur::VanDagen(n));
        p.Afgeleid = {Afgeleide(QStringLiteral("Transit"), 1, Geboorte), Afgeleide(QStringLiteral("Transit"), 2, Geboorte)};
        plan.personen.push_back(p);
    }

    {
        PaginaGrens grens(db.Pad(), QString::fromUtf8(GetParam().pragma).arg(paginas + 3).toUtf8());
        try {
            DatabaseSchrijver(VasteKlok(), db.Pad()).Schrijf(&plan);
            FAIL() << "geen fout";
        } catch (const SchijfVolException& fout) {
            EXPECT_EQ(fout.Rol(), GetParam().rol);
            // The role alone does not show the cause, so the original exception must have been
            // kept and is thrown again to look at its type.
            ASSERT_TRUE(fout.Binnen());
            try {
                std::rethrow_exception(fout.Binnen());
            } catch (const SqliteFout& sqlite) {
                // 13 is SQLITE_FULL, SQLite's own code for a database or disk that is full.
                EXPECT_EQ(sqlite.Code(), 13);
            }
        }
    }
    EXPECT_EQ(LeesStand(db.Pad()), voor);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, SchijfVolTest,
    testing::ValuesIn(Kern::Test::VolleSchijven()),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- a process killed while it writes ------------------------------------------------------

// Kills a process that writes 1500 persons at seeded random moments, from before
// the journal switch to after the commit. Each time the target must come back
// either as it was or with the whole import, and sound. QV_CRASH_PROEVEN sets
// the number of trials (20 by default; 200 by hand).
TEST(SchrijvenNaEenCrash, DeDatabaseIsOngewijzigdOfHeelGeschreven)
{
    // Read once, so that the loop and the summary at the end speak of the same number of trials.
    const int proeven = CrashProeven();
    constexpr int Aantal = 1500;
    TestPlan plan;
    plan.VoegMapToe(QStringLiteral("Import"));
    for (int n = 1; n <= Aantal; ++n) {
        GeplandePersoon p = Persoon(n, QStringLiteral("P%1").arg(n), QStringLiteral("Nieuw"), 0,
                                    Geboorte + Duur::VanDagen(n));
        p.Afgeleid = {Afgeleide(QStringLiteral("Transit"), 1, Geboorte)};
        plan.personen.push_back(p);
    }

    // One whole write, used both to measure the time and in the child that is killed; the plan is
    // built once and shared by all trials.
    const auto schrijf = [&plan](const QString& pad) { DatabaseSchrijver(VasteKlok(), pad).Schrijf(&plan); };

    // How long a child process takes for one write here, so that the kills
    // spread over all of it.
    double duur = 0;
    {
        // Measured on a database of its own, filled with the same examples as those of the trials,
        // so that the time is comparable.
        DoelDatabaseBouwer db;
        db.VulMetVoorbeelden();
        db.Sluit();
        duur = MeetKind([&] { schrijf(db.Pad()); });
        // Stops here when the measuring itself went wrong, because the random moments below would
        // then rest on a meaningless time.
        ASSERT_FALSE(HasFailure());
    }

    // A fixed seed gives the same series of fractions in each run; the moments themselves still
    // follow the speed measured on this machine.
    std::mt19937 toeval(20261217);
    // Reaches a tenth beyond the measured time: with 2.0 seconds the kills fall between 0 and 2.2,
    // so some come after the commit.
    std::uniform_real_distribution<double> moment(0.0, 1.1 * duur);
    int ongewijzigd = 0;
    int geschreven = 0;
    for (int proef = 0; proef < proeven; ++proef) {
        // Even trials start in WAL and odd ones in a rollback journal, so both starting points get
        // half of the kills.
        DoelDatabaseBouwer db(proef % 2 == 0 ? DoelDatabaseBouwer::Journaal::Wal
                                             : DoelDatabaseBouwer::Journaal::Terugdraai);
        db.VulMetVoorbeelden();
        db.Sluit();
        const Stand voor = LeesStand(db.Pad());
        // The builder's examples contain persons too, so the comparison below works with the
        // difference and not with a bare 1500.
        const qint64 personenVoor = *Geheel(db.Pad(), QStringLiteral("SELECT COUNT(*) FROM Personen"));
        const double wacht = moment(toeval);

        const pid_t kind = InKind([&] { schrijf(db.Pad()); });
        ASSERT_NE(kind, -1);
        // Being killed, or having finished in time, is what the trial expects; a child that ends
        // with an error of its own makes the trial worthless and stops the test.
        ASSERT_FALSE(DoodNa(kind, wacht)) << "the write failed by itself in trial " << proef;

        // Opening the database plays a left-over journal back.
        const Stand na = LeesStand(db.Pad());
        EXPECT_EQ(na.integriteit, QStringLiteral("ok")) << "trial " << proef;
        // The schema version must be intact as well, whichever of the two outcomes it is.
        EXPECT_EQ(na.gebruikersVersie, 21);
        const qint64 personen = *Geheel(db.Pad(), QStringLiteral("SELECT COUNT(*) FROM Personen"));
        // The number of persons decides which outcome to check. Only the old number and the old
        // number plus 1500 pass, so a count in between fails in the other branch.
        if (personen == personenVoor) {
            // Rows as before; a WAL target may come back in the rollback journal,
            // which the main program turns back into WAL when it starts.
            EXPECT_EQ(na.rijen, voor.rijen) << "trial " << proef;
            ++ongewijzigd;
        } else {
            EXPECT_EQ(personen, personenVoor + Aantal) << "trial " << proef << " left a partial import";
            // A full import also has its charts: a natal chart and a transit for each new person,
            // 2 x 1500 = 3000, recognised by the surname.
            EXPECT_EQ(Geheel(db.Pad(), QStringLiteral("SELECT COUNT(*) FROM Horoscopen h JOIN Personen p ON p.Id = "
                                                      "h.PersoonId WHERE p.Achternaam = 'Nieuw'")),
                      2 * Aantal);
            ++geschreven;
        }
    }
    // Printed and not checked, because the division depends on the machine; it lets a reader see
    // whether the kills fell on both sides of the commit.
    std::fprintf(stderr, "%d trials: %d unchanged, %d fully written (write %.3f s)\n", proeven, ongewijzigd, geschreven,
                 duur);
}

// The counterpart of the failure cases: SQLite's own answer for a sound file comes through as
// exactly "ok", the text other tests compare with.
TEST(ControleerIntegriteit, GeeftOkVoorEenGaveDatabase)
{
    DoelDatabaseBouwer db;
    db.VulMetVoorbeelden();
    db.Sluit();
    EXPECT_EQ(DatabaseSchrijver(VasteKlok(), db.Pad()).ControleerIntegriteit(), QStringLiteral("ok"));
}

} // namespace
