#pragma once

#include "DeliveryRoll.h"

#include <QImage>
#include <QSize>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quillaby {

class ScaledFrameAssembler;

// A frame of a roll as composed ahead: the frame itself, pixel for pixel as the export
// makes it, and the same downscaled to the size it is shown at (null when it is shown
// at its own size, or the size changed since).
struct ComposedFrame
{
    QImage frame;
    QImage shown;
};

// Composes the frames of a roll on a thread of its own, ahead of the ones shown, so that
// a player only picks them up. The roll is a frozen copy (DeliveryRoll); a new one
// (the project changed) drops every frame of the old. The frames kept are those of the
// last want(): the wanted frame and the ones after it in the direction of play, as many
// as a memory budget holds. Frames of equal position are composed once.
class FramesAhead
{
public:
    // ready is called on the composing thread after each frame is stored.
    explicit FramesAhead(std::function<void()> ready);
    ~FramesAhead();
    FramesAhead(const FramesAhead &) = delete;
    FramesAhead &operator=(const FramesAhead &) = delete;

    void setRoll(std::shared_ptr<const DeliveryRoll> roll);
    std::shared_ptr<const DeliveryRoll> roll() const;
    // The size frames are shown at; empty for their own size.
    void setShownSize(QSize size);
    // From frame index on, every step-th frame (negative: backwards); with wrap, on
    // past either end of the roll from the other.
    void want(int index, int step, bool wrap = false);
    // The frame of an index of the current roll, if it is composed.
    std::optional<ComposedFrame> frame(int index) const;
    // How many frames from index on, in the wanted direction, are composed.
    int composedAhead() const;

private:
    // Frames kept ahead of the one wanted, as many as the budget holds at the roll's
    // frame size; the mutex is held, as below.
    int aheadCount() const;
    // Frames are shown at a size other than their own.
    bool needsShown() const;
    void work();
    // The positions wanted, nearest first.
    std::vector<std::int32_t> wantedPositions() const;
    std::optional<std::int32_t> nextToCompose() const;
    void forgetUnwanted();

    std::function<void()> m_ready;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::shared_ptr<const DeliveryRoll> m_roll;
    std::uint64_t m_generation = 0;
    QSize m_shownSize;
    int m_index = 0;
    int m_step = 1;
    bool m_wrap = false;
    std::map<std::int32_t, ComposedFrame> m_frames;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace quillaby
