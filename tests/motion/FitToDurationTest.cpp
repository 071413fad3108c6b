/*
 * Tests fitRollToDuration, which makes a roll last a target time by growing blank gaps, holding on
 * a pan control or changing speeds, and answers with either a FitResult or a refusal message. The
 * parameterised suite loads the demo project, composes it and fits it. It then applies the fit to
 * a copy with applyFit and replans with planRoll, so the planned frame count, the whole-row steps
 * and the untouched pauses are checked against what the fit promised. The smaller tests use
 * modelWith models to check gap growth, where a hold lands, which pan controls change, the
 * refusals, the way keys and parseDuration's formats.
 */
#include "motion/FitToDuration.h"

#include "RecordingPrompter.h"
#include "Rolls.h"

#include "motion/RollSpeed.h"
#include "project/ProjectReader.h"
#include "render/Composer.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// A delivery's frames: frames a second and the frame's height (ky = height / ViewHeight).
struct Frames
{
    // Frames a second; may be fractional, as 29.97 and 23.976 below.
    double framerate;
    // Frame height in pixels; divided by the page's view height it gives ky.
    int height;
};

// Loads the demo project with the chosen ratio and format and keeps its view composition, whose
// model height and content rows are what the fit starts from.
struct Demo
{
    CreditsModel model;
    CompositionResult view;

