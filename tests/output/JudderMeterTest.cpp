#include "output/JudderMeter.h"

#include "motion/FitToDuration.h"
#include "output/RollExport.h"
#include "project/ProjectReader.h"

#include "CreditsRoll.h"
#include "OutputFolderTest.h"
#include "RecordingPrompter.h"
#include "VideoTools.h"

#include "model/DeliveryChoices.h"
#include "motion/RollDuration.h"
#include "output/ScaledFrameAssembler.h"
#include "output/VideoExport.h"
#include "output/VideoGeometry.h"

#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// A page of stripes of uneven heights, and frames cut out of it at given rows.
QImage stripedPage()
{
    QImage page(64, 400, QImage::Format_RGB32);
    page.fill(Qt::black);
    QPainter painter(&page);
    for (int y = 10, height = 1; y < 390; y += 2 * height + 3, height = height % 7 + 1)
        painter.fillRect(QRect(y % 40, y, 10 + y % 13, height), Qt::white);
    return page;
}

QImage frameAt(const QImage &page, int top)
{
    return page.copy(0, top, page.width(), 100);
}

TEST(JudderMeter, TellsTheRowsAFrameMovedByFromThePictures)
{
    const QImage page = stripedPage();
    const RowProfile start(frameAt(page, 100));
    for (const int shift : {0, 1, 2, 7, -3}) {
        SCOPED_TRACE(shift);
        EXPECT_EQ(start.shiftTo(RowProfile(frameAt(page, 100 + shift)), 16), shift);
    }
    // Beyond the rows looked at, and a bare frame, tell nothing.
    EXPECT_FALSE(start.shiftTo(RowProfile(frameAt(page, 130)), 16));
    QImage bare(64, 100, QImage::Format_RGB32);
    bare.fill(Qt::black);
    EXPECT_FALSE(RowProfile(bare).shiftTo(RowProfile(bare), 16));
}

TEST(JudderMeter, CountsTheShiftsOfEachStretch)
{
    const QImage page = stripedPage();
    const std::vector<int> tops{0, 0, 2, 4, 6, 9, 11, 13, 20, 30, 40};
    const std::vector<ConstantStretch> stretches{{2, 6, 2}, {9, 2, 10}};
    const std::vector<StretchShifts> measured = measureStretches(
        [&](std::int32_t index) { return frameAt(page, tops[static_cast<std::size_t>(index)]); }, stretches,
        16);
    ASSERT_EQ(measured.size(), 2u);
    EXPECT_EQ(measured[0].seen, (std::map<int, int>{{2, 5}, {3, 1}}));
    EXPECT_FALSE(measured[0].isEven());
    EXPECT_EQ(measured[1].seen, (std::map<int, int>{{10, 2}}));
    EXPECT_TRUE(measured[1].isEven());
    EXPECT_EQ(measured[0].text(),
              QStringLiteral("frames 2 to 7, planned 2 rows a frame: 2 rows × 5, 3 rows × 1"));
}

class JudderMeterVideo : public OutputFolderTest
{
protected:
    void SetUp() override
    {
        if (!haveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not on PATH";
    }
};

// Exported PNG frames at 1280 × 720 (1.5 rows a model row) of a roll at whole rows a frame
// move evenly in its constant stretch, the rows the plan says; a speed between whole rows
// judders. The roll stops at row 800, where the frame still shows credits.
TEST_F(JudderMeterVideo, ExportedFramesMoveAsPlanned)
{
    const struct
    {
        double vel;
        bool even;
    } cases[] = {{66.667, true}, {60, false}}; // 4 rows a frame; 3.6
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vel);
        CreditsModel model = creditsRoll({{500, 0.2, 0.5, c.vel, 0.5}, {800, 1, 0, 0, 0}}, VideoFormat::Pal,
                                         AspectRatio::SixteenNine);
        Composer composer(model);
        const CompositionResult view = composer.compose(ComposeOptions::view());
        Delivery delivery;
        delivery.size = *videoSizeOfKey(QStringLiteral("1280x720"));
        delivery.format = DeliveryFormat::PngSequence;
        const QString pattern = pathOf(QStringLiteral("roll%1_%05d.png").arg(c.even));
        RecordingPrompter prompter;
        RecordingExportProgress progress;
        VideoExport exporter(model, composer, prompter, delivery);
        ASSERT_TRUE(exporter.run(pattern, progress).saved());

        const RollPlan plan = planRoll(model, view.modelHeight, deliveryTiming(delivery, model.settings));
        ASSERT_EQ(plan.stretches.size(), 1u);
        const auto measured = measureStretches(
            [&](std::int32_t index) { return QImage(pngSequenceFileName(pattern, index + 1)); },
            plan.stretches, 40);
        const StretchShifts &shifts = measured.front();
        EXPECT_EQ(shifts.isEven(), c.even) << shifts.text().toStdString();
        if (c.even) {
            EXPECT_EQ(shifts.seen.begin()->first, 4);
        }
    }
}

