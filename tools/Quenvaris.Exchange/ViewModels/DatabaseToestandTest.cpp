/*
 * Checks which state and status line the view model gives for a database that is absent,
 * unreadable, without persons, loaded or locked. The table of cases prepares a file through the
 * builder, closes it, lets the view model read it and compares the outcome with texts made by the
 * same language tables the program uses. The separate tests at the end hold an exclusive lock with
 * the builder, once during the first read and once after it, and check that the view model
 * recovers when the lock is gone.
 */
#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "database/DoelVerbinding.h"
#include "model/SelectiePlan.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"

#include <QFile>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

struct ToestandGeval {
    const char* naam;
    // Prepares the database; gives the path the view model reads.
    std::function<QString(DoelDatabaseBouwer&)> maak;
    // Geladen is also the one state in which the test expects the source to be usable.
    HoofdViewModel::DatabaseSoort soort;
    // The status line expected.
    std::function<QString(const HoofdViewModel&)> tekst;
    // True for the cases whose file is read as a database, also when it holds no persons; false
    // where the file is absent or refused.
    bool heeftToegang;
};

class DatabaseToestand : public ::testing::TestWithParam<ToestandGeval> {};

TEST_P(DatabaseToestand, ToontWaaromDeDatabaseWelOfNietTeGebruikenIs)
{
    DoelDatabaseBouwer bouwer;
    const QString pad = GetParam().maak(bouwer);
    // Closed before the view model is made, so the read does not meet a connection the builder
    // still has open. The state is checked right after MaakHoofd, which therefore has to return
    // with the first read finished.
    bouwer.Sluit();
    const auto hoofd = MaakHoofd(pad);

    EXPECT_EQ(hoofd->DatabaseToestandSoort(), GetParam().soort);
    EXPECT_EQ(hoofd->databaseToestand(), GetParam().tekst(*hoofd));
    EXPECT_FALSE(hoofd->ToegangscontroleMislukt());
    EXPECT_EQ(hoofd->HeeftToegangService(), GetParam().heeftToegang);
    EXPECT_EQ(hoofd->bronIsBruikbaar(), GetParam().soort == HoofdViewModel::DatabaseSoort::Geladen);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, DatabaseToestand,
    ::testing::Values(
        ToestandGeval {"GeenBestand",
                       [](DoelDatabaseBouwer& b) { return b.Map() + QStringLiteral("/bestaat-niet.db"); },
                       HoofdViewModel::DatabaseSoort::GeenDatabase,
                       [](const HoofdViewModel&) { return Engels().GeenDatabaseGevonden(); }, false},
        ToestandGeval {"GeenDatabase",
                       [](DoelDatabaseBouwer& b) {
                           const QString pad = b.Map() + QStringLiteral("/tekst.db");
                           QFile bestand(pad);
                           EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
                           // An SQLite file starts with a fixed header text that these bytes lack,
                           // so the file exists but is no database. QFile closes it when the
                           // lambda returns, which writes out the data before the view model reads
                           // it.
                           bestand.write(QByteArray(4096, 'x'));
                           return pad;
                       },
                       HoofdViewModel::DatabaseSoort::Onleesbaar,
                       [](const HoofdViewModel& h) {
                           // Why it cannot be read, never that the PINs could not be.
                           const auto tekst = h.databaseToestand();
                           EXPECT_NE(tekst, Engels().ToegangscontroleMislukt());
                           // The detail after the colon comes from the failed read and is not
                           // fixed here. The message is therefore made with an empty detail, cut
                           // off just after its first colon, and only that opening is compared.
                           // This depends on the English text having a colon.
                           const auto leeg = Engels().OnleesbareDatabase(QString());
                           EXPECT_TRUE(tekst.startsWith(leeg.left(leeg.indexOf(u':') + 1))) << tekst.toStdString();
                           // Gives back the view model's own line, so the comparison in the test
                           // body holds by itself; the expectations above are what test this case.
                           return tekst;
                       },
                       false},
        ToestandGeval {"Versie20",
                       [](DoelDatabaseBouwer& b) {
                           // The tables stay as built and only the version number changes, so the
                           // expected message is the one about the schema, with 20 as the version
                           // written here.
                           b.VoerUit(QStringLiteral("PRAGMA user_version = 20"));
                           return b.Pad();
                       },
                       HoofdViewModel::DatabaseSoort::Onleesbaar,
                       [](const HoofdViewModel&) {
                           return Kern::Taal::Engels().DoelDatabaseFoutRegel(
                               Kern::DoelDatabaseFoutException::OnbekendSchema(20, 21));
                       },
                       false},
        ToestandGeval {"TabelOntbreekt",
                       [](DoelDatabaseBouwer& b) {
                           // The version number stays as built, so the missing table is the reason
                           // expected in the status line.
                           b.VoerUit(QStringLiteral("DROP TABLE Logboeknotities"));
                           return b.Pad();
                       },
                       HoofdViewModel::DatabaseSoort::Onleesbaar,
                       [](const HoofdViewModel&) {
                           return Kern::Taal::Engels().DoelDatabaseFoutRegel(
                               Kern::DoelDatabaseFoutException::TabelOntbreekt(QStringLiteral("Logboeknotities")));
                       },
                       false},
        ToestandGeval {"GeenPersonen", [](DoelDatabaseBouwer& b) {
                           // A folder alone does not make the database usable: without persons the
                           // state is GeenPersonen, though the access service is there.
                           b.VoegMapToe(QStringLiteral("Leeg"));
                           return b.Pad();
                       },
                       HoofdViewModel::DatabaseSoort::GeenPersonen,
                       [](const HoofdViewModel&) { return Engels().DatabaseLeeg(); }, true},
        ToestandGeval {"GeladenMetBeveiligdeMappen",
                       [](DoelDatabaseBouwer& b) {
                           b.VulMetVoorbeelden();
                           return b.Pad();
                       },
                       HoofdViewModel::DatabaseSoort::Geladen,
                       [](const HoofdViewModel& h) {
                           const auto* plan = h.Selectie();
                           EXPECT_NE(plan, nullptr);
                           EXPECT_GT(h.SelectieMeldingenTotaal(), 0);
                           // EXPECT_NE lets the lambda run on, and an ASSERT cannot be used in a
                           // function that returns a value. The empty text avoids using a null
                           // plan and makes the comparison in the test body fail.
                           if (!plan)
                               return QString();
                           // The counts come from the plan itself, so this checks that the status
                           // line agrees with the plan, not that the numbers are right. The
                           // sentence about protected folders must follow after one space.
                           return Engels().DatabaseInhoud(static_cast<qint32>(plan->AantalPersonen()),
                                                          static_cast<qint32>(plan->Mappen().size()),
                                                          static_cast<qint32>(plan->AantalHoroscopen()))
                                  + QStringLiteral(" ") + Engels().BeveiligdeMappenNietGeteld();
                       },
                       true}),
    [](const ::testing::TestParamInfo<ToestandGeval>& info) { return std::string(info.param.naam); });

