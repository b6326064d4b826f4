/*
 * Runs the standard file replacement against a real temporary folder. The fixture's helpers make
 * files and links and read back content and permission bits outside the interface under test, so a
 * wrong result cannot hide behind the same code. The tests cover creation, locking, taking over
 * rights, the move into place, following links, listing and clean-up.
 */
#include "platform/BestandVervanging.h"

#include "basis/Fouten.h"
#include "platform/SlotBestand.h"
#include "testsupport/AndereEigenaar.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

using namespace Kern;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder of its
// own, which QTemporaryDir removes afterwards.
class BestandVervangingTest : public ::testing::Test {
protected:
    QString In(const QString& naam) const { return m_map.filePath(naam); }

    QString MaakBestand(const QString& naam, const QByteArray& inhoud) const
    {
        const QString pad = In(naam);
        // Lets a name contain a folder that is not there yet, such as b/echt.txt.
        QDir().mkpath(QFileInfo(pad).path());
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
        return pad;
    }

    // A file that cannot be opened gives a marker text, so that a comparison does not mistake it
    // for an empty file.
    static QByteArray Inhoud(const QString& pad)
    {
        QFile bestand(pad);
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("<ontbreekt>");
    }

    // The mask 07777 also keeps the set-user, set-group and sticky bits, so an unexpected one
    // makes a comparison fail.
    static mode_t Rechten(const QString& pad)
    {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(pad).constData(), &info), 0);
        return info.st_mode & 07777;
    }

    // The target is stored as the text given: it need not exist, and a relative one counts from
    // the link's folder. A failed ASSERT here leaves only this helper, not the test.
    static void Link(const QString& doel, const QString& link)
    {
        ASSERT_EQ(::symlink(QFile::encodeName(doel).constData(), QFile::encodeName(link).constData()), 0);
    }

    const IBestandVervanging& m_bestanden = IBestandVervanging::Standaard();
    QTemporaryDir m_map;
};

} // namespace

TEST_F(BestandVervangingTest, MaaktNooitEenBestaandeNaamOpnieuw)
{
    const QString pad = MaakBestand(QStringLiteral("bezet.tmp"), "van een ander");
    EXPECT_THROW(m_bestanden.MaakNieuw(pad, {}), InOutFout);
    EXPECT_EQ(Inhoud(pad), QByteArray("van een ander"));

    // Nor through a link to a file that does not exist yet.
    Link(In(QStringLiteral("elders")), In(QStringLiteral("link.tmp")));
    // O_EXCL refuses a name that is a symbolic link, wherever it points. Without it, the open
    // would create the file elders.
    EXPECT_THROW(m_bestanden.MaakNieuw(In(QStringLiteral("link.tmp")), {}), InOutFout);
    EXPECT_FALSE(QFileInfo::exists(In(QStringLiteral("elders"))));
}

TEST_F(BestandVervangingTest, EenNieuwBestandIsVergrendeldTotHetDichtIs)
{
    const QString pad = In(QStringLiteral("nieuw.tmp"));
    auto bestand = m_bestanden.MaakNieuw(pad, {});
    bestand->Schrijf("abc", 3);
    EXPECT_EQ(bestand->Positie(), 3);
    EXPECT_THROW(SlotBestand::OpenBestaand(pad), InOutFout);
    // A flock belongs to the opened file and not to the process, so the second open inside
    // VerwijderAlsVrij meets the lock just as another process would.
    EXPECT_FALSE(m_bestanden.VerwijderAlsVrij(pad));
    EXPECT_TRUE(QFileInfo::exists(pad));

    bestand->SpoelNaarSchijf();
    bestand->Sluit();
    // Sluit has set the descriptor to -1, so the write is refused before it reaches the system.
    EXPECT_THROW(bestand->Schrijf("d", 1), ObjectVerwijderdFout);
    EXPECT_EQ(Inhoud(pad), QByteArray("abc"));
    EXPECT_TRUE(m_bestanden.VerwijderAlsVrij(pad));
    EXPECT_FALSE(QFileInfo::exists(pad));
}

TEST_F(BestandVervangingTest, NeemtDeRechtenVanHetDoelOver)
{
    const QString doel = MaakBestand(QStringLiteral("doel.txt"), "oud");
    // 0640 differs from the 0600 the new file is first opened with, and from the 0644 that a umask
    // of 022 would give.
    ASSERT_EQ(::chmod(QFile::encodeName(doel).constData(), 0640), 0);
    m_bestanden.MaakNieuw(In(QStringLiteral("a.tmp")), doel)->Sluit();
    EXPECT_EQ(Rechten(In(QStringLiteral("a.tmp"))), 0640u);

    // Without a target: what every new file of the user gets.
    const mode_t masker = ::umask(022);
    ::umask(masker);
    m_bestanden.MaakNieuw(In(QStringLiteral("b.tmp")), In(QStringLiteral("bestaat-niet")))->Sluit();
    // The umask can only be read by setting it, hence the set and restore above. With a mask of
    // 022 this expects 0666 & ~022 = 0644.
    EXPECT_EQ(Rechten(In(QStringLiteral("b.tmp"))), 0666u & ~masker);
}

