#pragma once

#include <QElapsedTimer>
#include <cstdint>

namespace quillaby {

// The time a player plays by: nanoseconds of a monotonic clock. Tests script it.
class PlaybackClock
{
public:
    virtual ~PlaybackClock() = default;
    virtual std::int64_t nowNs() const = 0;
};

// The steady clock of the machine.
class SteadyPlaybackClock : public PlaybackClock
{
public:
    SteadyPlaybackClock() { m_timer.start(); }
    std::int64_t nowNs() const override { return m_timer.nsecsElapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace quillaby
