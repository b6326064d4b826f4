#pragma once

// What the benchmarks of the view models share: the view models run their work
// on the thread pool and go on on the UI thread, so a measured side drives the
// UI thread's event loop until its work has ended, and tidies up afterwards.

#include <QCoreApplication>
#include <QEventLoop>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace Kern::Bench {

// Runs the UI thread's events until `klaar` holds. It sleeps in the event loop
// between events, so a continuation posted by a worker runs as soon as it
// arrives; a short heartbeat wakes it for a condition no event announces.
// Fails after `grens`.
inline void WachtTot(const std::function<bool()>& klaar,
                     std::chrono::milliseconds grens = std::chrono::minutes(10))
{
    QTimer hartslag;
    hartslag.setTimerType(Qt::PreciseTimer);
    hartslag.setInterval(2);
    hartslag.start();
    const auto einde = std::chrono::steady_clock::now() + grens;
    while (!klaar()) {
        if (std::chrono::steady_clock::now() > einde)
            throw std::runtime_error("the view model's work did not end in time");
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

// Lets every recorded task and every clean-up on the pool end, and deletes
// what was released with deleteLater: what one side leaves behind must not
// run during the other side's measurement.
inline void Ruim()
{
    for (int ronde = 0; ronde < 3; ++ronde) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace Kern::Bench
