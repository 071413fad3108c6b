/*
 * Composes roll frames ahead of playback on one worker thread into a map keyed by position, with
 * all state behind one mutex. setRoll, setShownSize and want change what is wanted under the lock
 * and wake the worker. The worker takes the nearest wanted position that lacks a frame or its
 * scaled copy, and composes it with the lock released. It stores the result only if the roll
 * generation, shown size and wanted set are unchanged. The player reads stored frames through
 * frame() and composedAhead().
 */
#include "FramesAhead.h"

#include "ScaledFrameAssembler.h"

#include <algorithm>

namespace quillaby {

namespace {

// The frames ahead take at most this much memory, but there are always a few.
constexpr qint64 aheadBudgetBytes = 160LL * 1024 * 1024;
constexpr int fewestAhead = 3;
constexpr int mostAhead = 16;

} // namespace

FramesAhead::FramesAhead(std::function<void()> ready) : m_ready(std::move(ready))
{
    // The thread starts in the body, after every member work() reads has been initialised.
    m_thread = std::thread([this] { work(); });
}

FramesAhead::~FramesAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        // Setting m_quit under the lock before notifying makes sure the worker's wait predicate
        // sees it. join then waits for any frame being composed to finish.
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void FramesAhead::setRoll(std::shared_ptr<const DeliveryRoll> roll)
{
    {
        const std::lock_guard lock(m_mutex);
        m_roll = std::move(roll);
        // A new generation makes the worker drop a frame it was composing from the previous roll.
        ++m_generation;
        m_frames.clear();
    }
    m_wake.notify_all();
}

std::shared_ptr<const DeliveryRoll> FramesAhead::roll() const
{
    const std::lock_guard lock(m_mutex);
    return m_roll;
}

void FramesAhead::setShownSize(QSize size)
{
    const std::lock_guard lock(m_mutex);
    if (size == m_shownSize)
        return;
    m_shownSize = size;
    // Only the scaled copies go: nextToCompose then picks these positions again, and the kept full
    // frames are just rescaled.
    for (auto &[position, composed] : m_frames)
        composed.shown = QImage();
}

void FramesAhead::want(int index, int step, bool wrap)
{
    {
        const std::lock_guard lock(m_mutex);
        m_index = index;
        // A step of 0 would repeat one index, so it becomes 1.
        m_step = step == 0 ? 1 : step;
        m_wrap = wrap;
        forgetUnwanted();
    }
    m_wake.notify_all();
}

bool FramesAhead::needsShown() const
{
    return !m_shownSize.isEmpty() && m_roll && m_shownSize != m_roll->frameSize;
}

int FramesAhead::aheadCount() const
{
    if (!m_roll || m_roll->frameSize.isEmpty())
        return fewestAhead;
    // For example, 1920 × 1080 frames take 8,294,400 bytes, and the 167,772,160-byte budget holds
    // 20 of them, clamped to 16; 3840 × 2160 frames give 5.
    const qint64 bytes = qint64(m_roll->frameSize.width()) * m_roll->frameSize.height() * 4;
    return static_cast<int>(
        std::clamp<qint64>(aheadBudgetBytes / std::max<qint64>(bytes, 1), fewestAhead, mostAhead));
}

std::vector<std::int32_t> FramesAhead::wantedPositions() const
{
    std::vector<std::int32_t> positions;
    if (!m_roll)
        return positions;
    const int count = m_roll->frameCount();
    const int ahead = aheadCount();
    // Taking at most count indices keeps a wrapped walk within one lap, and an empty roll never
    // reaches the modulo. With index 8, step 3, count 10 and wrap, the walk is 8, 1, 4, 7, 0;
    // without wrap it stops after 8. Repeated positions are kept once, so fewer than ahead may
    // come back.
    for (int taken = 0, index = m_index; taken < std::min(ahead, count); ++taken, index += m_step) {
        if (m_wrap)
            index = (index % count + count) % count;
        if (index < 0 || index >= count)
            break;
        const std::int32_t position = m_roll->positions[static_cast<std::size_t>(index)];
        if (std::find(positions.begin(), positions.end(), position) == positions.end())
            positions.push_back(position);
    }
    return positions;
}

void FramesAhead::forgetUnwanted()
{
    const std::vector<std::int32_t> wanted = wantedPositions();
    // Dropping frames outside the wanted set keeps memory within the budget.
    std::erase_if(m_frames, [&wanted](const auto &entry) {
        return std::find(wanted.begin(), wanted.end(), entry.first) == wanted.end();
    });
}

std::optional<std::int32_t> FramesAhead::nextToCompose() const
{
    for (std::int32_t position : wantedPositions()) {
        auto found = m_frames.find(position);
        // A frame stored without the scaled copy it now needs still counts as to compose.
        if (found == m_frames.end() || (found->second.shown.isNull() && needsShown()))
            return position;
    }
    return std::nullopt;
}

std::optional<ComposedFrame> FramesAhead::frame(int index) const
{
    const std::lock_guard lock(m_mutex);
    if (!m_roll || index < 0 || index >= m_roll->frameCount())
        return std::nullopt;
    auto found = m_frames.find(m_roll->positions[static_cast<std::size_t>(index)]);
    if (found == m_frames.end())
        return std::nullopt;
    return found->second;
}

int FramesAhead::composedAhead() const
{
    const std::lock_guard lock(m_mutex);
    int composed = 0;
    // Counting stops at the first gap, so only frames composed in an unbroken run from the wanted
    // index count.
    for (std::int32_t position : wantedPositions()) {
        if (!m_frames.contains(position))
            break;
        ++composed;
    }
    return composed;
}

void FramesAhead::work()
{
    std::unique_ptr<ScaledFrameAssembler> assembler;
    std::uint64_t assembled = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The predicate covers spurious wake-ups and a notify that came before the wait.
        m_wake.wait(lock, [this] { return m_quit || nextToCompose().has_value(); });
        if (m_quit)
            return;
        const std::int32_t position = *nextToCompose();
        const std::uint64_t generation = m_generation;
        // These copies are taken under the lock so composing can run without it; the shared_ptr
        // keeps the roll alive even if setRoll replaces it meanwhile.
        const std::shared_ptr<const DeliveryRoll> roll = m_roll;
        const QSize shownSize = m_shownSize;
        std::optional<ComposedFrame> kept;
        if (auto found = m_frames.find(position); found != m_frames.end())
            kept = found->second;
        lock.unlock();

        ComposedFrame composed;
        if (kept) {
            composed.frame = kept->frame;
        } else {
            // The assembler is rebuilt for a new generation, since it was made from the old roll's
            // model, frame size and background.
            if (!assembler || assembled != generation) {
                assembler =
                    std::make_unique<ScaledFrameAssembler>(roll->model, roll->frameSize, roll->background);
                assembled = generation;
            }
            // A shallow copy: the assembler's next frame goes into a buffer of its own.
            composed.frame = assembler->assembleFrame(position);
        }
        if (!shownSize.isEmpty() && shownSize != roll->frameSize)
            composed.shown =
                composed.frame.scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        lock.lock();
        // A result made stale meanwhile is dropped, and the loop looks again for what is wanted
        // now.
        if (generation != m_generation || shownSize != m_shownSize)
            continue;
        const std::vector<std::int32_t> wanted = wantedPositions();
        if (std::find(wanted.begin(), wanted.end(), position) == wanted.end())
            continue;
        m_frames[position] = std::move(composed);
        // m_ready runs without the lock, so it may call frame() or composedAhead() without
        // deadlocking.
        lock.unlock();
        m_ready();
        lock.lock();
    }
}

} // namespace quillaby
