/*
 * Runs the folder functions against real entries inside temporary folders. The cases place a
 * folder, a link, a file or nothing where the code looks, then check the mode, the exception type
 * or the answer of IsEigen. The case with another owner needs root and is skipped otherwise.
 */
#include "platform/EigenMap.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Kern;

namespace {

// Drops the file type bits from st_mode, leaving permissions plus setuid, setgid and sticky, so a
// folder of mode 0700 compares equal to 0700 alone.
mode_t Modus(const QString& pad)
{
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(pad).constData(), &info), 0);
    return info.st_mode & 07777;
}

QString PriveNaam()
{
    return QStringLiteral("quenvaris-%1").arg(::geteuid());
}

} // namespace

TEST(EigenMap, PriveMapWordtAlleenVoorDeGebruikerGemaakt)
{
    QTemporaryDir basis;
    const QString pad = EigenMap::PriveOnder(basis.path());
    EXPECT_EQ(pad, QDir(basis.path()).filePath(PriveNaam()));
    EXPECT_TRUE(QFileInfo(pad).isDir());
    EXPECT_EQ(Modus(pad), 0700u);
    // The second call meets EEXIST inside PriveOnder and must accept the folder that the first
    // call made.
    EXPECT_EQ(EigenMap::PriveOnder(basis.path()), pad);
}

TEST(EigenMap, EenEigenPriveMapDieOpenStaatWordtDichtgezet)
{
    QTemporaryDir basis;
    const QString pad = QDir(basis.path()).filePath(PriveNaam());
    ASSERT_TRUE(QDir().mkdir(pad));
    // A separate chmod, because the umask filters the mode a folder is created with and could
    // leave it narrower than 0777.
    ASSERT_EQ(::chmod(QFile::encodeName(pad).constData(), 0777), 0);

    EigenMap::PriveOnder(basis.path());

    EXPECT_EQ(Modus(pad), 0700u);
}

TEST(EigenMap, EenKoppelingOpDePlaatsVanDePriveMapWordtGeweigerd)
{
    QTemporaryDir basis;
    QTemporaryDir elders;
    ASSERT_TRUE(QFile::link(elders.path(), QDir(basis.path()).filePath(PriveNaam())));

    EXPECT_THROW(EigenMap::PriveOnder(basis.path()), ToegangGeweigerdFout);
}

TEST(EigenMap, ControleerWeigertKoppelingEnBestand)
{
    QTemporaryDir basis;
    const QString koppeling = QDir(basis.path()).filePath(QStringLiteral("koppeling"));
    const QString bestand = QDir(basis.path()).filePath(QStringLiteral("bestand"));
    // The link leads to a folder that Controleer accepts, so being a link is the sole reason for
    // its refusal.
    ASSERT_TRUE(QFile::link(basis.path(), koppeling));
    QFile maak(bestand);
    ASSERT_TRUE(maak.open(QIODevice::WriteOnly));

    EXPECT_NO_THROW(EigenMap::Controleer(basis.path()));
    EXPECT_THROW(EigenMap::Controleer(koppeling), ToegangGeweigerdFout);
    EXPECT_THROW(EigenMap::Controleer(bestand), ToegangGeweigerdFout);
    // A missing entry already fails at lstat, before there is anything to refuse, hence the other
    // exception type.
    EXPECT_THROW(EigenMap::Controleer(QDir(basis.path()).filePath(QStringLiteral("weg"))), InOutFout);

    EXPECT_TRUE(EigenMap::IsEigen(basis.path()));
    EXPECT_FALSE(EigenMap::IsEigen(koppeling));
    EXPECT_FALSE(EigenMap::IsEigen(bestand));
    EXPECT_FALSE(EigenMap::IsEigen(QDir(basis.path()).filePath(QStringLiteral("weg"))));
}

TEST(EigenMap, EenMapVanEenAndereGebruikerWordtGeweigerd)
{
    // Giving a folder away with chown takes root's rights, so other users skip this case.
    if (::geteuid() != 0)
        GTEST_SKIP() << "alleen de beheerder kan een map aan een ander geven";
    QTemporaryDir basis;
    const QString vreemd = QDir(basis.path()).filePath(PriveNaam());
    ASSERT_TRUE(QDir().mkdir(vreemd));
    // The process runs as user 0 here, so owner 4242 differs from it. The folder has the name
    // PriveOnder will use, quenvaris-0, which makes its mkdir end in EEXIST and the owner check
    // decide.
    ASSERT_EQ(::chown(QFile::encodeName(vreemd).constData(), 4242, 4242), 0);

    EXPECT_THROW(EigenMap::Controleer(vreemd), ToegangGeweigerdFout);
    EXPECT_FALSE(EigenMap::IsEigen(vreemd));
    EXPECT_THROW(EigenMap::PriveOnder(basis.path()), ToegangGeweigerdFout);
}

TEST(EigenMap, MaakMaaktOntbrekendeOudersEnAanvaardtEenBestaandeMap)
{
    QTemporaryDir basis;
    const QString diep = QDir(basis.path()).filePath(QStringLiteral("a/b/c"));
    EigenMap::Maak(diep);
    EXPECT_TRUE(QFileInfo(diep).isDir());
    EXPECT_NO_THROW(EigenMap::Maak(diep));

    const QString bestand = QDir(basis.path()).filePath(QStringLiteral("bestand"));
    QFile maak(bestand);
    ASSERT_TRUE(maak.open(QIODevice::WriteOnly));
    // A regular file stands where a parent folder is needed, so no folder can be made below it.
    EXPECT_THROW(EigenMap::Maak(bestand + QStringLiteral("/onder")), InOutFout);
}
