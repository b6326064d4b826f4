/*
 * Runs the start routine over a temporary work root and checks the order of its steps, the exit
 * code it hands back and how long it waits at the end. The fixture's replaced loop and time-zone
 * status write into one shared log, as do the builder factory and the recording host, so that log
 * shows the order of the run. A test puts its own work in the loop, which runs after the windows
 * step and before the final wait.
 */
#include "Host/ProgrammaStart.h"

#include "Host/ProgrammaSessie.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "model/Werkmap.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SpoorOpvanger.h"
#include "testsupport/WerkRoot.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gmock/gmock.h>

#include <chrono>

using namespace Wizard;
using namespace std::chrono_literals;
using Kern::Test::WerkRoot;

namespace {

const QString oudeMap = QStringLiteral("0123456789abcdef0123456789abcdef");

// Opens a fresh connection, which sees the folder the start routine set because that setting
// belongs to the process. No row or a null value gives an empty string.
QString TijdelijkeMapVanSqlite()
{
    Kern::SqliteVerbinding verbinding(QStringLiteral(":memory:"));
    Kern::SqliteOpdracht opdracht = verbinding.Bereid(QStringLiteral("PRAGMA temp_store_directory"));
    return opdracht.Stap() ? opdracht.Tekst(0).value_or(QString()) : QString();
}

// A host that records each step; the test's own application object stands in
// for the one a real host makes.
class OpnameBouwer : public IToepassingBouwer {
public:
    explicit OpnameBouwer(QStringList& log) : m_log(log) {}
    std::unique_ptr<QCoreApplication> MaakToepassing(int&, char**) override
    {
        m_log << QStringLiteral("toepassing");
        // The start routine accepts this null because it checks QCoreApplication::instance() and
        // not the returned pointer, so an application object must already exist when these tests
        // run.
        return nullptr;
    }
    void MaakVensters() override { m_log << QStringLiteral("vensters"); }

private:
    QStringList& m_log;
};

class ProgrammaStartTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // SQLite's temporary folder is global to the process; later tests get
        // SQLite's own default back.
        Kern::SqliteVerbinding(QStringLiteral(":memory:")).VoerUit(QStringLiteral("PRAGMA temp_store_directory = ''"));
    }

    // Runs the start routine over the temporary work root with a recording
    // host, a replaced loop and a counted time-zone status.
    Wizard::StartUitkomst Draai(std::function<int()> lus, std::optional<std::chrono::milliseconds> wacht = 100ms)
    {
        StartOpties opties;
        opties.werkRoot = m_root.Pad();
        // An empty value is passed on as it is, so that the routine's own default applies.
        opties.wachtTijd = wacht;
        opties.lus = [this, lus] {
            // Logged before the test's own loop runs, so the entry is there even when that loop
            // throws.
            m_log << QStringLiteral("lus");
            return lus ? lus() : 0;
        };
        opties.tzdbStatus = [this] {
            m_log << QStringLiteral("tzdb");
            return Kern::TzdbStatus::Uitgebreid;
        };
        const BouwerFabriek fabriek = [this](const ProgrammaSessie&) {
            m_log << QStringLiteral("bouwer");
            // Sampled while the builder is being made, which shows whether the clean-up had
            // already run by then.
            m_oudeMapBijBouwer = m_root.Bestaat(oudeMap);
            return std::make_unique<OpnameBouwer>(m_log);
        };
        return ProgrammaStart::Draai(fabriek, m_argc, m_argv, std::move(opties));
    }

    WerkRoot m_root;
    QStringList m_log;
    // Starts as true, so a factory that is never called cannot pass for a finished clean-up.
    bool m_oudeMapBijBouwer = true;
    int m_argc = 1;
    char m_naam[8] = "wizard";
    char* m_argv[2] = {m_naam, nullptr};
};

TEST_F(ProgrammaStartTest, ZonderBouwerFaaltHetVoordatEenMapWordtAangeraakt)
{
    m_root.MaakMap(oudeMap);

    // Calls the routine directly, because the fixture's Draai always supplies a factory. The old
    // folder must survive and no sort folder may appear, as the check comes before both steps.
    EXPECT_THAT([&] { ProgrammaStart::Draai({}, m_argc, m_argv, StartOpties{m_root.Pad(), {}, {}, {}}); },
                Kern::Test::FaaltOpArgument<Kern::ArgumentNullFout>("bouwer"));

    EXPECT_TRUE(m_root.Bestaat(oudeMap));
    EXPECT_FALSE(m_root.Bestaat(QStringLiteral("sorteer")));
}

