/*
 * These tests check where the zone file is looked for and how its contents are judged. Each one
 * lays files in a temporary folder tree and then asks ZoekPadOmhoogVan for the path or Beoordeel
 * for the status, so nothing is loaded into this process through Lading. The search tests need
 * only a file with the right name. The content tests start from the project's own good file and
 * damage it, and the last group replaces the checking program with small shell scripts to show how
 * its outcome decides the status.
 */
#include "model/UitgebreideTzdbBron.h"

#include "testsupport/QtPrinters.h"
#include "testsupport/TestData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;
using namespace std::chrono_literals;

namespace {

const QString Bestand = UitgebreideTzdbBron::BestandsNaam;

QByteArray NieuweZoneData()
{
    // A file that cannot be opened gives an empty array instead of a failure, so a test that
    // expects Onleesbaar has to check the size first, or it would pass without testing its case.
    QFile bestand(Test::ProjectData(QStringLiteral("icu-tz-2026a/zoneinfo64.res")));
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// A folder tree in a temporary folder; the program's folder lies deep enough
// that every folder the search looks at lies inside the tree.
class TzdbZoekboom : public testing::Test {
protected:
    // An invalid temporary folder has an empty path, and QDir would then resolve the test files
    // against the current folder, so the test stops before it writes anything.
    void SetUp() override { ASSERT_TRUE(m_map.isValid()); }

    // a/b/c/d/e/f/g/h/programma: the program's folder and its eight nearest ancestors.
    QString Programma() const { return Pad(QStringLiteral("a/b/c/d/e/f/g/h/programma")); }

    QString Pad(const QString& relatief) const { return QDir(m_map.path()).filePath(relatief); }

    // Writes the file, with its missing parent folders, and returns the absolute path that the
    // search is expected to give. An existing file is overwritten, and the content is on disk once
    // the function returns because the local QFile closes there. The single byte "x" is enough for
    // the search tests, since the search does not look inside the file.
    QString Leg(const QString& relatief, const QByteArray& inhoud = "x") const
    {
        const QString pad = Pad(relatief);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(pad).absolutePath()));
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
        return QFileInfo(pad).absoluteFilePath();
    }

    // Each test has its own fixture object and so its own tree, which is deleted with it.
    QTemporaryDir m_map;
};

TEST_F(TzdbZoekboom, VindtNietsAlsErGeenBestandIs)
{
    QDir().mkpath(Programma());
    EXPECT_EQ(UitgebreideTzdbBron::ZoekPadOmhoogVan(Programma()), std::nullopt);
    EXPECT_EQ(UitgebreideTzdbBron::Beoordeel(Programma()), TzdbStatus::Ontbreekt);
}

TEST_F(TzdbZoekboom, ZoektInResourcesVanHetProgrammaEnZevenVoorouders)
{
    QDir().mkpath(Programma());
    struct Plek {
        const char* map;
        bool gevonden;
    };
    // Counted from programma, h is the first ancestor, g the second and b the seventh, so "a/b" is
    // the last folder that counts. "a" is the eighth and lies just out of reach.
    for (const Plek plek : {Plek{"a/b/c/d/e/f/g/h/programma", true}, Plek{"a/b/c/d/e/f/g", true},
                            Plek{"a/b/c/d/e/f/g/h", true}, Plek{"a/b", true}, Plek{"a", false}, Plek{"", false}}) {
        const QString pad = Leg(QString::fromLatin1(plek.map) + QStringLiteral("/resources/") + Bestand);
        const auto gevonden = UitgebreideTzdbBron::ZoekPadOmhoogVan(Programma());
        if (plek.gevonden)
            EXPECT_EQ(gevonden, pad) << plek.map;
        else
            EXPECT_EQ(gevonden, std::nullopt) << plek.map;
        // Without this the file of the first case, in the program's own folder, would win in every
        // later case.
        QFile::remove(pad);
    }
}

TEST_F(TzdbZoekboom, GeeftDeDichtstbijzijndeVoorrang)
{
    // The file further away, at the third ancestor f, is laid first, and the one at the first
    // ancestor h must still win.
    Leg(QStringLiteral("a/b/c/d/e/f/resources/") + Bestand);
    const QString dichtbij = Leg(QStringLiteral("a/b/c/d/e/f/g/h/resources/") + Bestand);
    QDir().mkpath(Programma());
    EXPECT_EQ(UitgebreideTzdbBron::ZoekPadOmhoogVan(Programma()), dichtbij);
}

TEST_F(TzdbZoekboom, GeeftResourcesNaastHetProgrammaVoorrangBovenDeMapErin)
{
    const QString binnen = Leg(QStringLiteral("a/b/c/d/e/f/g/h/programma/resources/") + Bestand);
    const QString naast = Leg(QStringLiteral("a/b/c/d/e/f/g/h/Resources/resources/") + Bestand);
    EXPECT_EQ(UitgebreideTzdbBron::ZoekPadOmhoogVan(Programma()), QDir::cleanPath(naast));
    // With the neighbouring file gone the same search falls back to the one inside the program's
    // folder, which shows that both places were candidates.
    QFile::remove(naast);
    EXPECT_EQ(UitgebreideTzdbBron::ZoekPadOmhoogVan(Programma()), binnen);
}

