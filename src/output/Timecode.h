#pragma once

#include "model/Delivery.h"

#include <QString>

namespace quillaby {

// SMPTE timecode of video frames. Rates that are whole numbers count their own frames
// a second; the NTSC rates (n × 1000/1001) count n, and at 29.97 and 59.94 drop the
// first two (four) frame numbers of every minute but each tenth, so that the timecode
// keeps to the clock: "HH:MM:SS;FF". 23.976 drops none: "HH:MM:SS:FF".
class Timecode
{
public:
    explicit Timecode(RateFraction rate);

    // The frames a second the timecode counts: 25, 30, 24, 50, 60.
    int nominalRate() const { return m_nominal; }
    bool dropFrame() const { return m_drop > 0; }

    // The timecode of frame index frame (0 is 00:00:00:00).
    QString text(long long frame) const;

private:
    int m_nominal = 25;
    // Frame numbers dropped a minute: 0, 2 or 4.
    int m_drop = 0;
};

// A duration of frames in seconds, to the millisecond: "1:23.456" or "12.000 s".
QString durationText(long long frames, RateFraction rate);

} // namespace quillaby
