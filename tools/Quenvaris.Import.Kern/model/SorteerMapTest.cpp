/*
 * Tests the sort folder against real files and the real SQLite setting. Each test works under its
 * own WerkRoot, and the setting is read back through a separate connection, which shows that it
 * holds beyond the connection that made it.
 */
#include "model/SorteerMap.h"

#include "basis/Sqlite.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SpoorOpvanger.h"
#include "testsupport/WerkRoot.h"

#include <QFileInfo>

#include <gtest/gtest.h>


using namespace Kern;

namespace {

// What a fresh connection reports as SQLite's temporary directory.
QString TijdelijkeMapVanSqlite()
{
    SqliteVerbinding verbinding(QStringLiteral(":memory:"));
    SqliteOpdracht opdracht = verbinding.Bereid(QStringLiteral("PRAGMA temp_store_directory"));
    return opdracht.Stap() ? opdracht.Tekst(0).value_or(QString()) : QString();
}

class SorteerMapTest : public ::testing::Test {
protected:
    // The setting is global to the library; later tests get SQLite's own default back.
    void TearDown() override
    {
        // Runs after each test, also after a failed one, so that no later connection is sent to
        // this test's folder.
        SqliteVerbinding(QStringLiteral(":memory:")).VoerUit(QStringLiteral("PRAGMA temp_store_directory = ''"));
    }

    Kern::Test::WerkRoot m_root;
};

} // namespace

TEST_F(SorteerMapTest, MaaktDeMapEnZetHemAlsTijdelijkeMapVanSqlite)
{
    // The quotes in the name test the escaping: z'n goes into the SQL as z''n and must be read
    // back as z'n.
    const QString root = m_root.In(QStringLiteral("van 'Jan' z'n werk"));

    EXPECT_TRUE(SorteerMap::ZetVoorDitProces(root));

    const QString sorteer = root + QStringLiteral("/sorteer");
    EXPECT_TRUE(QFileInfo(sorteer).isDir());
    EXPECT_EQ(TijdelijkeMapVanSqlite(), sorteer);
}

TEST_F(SorteerMapTest, EenMapDieNietKanWordenGemaaktGeeftOnwaarMetSpoorregel)
{
    // A plain file stands where the work root should come, so making the folder fails.
    const QString inDeWeg = m_root.MaakBestand(QStringLiteral("bestand"));
    Kern::Test::SpoorOpvanger spoor;

    EXPECT_FALSE(SorteerMap::ZetVoorDitProces(inDeWeg));

    EXPECT_EQ(spoor.Regels(), QStringList{QStringLiteral(
                                  "[Werkmap] De map voor de sorteerbestanden kon niet worden ingesteld (InOutFout).")});
    EXPECT_EQ(TijdelijkeMapVanSqlite(), QString());
}

TEST_F(SorteerMapTest, RuimOpVerwijdertAlleenDeTijdelijkeBestandenVanSqlite)
{
    m_root.MaakBestand(QStringLiteral("sorteer/etilqs_a1b2"));
    m_root.MaakBestand(QStringLiteral("sorteer/etilqs_c3"));
    m_root.MaakBestand(QStringLiteral("sorteer/bewaar.db"));
    // Matches the pattern but lies beside the sort folder, so it must stay.
    m_root.MaakBestand(QStringLiteral("etilqs_naast"));
    // Also matches, but is a folder, and the listing takes files only.
    m_root.MaakMap(QStringLiteral("sorteer/etilqs_map"));

    EXPECT_EQ(SorteerMap::RuimOp(m_root.Pad()), 2);

    EXPECT_FALSE(m_root.Bestaat(QStringLiteral("sorteer/etilqs_a1b2")));
    EXPECT_FALSE(m_root.Bestaat(QStringLiteral("sorteer/etilqs_c3")));
    EXPECT_TRUE(m_root.Bestaat(QStringLiteral("sorteer/bewaar.db")));
    EXPECT_TRUE(m_root.Bestaat(QStringLiteral("etilqs_naast")));
    EXPECT_TRUE(m_root.Bestaat(QStringLiteral("sorteer/etilqs_map/werk.db")));
}
