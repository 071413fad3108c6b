/*
 * Measures how far the page moves between consecutive exported frames by comparing per-row
 * brightness profiles, and tallies the shifts over each constant stretch of the plan. RowProfile
 * reduces a frame to two numbers per row. shiftTo scores every shift within a limit through
 * mismatch, and it accepts the best only when it clearly beats the runner-up. measureStretches
 * reads frames through a FrameReader and carries the previous profile along, so each frame of a
 * stretch is read once.
 */
#include "JudderMeter.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace quillaby {

namespace {

// The best shift must match this much better than any other: otherwise the frames show too
// little to tell (bare rows, rows that repeat) or moved beyond the shifts looked at.
constexpr double clearlyBetter = 0.25;

} // namespace

RowProfile::RowProfile(const QImage &frame)
{
    // Converting lets every pixel be read as a QRgb whatever the input format.
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    m_sums.resize(static_cast<std::size_t>(rgb.height()));
    m_weighted.resize(static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        std::int64_t sum = 0;
        std::int64_t weighted = 0;
        for (int x = 0; x < rgb.width(); ++x) {
            const int brightness = qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]);
            sum += brightness;
            // Weighting by x + 1 keeps column 0 counted: ink of brightness 100 only at column 0
            // gives sum 100 and weighted 100, while at column 9 it gives weighted 1000.
            weighted += static_cast<std::int64_t>(brightness) * (x + 1);
        }
        m_sums[static_cast<std::size_t>(y)] = sum;
        m_weighted[static_cast<std::size_t>(y)] = weighted;
    }
}

double RowProfile::mismatch(const RowProfile &later, int shift) const
{
    // The overlap is the set of rows r with both r and r + shift inside their frames: 100 rows and
    // shift 3 give rows 0 to 96.
    const int first = std::max(0, -shift);
    const int last = std::min(later.rows(), rows() - shift);
    // An overlap under half the rows scores infinite, so such a shift can never win.
    if (last - first < rows() / 2)
        return std::numeric_limits<double>::infinity();
    double sum = 0;
    for (int r = first; r < last; ++r) {
        const auto earlier = static_cast<std::size_t>(r + shift);
        const auto now = static_cast<std::size_t>(r);
        sum += std::abs(static_cast<double>(later.m_sums[now] - m_sums[earlier])) +
               std::abs(static_cast<double>(later.m_weighted[now] - m_weighted[earlier])) / (rows() + 1);
    }
    // Averaging over the overlap lets shifts with overlaps of different length compare.
    return sum / (last - first);
}

std::optional<int> RowProfile::shiftTo(const RowProfile &later, int largestShift) const
{
    double best = std::numeric_limits<double>::infinity();
    double second = best;
    int bestShift = 0;
    for (int shift = -largestShift; shift <= largestShift; ++shift) {
        const double miss = mismatch(later, shift);
        if (miss < best) {
            second = best;
            best = miss;
            bestShift = shift;
        } else if (miss < second) {
            second = miss;
        }
    }
    // Best 10 against second 50 passes (10 ≤ 12.5), but best 20 fails. A bare frame scores 0 for
    // every shift, and best == second rejects it; the negated test also rejects NaN.
    if (!std::isfinite(best) || !(best <= second * clearlyBetter) || best == second)
        return std::nullopt;
    return bestShift;
}

QString StretchShifts::text() const
{
    const auto rows = [](double count) {
        return QStringLiteral("%1 %2")
            .arg(count, 0, 'g', 6)
            .arg(count == 1 ? QStringLiteral("row") : QStringLiteral("rows"));
    };
    QStringList shifts;
    for (const auto &[shift, count] : seen)
        shifts << QStringLiteral("%1 × %2").arg(rows(shift)).arg(count);
    if (unmeasured > 0)
        shifts << QStringLiteral("not measured × %1").arg(unmeasured);
    return QStringLiteral("frames %1 to %2, planned %3 a frame: %4")
        .arg(stretch.first)
        .arg(stretch.first + stretch.count - 1)
        .arg(rows(stretch.step), shifts.join(QStringLiteral(", ")));
}

std::vector<StretchShifts> measureStretches(const FrameReader &frameAt,
                                            const std::vector<ConstantStretch> &stretches, int largestShift)
{
    std::vector<StretchShifts> measured;
    for (const ConstantStretch &stretch : stretches) {
        StretchShifts shifts{stretch, {}, 0};
        std::optional<RowProfile> before;
        // Starting one frame early measures the step into the stretch's first frame. A stretch
        // starting at frame 0 has no earlier frame, so its first pair is 0 to 1.
        for (std::int32_t index = std::max(0, stretch.first - 1); index < stretch.first + stretch.count;
             ++index) {
            RowProfile now(frameAt(index));
            if (before) {
                if (const std::optional<int> shift = before->shiftTo(now, largestShift))
                    ++shifts.seen[*shift];
                else
                    ++shifts.unmeasured;
            }
            before = std::move(now);
        }
        measured.push_back(shifts);
    }
    return measured;
}

} // namespace quillaby
