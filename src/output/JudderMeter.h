#pragma once

#include "motion/MotionPlanner.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace quillaby {

// How the frames of an exported roll move, measured from the pictures alone (a check of
// the outputs, for tests and benchmarks; the program itself never needs it).
//
// A frame is reduced to a profile of its rows: each row's sum of brightness, and that sum
// weighted by column, so that rows with the same ink in other places tell apart. The shift
// from one frame to the next is the number of rows s by which the page moved up: row r of
// the later frame shows what row r + s of the earlier one showed, over every row both show.
class RowProfile
{
public:
    explicit RowProfile(const QImage &frame);

    int rows() const { return static_cast<int>(m_sums.size()); }

    // The shift (negative when the page moved down) whose rows match best, within
    // largestShift rows; none when no shift matches better than every other (a bare frame,
    // rows that repeat, or a move beyond largestShift).
    std::optional<int> shiftTo(const RowProfile &later, int largestShift) const;

private:
    double mismatch(const RowProfile &later, int shift) const;

    std::vector<std::int64_t> m_sums;
    std::vector<std::int64_t> m_weighted;
};

// The shifts seen between the frames of one constant stretch of the plan.
struct StretchShifts
{
    ConstantStretch stretch;
    // Shift → how many times it was seen.
    std::map<int, int> seen;
    // Frame pairs whose shift could not be told.
    int unmeasured = 0;

    // One shift only, and every pair measured.
    bool isEven() const { return seen.size() == 1 && unmeasured == 0; }
    // "frames 76 to 450, planned 2 rows a frame: 2 rows × 374"
    QString text() const;
};

// The frame at an index of the roll, read back from the output.
using FrameReader = std::function<QImage(std::int32_t index)>;

// Measures each stretch from the frame before its first to its last: the step into the
// stretch's first frame is its own.
std::vector<StretchShifts> measureStretches(const FrameReader &frameAt,
                                            const std::vector<ConstantStretch> &stretches, int largestShift);

} // namespace quillaby