TEST_F(TzdbZoekboom, SlaatEenMapMetDeNaamVanHetBestandOver)
{
    // Makes a folder called zoneinfo64.res at the nearest place. A search that tested only for
    // existence would stop there and never reach the real file at the second ancestor.
    QDir().mkpath(Programma() + QStringLiteral("/resources/") + Bestand);
    const QString echt = Leg(QStringLiteral("a/b/c/d/e/f/g/resources/") + Bestand);
    EXPECT_EQ(UitgebreideTzdbBron::ZoekPadOmhoogVan(Programma()), echt);
}

TEST_F(TzdbZoekboom, StoptBijDeWortel)
{
    // From a folder close to the root the search ends early without failing.
    EXPECT_NO_THROW(UitgebreideTzdbBron::ZoekPadOmhoogVan(QDir::rootPath()));
}

// The content is a function instead of ready bytes because the table of cases is set up before a
// test has read the good file.
struct InhoudGeval {
    const char* naam;
    std::function<QByteArray(const QByteArray&)> maak; // from a good zone file
    TzdbStatus status;
};
// Lets a failing test show the name of the case; GoogleTest finds this function through the
// namespace of the type.
inline void PrintTo(const InhoudGeval& g, std::ostream* os) { *os << g.naam; }

class TzdbInhoud : public TzdbZoekboom, public testing::WithParamInterface<InhoudGeval> {};