TEST(DatabaseToestandBezet, EenVergrendeldeDatabaseIsBezetEnLaterWeerTeLezen)
{
    // A locked database answers the same after a short wait as after the full one.
    const Kern::DoelVerbinding::WachttijdVervanging korteWachttijd(200);
    DoelDatabaseBouwer bouwer;
    bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"));
    // Another program writes: it holds the database exclusively.
    bouwer.VoerUit(QStringLiteral("BEGIN EXCLUSIVE"));
    // The first read happens while the builder still holds its lock, so it ends without a plan and
    // without folders.
    const auto hoofd = MaakHoofd(bouwer.Pad());
    EXPECT_EQ(hoofd->databaseToestand(), Engels().DatabaseBezet());
    EXPECT_EQ(hoofd->selectieMappen()->aantal(), 0);
    EXPECT_EQ(hoofd->Selectie(), nullptr);

    // Ends the exclusive transaction and with it the lock; without this the reload below would
    // find the database busy again.
    bouwer.VoerUit(QStringLiteral("COMMIT"));
    bouwer.Sluit();
    hoofd->herlaadBronCommand()->voerUit();
    // The command only starts the read, which runs on a worker, so the state may be checked only
    // after this wait.
    WachtOpLezen(*hoofd);
    EXPECT_EQ(hoofd->DatabaseToestandSoort(), HoofdViewModel::DatabaseSoort::Geladen);
    // One person, no folders, and zero as the third count. Only the beginning is compared, which
    // leaves room for a sentence after it.
    EXPECT_TRUE(hoofd->databaseToestand().startsWith(Engels().DatabaseInhoud(1, 0, 0)));
}

// The database is read, then another program holds it while the folders'
// protection is read again: the window says it is busy, in its own language,
// and exports nothing it could not prove to be open.
TEST(DatabaseToestandBezet, EenBezetteDatabaseBijDeToegangscontroleIsBezet)
{
    const Kern::DoelVerbinding::WachttijdVervanging korteWachttijd(200);
    DoelDatabaseBouwer bouwer;
    bouwer.VulMetVoorbeelden();
    bouwer.Sluit();
    const auto hoofd = MaakHoofd(bouwer.Pad());
    ASSERT_EQ(hoofd->DatabaseToestandSoort(), HoofdViewModel::DatabaseSoort::Geladen);

    // The lock comes after a successful read, so only the access check can meet it. VoerUit is
    // used after Sluit here, which is why the builder is closed a second time below.
    bouwer.VoerUit(QStringLiteral("BEGIN EXCLUSIVE"));
    hoofd->HerbereekToegankelijkheid();
    // The check counts as failed, yet the status line must name the busy database as the cause and
    // not give the general ToegangscontroleMislukt text.
    EXPECT_TRUE(hoofd->ToegangscontroleMislukt());
    EXPECT_FALSE(hoofd->kanExporteren());
    EXPECT_EQ(hoofd->databaseToestand(), Engels().DatabaseBezet());
    // Switched while the lock is still held: the line has to be made anew in German, not kept as
    // the English text stored earlier.
    hoofd->KiesTaal(QStringLiteral("de"));
    EXPECT_EQ(hoofd->databaseToestand(), Teksten::ExchangeTaal::VoorCode(QStringLiteral("de")).DatabaseBezet());
    // Back to English before the last check, which compares with the English text and would pass
    // on any German line.
    hoofd->KiesTaal(QStringLiteral("en"));

    bouwer.VoerUit(QStringLiteral("COMMIT"));
    bouwer.Sluit();
    // The same call clears the failure once the lock is gone, without the database being reloaded.
    hoofd->HerbereekToegankelijkheid();
    EXPECT_FALSE(hoofd->ToegangscontroleMislukt());
    EXPECT_NE(hoofd->databaseToestand(), Engels().DatabaseBezet());
}

} // namespace
