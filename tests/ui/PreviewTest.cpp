/*
 * Tests the preview window end to end through the editor fixture. A roll of shapes and a pan
 * control is built, the window is opened from the menu, and its player is driven by keys, the
 * slider and direct seeks. Playback time comes from a scripted clock that is installed before the
 * editor starts, so a frame moves only when a test advances the clock and calls tick. Frames are
 * composed while events run, so tests wait for a frame to be composed or shown before checking it.
 * Several tests compare the shown frames with those an export of the same project produces.
 */
#include "EditorFixture.h"
#include "document/ProjectDocument.h"
#include "model/DeliveryChoices.h"
#include "output/DeliveryRoll.h"
#include "output/ExportProgress.h"
#include "output/RollExport.h"
#include "render/SafeAreas.h"
#include "ui/ButtonNames.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/preview/RollPlayer.h"
#include "ui/preview/RollPreview.h"
#include "ui/simulation/Simulation.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <map>
#include <set>

namespace quillaby::testing {
namespace {

// Time moves only when the test says.
class ScriptedClock : public PlaybackClock
{
public:
    // The player reads nanoseconds, so one frame period at 25 frames a second is 40,000,000 here.
    std::int64_t nowNs() const override { return now; }
    std::int64_t now = 0;
};

// Keeps the frames of the indices asked for, as the export hands them out.
class FrameGrab : public FrameOutput
{
public:
    explicit FrameGrab(std::set<int> wanted) : m_wanted(std::move(wanted)) {}

    bool addFrame(const QImage &frame, bool) override
    {
        // The index counts every call, kept or not, so a key of frames is the frame's place in the
        // order addFrame was called, starting at 0.
        if (m_wanted.contains(m_index))
            frames[m_index] = frame.copy();
        ++m_index;
        return true;
    }

    // Holds only the wanted indices that were reached; an index past the last call is missing,
    // which the size check in ShownFramesAreTheExportedFrames catches.
    std::map<int, QImage> frames;

private:
    std::set<int> m_wanted;
    int m_index = 0;
};

// The pan control of the planner's first example: from row 100, one second up to 100
// rows a second, one second down to the end of the content.
const std::initializer_list<std::pair<const char *, QString>> firstExample = {
    {"txtPause", QStringLiteral("0")},
    {"txtAcc", QStringLiteral("1")},
    {"txtVel", QStringLiteral("100")},
    {"txtDec", QStringLiteral("1")}};

class PreviewTest : public EditorTest
{
protected:
    // Shapes down to row 1000 and the first example's pan control, played at 25 frames a second.
    void startRoll()
    {
        // The scripted clock is handed over before startEditor, as every test here does.
        previewClock = &clock;
        startEditor();
        for (const char *v : {"150", "420", "700", "980"})
            addShape(QString::fromLatin1(v));
        addPanControl(QStringLiteral("100"), firstExample);
        // Building the roll must raise no message; a message would stop the test here.
        ASSERT_TRUE(takeMessages().empty());
    }

    void chooseSize(const QString &key)
    {
        // An unknown key gives no size, and the assertion ends the test before it is used.
        const std::optional<VideoSize> size = videoSizeOfKey(key);
        ASSERT_TRUE(size);
        // Only the size of the current delivery changes; the rest of the delivery is kept.
        const Delivery delivery = withSize(deliveryOf(form->model().settings), *size);
        form->document().changeSettings(
            [&delivery](ProjectSettings &settings) { return settings.choose(delivery); },
            [](const ProjectSettings &) { return deliveryStepText(); });
        // An open preview takes the new delivery when the change is complete.
        QCoreApplication::processEvents();
    }

    // F8, and the first frame on the screen.
    void openPreview()
    {
        click(QStringLiteral("menuPreview"));
        window = form->preview().window();
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // More than 20 frames, since the tests below reach index 20 and beyond, up to 60.
        ASSERT_GT(player().frameCount(), 20);
        waitShown(0);
    }

    RollPlayer &player() const { return window->player(); }
    void key(Qt::Key pressed) const { QTest::keyClick(window, pressed); }
    // On a missing control the expectation records a failure naming it, and null is returned.
    template <typename Control> Control *windowControl(const QString &name) const
    {
        auto *found = window->findChild<Control *>(name);
        EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
        return found;
    }

