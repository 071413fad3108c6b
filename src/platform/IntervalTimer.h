#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace quillaby {

// A timer that calls back at a fixed interval until it is stopped. The
// program's runs on the event loop; tests put in one that they fire by hand.
class IntervalTimer
{
public:
    virtual ~IntervalTimer() = default;

    // Starts (or starts again) calling `timeout` every interval.
    virtual void start(std::chrono::milliseconds interval, std::function<void()> timeout) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The interval timer of the event loop.
class EventLoopTimer : public IntervalTimer
{
public:
    EventLoopTimer();

    void start(std::chrono::milliseconds interval, std::function<void()> timeout) override;
    void stop() override;
    bool isActive() const override;

private:
    QTimer m_timer;
    std::function<void()> m_timeout;
};

} // namespace quillaby
