/*
 * Turns the gaps between timer ticks into a longest delay: Begin resets the clock, OpTik keeps the
 * maximum, and Langste adds the gap still open.
 */
#include "StilstandPeiler.h"

#include <algorithm>

namespace Kern::Test {

StilstandPeiler::StilstandPeiler(std::chrono::milliseconds interval, QObject* ouder)
    : QObject(ouder)
    , m_interval(interval)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_interval);
    connect(&m_timer, &QTimer::timeout, this, [this] { OpTik(); });
}

void StilstandPeiler::Begin()
{
    m_klok.start();
    m_vorigeTik = 0;
    m_langste = 0;
    m_timer.start();
}

void StilstandPeiler::OpTik()
{
    const qint64 nu = m_klok.elapsed();
    // With an interval of 5 ms and ticks at 5 and 47, the second is 47 - 5 - 5 = 37 ms late.
    m_langste = std::max(m_langste, nu - m_vorigeTik - m_interval.count());
    m_vorigeTik = nu;
}

std::chrono::milliseconds StilstandPeiler::Langste() const
{
    if (!m_klok.isValid())
        return std::chrono::milliseconds(0);
    const qint64 lopend = m_timer.isActive() ? m_klok.elapsed() - m_vorigeTik - m_interval.count() : 0;
    return std::chrono::milliseconds(std::max({m_langste, lopend, qint64 {0}}));
}

void StilstandPeiler::Stop()
{
    // Must come before the timer stops, since Langste counts the open gap only while the timer is
    // active.
    m_langste = Langste().count();
    m_timer.stop();
}

} // namespace Kern::Test