    void waitShown(int index) const
    {
        // qWaitFor runs the event loop while it polls, which lets frames be composed and shown; it
        // gives up after 10 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return player().shownIndex() == index; }, 10000))
            << "frame " << index << " never shown; shown " << player().shownIndex();
    }
    void waitComposed(int index) const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return player().frames().frame(index).has_value(); }, 10000))
            << "frame " << index << " never composed";
    }

    // Lets the clock run on by frame periods of 25 frames a second and the player look at it.
    void advance(int frames)
    {
        // For example advance(3) moves the clock by 120,000,000 ns, three periods at 25 frames a
        // second.
        clock.now += frames * 40'000'000LL;
        // Without tick the player does not see the new time, and no frame moves.
        player().tick();
    }

    // The frames Export Video makes of the project now.
    std::map<int, QImage> exported(const std::set<int> &indices)
    {
        // Builds the export from the settings the project has now, so after chooseSize it uses the
        // new size.
        const ProjectSettings &settings = form->model().settings;
        const Delivery delivery = deliveryOf(settings);
        RollExport roll(form->model(), form->composer(), prompter, backgroundOf(delivery),
                        rollFormatOf(delivery, settings));
        FrameGrab grab(indices);
        SilentExportProgress progress;
        roll.run(grab, progress);
        return grab.frames;
    }

    ScriptedClock clock;
    PreviewWindow *window = nullptr;
};

TEST_F(PreviewTest, SpacePlaysAndPausesByTheClock)
{
    startRoll();
    openPreview();
    // Frames up to 3 are composed before playing, so each one is ready when due and none is
    // dropped.
    waitComposed(3);
    key(Qt::Key_Space);
    EXPECT_TRUE(player().isPlaying());
    EXPECT_EQ(player().speed(), 1);
    advance(1);
    EXPECT_EQ(player().shownIndex(), 1);
    waitComposed(3);
    advance(1);
    EXPECT_EQ(player().shownIndex(), 2);
    advance(1);
    EXPECT_EQ(player().shownIndex(), 3);
    // A tick between two frame moments shows nothing new.
    clock.now += 10'000'000;
    player().tick();
    EXPECT_EQ(player().shownIndex(), 3);
    key(Qt::Key_Space);
    EXPECT_FALSE(player().isPlaying());
    // Paused, the clock moves on but the frame stays, and nothing counts as dropped.
    advance(5);
    EXPECT_EQ(player().shownIndex(), 3);
    EXPECT_EQ(player().droppedFrames(), 0);
    // K does as Space.
    key(Qt::Key_K);
    EXPECT_TRUE(player().isPlaying());
}

TEST_F(PreviewTest, ShuttleKeysPlayFasterAndBackwards)
{
    startRoll();
    openPreview();
    // Two presses of L give speed 2.
    key(Qt::Key_L);
    key(Qt::Key_L);
    EXPECT_EQ(player().speed(), 2);
    waitComposed(6);
    // At speed 2, three frame periods move six frames: 0 + 3 × 2 = 6.
    advance(3);
    EXPECT_EQ(player().shownIndex(), 6);
    key(Qt::Key_L);
    EXPECT_EQ(player().speed(), 4);
    key(Qt::Key_L);
    // A fourth press keeps speed 4.
    EXPECT_EQ(player().speed(), 4);
    // J while playing forward turns to backward at speed 1.
    key(Qt::Key_J);
    EXPECT_EQ(player().speed(), -1);
    waitComposed(5);
    // One period backward: 6 − 1 = 5.
    advance(1);
    EXPECT_EQ(player().shownIndex(), 5);
    key(Qt::Key_J);
    EXPECT_EQ(player().speed(), -2);
}

