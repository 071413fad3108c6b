#pragma once

#include "platform/IntervalTimer.h"

namespace quillaby::testing {

// An interval timer whose intervals pass when the test says so.
class ScriptedTimer : public IntervalTimer
{
public:
    void start(std::chrono::milliseconds interval, std::function<void()> timeout) override
    {
        m_interval = interval;
        m_timeout = std::move(timeout);
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // An interval passes: a running timer calls back.
    void elapse()
    {
        if (m_active && m_timeout)
            m_timeout();
    }
    std::chrono::milliseconds interval() const { return m_interval; }

private:
    std::chrono::milliseconds m_interval{0};
    std::function<void()> m_timeout;
    bool m_active = false;
};

} // namespace quillaby::testing