TEST_F(ProgrammaStartTest, RuimtOpEnZetDeSorteermapVoordatDeBouwerBegintEnLeestDeZonesEenmaalOpZijnPlaats)
{
    m_root.MaakMap(oudeMap);
    QString sorteerBijLus;

    const StartUitkomst uitkomst = Draai([&] {
        sorteerBijLus = TijdelijkeMapVanSqlite();
        return 7;
    });

    EXPECT_FALSE(m_oudeMapBijBouwer);
    EXPECT_EQ(sorteerBijLus, m_root.In(QStringLiteral("sorteer")));
    EXPECT_EQ(m_log, (QStringList{QStringLiteral("bouwer"), QStringLiteral("toepassing"), QStringLiteral("tzdb"),
                                  QStringLiteral("vensters"), QStringLiteral("lus")}));
    // A value other than 0 shows that the loop's result is passed on and not the default of
    // StartUitkomst.
    EXPECT_EQ(uitkomst.afsluitCode, 7);
    EXPECT_TRUE(uitkomst.opgeruimd);
}

TEST_F(ProgrammaStartTest, GeeftMeteenWaarAlsGeenWerkmapOverblijft)
{
    QElapsedTimer klok;
    klok.start();
    // The loop makes a work folder and gives it up again, so nothing is left to wait for. Ending
    // within 2 seconds with 10 allowed shows that the wait stops as soon as it can.
    const StartUitkomst uitkomst = Draai([&] {
        Kern::Werkmap::Maak(m_root.Pad())->Dispose();
        return 0;
    }, 10s);

    EXPECT_TRUE(uitkomst.opgeruimd);
    EXPECT_LT(klok.elapsed(), 2000);
}

// The bounds are milliseconds over the whole run: a wait of 300 must take at least 250 and less
// than 2500, which leaves room for timer tolerance and a slow machine.
struct Wachttijd {
    const char* naam;
    std::optional<std::chrono::milliseconds> gegeven;
    qint64 minstens;
    qint64 hoogstens;
};

class ProgrammaStartWacht : public ProgrammaStartTest, public ::testing::WithParamInterface<Wachttijd> {};

TEST_P(ProgrammaStartWacht, WachtHoogstensZolangOpEenLevendeWerkmap)
{
    // Declared outside the loop, so the folder is still held during the final wait and the wait
    // has to run out.
    std::unique_ptr<Kern::Werkmap> levend;
    Kern::Test::SpoorOpvanger spoor;
    QElapsedTimer klok;
    klok.start();

    const StartUitkomst uitkomst = Draai([&] {
        levend = Kern::Werkmap::Maak(m_root.Pad());
        return 0;
    }, GetParam().gegeven);

    EXPECT_FALSE(uitkomst.opgeruimd);
    EXPECT_GE(klok.elapsed(), GetParam().minstens);
    EXPECT_LT(klok.elapsed(), GetParam().hoogstens);
    EXPECT_EQ(spoor.Regels().size(), 1);
    levend->Dispose();
}

// Without a given time the end waits five seconds.
INSTANTIATE_TEST_SUITE_P(Tijden, ProgrammaStartWacht,
                         ::testing::Values(Wachttijd{"Gegeven", 300ms, 250, 2500},
                                           Wachttijd{"Standaard", std::nullopt, 4900, 8000}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST_F(ProgrammaStartTest, EenFoutUitDeLusGaatDoorZonderTeWachten)
{
    std::unique_ptr<Kern::Werkmap> levend;
    QElapsedTimer klok;
    klok.start();

    // The explicit int is needed: a lambda that only throws would deduce void, which does not fit
    // std::function<int()>. The folder is made before the throw, so a final wait would have taken
    // the full 10 seconds.
    EXPECT_THROW(Draai([&]() -> int {
                     levend = Kern::Werkmap::Maak(m_root.Pad());
                     throw Kern::InOutFout(QStringLiteral("kapot"));
                 }, 10s),
                 Kern::InOutFout);

    EXPECT_LT(klok.elapsed(), 2000);
    levend->Dispose();
}

} // namespace
