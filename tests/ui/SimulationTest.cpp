/*
 * Drives the editor's simulation through the form of the EditorTest fixture. Each test builds a
 * model of shapes and pan controls, presses the simulation button from a chosen scroll position,
 * and then checks the planned frame positions, the views, the button, the progress bar and the
 * separate view's scroll bar. Most ticks are advanced by hand through showNextPosition, so the
 * results do not depend on timing; one test lets the real timer run. expectIdleAt is the shared
 * check that a roll has ended and left the window as it was before the roll started.
 */
#include "ui/simulation/Simulation.h"
#include "EditorFixture.h"
#include "motion/MotionPlanner.h"
#include "render/BandCopy.h"
#include "render/Geometry.h"
#include "ui/ButtonNames.h"
#include "ui/simulation/ProgressBox.h"
#include "ui/simulation/SimulationFrame.h"
#include "ui/view/SeparateViewWindow.h"
#include "ui/view/ViewPicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace quillaby::testing {
namespace {

// The pan control of the planner's first example: from row 100, one second
// up to 100 rows a second, one second down to the end of a model 1000 rows tall.
const std::initializer_list<std::pair<const char *, QString>> firstExample = {
    {"txtPause", QStringLiteral("0")},
    {"txtAcc", QStringLiteral("1")},
    {"txtVel", QStringLiteral("100")},
    {"txtDec", QStringLiteral("1")}};

// Warning texts that the prompter must record word for word when a start is refused; the refusal
// cases below compare against them.
const QString editingRefusal = QStringLiteral("Ongoing editing must be finished before it can be simulated.");
const QString noContentsRefusal = QStringLiteral("There are no contents to be simulated.");
const QString noPanControlRefusal = QStringLiteral(
    "At least one unhidden pan control needs to be specified before a simulation can be performed.");
const QString nothingToSimulate = QStringLiteral(
    "Current position is beyond the scope of the last pan control, thus there is nothing to simulate.");

// Fixture helpers shared by the tests below; each one reads the form that startEditor creates, so
// startEditor must run first.
class SimulationTest : public EditorTest
{
protected:
    Simulation &simulation() const { return form->simulation(); }
    QPushButton *startButton() const { return button(buttonNames::simulation); }
    // The tests expect 100 here as soon as a roll is planned and 0 once it is idle again.
    int barPercent() const { return control<ProgressBox>(QStringLiteral("picProgress"))->percent(); }

    // A model whose content ends at row 1000, with the first example's pan control.
    void startFirstExample()
    {
        startEditor();
        // With a shape at row 980, the composer reports a model 1000 rows tall; the later counts
        // of positions and the end row of the roll depend on that height, which the assertion
        // below guards.
        addShape(QStringLiteral("980"));
        addPanControl(QStringLiteral("100"), firstExample);
        ASSERT_EQ(form->composer().lastResult().modelHeight, 1000);
        // Building the model must raise no message, or later takeMessages checks would see stale
        // entries.
        ASSERT_TRUE(takeMessages().empty());
    }

    void startAt(int position)
    {
        // A roll starts from the current scroll position, so the position is set before the button
        // is pressed; expectIdleAt later checks that the view returns here.
        form->setScrollPosition(position);
        press(buttonNames::simulation);
    }

    // Ticks the timer by hand until the simulation ends; the view positions the ticks showed.
    std::vector<int> playToEnd()
    {
        std::vector<int> shown;
        // Allowing at most maxPositions + 1 ticks keeps a roll whose timer never stops from
        // looping forever; the check after the loop then reports it.
        for (int ticks = 0; simulation().timer().isActive() && ticks <= MotionPlanner::maxPositions;
             ++ticks) {
            // A tick that does not advance playIndex, such as the one that ends the roll, records
            // nothing, so shown holds one entry per played position.
            const int before = simulation().playIndex();
            simulation().showNextPosition();
            if (simulation().playIndex() > before)
                shown.push_back(form->scrollPosition());
        }
        EXPECT_FALSE(simulation().timer().isActive()) << "the simulation did not end";
        return shown;
    }