    explicit Demo(AspectRatio ratio = AspectRatio::SixteenNine, VideoFormat format = VideoFormat::Pal)
    {
        RecordingPrompter prompter;
        // Messages raised while reading go to a local prompter and are not checked.
        readProject(QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby"), model, prompter);
        model.settings.ratio = ratio;
        model.settings.format = format;
        // Composed only after ratio and format are set, so the composition is made with them.
        view = Composer(model).compose(ComposeOptions::view());
    }

    FitSource source() const { return {model, view.modelHeight, view.contentRows}; }

    // Used both to request the fit and to replan the fitted model, so the fit and the check share
    // one timing.
    RollTiming timing(const Frames &frames) const
    {
        // The view height is 576 rows for 4:3 and 480 otherwise, so 1080-pixel frames on a 16:9
        // page give ky = 1080 / 480 = 2.25, and 576-pixel frames on a 4:3 page give ky = 1.
        const int viewHeight = model.settings.ratio == AspectRatio::FourThree ? 576 : 480;
        return {frames.framerate, RowUnit::outputRows(static_cast<double>(frames.height) / viewHeight)};
    }

    std::variant<FitResult, QString> fit(double seconds, FitBy by, const Frames &frames) const
    {
        FitRequest request;
        request.targetSeconds = seconds;
        request.by = by;
        request.timing = timing(frames);
        return fitRollToDuration(source(), request);
    }
};

struct FitCase
{
    const char *name;
    double seconds;
    FitBy by;
    Frames frames;
    AspectRatio ratio = AspectRatio::SixteenNine;
    VideoFormat format = VideoFormat::Pal;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const FitCase &c, std::ostream *out)
{
    *out << c.name;
}

class DemoFit : public ::testing::TestWithParam<FitCase>
{};

// The fitted roll lasts the target to the frame (within one with exact speeds) and moves
// every constant stretch by the same whole rows a frame; pauses and the layout above the
// first gap stay.
TEST_P(DemoFit, LastsTheTargetAndRollsEvenly)
{
    const FitCase &c = GetParam();
    const Demo demo(c.ratio, c.format);
    const auto fitted = demo.fit(c.seconds, c.by, c.frames);
    // The streamed text is only built when the assertion fails, that is when the variant holds the
    // refusal message, which is then shown.
    ASSERT_TRUE(std::holds_alternative<FitResult>(fitted)) << std::get<QString>(fitted).toStdString();
    const FitResult &fit = std::get<FitResult>(fitted);

    // The frame count the target time asks for: 60 s at 29.97 frames a second is lround(1798.2) =
    // 1798.
    const int target = static_cast<int>(std::lround(c.seconds * c.frames.framerate));
    EXPECT_EQ(fit.targetFrames, target);
    // A fit by speed may miss by one frame; fits by gaps and by hold must hit the target exactly.
    EXPECT_LE(std::abs(fit.duration.frames - target), c.by == FitBy::Speed ? 1 : 0)
        << fit.summary().toStdString();

    CreditsModel fitted_model = demo.model;
    // The fit is applied to a copy so demo.model keeps the original pauses for the comparison
    // below.
    applyFit(fitted_model, fit);
    const RollTiming timing = demo.timing(c.frames);
    // Replanning the fitted model with the same timing must give exactly the promised number of
    // frames and must not stop early.
    const RollPlan plan = planRoll(fitted_model, fit.modelHeight, timing);
    EXPECT_EQ(static_cast<int>(plan.positions.size()), fit.duration.frames);
    EXPECT_FALSE(plan.stopped);

    // before and after are read as parallel lists, entry i being the same pan control before and
    // after the fit.
    for (std::size_t i = 0; i < fit.after.size(); ++i) {
        const PanSpeed &now = fit.after[i];
        const PanSpeed &was = fit.before[i];
        EXPECT_EQ(now.slot, was.slot);
        // Each ramp covers about the rows it covered (the times are rounded to milliseconds).
        EXPECT_NEAR(now.acc * now.vel, was.acc * was.vel, 0.001 * now.vel + 1e-9);
        EXPECT_NEAR(now.dec * now.vel, was.dec * was.vel, 0.001 * now.vel + 1e-9);
        // Gaps and holds must leave only velocities that rollSpeed calls smooth; a speed fit may
        // not, and its summary says so.
        if (c.by != FitBy::Speed) {
            EXPECT_TRUE(rollSpeed(now.vel, timing).smooth) << now.vel;
        }
    }
    if (c.by != FitBy::Speed) {
        for (const ConstantStretch &stretch : plan.stretches) {
            // Only for those ways: each constant stretch moves a whole number of rows, the same
            // every frame from its first to its last.
            EXPECT_EQ(stretch.step, std::round(stretch.step));
            for (std::int32_t i = stretch.first + 1; i < stretch.first + stretch.count; ++i)
                EXPECT_EQ(plan.positions[static_cast<std::size_t>(i)] -
                              plan.positions[static_cast<std::size_t>(i - 1)],
                          stretch.step)
                    << "frame " << i;
        }
    }
    // Gaps may only grow.
    for (const GapGrowth &growth : fit.gaps)
        EXPECT_GE(growth.rows, 0);
    // Only a fit by gaps may list moves.
    if (c.by != FitBy::Gaps) {
        EXPECT_TRUE(fit.moves.empty());
    }
    // Every live pan control keeps its pause, except the one the hold rests on.
    for (int slot : demo.model.liveSlots(EntityKind::PanControl)) {
        if (!fit.hold || fit.hold->slot != slot) {
            EXPECT_EQ(fitted_model.panControls[slot].pause, demo.model.panControls[slot].pause) << slot;
        }
    }
}

// Common deliveries by frame rate and frame height.
const Frames fullHd25{25, 1080};
const Frames hd2997{29.97, 720};
const Frames uhd23976{23.976, 2160};
const Frames palDvd{25, 576};
const Frames ntscDvd{29.97, 480};

// Each case runs under its own name; ratio and format default to 16:9 and PAL.
INSTANTIATE_TEST_SUITE_P(Demo, DemoFit,
                         ::testing::Values(FitCase{"Gaps30At1080p25", 30, FitBy::Gaps, fullHd25},
                                           FitCase{"Gaps60At1080p25", 60, FitBy::Gaps, fullHd25},
                                           FitCase{"Gaps90At1080p25", 90, FitBy::Gaps, fullHd25},
                                           FitCase{"Hold60At1080p25", 60, FitBy::Hold, fullHd25},
                                           FitCase{"Speed60At1080p25", 60, FitBy::Speed, fullHd25},
                                           FitCase{"Gaps60At720p2997", 60, FitBy::Gaps, hd2997},
                                           FitCase{"Hold90At4k23976", 90, FitBy::Hold, uhd23976},
                                           FitCase{"Gaps90AtPalWideDvd", 90, FitBy::Gaps, palDvd},
                                           FitCase{"Gaps60AtPalDvd", 60, FitBy::Gaps, palDvd,
                                                   AspectRatio::FourThree},
                                           FitCase{"Gaps30AtNtscDvd", 30, FitBy::Gaps, ntscDvd,
                                                   AspectRatio::FourThree, VideoFormat::Ntsc},
                                           FitCase{"Hold60AtNtscWideDvd", 60, FitBy::Hold, ntscDvd,
                                                   AspectRatio::SixteenNine, VideoFormat::Ntsc},
                                           FitCase{"Speed90AtNtscWideDvd", 90, FitBy::Speed, ntscDvd,
                                                   AspectRatio::SixteenNine, VideoFormat::Ntsc}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FitToDuration, GapsGrowInProportionAndOnlyBetweenBlocks)
{
    // Three blocks of text 200 rows apart, 20 rows of a small gap inside the second; a roll
    // through all of it with ky = 1.
    CreditsModel model = modelWith({{0, 0, 0, 50, 0}});
    // Model height 1000 with four content blocks, leaving blank spans 300..500, 600..620 and
    // 700..900.
    const FitSource source{model, 1000, {{100, 300}, {500, 600}, {620, 700}, {900, 1000}}};
    FitRequest request;
    request.targetSeconds = 60;
    // ky = 1 at 25 frames: 60 s is 1500 frames, and the velocity of 50 moves 2 rows a frame, so
    // about 3000 rows are needed where the unfitted roll from 0 to 1050 has 1050, and the gaps
    // must add roughly 1950 between them.
    request.timing = {25, RowUnit::outputRows(1)};
    const auto fitted = fitRollToDuration(source, request);
    ASSERT_TRUE(std::holds_alternative<FitResult>(fitted)) << std::get<QString>(fitted).toStdString();
    const FitResult &fit = std::get<FitResult>(fitted);
    // The gaps of 200 rows each; the one of 20 is not above the threshold.
    ASSERT_EQ(fit.gaps.size(), 2u);
    EXPECT_EQ(fit.gaps[0].gap, (BlankGap{300, 500}));
    EXPECT_EQ(fit.gaps[1].gap, (BlankGap{700, 900}));
    // Equal gaps grow to within a row of each other.
    EXPECT_LE(std::abs(fit.gaps[0].rows - fit.gaps[1].rows), 1);
    EXPECT_GT(fit.gaps[0].rows, 100);
    // The model height grows by exactly the rows the gaps gain.
    EXPECT_EQ(fit.modelHeight, 1000 + fit.gaps[0].rows + fit.gaps[1].rows);
    EXPECT_EQ(fit.duration.frames, 1500);
    // The summary opens with the seconds to two places and the frame count.
    EXPECT_TRUE(fit.summary().startsWith(QStringLiteral("The roll lasts 60.00 s (1500 frames).")))
        << fit.summary().toStdString();
}

TEST(FitToDuration, AHoldRestsOnTheLastPanControlOrOnANewOneWhereTheRollEnds)
{
    // ky = 1 at 25 frames a second: 40 s is 1000 frames.
    const RollTiming timing{25, RowUnit::outputRows(1)};
    FitRequest request;
    request.targetSeconds = 40;
    request.by = FitBy::Hold;
    request.timing = timing;

    // The roll ends moving: a new pan control rests where it ends, at L + 50.
    const CreditsModel moving = modelWith({{0, 1, 0, 40, 0}});
    const auto added = std::get<FitResult>(fitRollToDuration({moving, 500, {}}, request));
    ASSERT_TRUE(added.hold);
    EXPECT_TRUE(added.hold->added);
    EXPECT_EQ(added.hold->v, 550);
    // The new pan control's slot is still free in the model the fit was given; the fit leaves that
    // model as it is.
    EXPECT_FALSE(moving.panControls.isLive(added.hold->slot));
    EXPECT_EQ(added.duration.frames, 1000);

    // The roll ends at a pan control that rests: it rests longer.
    const CreditsModel resting = modelWith({{0, 1, 0, 40, 0}, {400, 2, 0, 0, 0}});
    const auto longer = std::get<FitResult>(fitRollToDuration({resting, 500, {}}, request));
    ASSERT_TRUE(longer.hold);
    EXPECT_FALSE(longer.hold->added);
    EXPECT_EQ(resting.panControls[longer.hold->slot].v, 400);
    EXPECT_GT(longer.hold->pause, 2);
    EXPECT_EQ(longer.duration.frames, 1000);

    // No slot for a new one.
    CreditsModel full;
    // Every slot from 1 to capacity gets a moving pan control, leaving none free for the hold.
    for (int slot = 1; slot <= CreditsModel::PanControlTable::capacity; ++slot)
        full.panControls.store(slot, panControl({slot, 0, 0, 40, 0}));
    const auto refused = fitRollToDuration({full, 200, {}}, request);
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_EQ(std::get<QString>(refused),
              QStringLiteral("The roll's end needs a pan control to rest on, and the project has 100 pan "
                             "controls already."));
}

TEST(FitToDuration, WithoutGapsTheTimeLeftGoesIntoAHold)
{
    // One pan control at 40 pixels a second; the content fills 0..800, so no blank gap exists.
    const CreditsModel model = modelWith({{0, 0, 0, 40, 0}});
    FitRequest request;
    request.targetSeconds = 30;
    // ky = 2.25 as for 1080-pixel frames on 16:9; 30 s at 25 frames is 750 frames, which a hold
    // has to supply.
    request.timing = {25, RowUnit::outputRows(2.25)};
    const auto fit = std::get<FitResult>(fitRollToDuration({model, 800, {{0, 800}}}, request));
    EXPECT_TRUE(fit.gaps.empty());
    ASSERT_TRUE(fit.hold);
    EXPECT_EQ(fit.duration.frames, 750);
    EXPECT_TRUE(fit.details(model).contains(
        QStringLiteral("No blank gap taller than 30 rows lies where the roll moves on.")));
}

TEST(FitToDuration, HiddenAndRestingPanControlsStayAsTheyAre)
{
    // A moving pan control, a hidden one, one that only rests, and a slower moving one.
    CreditsModel model =
        modelWith({{0, 2, 1, 100, 1}, {500, 0, 0, 40, 0, true}, {800, 3, 0, 0, 0}, {900, 0, 0.5, 50, 0}});
    FitRequest request;
    request.targetSeconds = 40;
    request.by = FitBy::Speed;
    request.timing = {25, RowUnit::outputRows(1)};
    // By speed, only the two shown pan controls with a velocity appear in the result.
    const FitResult fit = std::get<FitResult>(fitRollToDuration({model, 1500, {}}, request));
    std::vector<int> slots;
    for (const PanSpeed &speed : fit.after)
        slots.push_back(speed.slot);
    // modelWith stores from the highest slot down: v 0 in slot 4, v 900 in slot 1.
    EXPECT_EQ(slots, (std::vector<int>{4, 1}));
    applyFit(model, fit);
    // Slot 3 holds the hidden pan control at 500; applying the fit leaves its velocity at 40.
    EXPECT_EQ(model.panControls[3].vel, 40);
    // The replanned fitted model lasts the 1000 frames of 40 s to within one.
    EXPECT_LE(std::abs(rollDuration(model, 1500, request.timing).frames - 1000), 1);
    // A speed fit's summary ends with a judder warning.
    EXPECT_EQ(fit.summary(), QStringLiteral("The roll lasts %1 s (%2 frames); its speeds may judder.")
                                 .arg(durationText(fit.duration.seconds))
                                 .arg(fit.duration.frames));
}

// One model that every way of fitting must refuse with the same message.
struct RefusalCase
{
    const char *what;
    std::vector<Pan> pans;
    double seconds;
    QString message;
};

TEST(FitToDuration, Refusals)
{
    // Pauses of 3 s and 5 s make 8 s, so 7.9 s and even 8 s leave no time to move; in the third
    // case the only pan control with a velocity is hidden; 1200 s is the 30000-frame cap at 25
    // frames a second; and the last case's 2 s ramps do not fit, which brings the planner's range
    // warning.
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
         "that pan control. The frames generation is therefore interrupted."},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.what);
        const CreditsModel model = modelWith(c.pans);
        // The refusal does not depend on the way asked for.
        for (FitBy by : {FitBy::Gaps, FitBy::Hold, FitBy::Speed}) {
            FitRequest request;
            request.targetSeconds = c.seconds;
            request.by = by;
            request.timing = {25, RowUnit::outputRows(2.25)};
            // Model height 100 and no content rows.
            const auto fitted = fitRollToDuration({model, 100, {}}, request);
            ASSERT_TRUE(std::holds_alternative<QString>(fitted));
            EXPECT_EQ(std::get<QString>(fitted), c.message);
        }
    }
}

TEST(FitToDuration, WaysByTheirWords)
{
    // Each way survives a round trip through its key.
    for (FitBy by : {FitBy::Gaps, FitBy::Hold, FitBy::Speed})
        EXPECT_EQ(fitByOfKey(fitByKey(by)), by);
    EXPECT_EQ(fitByKey(FitBy::Gaps), QStringLiteral("gaps"));
    // Key lookup is case-sensitive: a capitalised key finds no way.
    EXPECT_FALSE(fitByOfKey(QStringLiteral("Gaps")));
}

TEST(RollDuration, DurationsAsTheUserWritesThem)
{
    // Accepted: plain seconds with a point or a comma, surrounding spaces, a leading point, and
    // minutes:seconds; refused: a seconds part of 60 after a colon, negatives, two colons, empty
    // text, letters and units.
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
        // A refused text must give no value, and an accepted one must give one.
        ASSERT_EQ(parsed.has_value(), seconds.has_value());
        if (seconds) {
            EXPECT_DOUBLE_EQ(*parsed, *seconds);
        }
    }
}

} // namespace
