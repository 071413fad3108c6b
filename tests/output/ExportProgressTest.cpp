#include "output/ExportProgress.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

TEST(TimeStamp, MinutesSecondsAndMilliseconds)
{
    const std::pair<double, const char *> cases[] = {
        {0, "00:00.000"},
        {10.48, "00:10.480"},
        {10.44, "00:10.440"},
        {220.2, "03:40.200"},
        {1200, "20:00.000"},
        {261 / 29.97, "00:08.709"},
        // A hair below a whole second rounds up to it, not back to the second before.
        {59.9999, "01:00.000"},
        {989 / 29.97, "00:33.000"},
        {1990 / 23.976, "01:23.000"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(timeStamp(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(RemainingTime, RoundedUpToTheNextFiveSecondsAboveIt)
{
    const std::pair<double, const char *> cases[] = {
        {180, "3 minutes 5 seconds"}, // 900 frames at 0.2 seconds a frame
        {100, "105 seconds"},
        {40, "45 seconds"},
        {0.1, "5 seconds"},
        {117, "120 seconds"}, // up to 117 seconds in seconds only
        {117.5, "2 minutes 0 seconds"},
        {1234.5, "20 minutes 35 seconds"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(remainingTimeText(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(ProgressTextTracker, TextsAfterEachFrame)
{
    ProgressTextTracker tracker(1000, 25);
    EXPECT_EQ(tracker.texts().saved, QStringLiteral("00:00.000 of 00:00.000"));
    EXPECT_EQ(tracker.texts().completed, QStringLiteral("0%"));

    // 3 percent done is not yet more than 3 percent: no estimate.
    const ProgressTexts early = tracker.frameAdded(30, 6000);
    EXPECT_EQ(early.saved, QStringLiteral("00:01.200 of 00:40.000"));
    EXPECT_EQ(early.completed, QStringLiteral("3%"));
    EXPECT_EQ(early.percent, 3);
    EXPECT_TRUE(early.remaining.isEmpty());

    // 14 seconds for the 70 frames since the last time at or before 10 seconds ago:
    // 0.2 seconds a frame, 900 frames to go.
    EXPECT_EQ(tracker.frameAdded(100, 20000).remaining, QStringLiteral("3 minutes 5 seconds"));
    // 30 seconds for the last 400 frames: 0.075 seconds a frame, 500 frames to go.
    EXPECT_EQ(tracker.frameAdded(500, 50000).remaining, QStringLiteral("40 seconds"));

    const ProgressTexts last = tracker.frameAdded(999, 100000);
    EXPECT_EQ(last.saved, QStringLiteral("00:39.960 of 00:40.000"));
    EXPECT_EQ(last.completed, QStringLiteral("99%"));
    EXPECT_EQ(last.remaining, QStringLiteral("5 seconds"));
}

// A roll that rests at its start adds its first frames at once; the estimate follows
// the time the frames take now, not the average since the start.
TEST(ProgressTextTracker, TheEstimateFollowsTheRecentRate)
{
    ProgressTextTracker tracker(1000, 25);
    for (int frame = 0; frame < 200; ++frame)
        tracker.frameAdded(frame, frame * 5); // 5 ms a frame for the rest
    std::int64_t elapsed = 199 * 5;
    for (int frame = 200; frame <= 300; ++frame) {
        elapsed += 500; // half a second a frame from here on
        tracker.frameAdded(frame, elapsed);
    }
    // 700 frames to go at 0.5 seconds: 350 seconds, not the 134 the average since the start gives.
    EXPECT_EQ(tracker.texts().remaining, QStringLiteral("5 minutes 55 seconds"));

    // Faster again: the window of the last 10 seconds forgets the slow frames.
    for (int frame = 301; frame <= 600; ++frame) {
        elapsed += 50;
        tracker.frameAdded(frame, elapsed);
    }
    EXPECT_EQ(tracker.texts().remaining, QStringLiteral("25 seconds")); // 400 × 0.05 = 20
}

TEST(ProgressTextTracker, NtscTimesUseTheTrueFrameRate)
{
    ProgressTextTracker tracker(313, 29.97);
    const ProgressTexts last = tracker.frameAdded(312, 1000);
    EXPECT_EQ(last.saved, QStringLiteral("00:10.410 of 00:10.444"));
    EXPECT_EQ(last.completed, QStringLiteral("99%"));
}

} // namespace
