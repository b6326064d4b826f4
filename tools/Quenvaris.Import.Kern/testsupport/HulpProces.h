#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace Kern::Test {

// A helper program of the tests, run as a real second process: it writes one
// line once it holds what the test needs, and ends when it reads "stop" or is
// killed. The process is killed when this object goes, so a failing test never
// leaves it running.
class HulpProces {
public:
    explicit HulpProces(QString programma);
    ~HulpProces();
    HulpProces(const HulpProces&) = delete;
    HulpProces& operator=(const HulpProces&) = delete;

    // Starts the helper and gives the line it writes when it is ready (trimmed).
    QString Start(const QStringList& argumenten);
    // Kills it as a crash would (SIGKILL) and waits until it is gone.
    void Dood();
    // Asks it to stop and waits for a clean exit with code 0.
    void Stop();

    QProcess& Proces() noexcept { return m_proces; }

private:
    QString m_programma;
    QProcess m_proces;
};

} // namespace Kern::Test
