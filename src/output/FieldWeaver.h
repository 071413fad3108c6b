#pragma once

#include "RollExport.h"

#include <QImage>

namespace quillaby {

// Which field of an interlaced frame is shown first.
enum class FieldOrder
{
    TopFirst,    // HD and PAL: the frame's even rows (0, 2, ...) first
    BottomFirst, // NTSC DVD: the odd rows first
};

// Makes interlaced frames out of a roll planned at the field rate: every two frames it is
// given (two fields, each sampled at its own time) become one frame, the rows of the field
// shown first from the first and the other rows from the second. A roll of an odd number of
// fields ends with a frame whose second field repeats its first.
class FieldWeaver : public FrameOutput
{
public:
    FieldWeaver(FrameOutput &frames, FieldOrder order) : m_frames(frames), m_order(order) {}

    bool addFrame(const QImage &field, bool assembled) override;
    // Hands over the last frame when it still waits for its second field.
    bool finish();

private:
    bool weave(const QImage &second, bool secondAssembled);

    FrameOutput &m_frames;
    FieldOrder m_order;
    QImage m_first;
    bool m_firstAssembled = false;
    bool m_waiting = false;
    bool m_lastStill = false; // the frame handed over last had two equal fields
    QImage m_frame;
};

} // namespace quillaby
