/*
 * Turns export progress into the texts of the progress window. timeStamp writes seconds as
 * minutes, seconds and milliseconds, and remainingTimeText rounds an estimate up to steps of five
 * seconds. ProgressTextTracker rebuilds every text each time frameAdded reports a finished frame.
 * It keeps a deque of (frame index, elapsed time) samples trimmed to about the last rateWindowMs.
 * The seconds per frame taken from these samples drive the remaining-time estimate, which keeps
 * its last value whenever no new rate can be measured.
 */
#include "ExportProgress.h"

#include <cmath>

namespace quillaby {

namespace {

// Estimates start once more than this share (percent) of the frames is done.
constexpr double estimateAfterPercent = 3;
// Estimates above this many seconds are written in minutes and seconds.
constexpr double secondsOnlyUpTo = 117;

QString lastDigits(std::int64_t value, int digits, std::int64_t modulus)
{
    // The width and '0' fill pad short values, and the modulus drops higher digits, so 123 minutes
    // are written as "23".
    return QStringLiteral("%1").arg(value % modulus, digits, 10, QLatin1Char('0'));
}

QString number(double wholeValue)
{
    return QString::number(static_cast<std::int64_t>(wholeValue));
}

} // namespace

QString timeStamp(double sec)
{
    // Worked example: sec = 125.4 gives minutes 2, seconds 5 and ms floor(400 + 0.5) = 400, so the
    // text is "02:05.400"; the + 0.5 rounds a fraction like 0.39999 up to 400.
    auto minutes = static_cast<std::int64_t>(std::floor(sec / 60));
    auto seconds = static_cast<std::int64_t>(std::floor(sec - 60.0 * static_cast<double>(minutes)));
    auto ms = static_cast<std::int64_t>(
        std::floor(1000 * (sec - 60.0 * static_cast<double>(minutes) - static_cast<double>(seconds)) + 0.5));
    // A time a hair below a whole second (n / 29.97 comes out as 99.99999999999999)
    // rounds to 1000 milliseconds: that is the next second, not the start of this one.
    if (ms >= 1000) {
        ms -= 1000;
        if (++seconds == 60) {
            seconds = 0;
            ++minutes;
        }
    }
    return lastDigits(minutes, 2, 100) + QLatin1Char(':') + lastDigits(seconds, 2, 100) + QLatin1Char('.') +
           lastDigits(ms, 3, 1000);
}

QString remainingTimeText(double m)
{
    // Adding 5 before flooring to a multiple of 5 always lands above m, even on an exact multiple:
    // m = 103 gives o = 108 and "105 seconds", and m = 105 gives "110 seconds".
    const double o = m + 5;
    if (m > secondsOnlyUpTo) {
        // The threshold tests m but the split uses o: m = 150 gives o = 155, minutes 2 and
        // floor(35 / 5) * 5 = 35, so "2 minutes 35 seconds".
        const double minutes = std::floor(o / 60);
        return number(minutes) + QStringLiteral(" minutes ") +
               number(std::floor((o - minutes * 60) / 5) * 5) + QStringLiteral(" seconds");
    }
    return number(std::floor(o / 5) * 5) + QStringLiteral(" seconds");
}

ProgressTexts initialProgressTexts()
{
    return {timeStamp(0) + QStringLiteral(" of ") + timeStamp(0), QStringLiteral("0%"), QString(), 0};
}

ProgressTextTracker::ProgressTextTracker(std::int32_t positionCount, double frameRate)
    : m_positionCount(positionCount), m_frameRate(frameRate), m_texts(initialProgressTexts())
{}

const ProgressTexts &ProgressTextTracker::frameAdded(std::int32_t playIndex, std::int64_t elapsedMs)
{
    const double share = playIndex * 100.0 / m_positionCount;
    const double recent = recentSecondsPerFrame(playIndex, elapsedMs);
    // No estimate is made until more than 3 percent is done; after that, each measurable rate
    // replaces the last, and a zero rate keeps the previous one.
    if (share > estimateAfterPercent && recent > 0)
        m_secondsPerFrame = recent;
    m_texts.saved = timeStamp(playIndex / m_frameRate) + QStringLiteral(" of ") +
                    timeStamp(m_positionCount / m_frameRate);
    // Floored, so frame 149 of 300 (49.67 percent) shows 49%.
    m_texts.percent = static_cast<int>(std::floor(share));
    m_texts.completed = QString::number(m_texts.percent) + QLatin1Char('%');
    if (m_secondsPerFrame > 0)
        m_texts.remaining = remainingTimeText((m_positionCount - playIndex) * m_secondsPerFrame);
    return m_texts;
}

double ProgressTextTracker::recentSecondsPerFrame(std::int32_t playIndex, std::int64_t elapsedMs)
{
    m_samples.push_back({playIndex, elapsedMs});
    // The front is dropped only while the next sample is already at or before the window start.
    // This keeps the front as the latest sample at or before elapsedMs - rateWindowMs. With
    // samples at 0, 4000 and 9000 ms and a new one at 15000, the 0 goes and 4000 stays.
    while (m_samples.size() > 1 && m_samples[1].elapsedMs <= elapsedMs - rateWindowMs)
        m_samples.pop_front();
    const Sample &from = m_samples.front();
    const std::int32_t frames = playIndex - from.playIndex;
    // No frames or no time since the front sample gives 0, which frameAdded treats as no rate.
    if (frames <= 0 || elapsedMs <= from.elapsedMs)
        return 0;
    // Front (100, 4000 ms) and now (300, 15000 ms) give 11000 / 1000 / 200 = 0.055 s per frame.
    return static_cast<double>(elapsedMs - from.elapsedMs) / 1000 / frames;
}

} // namespace quillaby
