#include "output/Timecode.h"

#include <gtest/gtest.h>

namespace quillaby {
namespace {

struct TimecodeCase
{
    RateFraction rate;
    long long frame;
    const char *text;
};

// Drop-frame numbering skips ;00 and ;01 (;00 to ;03 at 59.94) at each minute but the tenth.
const TimecodeCase timecodeCases[] = {
    {{25, 1}, 0, "00:00:00:00"},           {{25, 1}, 24, "00:00:00:24"},
    {{25, 1}, 25, "00:00:01:00"},          {{25, 1}, 1500, "00:01:00:00"},
    {{25, 1}, 90000, "01:00:00:00"},       {{25, 1}, 90000 * 24 + 1, "24:00:00:01"},
    {{30000, 1001}, 0, "00:00:00;00"},     {{30000, 1001}, 29, "00:00:00;29"},
    {{30000, 1001}, 30, "00:00:01;00"},    {{30000, 1001}, 1799, "00:00:59;29"},
    {{30000, 1001}, 1800, "00:01:00;02"},  {{30000, 1001}, 3597, "00:01:59;29"},
    {{30000, 1001}, 3598, "00:02:00;02"},  {{30000, 1001}, 17981, "00:09:59;29"},
    {{30000, 1001}, 17982, "00:10:00;00"}, {{30000, 1001}, 17983, "00:10:00;01"},
    {{30000, 1001}, 19782, "00:11:00;02"}, {{30000, 1001}, 107892, "01:00:00;00"},
    {{24000, 1001}, 23, "00:00:00:23"},    {{24000, 1001}, 24, "00:00:01:00"},
    {{24000, 1001}, 1440, "00:01:00:00"},  {{24000, 1001}, 86400, "01:00:00:00"},
    {{60000, 1001}, 3599, "00:00:59;59"},  {{60000, 1001}, 3600, "00:01:00;04"},
    {{60000, 1001}, 35964, "00:10:00;00"}, {{50, 1}, 50, "00:00:01:00"},
};

TEST(TimecodeTest, FrameIndexGivesTheTimecodeOfItsRate)
{
    for (const TimecodeCase &c : timecodeCases) {
        EXPECT_EQ(Timecode(c.rate).text(c.frame), QString::fromLatin1(c.text))
            << c.rate.numerator << "/" << c.rate.denominator << " frame " << c.frame;
    }
}

TEST(TimecodeTest, OnlyThirtyAndSixtyNtscRatesDropFrames)
{
    EXPECT_TRUE(Timecode({30000, 1001}).dropFrame());
    EXPECT_TRUE(Timecode({60000, 1001}).dropFrame());
    EXPECT_FALSE(Timecode({24000, 1001}).dropFrame());
    EXPECT_FALSE(Timecode({25, 1}).dropFrame());
    EXPECT_EQ(Timecode({24000, 1001}).nominalRate(), 24);
    EXPECT_EQ(Timecode({30000, 1001}).nominalRate(), 30);
}

TEST(TimecodeTest, DropFrameTimecodeKeepsToTheClock)
{
    // An hour of 29.97 video is 107892 frames: exactly one hour of timecode.
    const long long hour = 3600LL * 30000 / 1001;
    EXPECT_EQ(Timecode({30000, 1001}).text(hour), QStringLiteral("01:00:00;00"));
}

TEST(TimecodeTest, DurationsInSeconds)
{
    EXPECT_EQ(durationText(25, {25, 1}), QStringLiteral("1.000 s"));
    EXPECT_EQ(durationText(1500, {25, 1}), QStringLiteral("1:00.000"));
    EXPECT_EQ(durationText(30, {30000, 1001}), QStringLiteral("1.001 s"));
    EXPECT_EQ(durationText(0, {25, 1}), QStringLiteral("0.000 s"));
}

} // namespace
} // namespace quillaby
