#pragma once

#include "output/DeliveryRoll.h"
#include "output/FramesAhead.h"

#include <QObject>
#include <cstdint>
#include <memory>

class QTimer;

namespace quillaby {

class PlaybackClock;

// Plays the frames of a delivery's roll as editing programs do: play and pause,
// shuttle forwards and backwards at 1, 2 and 4 times the speed, single frames, the
// start and the end, any frame, a loop. Which frame is due follows the clock: a frame
// whose moment has passed before it was composed is dropped (counted), never shown
// late. The frames are composed ahead on a thread of their own (FramesAhead); a paused
// player shows a frame it asked for as soon as it is composed.
class RollPlayer : public QObject
{
    Q_OBJECT

public:
    static constexpr int fastestShuttle = 4;

    RollPlayer(PlaybackClock &clock, QObject *parent);
    ~RollPlayer() override;

    // A new roll (the project changed): the player stays at the same frame, or the
    // last one of a shorter roll, and shows it from the new roll.
    void setRoll(std::shared_ptr<const DeliveryRoll> roll);
    const std::shared_ptr<const DeliveryRoll> &roll() const { return m_roll; }
    int frameCount() const { return m_roll ? m_roll->frameCount() : 0; }

    // The frame the player is at: the one shown, or asked for and being composed.
    int index() const { return m_index; }
    // The frame on the screen: its index (-1 before the first) and pictures.
    int shownIndex() const { return m_shownIndex; }
    const ComposedFrame &shownFrame() const { return m_shown; }
    // Frames a second times the direction; 0 while paused.
    int speed() const { return m_speed; }
    bool isPlaying() const { return m_speed != 0; }
    int droppedFrames() const { return m_dropped; }
    bool loops() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    FramesAhead &frames() { return *m_frames; }

    void playPause();
    void pause();
    // L: forwards; again faster, up to fastestShuttle. J: the same backwards.
    void shuttleForward();
    void shuttleBackward();
    // Pauses and moves by frames (negative: back).
    void step(int frames);
    void seek(int index);
    void toStart() { seek(0); }
    void toEnd() { seek(frameCount() - 1); }

    // Shows the frame that is due by the clock; the timer calls it, tests too.
    void tick();

Q_SIGNALS:
    // About to play: nothing else that plays may run on.
    void aboutToPlay();
    // A frame came onto the screen.
    void frameShown();
    // Playing, speed, loop or the dropped count changed.
    void stateChanged();

private:
    void play(int speed);
    void anchor();
    void scheduleTick();
    // Shows the frame when it is composed (at once if it is).
    void showWhenComposed(int index);
    bool showIfComposed(int index);
    void frameComposed();
    std::int64_t framePeriodsSince(std::int64_t anchorNs) const;
    std::int64_t nsOfFrames(std::int64_t frames) const;
    // Reached the end of the roll while playing, at frame last.
    void reachEnd(int last);

    PlaybackClock &m_clock;
    std::unique_ptr<FramesAhead> m_frames;
    QTimer *m_timer;
    std::shared_ptr<const DeliveryRoll> m_roll;
    int m_index = 0;
    int m_shownIndex = -1;
    ComposedFrame m_shown;
    // A frame asked for while paused, shown when it is composed; -1 for none.
    int m_pending = -1;
    int m_speed = 0;
    bool m_loop = false;
    int m_dropped = 0;
    // Play started at frame m_anchorIndex at clock time m_anchorNs; m_handledPeriods
    // frame periods since then have been handled.
    int m_anchorIndex = 0;
    std::int64_t m_anchorNs = 0;
    std::int64_t m_handledPeriods = 0;
};

} // namespace quillaby