TEST_F(PreviewTest, StepsAndEndsShowTheirFrames)
{
    startRoll();
    openPreview();
    const int last = player().frameCount() - 1;
    key(Qt::Key_Right);
    waitShown(1);
    key(Qt::Key_Right);
    waitShown(2);
    key(Qt::Key_Left);
    waitShown(1);
    key(Qt::Key_End);
    waitShown(last);
    // The label counts from 1, so the last index shows as the frame count.
    EXPECT_EQ(windowControl<QLabel>(QStringLiteral("lblPreviewFrame"))->text(),
              QStringLiteral("Frame %1 of %1").arg(last + 1));
    // Right on the last frame stays there; index() is the position asked for, checked without
    // waiting.
    key(Qt::Key_Right);
    EXPECT_EQ(player().index(), last);
    key(Qt::Key_Home);
    waitShown(0);
    // Left on frame 0 stays at 0.
    key(Qt::Key_Left);
    EXPECT_EQ(player().index(), 0);
}

TEST_F(PreviewTest, SliderShowsTheFrameWhileDragged)
{
    startRoll();
    openPreview();
    auto *slider = windowControl<QSlider>(QStringLiteral("sldPreviewPosition"));
    // Slider positions map one to one onto frame indices, 0 to the last.
    ASSERT_EQ(slider->maximum(), player().frameCount() - 1);
    // Held down, the slider counts as dragged, and each position shows its frame at once.
    slider->setSliderDown(true);
    slider->setSliderPosition(slider->maximum() / 2);
    // maximum / 2 equals (frameCount − 1) / 2, the index the slider was set to.
    waitShown((player().frameCount() - 1) / 2);
    slider->setSliderPosition(slider->maximum() / 4);
    waitShown((player().frameCount() - 1) / 4);
    slider->setSliderDown(false);
    // After the drag, End moves the slider to its maximum with the frame.
    key(Qt::Key_End);
    waitShown(player().frameCount() - 1);
    EXPECT_EQ(slider->value(), slider->maximum());
}

TEST_F(PreviewTest, TimecodeAndFrameNumberFollowTheShownFrame)
{
    startRoll();
    openPreview();
    player().seek(30);
    waitShown(30);
    // At 25 frames a second frame 30 is one second and 5 frames: 00:00:01:05.
    EXPECT_EQ(windowControl<QLabel>(QStringLiteral("lblTimecode"))->text(), QStringLiteral("00:00:01:05"));
    EXPECT_EQ(windowControl<QLabel>(QStringLiteral("lblPreviewFrame"))->text(),
              QStringLiteral("Frame 31 of %1").arg(player().frameCount()));
}

TEST_F(PreviewTest, LateFramesAreDroppedNotDelayed)
{
    startRoll();
    openPreview();
    waitComposed(5);
    // Playing at speed 1 from frame 0.
    key(Qt::Key_Space);
    // The clock leaps five frames on: frame 5 is due, 1 to 4 were never shown.
    advance(5);
    EXPECT_EQ(player().shownIndex(), 5);
    EXPECT_EQ(player().droppedFrames(), 4);
    EXPECT_EQ(windowControl<QLabel>(QStringLiteral("lblDroppedFrames"))->text(),
              QStringLiteral("Dropped: 4"));
    // Far ahead of what was composed: the due frame is dropped too, the old one stays.
    advance(15);
    EXPECT_EQ(player().index(), 20);
    EXPECT_NE(player().shownIndex(), 20);
    EXPECT_EQ(player().droppedFrames(), 4 + 15);
}

TEST_F(PreviewTest, PlayingToTheEndStopsThereOrLoops)
{
    startRoll();
    openPreview();
    const int last = player().frameCount() - 1;
    // Two frames before the end, with frames up to the last composed, so the end is reached
    // without drops.
    player().seek(last - 2);
    waitShown(last - 2);
    key(Qt::Key_Space);
    waitComposed(last);
    // Ten periods run well past the last frame; play stops there rather than leaving the roll.
    advance(10);
    EXPECT_FALSE(player().isPlaying());
    waitShown(last);
    // With loop on, play wraps from the last frame to frame 0.
    windowControl<QCheckBox>(QStringLiteral("chkPreviewLoop"))->setChecked(true);
    player().seek(last - 1);
    waitShown(last - 1);
    key(Qt::Key_Space);
    waitComposed(0);
    // Two periods from last − 1: one to the last frame, the next wraps to 0.
    advance(2);
    EXPECT_TRUE(player().isPlaying());
    EXPECT_EQ(player().shownIndex(), 0);
}