TEST_F(BestandVervangingTest, NeemtEigenaarEnGroepVanHetDoelOver)
{
    const auto ander = Kern::Test::AndereEigenaar();
    if (!ander)
        GTEST_SKIP() << "this user may give a file no other owner or group";
    const QString doel = MaakBestand(QStringLiteral("doel.txt"), "oud");
    ASSERT_TRUE(Kern::Test::ZetEigenaar(doel, *ander));
    ASSERT_EQ(::chmod(QFile::encodeName(doel).constData(), 0640), 0);
    m_bestanden.MaakNieuw(In(QStringLiteral("a.tmp")), doel)->Sluit();
    EXPECT_TRUE(Kern::Test::EigenaarVan(In(QStringLiteral("a.tmp"))) == *ander);
    EXPECT_EQ(Rechten(In(QStringLiteral("a.tmp"))), 0640u);

    // Without a target: the process's own.
    m_bestanden.MaakNieuw(In(QStringLiteral("b.tmp")), In(QStringLiteral("bestaat-niet")))->Sluit();
    // Only the user is compared, since a new file's group can come from its folder instead of the
    // process.
    EXPECT_EQ(Kern::Test::EigenaarVan(In(QStringLiteral("b.tmp"))).gebruiker, ::geteuid());
}

TEST_F(BestandVervangingTest, ZetOpPlaatsVervangtOfVerplaatst)
{
    const QString doel = In(QStringLiteral("doel.txt"));
    MaakBestand(QStringLiteral("een.tmp"), "een");
    // The target is absent here, so this takes the move that never overwrites; the second call
    // below finds doel.txt and takes the plain rename.
    m_bestanden.ZetOpPlaats(In(QStringLiteral("een.tmp")), doel);
    EXPECT_EQ(Inhoud(doel), QByteArray("een"));
    EXPECT_FALSE(QFileInfo::exists(In(QStringLiteral("een.tmp"))));

    MaakBestand(QStringLiteral("twee.tmp"), "twee");
    m_bestanden.ZetOpPlaats(In(QStringLiteral("twee.tmp")), doel);
    EXPECT_EQ(Inhoud(doel), QByteArray("twee"));
    EXPECT_EQ(QDir(m_map.path()).entryList(QDir::Files), QStringList{QStringLiteral("doel.txt")});

    // A folder in the way is not replaced.
    ASSERT_TRUE(QDir(m_map.path()).mkdir(QStringLiteral("map")));
    MaakBestand(QStringLiteral("drie.tmp"), "drie");
    // The name exists, so this is the rename branch, and the system refuses to rename a file over
    // a folder. The source must survive that failure.
    EXPECT_THROW(m_bestanden.ZetOpPlaats(In(QStringLiteral("drie.tmp")), In(QStringLiteral("map"))), InOutFout);
    EXPECT_EQ(Inhoud(In(QStringLiteral("drie.tmp"))), QByteArray("drie"));
}

TEST_F(BestandVervangingTest, EindDoelVolgtElkeLink)
{
    const QString echt = MaakBestand(QStringLiteral("b/echt.txt"), "x");
    // Once a link was followed, EindDoel gives the folder in its resolved form. The temporary
    // folder may itself lie behind a link, so the expected paths must be canonical too.
    const QString echtVolledig = QFileInfo(echt).canonicalFilePath();
    const QString echteMap = QFileInfo(echt).canonicalPath();
    ASSERT_TRUE(QDir(m_map.path()).mkdir(QStringLiteral("a")));
    Link(echt, In(QStringLiteral("absoluut")));
    Link(QStringLiteral("../b/echt.txt"), In(QStringLiteral("a/relatief")));
    Link(QStringLiteral("absoluut"), In(QStringLiteral("keten")));
    Link(QStringLiteral("b"), In(QStringLiteral("c")));
    Link(QStringLiteral("c/echt.txt"), In(QStringLiteral("viaMap")));
    Link(QStringLiteral("b/komt-nog.txt"), In(QStringLiteral("hangend")));

    EXPECT_EQ(m_bestanden.EindDoel(In(QStringLiteral("absoluut"))), echtVolledig);
    EXPECT_EQ(m_bestanden.EindDoel(In(QStringLiteral("a/relatief"))), echtVolledig);
    EXPECT_EQ(m_bestanden.EindDoel(In(QStringLiteral("keten"))), echtVolledig);
    // The only hop leads to c/echt.txt, which is a regular file, so the loop stops there. It is
    // the resolving of the folder that turns c into b.
    EXPECT_EQ(m_bestanden.EindDoel(In(QStringLiteral("viaMap"))), echtVolledig);
    // The last name does not exist, so only its folder is resolved and the name is put back behind
    // it.
    EXPECT_EQ(m_bestanden.EindDoel(In(QStringLiteral("hangend"))), echteMap + QStringLiteral("/komt-nog.txt"));

    // What is no link stays as it is.
    for (const QString& pad : {echt, In(QStringLiteral("ontbreekt.txt")), In(QStringLiteral("geen-map/x.txt"))})
        EXPECT_EQ(m_bestanden.EindDoel(pad), pad);
}

