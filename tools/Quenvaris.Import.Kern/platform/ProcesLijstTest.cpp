#include "platform/ProcesLijst.h"

#include "testsupport/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/prctl.h>

using namespace Kern;

namespace {

// A name no other process has: the system keeps at most 15 bytes of it.
QString UniekeNaam()
{
    return QStringLiteral("qv") + QUuid::createUuid().toString(QUuid::Id128).left(11);
}

class ProcesLijstTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_kind.state() != QProcess::NotRunning) {
            m_kind.kill();
            m_kind.waitForFinished();
        }
    }

    // Starts a copy of a waiting program under the given file name.
    qint64 StartKopie(const QString& bestandsnaam)
    {
        const QString slaap = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        EXPECT_FALSE(slaap.isEmpty());
        const QString kopie = QDir(m_map.path()).filePath(bestandsnaam);
        EXPECT_TRUE(QFile::copy(slaap, kopie));
        m_kind.start(kopie, {QStringLiteral("30")});
        EXPECT_TRUE(m_kind.waitForStarted());
        return m_kind.processId();
    }

    QTemporaryDir m_map;
    QProcess m_kind;
};

} // namespace

TEST_F(ProcesLijstTest, VindtEenProcesBijDeNaamDieHetSysteemBewaart)
{
    char oud[17] = {};
    ASSERT_EQ(::prctl(PR_GET_NAME, oud), 0);
    const QString naam = UniekeNaam();
    EXPECT_TRUE(IProcesLijst::Actief().MetNaam(naam).isEmpty());

    ASSERT_EQ(::prctl(PR_SET_NAME, naam.toLatin1().constData()), 0);
    const QList<qint64> gevonden = IProcesLijst::Actief().MetNaam(naam);
    ::prctl(PR_SET_NAME, oud);
    EXPECT_EQ(gevonden, QList<qint64>{QCoreApplication::applicationPid()});
}

TEST_F(ProcesLijstTest, VindtEenProcesBijDeNaamVanZijnProgrammabestandZonderExe)
{
    const QString naam = UniekeNaam();
    const qint64 id = StartKopie(naam + QStringLiteral(".exe"));
    // The system's own name is "<naam>.exe" cut to 15 bytes: only the program
    // file's name can match.
    EXPECT_EQ(IProcesLijst::Actief().MetNaam(naam), QList<qint64>{id});
    EXPECT_TRUE(IProcesLijst::Actief().MetNaam(naam + QStringLiteral(".exe")).isEmpty());
}

TEST_F(ProcesLijstTest, EenLangeProgrammanaamTeltVoluit)
{
    const QString naam = UniekeNaam() + QStringLiteral("-met-een-lange-naam");
    const qint64 id = StartKopie(naam);
    // The system keeps only its first 15 bytes; the program file has the whole name.
    EXPECT_EQ(IProcesLijst::Actief().MetNaam(naam), QList<qint64>{id});
}

TEST_F(ProcesLijstTest, EenLegeNaamVindtNiets)
{
    EXPECT_TRUE(IProcesLijst::Actief().MetNaam(QString()).isEmpty());
}