    // The planned positions as the view shows them: past the end of the scroll range, its end.
    std::vector<int> asShown(const std::vector<std::int32_t> &positions) const
    {
        std::vector<int> shown;
        // Planned rows are clamped to the scroll bar's maximum because the view cannot scroll past
        // it; in the first example a planned 1050 appears as 1001.
        for (std::int32_t position : positions)
            shown.push_back(std::min<int>(position, scrollBar()->maximum()));
        return shown;
    }

    // The simulation is idle and the window as it was before it started.
    void expectIdleAt(int position)
    {
        EXPECT_EQ(simulation().state(), Simulation::State::Idle);
        EXPECT_FALSE(simulation().timer().isActive());
        EXPECT_EQ(form->scrollPosition(), position);
        EXPECT_EQ(startButton()->text(), QStringLiteral("Start simulation"));
        EXPECT_TRUE(startButton()->isEnabled());
        // When the roll ends, the bar empties and the separate view's scroll bar, which is
        // disabled during play, is enabled again.
        EXPECT_EQ(barPercent(), 0);
        EXPECT_TRUE(form->separateView()->scrollBar()->isEnabled());
    }
};

TEST_F(SimulationTest, FrameOnThePanControlsTab)
{
    startEditor();
    addShape(QStringLiteral("980"));
    showTab(EntityKind::PanControl);
    QPushButton *start = startButton();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("Start simulation"));
    EXPECT_EQ(start->toolTip(), QStringLiteral(" Start a simulation from current vertical position "));
    EXPECT_TRUE(start->focusPolicy() & Qt::TabFocus);
    // The button must sit on the pan controls tab page, with the progress box below it.
    EXPECT_TRUE(control<QWidget>(QStringLiteral("tabPage_4"))->isAncestorOf(start));
    auto *bar = control<ProgressBox>(QStringLiteral("picProgress"));
    EXPECT_GT(bar->geometry().top(), start->geometry().bottom());
    // The bar is white inside while no roll has run.
    EXPECT_EQ(bar->grab().toImage().pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_FALSE(simulation().timer().isActive());

    // The wheel over the bar scrolls the view, as over the view itself.
    form->setScrollPosition(200);
    const QPointF inside(5, 5);
    // One notch upward (angle delta 120) takes the position from 200 to 140, so one notch moves 60
    // rows here.
    QWheelEvent turn(inside, bar->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &turn);
    EXPECT_EQ(form->scrollPosition(), 140);
}

TEST_F(SimulationTest, StartButtonFollowsThePanControlListInTheKeyboardOrder)
{
    // The expected list fixes the tab order: the simulation button comes directly after the pan
    // control list, ahead of the preview button and the edit fields.
    startEditor();
    // The default speed at PAL 16:9 is uneven: the smooth speeds the hint offers follow vel.
    EXPECT_EQ(
        keyboardOrder(EntityKind::PanControl),
        QStringList({"List1_4", buttonNames::simulation, "cmdPreview", "txtV4", buttonNames::panSpeedRefresh,
                     "txtPause", "txtVel", "cmdSmoothSpeed_0", "cmdSmoothSpeed_1", "txtAcc", "txtDec",
                     "chkHide_4", "cmdNew_4", "cmdApply_4", "cmdDelete_4", "cmdCancel_4", "cmdHelp_4"}));
}

// By keyboard: Space on the button starts the roll and the focus stays on the
// button, so the next Space ends it; Esc ends it from anywhere in the window.
TEST_F(SimulationTest, TheButtonKeepsTheFocusAndEscEndsTheRoll)
{
    startFirstExample();
    // The window must really be active before key clicks and focus can be checked; the test stops
    // if it never becomes active.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QPushButton *start = startButton();
    start->setFocus(Qt::TabFocusReason);
    form->setScrollPosition(0);
    QTest::keyClick(start, Qt::Key_Space);
    ASSERT_TRUE(simulation().isPlaying());
    EXPECT_EQ(QApplication::focusWidget(), start);
    // One tick is played before ending, so the view has moved and the return to the start is
    // really exercised.
    simulation().showNextPosition();
    QTest::keyClick(start, Qt::Key_Space);
    EXPECT_FALSE(simulation().isActive());
    expectIdleAt(0);
    // Ending the roll must not leave the pan control tab in edit mode.
    EXPECT_FALSE(editing(EntityKind::PanControl));
    EXPECT_EQ(QApplication::focusWidget(), start);

    QTest::keyClick(start, Qt::Key_Space);
    ASSERT_TRUE(simulation().isPlaying());
    simulation().showNextPosition();
    simulation().showNextPosition();
    // Esc is sent to the list, not to the button, to show that it ends the roll from another
    // widget.
    list(EntityKind::PanControl)->setFocus();
    QTest::keyClick(list(EntityKind::PanControl), Qt::Key_Escape);
    expectIdleAt(0);

    // Outside a roll Esc does nothing of the kind.
    QTest::keyClick(list(EntityKind::PanControl), Qt::Key_Escape);
    // A second Esc with no roll running raises no message.
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(SimulationTest, FirstExamplePlaysEveryPositionAndReturnsToTheStart)
{
    startFirstExample();
    startAt(0);
    ASSERT_TRUE(takeMessages().empty());
    EXPECT_EQ(simulation().state(), Simulation::State::Playing);
    // 40 ms per tick is one frame at 25 fps, the rate of the default PAL format.
    EXPECT_EQ(simulation().timer().interval(), 40);
    EXPECT_EQ(simulation().timer().timerType(), Qt::PreciseTimer);
    EXPECT_EQ(startButton()->text(), QStringLiteral("End simulation"));
    // The bar is already full once planning has finished, before any tick.
    EXPECT_EQ(barPercent(), 100);
    ASSERT_EQ(simulation().framePositions().size(), 262u);

    const std::vector<int> shown = playToEnd();
    ASSERT_EQ(shown.size(), 262u);
    EXPECT_EQ(shown, asShown(simulation().framePositions()));
    // The first ten rows repeat in pairs at the start because the roll is still accelerating and
    // moves less than a row per frame.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 10),
              (std::vector<int>{100, 100, 101, 101, 102, 103, 104, 105, 106, 108}));
    // The roll runs on to row 1050; the view's range ends at 1001.
    EXPECT_EQ(simulation().framePositions().back(), 1050);
    EXPECT_EQ(shown.back(), 1001);
    expectIdleAt(0);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(SimulationTest, StartingFurtherDownPlaysOnlyThePositionsFromThere)
{
    startFirstExample();
    // A separate planner over the same model supplies the reference positions; starting at 500
    // must play exactly those at row 500 or beyond.
    MotionPlanner whole(form->model(), prompter);
    SilentProgress silent;
    ASSERT_TRUE(whole.plan(25, 1, 1000, silent));
    std::vector<std::int32_t> fromThere;
    std::copy_if(whole.framePositions().begin(), whole.framePositions().end(), std::back_inserter(fromThere),
                 [](std::int32_t position) { return position >= 500; });

    startAt(500);
    EXPECT_EQ(simulation().framePositions(), fromThere);
    const std::vector<int> shown = playToEnd();
    EXPECT_EQ(shown, asShown(fromThere));
    // The first played row is the first planned one at or past 500, which here lies below 505.
    EXPECT_GE(shown.front(), 500);
    EXPECT_LT(shown.front(), 505);
    expectIdleAt(500);
}

TEST_F(SimulationTest, ReverseRollStopsAtTheFirstPositionAboveTheModel)
{
    startFirstExample();
    // menuD_1 is the second entry of the roll direction menu, reverse.
    click(QStringLiteral("menuD_1"));
    startAt(300);
    const std::vector<std::int32_t> &planned = simulation().framePositions();
    ASSERT_EQ(planned.size(), 62u);
    // The reverse plan moves up and goes negative; the roll must stop before the first negative
    // row, so the played list equals the plan up to but excluding it.
    const auto firstNegative =
        std::find_if(planned.begin(), planned.end(), [](std::int32_t position) { return position < 0; });
    ASSERT_NE(firstNegative, planned.end());

    const std::vector<int> shown = playToEnd();
    EXPECT_EQ(shown, std::vector<int>(planned.begin(), firstNegative));
    // Even when started at 300, the played rows begin at 100 and then decrease.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 5), (std::vector<int>{100, 100, 99, 99, 98}));
    EXPECT_GE(shown.back(), 0);
    // The view goes back to 300, where the roll was started, not to where it stopped.
    expectIdleAt(300);
}

TEST_F(SimulationTest, EndSimulationReturnsToTheStartAtOnce)
{
    startFirstExample();
    startAt(20);
    // After 100 hand ticks the view stands on the hundredth planned position, index 99.
    for (int tick = 0; tick < 100; ++tick)
        simulation().showNextPosition();
    EXPECT_EQ(form->scrollPosition(), simulation().framePositions()[99]);

    press(buttonNames::simulation);
    expectIdleAt(20);
    // Ending early leaves playIndex at 100; it is not reset to zero.
    EXPECT_EQ(simulation().playIndex(), 100);
    // The view is composed for editing again: with its page guides.
    EXPECT_EQ(form->mainView()->band(), [this] {
        QImage band(720, 480, QImage::Format_RGB32);
        copyBand(form->composer().modelImage(), 20, band);
        return band;
    }());
}

TEST_F(SimulationTest, RefusalsAndRollsThatCannotStartChangeNothing)
{
    // Each case arranges a form whose roll must not start; the loop checks that exactly one
    // warning with the given text appears and that the edit state, view, button and bar are left
    // unchanged.
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QString message;
    };
    const std::vector<Case> cases{
        {"an edit in progress on another tab",
         [this] {
             addShape(QStringLiteral("980"));
             addPanControl(QStringLiteral("100"), firstExample);
             showTab(EntityKind::Shape);
             // Typing into the shape's V field opens an edit there; the pan controls tab is then
             // shown again, so the unfinished edit sits on another tab.
             type(QStringLiteral("txtV3"), QStringLiteral("970"));
             showTab(EntityKind::PanControl);
         },
         editingRefusal},
        // A pan control counts only with its V, which here is 0.
        {"no content", [this] { addPanControl(QStringLiteral("0"), firstExample); }, noContentsRefusal},
        {"no pan control", [this] { addShape(QStringLiteral("980")); }, noPanControlRefusal},
        {"every pan control hidden",
         [this] {
             addShape(QStringLiteral("980"));
             addPanControl(QStringLiteral("100"), {{"txtVel", QStringLiteral("100")}});
             addPanControl(QStringLiteral("400"), {{"txtVel", QStringLiteral("100")}});
             // Both controls are hidden one at a time through the list, so none is left unhidden.
             for (int row = 0; row < 2; ++row) {
                 pickRow(EntityKind::PanControl, row);
                 tick(QStringLiteral("chkHide_4"))->setChecked(true);
                 press("cmdApply", EntityKind::PanControl);
             }
         },
         noPanControlRefusal},
        {"the roll ends above the view",
         [this] {
             addShape(QStringLiteral("980"));
             addPanControl(QStringLiteral("100"), {{"txtPause", QStringLiteral("2")},
                                                   {"txtVel", QStringLiteral("0")},
                                                   {"txtAcc", QStringLiteral("0")},
                                                   {"txtDec", QStringLiteral("0")}});
         },
         nothingToSimulate},
        {"acceleration and deceleration longer than the roll",
         [this] {
             // A shape at row 80 keeps the model short, so two seconds each of acceleration and
             // deceleration do not fit the range of pan control 100.
             addShape(QStringLiteral("80"));
             addPanControl(QStringLiteral("100"), {{"txtAcc", QStringLiteral("2")},
                                                   {"txtVel", QStringLiteral("100")},
                                                   {"txtDec", QStringLiteral("2")}});
         },
         QStringLiteral("The acceleration and/or deceleration values of pan control '100' exceed the "
                        "available range of that pan control. The frames generation is therefore "
                        "interrupted.")},
    };
    // Each case gets a fresh editor; form.reset at the end of the loop body discards it, so the
    // next startEditor begins from nothing.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startEditor();
        c.arrange();
        ASSERT_TRUE(takeMessages().empty());
        const bool wasEditing = realEditor().isEditing();
        // Starting at 150 in a model shorter than that clamps the position to the scroll bar's
        // maximum, hence the std::min in the idle check.
        startAt(150);

        ASSERT_EQ(prompter.entries().size(), 1u);
        EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Warning);
        EXPECT_EQ(prompter.entries().front().text, c.message);
        // A refusal must neither finish nor cancel an edit that was in progress.
        EXPECT_EQ(realEditor().isEditing(), wasEditing);
        expectIdleAt(std::min(150, scrollBar()->maximum()));
        prompter.clear();
        form.reset();
    }
}

