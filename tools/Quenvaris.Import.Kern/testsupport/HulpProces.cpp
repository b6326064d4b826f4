/*
 * Runs a second program through QProcess and talks to it by lines: Start blocks until the first
 * output arrives, and Dood or Stop then ends the process and checks how it ended.
 */
#include "testsupport/HulpProces.h"

#include <gtest/gtest.h>

namespace Kern::Test {

HulpProces::HulpProces(QString programma)
    : m_programma(std::move(programma))
{
}

HulpProces::~HulpProces()
{
    if (m_proces.state() != QProcess::NotRunning) {
        m_proces.kill();
        m_proces.waitForFinished();
    }
}

QString HulpProces::Start(const QStringList& argumenten)
{
    m_proces.start(m_programma, argumenten);
    EXPECT_TRUE(m_proces.waitForStarted()) << m_programma.toStdString();
    EXPECT_TRUE(m_proces.waitForReadyRead(10000)) << m_proces.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(m_proces.readLine()).trimmed();
}

void HulpProces::Dood()
{
    m_proces.kill();
    ASSERT_TRUE(m_proces.waitForFinished());
    // A process ended by SIGKILL reports CrashExit; NormalExit here would mean that it had already
    // finished by itself.
    ASSERT_EQ(m_proces.exitStatus(), QProcess::CrashExit);
}

void HulpProces::Stop()
{
    m_proces.write("stop\n");
    ASSERT_TRUE(m_proces.waitForFinished());
    EXPECT_EQ(m_proces.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_proces.exitCode(), 0);
}

} // namespace Kern::Test
