/*
 * Removes real trees in a temporary folder and checks both what is gone and what must remain. The
 * fixture sets up a folder `buiten` beside each tree, and links to it show whether removal ever
 * leaves the tree. The tests go through IMappenboom::Actief(), not a concrete class.
 */
#include "platform/Mappenboom.h"

#include "basis/Fouten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kern;

namespace {

class MappenboomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_map.isValid());
        m_root = m_map.path();
        // A folder outside the tree that a link inside it points to.
        m_buiten = QDir(m_root).filePath(QStringLiteral("buiten"));
        ASSERT_TRUE(QDir().mkpath(m_buiten + QStringLiteral("/diep")));
        Schrijf(m_buiten + QStringLiteral("/diep/bewaar.txt"));
    }

    // Returns void because the ASSERT macros need that. A failed one leaves only this helper, not
    // the test that called it.
    static void Schrijf(const QString& pad)
    {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        // The file is closed, and its buffered byte written, when `bestand` goes out of scope.
        bestand.write("x");
    }

    QTemporaryDir m_map;
    QString m_root;
    QString m_buiten;
};

} // namespace

TEST_F(MappenboomTest, VerwijdertEenGeneesteBoomMetVerborgenBestanden)
{
    const QString boom = QDir(m_root).filePath(QStringLiteral("boom"));
    ASSERT_TRUE(QDir().mkpath(boom + QStringLiteral("/a/b/c")));
    Schrijf(boom + QStringLiteral("/a/een.db"));
    // A listing that skipped dot files would leave this one behind, and removing its folder would
    // then fail because it is not empty.
    Schrijf(boom + QStringLiteral("/a/b/.verborgen"));
    Schrijf(boom + QStringLiteral("/a/b/c/twee.db-journal"));

    IMappenboom::Actief().Verwijder(boom);

    EXPECT_FALSE(QFileInfo::exists(boom));
}

TEST_F(MappenboomTest, VolgtGeenKoppelingNaarBuitenDeBoom)
{
    const QString boom = QDir(m_root).filePath(QStringLiteral("boom"));
    ASSERT_TRUE(QDir().mkpath(boom));
    // One link to a folder and one to a file: following the first would empty `buiten`, following
    // the second would delete the file itself.
    ASSERT_TRUE(QFile::link(m_buiten, boom + QStringLiteral("/naar-map")));
    ASSERT_TRUE(QFile::link(m_buiten + QStringLiteral("/diep/bewaar.txt"), boom + QStringLiteral("/naar-bestand")));

    IMappenboom::Actief().Verwijder(boom);

    EXPECT_FALSE(QFileInfo::exists(boom));
    EXPECT_TRUE(QFileInfo::exists(m_buiten + QStringLiteral("/diep/bewaar.txt")));
}

TEST_F(MappenboomTest, EenKoppelingAlsPadVerdwijntZelfEnNietZijnDoel)
{
    const QString koppeling = QDir(m_root).filePath(QStringLiteral("koppeling"));
    ASSERT_TRUE(QFile::link(m_buiten, koppeling));

    IMappenboom::Actief().Verwijder(koppeling);

    // QFileInfo::exists follows links, so isSymLink is asked instead; it looks at the entry
    // itself.
    EXPECT_FALSE(QFileInfo(koppeling).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(m_buiten + QStringLiteral("/diep/bewaar.txt")));
}

TEST_F(MappenboomTest, EenOntbrekendPadIsEenInOutFout)
{
    // A missing path is reported, not taken as already removed.
    EXPECT_THROW(IMappenboom::Actief().Verwijder(QDir(m_root).filePath(QStringLiteral("weg"))), InOutFout);
}
