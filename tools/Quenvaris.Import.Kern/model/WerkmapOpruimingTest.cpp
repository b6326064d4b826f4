/*
 * Tests both clean-up moments against the default work root, which the fixture moves into a test
 * folder by replacing the known folders. The success tests put folders under that root or create a
 * live Werkmap there; the failure tests empty the local data folder, so that finding the root
 * throws, and then compare the captured trace lines.
 */
#include "model/WerkmapOpruiming.h"

#include "basis/Fouten.h"
#include "model/Werkmap.h"
#include "platform/BekendeMappen.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SpoorOpvanger.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Kern;
using namespace std::chrono_literals;

namespace {

// Known folders whose local data folder is the test's own; the work root then
// lies under it. Without one, the temporary folder is refused as unsafe.
struct TestMappen final : IBekendeMappen {
    // Set in SetUp and emptied by the failure tests, both after the replacement is in place.
    QString lokaal;

    QString Profiel() const override { return {}; }
    QString Documenten() const override { return {}; }
    QString RoamingGegevens() const override { return {}; }
    QString LokaleGegevens() const override { return lokaal; }
    QString Tijdelijk() const override { throw ToegangGeweigerdFout(QStringLiteral("van een andere gebruiker")); }
};

class WerkmapOpruimingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The work root is <lokaal>/Quenvaris/Import/werk.
        m_mappen.lokaal = QDir::cleanPath(m_root.Pad() + QStringLiteral("/../../.."));
    }

    Kern::Test::WerkRoot m_root;
    TestMappen m_mappen;
    // Declared last because it is built from m_mappen; it is also destroyed first, before the
    // folders it refers to.
    IBekendeMappen::Vervanging m_vervanging{m_mappen};
};

} // namespace

TEST_F(WerkmapOpruimingTest, RuimtBijStartSorteerbestandenEnOudeMappenOpVanDeStandaardRoot)
{
    // Both names have the 32 hexadecimal digits that Werkmap::RuimOp requires, hence the count of
    // 2; "sorteer" does not, so it is neither removed nor counted.
    m_root.MaakMap(QStringLiteral("0123456789abcdef0123456789abcdef"));
    m_root.MaakMap(QStringLiteral("fedcba9876543210fedcba9876543210"));
    m_root.MaakBestand(QStringLiteral("sorteer/etilqs_1"));

    EXPECT_EQ(WerkmapOpruiming::RuimOpBijStart(), 2);

    EXPECT_FALSE(m_root.Bestaat(QStringLiteral("sorteer/etilqs_1")));
    EXPECT_TRUE(m_root.Bestaat(QStringLiteral("sorteer")));
    EXPECT_FALSE(m_root.Bestaat(QStringLiteral("0123456789abcdef0123456789abcdef")));
}

TEST_F(WerkmapOpruimingTest, DeStandaardRootWordtOokBijHetEindeGebruikt)
{
    std::unique_ptr<Werkmap> map = Werkmap::Maak();
    EXPECT_EQ(QFileInfo(map->Pad()).path(), m_root.Pad());
    {
        Kern::Test::SpoorOpvanger spoor;
        // The folder is disposed only further down on this same thread, so the wait must run out
        // its 10 ms and give one warning.
        EXPECT_FALSE(WerkmapOpruiming::WachtOpOpruimenBijEinde(std::nullopt, 10ms));
        EXPECT_EQ(spoor.Regels().size(), 1);
    }
    map->Dispose();
    // Dispose has already unregistered the folder, so this returns at once despite the default
    // limit of 5 seconds.
    EXPECT_TRUE(WerkmapOpruiming::WachtOpOpruimenBijEinde());
}

TEST_F(WerkmapOpruimingTest, EenMisluktStartOpruimenGeeftNulMetSpoorregel)
{
    // With no local folder the search for a root falls back to Tijdelijk, which throws.
    m_mappen.lokaal.clear();
    Kern::Test::SpoorOpvanger spoor;

    EXPECT_EQ(WerkmapOpruiming::RuimOpBijStart(), 0);

    EXPECT_EQ(spoor.Regels(),
              QStringList{QStringLiteral("[Werkmap] Opruimen bij het opstarten mislukte (ToegangGeweigerdFout).")});
}

TEST_F(WerkmapOpruimingTest, EenMisluktWachtenGeeftOnwaarMetSpoorregel)
{
    m_mappen.lokaal.clear();
    Kern::Test::SpoorOpvanger spoor;

    // ToegangGeweigerdFout is one of the four kinds turned into false; another kind of Fout would
    // leave the call as an exception.
    EXPECT_FALSE(WerkmapOpruiming::WachtOpOpruimenBijEinde());

    EXPECT_EQ(spoor.Regels(), QStringList{QStringLiteral(
                                  "[Werkmap] Wachten op het opruimen aan het einde mislukte (ToegangGeweigerdFout).")});
}