// Measures every frame an export hands over, as it comes: the shift from the frame before,
// and whether the frame is bare (one colour all over, so that no shift can be told).
class MeasuredFrames : public FrameOutput
{
public:
    bool addFrame(const QImage &frame, bool) override
    {
        RowProfile now(frame);
        shifts.push_back(before ? before->shiftTo(now, 64) : std::nullopt);
        before = std::move(now);
        bare.push_back(isBare(frame));
        return true;
    }

    // A pair of frames moves as planned: by the step, or by no shift one can tell when one
    // of the two is bare.
    bool movesBy(std::size_t index, int step) const
    {
        if (shifts[index] == step)
            return true;
        return !shifts[index] && (bare[index] || bare[index - 1]);
    }

    std::optional<RowProfile> before;
    std::vector<std::optional<int>> shifts;
    std::vector<bool> bare;

private:
    static bool isBare(const QImage &frame)
    {
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        const QRgb first = rgb.pixel(0, 0);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            if (std::any_of(row, row + rgb.width(), [first](QRgb pixel) { return pixel != first; }))
                return false;
        }
        return true;
    }
};

// The demo made to last a target at a delivery: the frames the target asks for (to one
// frame), and in each constant stretch every frame, measured from the pictures, moves by
// the same whole rows. Rows are those of the delivery: 1080 or 720 rows a frame, and the
// DVD frame of the project's format and aspect composed at its own size.
TEST(JudderMeter, TheDemoFittedToADurationMovesEvenly)
{
    const struct
    {
        double seconds;
        VideoFormat format;
        AspectRatio ratio;
        const char *size;
        const char *rate; // none: the rate of the project's format
        FitBy by;
    } cases[] = {
        {60, VideoFormat::Pal, AspectRatio::SixteenNine, "1920x1080", "25", FitBy::Gaps},
        {30, VideoFormat::Pal, AspectRatio::SixteenNine, "1920x1080", "25", FitBy::Hold},
        {90, VideoFormat::Pal, AspectRatio::FourThree, "DVD", nullptr, FitBy::Gaps},
        {60, VideoFormat::Ntsc, AspectRatio::SixteenNine, "DVD", nullptr, FitBy::Gaps},
        {30, VideoFormat::Ntsc, AspectRatio::FourThree, "1280x720", "29.97", FitBy::Hold},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.seconds << " s at " << c.size << (c.rate ? " " : "") << (c.rate ? c.rate : "")
                     << ", format " << static_cast<int>(c.format) << ", aspect "
                     << static_cast<int>(c.ratio));
        CreditsModel model;
        RecordingPrompter prompter;
        ASSERT_EQ(readProject(QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby"), model, prompter),
                  ReadOutcome::Read);
        model.settings.choose(c.format);
        model.settings.choose(c.ratio);
        Composer composer(model);
        const CompositionResult view = composer.compose(ComposeOptions::view());
        Delivery delivery;
        delivery.size = *videoSizeOfKey(QString::fromLatin1(c.size));
        if (c.rate)
            delivery.rate = videoRateOfKey(QString::fromLatin1(c.rate));
        FitRequest request;
        request.targetSeconds = c.seconds;
        request.by = c.by;
        request.timing = deliveryTiming(delivery, model.settings);
        const auto fitted = fitRollToDuration({model, view.modelHeight, view.contentRows}, request);
        ASSERT_TRUE(std::holds_alternative<FitResult>(fitted));
        applyFit(model, std::get<FitResult>(fitted));
        const int modelHeight = composer.compose(ComposeOptions::view()).modelHeight;

        MeasuredFrames frames;
        RecordingExportProgress progress;
        RollExport exporter(model, composer, prompter, ModelBackground::Colour,
                            {frameSizeOf(delivery.size, model.settings), request.timing.framerate});
        ASSERT_EQ(exporter.run(frames, progress).outcome, ExportOutcome::Completed);
        const double wanted = c.seconds * request.timing.framerate;
        EXPECT_NEAR(static_cast<double>(frames.shifts.size()), wanted, 1.0);

        const RollPlan plan = planRoll(model, modelHeight, request.timing);
        ASSERT_FALSE(plan.stretches.empty());
        for (const ConstantStretch &stretch : plan.stretches) {
            int measured = 0;
            std::vector<std::int32_t> uneven;
            for (std::int32_t i = std::max(1, stretch.first); i < stretch.first + stretch.count; ++i) {
                const auto index = static_cast<std::size_t>(i);
                if (!frames.movesBy(index, static_cast<int>(stretch.step)))
                    uneven.push_back(i);
                measured += frames.shifts[index] ? 1 : 0;
            }
            EXPECT_TRUE(uneven.empty())
                << uneven.size() << " frames of the stretch " << stretch.first << " to "
                << stretch.first + stretch.count - 1 << " move otherwise, the first "
                << (uneven.empty() ? 0 : uneven.front());
            EXPECT_GT(measured, stretch.count / 2) << "stretch from frame " << stretch.first;
        }
    }
}

} // namespace
