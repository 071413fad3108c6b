#include "IntervalTimer.h"

namespace quillaby {

EventLoopTimer::EventLoopTimer()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_timeout)
            m_timeout();
    });
}

void EventLoopTimer::start(std::chrono::milliseconds interval, std::function<void()> timeout)
{
    m_timeout = std::move(timeout);
    m_timer.start(interval);
}

void EventLoopTimer::stop()
{
    m_timer.stop();
}

bool EventLoopTimer::isActive() const
{
    return m_timer.isActive();
}

} // namespace quillaby