TEST_F(SimulationTest, TimerIntervalFollowsTheFrameRate)
{
    struct Case
    {
        const char *format;
        int interval;
        std::size_t positions;
    };
    startFirstExample();
    // menuVF_1 is 29.97 fps, so 1000 / 29.97 rounds to 33 ms; menuVF_2 is 23.976 fps, which rounds
    // to 42 ms. The position counts scale in about the same way (262 × 29.97 / 25 ≈ 314). menuVF_0
    // comes last, so the form ends on the default format.
    for (const Case &c : {Case{"menuVF_1", 33, 313}, Case{"menuVF_2", 42, 250}, Case{"menuVF_0", 40, 262}}) {
        SCOPED_TRACE(c.format);
        click(QString::fromLatin1(c.format));
        startAt(0);
        EXPECT_EQ(simulation().timer().interval(), c.interval);
        EXPECT_EQ(simulation().framePositions().size(), c.positions);
        press(buttonNames::simulation);
        expectIdleAt(0);
    }
}

TEST_F(SimulationTest, PlaysOnItsTimer)
{
    startEditor();
    addShape(QStringLiteral("980"));
    // At a velocity of 1000 the roll is quick, but it must still plan more than 20 positions for
    // the timing check below to mean anything.
    addPanControl(QStringLiteral("0"),
                  {{"txtPause", QStringLiteral("0")}, {"txtVel", QStringLiteral("1000")}});
    startAt(0);
    const int planned = static_cast<int>(simulation().framePositions().size());
    ASSERT_GT(planned, 20);
    QElapsedTimer waited;
    waited.start();
    // Real events run until the timer stops; the 20 s bound keeps a roll that never ends from
    // hanging the test.
    while (simulation().timer().isActive() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(simulation().playIndex(), planned);
    // Every tick waits a whole period; a roll of n positions takes n + 1 ticks.
    EXPECT_GE(waited.elapsed(), planned * 40);
    expectIdleAt(0);
}

TEST_F(SimulationTest, ApplyAndDeleteDoNothingWhilePlaying)
{
    startFirstExample();
    startAt(0);
    simulation().showNextPosition();
    type(QStringLiteral("txtV4"), QStringLiteral("200"));
    press("cmdApply", EntityKind::PanControl);
    // Apply is ignored while the roll plays: the stored V stays 100 although 200 was typed, and
    // the edit stays open.
    EXPECT_EQ(form->model().panControls[current(EntityKind::PanControl)].v, 100);
    EXPECT_TRUE(editing(EntityKind::PanControl));
    press("cmdCancel", EntityKind::PanControl);

    showTab(EntityKind::Shape);
    pickRow(EntityKind::Shape, 0);
    // Delete is ignored as well: the shape stays, no question is asked, and the roll keeps
    // running.
    press("cmdDelete", EntityKind::Shape);
    EXPECT_EQ(form->model().liveCount(EntityKind::Shape), 1);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_TRUE(simulation().timer().isActive());

    press(buttonNames::simulation);
    // Once the roll has ended, Delete asks for confirmation, and the scripted Yes lets it remove
    // the shape.
    prompter.script(Answer::Yes);
    press("cmdDelete", EntityKind::Shape);
    EXPECT_EQ(form->model().liveCount(EntityKind::Shape), 0);
}

TEST_F(SimulationTest, SeparateWindowPlaysWithItsScrollBarDisabled)
{
    startFirstExample();
    // menuV turns on the separate view window, which is unchecked at start-up.
    click(QStringLiteral("menuV"));
    QScrollBar *separateBar = form->separateView()->scrollBar();
    startAt(0);
    // The separate window's scroll bar is disabled for the whole roll but still follows the played
    // position.
    EXPECT_FALSE(separateBar->isEnabled());
    for (int tick = 0; tick < 60; ++tick)
        simulation().showNextPosition();
    const int position = simulation().framePositions()[59];
    EXPECT_EQ(separateBar->value(), position);
    // The separate window's picture must show the model band at the sixtieth position, copied the
    // same way as for the main view.
    QImage expected(720, 480, QImage::Format_RGB32);
    copyBand(form->composer().modelImage(), position, expected);
    EXPECT_EQ(form->separateView()->picture()->band(), expected);

    playToEnd();
    expectIdleAt(0);
    EXPECT_EQ(separateBar->value(), 0);
}

TEST_F(SimulationTest, AnotherProjectEndsThePlayingRollFirst)
{
    // A fixture project is copied into the test's folder; opening it must end the roll first.
    const QString small = copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby"));
    startFirstExample();
    startAt(0);
    simulation().showNextPosition();
    prompter.script(Answer::No); // do not save
    openThroughDialog(small);
    EXPECT_EQ(simulation().state(), Simulation::State::Idle);
    EXPECT_FALSE(simulation().timer().isActive());
    EXPECT_EQ(startButton()->text(), QStringLiteral("Start simulation"));
    // The opened project shows its first content near the top, as always.
    EXPECT_EQ(form->scrollPosition(), 280);

    startAt(0);
    ASSERT_TRUE(simulation().timer().isActive());
    // Starting a new project also stops the timer, and it clears the pan controls.
    click(QStringLiteral("menuNew"));
    EXPECT_FALSE(simulation().timer().isActive());
    EXPECT_EQ(form->model().liveCount(EntityKind::PanControl), 0);
    takeMessages();
}

TEST_F(SimulationTest, PlayingViewShowsTheAviBackgroundPicture)
{
    startFirstExample();
    // A small picture of one solid colour is saved and handed to the scripted file dialog, so
    // menuAe sets it as the AVI background.
    const QString picture = path(QStringLiteral("backdrop.bmp"));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 40));
    ASSERT_TRUE(image.save(picture));
    dialogs.scriptFile(picture);
    click(QStringLiteral("menuAe"));
    // While editing, the view does not show the picture: the pixel at (700, 10) differs from the
    // picture's colour.
    const QRgb background = form->mainView()->band().pixel(700, 10);
    ASSERT_NE(background, qRgb(200, 30, 40));

    startAt(600);
    // As soon as the roll starts, the same pixel shows the picture.
    EXPECT_EQ(form->mainView()->band().pixel(700, 10), qRgb(200, 30, 40));
    for (int tick = 0; tick < 30; ++tick)
        simulation().showNextPosition();
    const int position = form->scrollPosition();
    // The expected band is the picture stretched to 720 by 480, with the model band keyed over it
    // using the background colour as the key.
    const QImage backdrop = stretchedBackground(form->model().settings.aviBackgroundImage, 720, 480);
    QImage keyed(720, 480, QImage::Format_RGB32);
    copyBandKeyed(form->composer().modelImage(), position, backgroundColour(form->model().settings), backdrop,
                  keyed);
    EXPECT_EQ(form->mainView()->band(), keyed);
    // The shape at rows 980 to 999 lies over the picture.
    ASSERT_LT(980 - position, 480);
    EXPECT_NE(form->mainView()->band(), backdrop);

    press(buttonNames::simulation);
    // Ending the roll brings back the editing background at the same pixel.
    EXPECT_EQ(form->mainView()->band().pixel(700, 10), background);
}

} // namespace
} // namespace quillaby::testing