TEST_F(BestandVervangingTest, EenKringVanLinksLooptNietVast)
{
    Link(QStringLiteral("l2"), In(QStringLiteral("l1")));
    Link(QStringLiteral("l1"), In(QStringLiteral("l2")));
    // Each hop swaps l1 and l2, so after the limit of 40 hops the path is back at l1. That name is
    // still a link, which MaakNieuw refuses.
    const QString doel = m_bestanden.EindDoel(In(QStringLiteral("l1")));
    EXPECT_THROW(m_bestanden.MaakNieuw(doel, {}), InOutFout);
}

TEST_F(BestandVervangingTest, BestandenGeeftAlleenGewoneBestandenMetHunSchrijftijd)
{
    MaakBestand(QStringLiteral("voor-1.tmp"), "1");
    MaakBestand(QStringLiteral("voor-2.tmp"), "2");
    MaakBestand(QStringLiteral("voor-3.txt"), "3");
    MaakBestand(QStringLiteral("na-4.tmp"), "4");
    MaakBestand(QStringLiteral("sub/voor-5.tmp"), "5");
    // This folder and the link below match both prefix and suffix, so only the check for a regular
    // file keeps them out. The other misfits fail on the suffix, the prefix or lying in a
    // subfolder.
    ASSERT_TRUE(QDir(m_map.path()).mkdir(QStringLiteral("voor-map.tmp")));
    Link(In(QStringLiteral("voor-1.tmp")), In(QStringLiteral("voor-link.tmp")));
    QFile oud(In(QStringLiteral("voor-2.tmp")));
    // setFileTime needs an open file, and ReadWrite opens it without emptying it.
    ASSERT_TRUE(oud.open(QIODevice::ReadWrite));
    const QDateTime moment = QDateTime::currentDateTimeUtc().addDays(-2);
    ASSERT_TRUE(oud.setFileTime(moment, QFileDevice::FileModificationTime));
    oud.close();

    auto gevonden = m_bestanden.Bestanden(m_map.path(), QStringLiteral("voor-"), QStringLiteral(".tmp"));
    // The folder is listed in no fixed order, so the result is sorted before it is indexed.
    std::sort(gevonden.begin(), gevonden.end(), [](const auto& a, const auto& b) { return a.naam < b.naam; });
    ASSERT_EQ(gevonden.size(), 2u);
    EXPECT_EQ(gevonden[0].naam, QStringLiteral("voor-1.tmp"));
    EXPECT_LT(gevonden[0].laatstGeschrevenUtc.secsTo(QDateTime::currentDateTimeUtc()), 60);
    EXPECT_EQ(gevonden[1].naam, QStringLiteral("voor-2.tmp"));
    // Compared in whole seconds, as a file system may keep times more coarsely than the
    // milliseconds in moment.
    EXPECT_EQ(gevonden[1].laatstGeschrevenUtc.toSecsSinceEpoch(), moment.toSecsSinceEpoch());
    EXPECT_EQ(gevonden[1].laatstGeschrevenUtc.timeSpec(), Qt::UTC);

    EXPECT_THROW(m_bestanden.Bestanden(In(QStringLiteral("geen-map")), {}, {}), InOutFout);
}

TEST_F(BestandVervangingTest, VerwijderAlsVrijVolgtGeenLink)
{
    const QString echt = MaakBestand(QStringLiteral("echt.txt"), "x");
    Link(echt, In(QStringLiteral("link.tmp")));
    // O_NOFOLLOW makes the open fail on a link, so neither the link nor its target is locked or
    // removed.
    EXPECT_FALSE(m_bestanden.VerwijderAlsVrij(In(QStringLiteral("link.tmp"))));
    EXPECT_TRUE(QFileInfo(In(QStringLiteral("link.tmp"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(echt));
    // A missing name is also just false, as the method is noexcept and cannot report why.
    EXPECT_FALSE(m_bestanden.VerwijderAlsVrij(In(QStringLiteral("ontbreekt.tmp"))));
}