TEST_P(TzdbInhoud, WordtGekeurdVoordatDeBibliotheekHetBestandZiet)
{
    const QByteArray goed = NieuweZoneData();
    // The cut-off cases would also be refused if they were made from an empty array, so a missing
    // source file has to fail here.
    ASSERT_GT(goed.size(), 100'000) << "the project's zone file is missing";
    Leg(QStringLiteral("a/b/c/d/e/f/g/resources/") + Bestand, GetParam().maak(goed));
    EXPECT_EQ(UitgebreideTzdbBron::Beoordeel(Programma()), GetParam().status);
}

// Fills the array with a fixed pattern, so that a failure can be repeated: the bytes start with
// 13, 151, 38 and repeat after 251 positions.
QByteArray Rommel(qsizetype lengte)
{
    QByteArray data(lengte, '\0');
    for (qsizetype i = 0; i < lengte; ++i)
        data[i] = static_cast<char>((i * 7919 + 13) % 251);
    return data;
}

// The damage ranges from no content at all to 16 missing bytes at the end. KopMetRommel keeps the
// first 64 bytes and the full length of the good file, so its size does not give it away. The
// names also become test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Geval, TzdbInhoud,
    testing::Values(
        InhoudGeval{"Goed", [](const QByteArray& goed) { return goed; }, TzdbStatus::Uitgebreid},
        InhoudGeval{"Leeg", [](const QByteArray&) { return QByteArray(); }, TzdbStatus::Onleesbaar},
        InhoudGeval{"Rommel", [](const QByteArray&) { return Rommel(150'000); }, TzdbStatus::Onleesbaar},
        InhoudGeval{"Tekst", [](const QByteArray&) { return QByteArray("# tzdata 2026a\nZone Europe/Amsterdam\n"); },
                    TzdbStatus::Onleesbaar},
        InhoudGeval{"AlleenDeKop", [](const QByteArray& goed) { return goed.left(32); }, TzdbStatus::Onleesbaar},
        InhoudGeval{"Afgebroken", [](const QByteArray& goed) { return goed.left(goed.size() / 2); },
                    TzdbStatus::Onleesbaar},
        InhoudGeval{"LaatsteWoordWeg", [](const QByteArray& goed) { return goed.left(goed.size() - 16); },
                    TzdbStatus::Onleesbaar},
        InhoudGeval{"KopMetRommel",
                    [](const QByteArray& goed) { return goed.left(64) + Rommel(goed.size() - 64); },
                    TzdbStatus::Onleesbaar}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(TzdbZoekboom, WeigertEenAnderBestandVanDeBibliotheek)
{
    // A valid resource bundle of the same library, but without zone rules.
    QFile anders(Kern::Test::ProjectData(QStringLiteral("icu-tz-2026a/metaZones.res")));
    // If this file were missing, the empty content would give the expected status for the wrong
    // reason.
    ASSERT_TRUE(anders.open(QIODevice::ReadOnly));
    Leg(QStringLiteral("a/b/c/d/e/f/g/resources/") + Bestand, anders.readAll());
    EXPECT_EQ(UitgebreideTzdbBron::Beoordeel(Programma()), TzdbStatus::Onleesbaar);
}

TEST(TzdbKeuringsprogramma, LigtNaastHetProgramma)
{
    // The content tests above that expect Uitgebreid depend on this program being built into the
    // same folder as the tests. isExecutable is also false for a file that does not exist.
    const QString keuring = UitgebreideTzdbBron::KeuringPad();
    EXPECT_EQ(QFileInfo(keuring).absolutePath(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(QFileInfo(keuring).isExecutable()) << keuring.toStdString();
}

TEST_F(TzdbZoekboom, KeurtOokBijSpatiesEnTekensBuitenAsciiInHetPad)
{
    // The path has to reach another process unchanged, so it holds spaces, quotes and letters
    // outside ASCII.
    const QString map = QStringLiteral("a/b/c/d/e/f/g/h/map met spatie/ëß 'x'");
    Leg(map + QStringLiteral("/resources/") + Bestand, NieuweZoneData());
    EXPECT_EQ(UitgebreideTzdbBron::Beoordeel(Pad(map)), TzdbStatus::Uitgebreid);
}

// Shell programs stand in for the check, to show what the status is when the
// check is missing, crashes, hangs, refuses or accepts the file.
struct KeuringGeval {
    const char* naam;
    const char* script; // none: there is no check program
    std::chrono::milliseconds limiet;
    TzdbStatus status;
};
inline void PrintTo(const KeuringGeval& g, std::ostream* os) { *os << g.naam; }

class TzdbKeuring : public TzdbZoekboom, public testing::WithParamInterface<KeuringGeval> {
protected:
    // Writes the script as an executable file and returns its path. Without a script the path is
    // returned all the same, and it then points to nothing, which is the missing-program case.
    QString Keuring(const char* script) const
    {
        const QString pad = Pad(QStringLiteral("keuring"));
        if (script) {
            QFile bestand(pad);
            EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
            bestand.write(QByteArray("#!/bin/sh\n") + script + '\n');
            // Closing flushes the script and ends the write access; Linux refuses to start a
            // program file that is still open for writing.
            bestand.close();
            EXPECT_TRUE(bestand.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        return pad;
    }
};

TEST_P(TzdbKeuring, BeslistOverEenBestandMetEenGoedeKop)
{
    // The zone file is good in every case, so the differences in status come from the checking
    // program alone.
    Leg(QStringLiteral("a/b/c/d/e/f/g/resources/") + Bestand, NieuweZoneData());
    const QString keuring = Keuring(GetParam().script);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(UitgebreideTzdbBron::Beoordeel(Programma(), keuring, GetParam().limiet), GetParam().status);
    // Hangt sleeps for 30 seconds with a limit of 300 ms, so staying under 5 seconds shows that
    // the hung program is not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
}

// In Crasht the shell sends the signal to itself, as $$ is its own process number. In Hangt, exec
// replaces the shell by sleep, so stopping that one process leaves no child behind.
INSTANTIATE_TEST_SUITE_P(
    Geval, TzdbKeuring,
    testing::Values(KeuringGeval{"Ontbreekt", nullptr, 5s, TzdbStatus::Onleesbaar},
                    KeuringGeval{"Crasht", "kill -SEGV $$", 5s, TzdbStatus::Onleesbaar},
                    KeuringGeval{"Hangt", "exec sleep 30", 300ms, TzdbStatus::Onleesbaar},
                    KeuringGeval{"Weigert", "exit 1", 5s, TzdbStatus::Onleesbaar},
                    KeuringGeval{"Aanvaardt", "exit 0", 5s, TzdbStatus::Uitgebreid}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(TzdbKeuring, KrijgtHetVolledigePadVanHetBestand)
{
    const QString bestand = Leg(QStringLiteral("a/b/c/d/e/f/g/resources/") + Bestand, NieuweZoneData());
    const QString verslag = Pad(QStringLiteral("verslag"));
    // The script writes the number of its arguments and the first one, separated by a bar, so "1|"
    // followed by the path proves that the path arrived as one argument.
    const QByteArray script = "printf '%s|%s' \"$#\" \"$1\" > '" + QFile::encodeName(verslag) + "'";
    // The script ends with the result of printf, so Uitgebreid also means that the report was
    // written before it is read below.
    ASSERT_EQ(UitgebreideTzdbBron::Beoordeel(Programma(), Keuring(script.constData()), 5s), TzdbStatus::Uitgebreid);
    QFile gelezen(verslag);
    ASSERT_TRUE(gelezen.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFile::decodeName(gelezen.readAll()), QStringLiteral("1|") + bestand);
}

TEST_F(TzdbKeuring, VraagtNietsVoorEenBestandZonderGoedeKop)
{
    // A check that would accept anything is not asked about a file that fails
    // the check of its header and size in this process.
    Leg(QStringLiteral("a/b/c/d/e/f/g/resources/") + Bestand, Rommel(150'000));
    EXPECT_EQ(UitgebreideTzdbBron::Beoordeel(Programma(), Keuring("exit 0"), 5s), TzdbStatus::Onleesbaar);
}

} // namespace
