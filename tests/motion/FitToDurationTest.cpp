#include "motion/FitToDuration.h"

#include "RecordingPrompter.h"
#include "Rolls.h"

#include "motion/RollSpeed.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "render/Composer.h"
#include "render/Geometry.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

struct Demo
{
    CreditsModel model;
    int modelHeight = 0;

    explicit Demo(AspectRatio ratio = AspectRatio::SixteenNine, VideoFormat format = VideoFormat::Pal)
    {
        RecordingPrompter prompter;
        readProject(QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby"), model, prompter);
        model.settings.ratio = ratio;
        model.settings.format = format;
        // Printer mode without a page measures only.
        modelHeight = Composer(model).compose(ComposeOptions::outline(nullptr)).modelHeight;
    }

    FitRequest request(double seconds, bool wholeRows) const
    {
        return {seconds, wholeRows, frameRate(model.settings), outputStretch(model.settings)};
    }

    FitResult fit(double seconds, bool wholeRows)
    {
        const auto fitted = fitRollToDuration(model, modelHeight, request(seconds, wholeRows));
        EXPECT_TRUE(std::holds_alternative<FitResult>(fitted)) << std::get<QString>(fitted).toStdString();
        return std::holds_alternative<FitResult>(fitted) ? std::get<FitResult>(fitted) : FitResult{};
    }

    RollDuration duration() const { return rollDuration(model, frameRate(model.settings), modelHeight); }
};

struct FitCase
{
    double seconds;
    AspectRatio ratio;
    VideoFormat format;
};

class ExactFit : public ::testing::TestWithParam<FitCase>
{};

TEST_P(ExactFit, LastsTheTargetToWithinOneFrameWithPausesKept)
{
    const FitCase &c = GetParam();
    Demo demo(c.ratio, c.format);
    const std::vector<PanControl> before{demo.model.panControls[1], demo.model.panControls[2],
                                         demo.model.panControls[3]};
    const FitResult result = demo.fit(c.seconds, false);
    applyPanSpeeds(demo.model, result.after);

    const double framerate = frameRate(demo.model.settings);
    const RollDuration planned = demo.duration();
    EXPECT_LE(std::abs(planned.frames - c.seconds * framerate), 1.0);
    EXPECT_EQ(planned.frames, result.duration.frames);
    EXPECT_EQ(result.summary(), QStringLiteral("The roll lasts %1 s.").arg(planned.seconds, 0, 'f', 2));
    for (int slot = 1; slot <= 3; ++slot) {
        const PanControl &now = demo.model.panControls[slot];
        const PanControl &was = before[slot - 1];
        EXPECT_EQ(now.pause, was.pause) << slot;
        EXPECT_EQ(now.v, was.v) << slot;
        // One factor for every velocity; each ramp covers the rows it covered.
        EXPECT_NEAR(now.vel, was.vel * result.factor, 1e-9) << slot;
        EXPECT_NEAR(now.acc * now.vel, was.acc * was.vel, 1e-9) << slot;
        EXPECT_NEAR(now.dec * now.vel, was.dec * was.vel, 1e-9) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, ExactFit,
                         ::testing::Values(FitCase{30, AspectRatio::SixteenNine, VideoFormat::Pal},
                                           FitCase{60, AspectRatio::SixteenNine, VideoFormat::Pal},
                                           FitCase{90, AspectRatio::SixteenNine, VideoFormat::Pal},
                                           FitCase{60, AspectRatio::FourThree, VideoFormat::Ntsc},
                                           FitCase{90, AspectRatio::FourThree, VideoFormat::NtscFilm}));

class WholeRowsFit : public ::testing::TestWithParam<FitCase>
{};

TEST_P(WholeRowsFit, EverySpeedMovesWholeRowsAndTheDurationIsReported)
{
    const FitCase &c = GetParam();
    Demo demo(c.ratio, c.format);
    const FitResult result = demo.fit(c.seconds, true);
    applyPanSpeeds(demo.model, result.after);

    const double framerate = frameRate(demo.model.settings);
    ASSERT_EQ(result.after.size(), result.before.size());
    for (std::size_t i = 0; i < result.after.size(); ++i) {
        const PanSpeed &now = result.after[i];
        const PanSpeed &was = result.before[i];
        EXPECT_TRUE(rollSpeed(now.vel, framerate, outputStretch(demo.model.settings)).smooth) << now.vel;
        EXPECT_NEAR(now.acc * now.vel, was.acc * was.vel, 1e-9);
        EXPECT_NEAR(now.dec * now.vel, was.dec * was.vel, 1e-9);
    }
    const RollDuration planned = demo.duration();
    EXPECT_EQ(planned.frames, result.duration.frames);
    EXPECT_TRUE(
        result.summary().startsWith(QStringLiteral("The roll lasts %1 s; the nearest judder-free roll.")
                                        .arg(planned.seconds, 0, 'f', 2)));
    const double miss = planned.seconds - c.seconds;
    if (std::abs(miss) > 1 / framerate + 0.005) {
        EXPECT_TRUE(result.summary().contains(
            QStringLiteral(" s %1 than %2 s").arg(miss < 0 ? "shorter" : "longer").arg(c.seconds, 0, 'f', 2)))
            << result.summary().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, WholeRowsFit,
                         ::testing::Values(FitCase{30, AspectRatio::SixteenNine, VideoFormat::Pal},
                                           FitCase{60, AspectRatio::SixteenNine, VideoFormat::Pal},
                                           FitCase{90, AspectRatio::SixteenNine, VideoFormat::Pal},
                                           FitCase{30, AspectRatio::FourThree, VideoFormat::Pal},
                                           FitCase{60, AspectRatio::FourThree, VideoFormat::Pal},
                                           FitCase{90, AspectRatio::FourThree, VideoFormat::Pal}));

TEST(FitToDuration, NearestJudderFreeSpeedsAtFourToThree)
{
    // At 25 frames a second and s = 1 the smooth speeds are the multiples of 25 px/s: the
    // 30-second factor gives about 46 and 73 px/s, which go to 50 and 75.
    Demo demo(AspectRatio::FourThree, VideoFormat::Pal);
    const FitResult result = demo.fit(30, true);
    ASSERT_EQ(result.after.size(), 2u);
    EXPECT_EQ(result.after[0].vel, 50);
    EXPECT_EQ(result.after[1].vel, 75);
    EXPECT_EQ(
        result.summary(),
        QStringLiteral(
            "The roll lasts 32.72 s; the nearest judder-free roll. That is 2.72 s longer than 30.00 s."));
}

TEST(FitToDuration, SaysWhenNoJudderFreeSpeedIsSlowEnough)
{
    // At PAL 16:9 (s = 1.2) a frame must move by whole multiples of 5 model rows: 125 px/s at the least.
    Demo demo;
    const FitResult result = demo.fit(90, true);
    for (const PanSpeed &speed : result.after)
        EXPECT_EQ(speed.vel, 125);
    EXPECT_EQ(result.summary(),
              QStringLiteral("The roll lasts %1 s; the nearest judder-free roll. That is %2 s "
                             "shorter than 90.00 s: no judder-free speed is slower than 125 px/s "
                             "in this format.")
                  .arg(durationText(result.duration.seconds), durationText(90 - result.duration.seconds)));
}

TEST(FitToDuration, TakingTheSpeedsBackRestoresTheProject)
{
    Demo demo;
    const QByteArray before = projectFileBytes(demo.model, QStringLiteral("/tmp/demo.qby"));
    const FitResult result = demo.fit(45, true);
    applyPanSpeeds(demo.model, result.after);
    EXPECT_NE(projectFileBytes(demo.model, QStringLiteral("/tmp/demo.qby")), before);
    applyPanSpeeds(demo.model, result.before);
    EXPECT_EQ(projectFileBytes(demo.model, QStringLiteral("/tmp/demo.qby")), before);
}

TEST(FitToDuration, HiddenAndRestingPanControlsStayAsTheyAre)
{
    CreditsModel model =
        modelWith({{0, 2, 1, 100, 1}, {500, 0, 0, 40, 0, true}, {800, 3, 0, 0, 0}, {900, 0, 0.5, 50, 0}});
    const FitResult result = std::get<FitResult>(fitRollToDuration(model, 1500, {40, false, 25, 1}));
    std::vector<int> slots;
    for (const PanSpeed &speed : result.after)
        slots.push_back(speed.slot);
    // modelWith stores from the highest slot down: v 0 in slot 4, v 900 in slot 1.
    EXPECT_EQ(slots, (std::vector<int>{1, 4}));
    applyPanSpeeds(model, result.after);
    EXPECT_EQ(model.panControls[3].vel, 40);
    EXPECT_LE(std::abs(rollDuration(model, 25, 1500).frames - 1000), 1);
}

struct RefusalCase
{
    const char *what;
    std::vector<Pan> pans;
    double seconds;
    QString message;
};

TEST(FitToDuration, Refusals)
{
    const RefusalCase cases[] = {
        {"shorter than the pauses",
         {{0, 3, 1, 70, 0}, {800, 5, 0, 0, 0}},
         7.9,
         "The pauses alone last 8.00 s: the roll cannot be made as short as 7.90 s."},
        {"as short as the pauses",
         {{0, 3, 1, 70, 0}, {800, 5, 0, 0, 0}},
         8,
         "The pauses alone last 8.00 s: the roll cannot be made as short as 8.00 s."},
        {"nothing moves",
         {{0, 3, 0, 0, 0}, {800, 0, 0, 20, 0, true}},
         60,
         "The roll has no shown pan control with a velocity: there is nothing to fit."},
        {"longer than the planner holds",
         {{0, 0, 0, 70, 0}},
         1200.5,
         "A roll lasts at most 1200.00 s at this frame rate (30000 frames)."},
        {"a roll that stops",
         {{100, 0, 2, 100, 2}},
         60,
         "The acceleration and/or deceleration values of pan control '100' exceed the available range of "
         "that pan "
         "control. The frames generation is therefore interrupted."},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.what);
        const CreditsModel model = modelWith(c.pans);
        const auto fitted = fitRollToDuration(model, 100, {c.seconds, true, 25, 1});
        ASSERT_TRUE(std::holds_alternative<QString>(fitted));
        EXPECT_EQ(std::get<QString>(fitted), c.message);
    }
}

TEST(RollDuration, DurationsAsTheUserWritesThem)
{
    const std::pair<const char *, std::optional<double>> cases[] = {
        {"90", 90},
        {" 89.5 ", 89.5},
        {"89,5", 89.5},
        {"1:30", 90},
        {"01:29.960", 89.96},
        {"0:05", 5},
        {".5", 0.5},
        {"2:60", std::nullopt},
        {"-5", std::nullopt},
        {"1:2:3", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"90 s", std::nullopt},
    };
    for (const auto &[text, seconds] : cases) {
        SCOPED_TRACE(text);
        const std::optional<double> parsed = parseDuration(QString::fromUtf8(text));
        ASSERT_EQ(parsed.has_value(), seconds.has_value());
        if (seconds) {
            EXPECT_DOUBLE_EQ(*parsed, *seconds);
        }
    }
}

} // namespace
