#include "FieldWeaver.h"

#include <cstring>

namespace quillaby {

bool FieldWeaver::addFrame(const QImage &field, bool assembled)
{
    if (!m_waiting) {
        // The frame given may be overwritten by the next one: a copy waits.
        m_first = field.copy();
        m_firstAssembled = assembled;
        m_waiting = true;
        return true;
    }
    m_waiting = false;
    return weave(field, assembled);
}

bool FieldWeaver::finish()
{
    if (!m_waiting)
        return true;
    m_waiting = false;
    return weave(m_first, false);
}

bool FieldWeaver::weave(const QImage &second, bool secondAssembled)
{
    // A frame equals the one before when neither field changed and that one did not move
    // between its own fields either.
    const bool still = !secondAssembled;
    const bool same = !m_firstAssembled && still && m_lastStill && !m_frame.isNull();
    m_lastStill = still;
    if (same)
        return m_frames.addFrame(m_frame, false);
    m_frame = m_first.copy();
    const int firstParity = m_order == FieldOrder::TopFirst ? 0 : 1;
    const qsizetype bytes = qMin(m_frame.bytesPerLine(), second.bytesPerLine());
    for (int y = 1 - firstParity; y < m_frame.height() && y < second.height(); y += 2)
        std::memcpy(m_frame.scanLine(y), second.constScanLine(y), static_cast<std::size_t>(bytes));
    return m_frames.addFrame(m_frame, true);
}

} // namespace quillaby