TEST_F(PreviewTest, ShownFramesAreTheExportedFrames)
{
    startRoll();
    for (const char *size : {"DVD", "1280x720"}) {
        chooseSize(QString::fromLatin1(size));
        // The first size is chosen before the window opens; the second reaches the open window,
        // which takes the new delivery.
        if (!window)
            openPreview();
        const int count = player().frameCount();
        // With more than 20 frames these four indices are distinct.
        const std::set<int> indices = {0, count / 3, count / 2, count - 1};
        const std::map<int, QImage> frames = exported(indices);
        // The export must have handed out every asked index.
        ASSERT_EQ(frames.size(), indices.size()) << size;
        for (int index : indices) {
            player().seek(index);
            waitShown(index);
            // QImage equality compares format, size and pixels.
            EXPECT_EQ(player().shownFrame().frame, frames.at(index)) << size << " frame " << index;
        }
    }
}

TEST_F(PreviewTest, EditWhileOpenShowsInTheNextFrame)
{
    startRoll();
    openPreview();
    const int index = 40;
    player().seek(index);
    waitShown(index);
    const QImage before = player().shownFrame().frame;
    std::vector<QImage> shownAfterEdit;
    // The window is the connection's context, so the lambda stops being called once the window is
    // gone.
    QObject::connect(&player(), &RollPlayer::frameShown, window,
                     [&] { shownAfterEdit.push_back(player().shownFrame().frame); });
    // A shape right in the frame shown: its top row lies 100 model rows below the frame's.
    const OutputPage page(form->model().settings, player().roll()->frameSize);
    // The frame's top position in the roll; the shape's row is computed from it and truncated to
    // an int.
    const int frameTop = player().roll()->positions[index];
    addShape(QString::number(static_cast<int>(frameTop / page.ky()) + 100));
    // Waits for the first frame shown after the edit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownAfterEdit.empty(); }, 10000));
    // The edit shows again the same frame; the position does not move.
    EXPECT_EQ(player().shownIndex(), index);
    EXPECT_NE(shownAfterEdit.front(), before);
    // The frame shown after the edit is the one an export of the edited project makes.
    EXPECT_EQ(shownAfterEdit.front(), exported({index}).at(index));
}

TEST_F(PreviewTest, SafeAreasLieOverThePictureOnly)
{
    startRoll();
    for (const char *size : {"1920x1080", "DVD"}) {
        chooseSize(QString::fromLatin1(size));
        if (!window)
            openPreview();
        const QSize frameSize = player().roll()->frameSize;
        // At actual size each canvas pixel is a frame pixel, so the grab can be compared with the
        // frame pixel by pixel.
        windowControl<QRadioButton>(QStringLiteral("optPreviewActual"))->setChecked(true);
        for (const char *guide : {"chkActionSafe", "chkTitleSafe", "chkCentreCut"})
            windowControl<QCheckBox>(QString::fromLatin1(guide))->setChecked(true);
        player().seek(60);
        waitShown(60);
        const QImage frame = player().shownFrame().frame;
        // Converted to RGB32 so its pixel values compare with the frame's.
        const QImage shown = window->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), frameSize) << size;
        const SafeAreas areas = safeAreasOf(frameSize, player().roll()->displayAspect);
        // Both sizes tested here have a centre cut.
        ASSERT_TRUE(areas.centreCut);
        for (const QRect &area : {areas.actionSafe, areas.titleSafe, *areas.centreCut}) {
            SCOPED_TRACE(::testing::Message() << size << " area " << area.x() << "," << area.y());
            // The outline's corners on the screen; just outside it, the frame as it is.
            const int middleRow = area.top() + area.height() / 3;
            EXPECT_NE(shown.pixel(area.left(), middleRow), frame.pixel(area.left(), middleRow));
            EXPECT_NE(shown.pixel(area.right(), middleRow), frame.pixel(area.right(), middleRow));
            EXPECT_NE(shown.pixel(area.left() + area.width() / 3, area.top()),
                      frame.pixel(area.left() + area.width() / 3, area.top()));
        }
        // The 16:9 frame's outlines: the action-safe left edge at column 67 (DVD 25), not 66.
        const int outside = areas.actionSafe.left() - 1;
        const int row = frameSize.height() / 2 + 7;
        EXPECT_EQ(shown.pixel(outside, row), frame.pixel(outside, row)) << size;
        // The frames themselves never carry the guides: they are the exported ones.
        EXPECT_EQ(frame, exported({60}).at(60)) << size;
    }
}

