/*
 * Plays a roll by the clock rather than by counting timer shots. anchor() records the frame and
 * the clock time that play starts from, and tick() works out how many frame periods have passed
 * since then, counts the ones it skipped as dropped and shows the frame that is due if FramesAhead
 * already has it composed. The single-shot timer is restarted after each tick for the next period
 * boundary, so timer lateness never adds up. A paused player keeps the frame it asked for in
 * m_pending, and frameComposed() shows it once FramesAhead reports a composed frame. Any change of
 * index, speed or roll while playing must re-anchor.
 */
#include "RollPlayer.h"

#include "PlaybackClock.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace quillaby {

namespace {

constexpr std::int64_t nsPerSecond = 1'000'000'000;

// The % operator keeps the sign of index, so negatives are shifted up: index -1 with count 10
// gives -1 % 10 = -1, then 9. count must be above 0.
int wrapped(std::int64_t index, int count)
{
    const std::int64_t rest = index % count;
    return static_cast<int>(rest < 0 ? rest + count : rest);
}

} // namespace

RollPlayer::RollPlayer(PlaybackClock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_timer(new QTimer(this))
{
    // FramesAhead composes on its own thread; the queued call makes frameComposed run on the
    // player's thread, where the other members are used.
    m_frames = std::make_unique<FramesAhead>(
        [this] { QMetaObject::invokeMethod(this, &RollPlayer::frameComposed, Qt::QueuedConnection); });
    // A coarse timer may be 5 % late; the frames would come unevenly.
    m_timer->setTimerType(Qt::PreciseTimer);
    // Each tick schedules the next one from the anchor, so no repeating interval is needed.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &RollPlayer::tick);
}

RollPlayer::~RollPlayer()
{
    // The composing thread ends before the rest of the player goes.
    m_frames.reset();
}

void RollPlayer::setRoll(std::shared_ptr<const DeliveryRoll> roll)
{
    m_roll = std::move(roll);
    m_frames->setRoll(m_roll);
    // A roll of 100 frames moves a player at 120 to 99; an empty roll gives 0.
    m_index = std::clamp(m_index, 0, std::max(0, frameCount() - 1));
    // The picture stays on the screen until the new roll's frame comes, but it is no frame of this roll.
    m_shownIndex = -1;
    // An empty roll leaves nothing to show: the old picture and any pending frame are cleared, and
    // frameShown lets the window drop the picture.
    if (frameCount() == 0) {
        pause();
        m_shownIndex = -1;
        m_shown = {};
        m_pending = -1;
        Q_EMIT frameShown();
        return;
    }
    // Periods are counted from now at the new roll's rate, starting at m_index.
    if (isPlaying())
        anchor();
    showWhenComposed(m_index);
}

void RollPlayer::playPause()
{
    if (isPlaying())
        pause();
    else
        play(1);
}

void RollPlayer::pause()
{
    if (!isPlaying())
        return;
    m_speed = 0;
    m_timer->stop();
    m_frames->want(m_index, 1);
    Q_EMIT stateChanged();
}

void RollPlayer::shuttleForward()
{
    // Speed 1 becomes 2, then 4, and stays 4; from a paused or backward player (say -2) it starts
    // again at 1.
    play(m_speed > 0 ? std::min(m_speed * 2, fastestShuttle) : 1);
}

void RollPlayer::shuttleBackward()
{
    play(m_speed < 0 ? std::max(m_speed * 2, -fastestShuttle) : -1);
}

void RollPlayer::play(int speed)
{
    const int count = frameCount();
    if (count == 0)
        return;
    Q_EMIT aboutToPlay();
    // From the end a roll plays again from its start (and backwards from its end).
    if (!m_loop && speed > 0 && m_index >= count - 1)
        m_index = 0;
    if (!m_loop && speed < 0 && m_index <= 0)
        m_index = count - 1;
    m_speed = speed;
    anchor();
    // The current frame is shown at once if composed; otherwise it waits for a tick.
    if (m_shownIndex != m_index)
        showIfComposed(m_index);
    // Composing ahead starts at the next frame in the direction of play.
    m_frames->want(m_index + m_speed, m_speed, m_loop);
    scheduleTick();
    Q_EMIT stateChanged();
}

void RollPlayer::anchor()
{
    m_anchorIndex = m_index;
    m_anchorNs = m_clock.nowNs();
    m_handledPeriods = 0;
}

void RollPlayer::step(int frames)
{
    // Pausing first makes seek take the paused path, so the stepped frame is shown once composed.
    pause();
    seek(m_index + frames);
}

void RollPlayer::seek(int index)
{
    const int count = frameCount();
    if (count == 0)
        return;
    m_index = std::clamp(index, 0, count - 1);
    if (isPlaying()) {
        anchor();
        showIfComposed(m_index);
        m_frames->want(m_index + m_speed, m_speed, m_loop);
        return;
    }
    showWhenComposed(m_index);
}

// One second at 30000/1001 gives 10⁹ × 30000 / (1001 × 10⁹) = 29 whole periods; a clock before the
// anchor counts as 0.
std::int64_t RollPlayer::framePeriodsSince(std::int64_t anchorNs) const
{
    const RateFraction rate = m_roll->rate;
    const std::int64_t elapsed = std::max<std::int64_t>(0, m_clock.nowNs() - anchorNs);
    // Exact for NTSC rates: ns × 30000 / (1001 × 10⁹), in range for days of play.
    return elapsed * rate.numerator / (std::int64_t{rate.denominator} * nsPerSecond);
}

std::int64_t RollPlayer::nsOfFrames(std::int64_t frames) const
{
    const RateFraction rate = m_roll->rate;
    // Rounds up: one period at 30000/1001 is 33366666.67 ns, giving 33366667, so at that time
    // framePeriodsSince already counts the period.
    return (frames * rate.denominator * nsPerSecond + rate.numerator - 1) / rate.numerator;
}

void RollPlayer::tick()
{
    if (!isPlaying() || !m_roll)
        return;
    const std::int64_t periods = framePeriodsSince(m_anchorNs);
    if (periods > m_handledPeriods) {
        const int count = frameCount();
        // Frames whose moment passed between two ticks were never shown.
        m_dropped += static_cast<int>(periods - m_handledPeriods - 1);
        m_handledPeriods = periods;
        // Anchor 10, speed -4, 3 periods: due = -2; without loop the player stops at frame 0, with
        // loop in a 100-frame roll it shows 98.
        const std::int64_t due = m_anchorIndex + m_speed * periods;
        if (!m_loop && (due < 0 || due >= count)) {
            reachEnd(m_speed > 0 ? count - 1 : 0);
            return;
        }
        m_index = wrapped(due, count);
        // Not composed in time: it counts as dropped and the previous picture stays.
        if (!showIfComposed(m_index))
            ++m_dropped;
        m_frames->want(m_index + m_speed, m_speed, m_loop);
        Q_EMIT stateChanged();
    }
    scheduleTick();
}

void RollPlayer::reachEnd(int last)
{
    m_index = last;
    m_speed = 0;
    m_timer->stop();
    showWhenComposed(last);
    Q_EMIT stateChanged();
}

void RollPlayer::scheduleTick()
{
    const std::int64_t next = m_anchorNs + nsOfFrames(m_handledPeriods + 1);
    // At 33366667 ns left the wait is 34 ms; a late tick waits 0 ms, and no wait is longer than 1
    // s.
    const std::int64_t waitNs = std::max<std::int64_t>(0, next - m_clock.nowNs());
    // Whole milliseconds, rounded up: a tick a little early would find no frame due.
    m_timer->start(static_cast<int>(std::min<std::int64_t>((waitNs + 999'999) / 1'000'000, 1000)));
}

void RollPlayer::showWhenComposed(int index)
{
    m_pending = index;
    // A paused player asks for frames forwards.
    m_frames->want(index, isPlaying() ? m_speed : 1, m_loop);
    if (showIfComposed(index))
        m_pending = -1;
}

bool RollPlayer::showIfComposed(int index)
{
    std::optional<ComposedFrame> composed = m_frames->frame(index);
    if (!composed)
        return false;
    m_shown = std::move(*composed);
    m_shownIndex = index;
    Q_EMIT frameShown();
    return true;
}

void RollPlayer::frameComposed()
{
    // While playing, tick shows frames; a pending frame only matters when paused.
    if (m_pending < 0 || isPlaying())
        return;
    if (showIfComposed(m_pending))
        m_pending = -1;
}

} // namespace quillaby
