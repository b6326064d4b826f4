#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace Kern::Test {

// Measures how long the thread it lives on leaves its events waiting: a timer
// due every few milliseconds records how late it fires. Between `Begin` and
// `Langste` an action runs; what it blocks the thread for shows as lateness.
// Lives on, and is used from, one thread with an event loop.
class StilstandPeiler final : public QObject {
public:
    explicit StilstandPeiler(std::chrono::milliseconds interval = std::chrono::milliseconds(5),
                             QObject* ouder = nullptr);

    // Forgets what was recorded and starts anew from now.
    void Begin();
    // The longest lateness since `Begin`, with the wait still going on now.
    std::chrono::milliseconds Langste() const;
    void Stop();

private:
    void OpTik();

    std::chrono::milliseconds m_interval;
    QTimer m_timer;
    QElapsedTimer m_klok;
    qint64 m_vorigeTik = 0;
    qint64 m_langste = 0;
};

} // namespace Kern::Test