TEST_F(PreviewTest, PreviewAndSimulationNeverPlayAtOnce)
{
    startRoll();
    // The simulation starts from the top of the project.
    form->setScrollPosition(0);
    press(buttonNames::simulation);
    ASSERT_TRUE(form->simulation().isPlaying());
    openPreview();
    // The first Space plays: ending the simulation does not stop the preview again.
    key(Qt::Key_Space);
    EXPECT_TRUE(player().isPlaying());
    // Playing the preview ends the running simulation.
    EXPECT_FALSE(form->simulation().isActive());
    // A simulation that starts stops the preview.
    form->activateWindow();
    press(buttonNames::simulation);
    EXPECT_TRUE(form->simulation().isPlaying());
    // The preview was stopped by the simulation that started.
    EXPECT_FALSE(player().isPlaying());
    // Ends the simulation started above before the test ends.
    form->simulation().startOrEnd();
}

TEST_F(PreviewTest, PreviewButtonOpensThePreview)
{
    startRoll();
    press(QStringLiteral("cmdPreview"));
    ASSERT_NE(form->preview().window(), nullptr);
    EXPECT_TRUE(form->preview().window()->isVisible());
}

TEST_F(PreviewTest, FullScreenComesBackWithEscape)
{
    startRoll();
    openPreview();
    key(Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreen());
    // The first Escape leaves full screen only; the second closes the window.
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(window->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PreviewTest, EveryControlHasAName)
{
    startRoll();
    openPreview();
    // Every control in the window must carry an object name; the list of the unnamed ones must be
    // empty.
    EXPECT_EQ(unnamedControls(window), QStringList());
}

TEST_F(PreviewTest, RollWithoutFramesSaysSo)
{
    previewClock = &clock;
    // No shapes are added, so the roll has no frames.
    startEditor();
    // The menu is clicked directly: openPreview asks for more than 20 frames and waits for frame
    // 0.
    click(QStringLiteral("menuPreview"));
    window = form->preview().window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(player().frameCount(), 0);
    EXPECT_EQ(windowControl<QLabel>(QStringLiteral("lblPreviewFrame"))->text(), QStringLiteral("No frames"));
    // With no frames, Space does not start play.
    key(Qt::Key_Space);
    EXPECT_FALSE(player().isPlaying());
}

// Not a check: the picture of the Preview window for the guide, made only when asked for:
//   QUILLABY_SCREENSHOTS=docs/guide/images build/tests/test_ui --gtest_also_run_disabled_tests
//       --gtest_filter='PreviewTest.DISABLED_Screenshot'
TEST_F(PreviewTest, DISABLED_Screenshot)
{
    const QString folder = qEnvironmentVariable("QUILLABY_SCREENSHOTS");
    // Without the variable the test is skipped, not failed.
    if (folder.isEmpty())
        GTEST_SKIP() << "QUILLABY_SCREENSHOTS names no folder";
    startEditor();
    openThroughDialog(QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby"));
    // The messages of opening the demo are taken and dropped.
    takeMessages();
    chooseSize(QStringLiteral("1920x1080"));
    click(QStringLiteral("menuPreview"));
    window = form->preview().window();
    ASSERT_NE(window, nullptr);
    // A fixed size gives the same picture on each run.
    window->resize(1000, 700);
    for (const char *guide : {"chkActionSafe", "chkTitleSafe"})
        windowControl<QCheckBox>(QString::fromLatin1(guide))->setChecked(true);
    player().seek(player().frameCount() / 3);
    waitShown(player().frameCount() / 3);
    // Lets the window paint the frame and guides before it is grabbed.
    QCoreApplication::processEvents();
    // save returns false when the file cannot be written, which fails the test.
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("preview-window.png"))));
}

} // namespace
} // namespace quillaby::testing
