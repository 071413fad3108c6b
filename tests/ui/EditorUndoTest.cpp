/*
 * Drives the editor's undo and redo through the Edit menu's keys and captions. It checks that each
 * recorded step gives back the project bytes, the list rows, the shown tab, the selection and the
 * modified flag. One parameterized script runs four steps: prepare, mark unmodified, snapshot, do
 * the step, undo from another tab, redo, then undo and redo again with the second redo shortcut.
 * Further tests cover the empty history at start, scrolling after undoing a move, Unhide All as
 * one step, settings steps, a line edit's own undo while a tab edits, the blocked undo while the
 * simulation plays, and New and Open clearing the history.
 */
#include "EditorFixture.h"
#include "QtPrinters.h"
#include "project/ProjectWriter.h"
#include "ui/ButtonNames.h"
#include "ui/simulation/Simulation.h"

#include <QTest>
#include <functional>

namespace quillaby::testing {
namespace {

// Undo and redo through the Edit menu's keys, with the focus where a user
// has it after working a tab: on the tab's list.
class UndoTest : public EditorTest
{
public:
    using EditorTest::action;
    using EditorTest::addShape;
    using EditorTest::addTextField;
    using EditorTest::addTextMode;
    using EditorTest::click;
    using EditorTest::pickRow;
    using EditorTest::press;
    using EditorTest::prompter;
    using EditorTest::showTab;
    using EditorTest::tick;
    using EditorTest::type;

protected:
    void SetUp() override
    {
        // The editor's window must be the active window before any key is sent, so that the Ctrl
        // shortcuts reach the editor. ASSERT_TRUE stops the test here if the window never becomes
        // active.
        startEditor();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void pressKeys(Qt::KeyboardModifiers modifiers, Qt::Key key)
    {
        // The tab index is cast straight to EntityKind, so this relies on the tab order following
        // the enum's order. The key goes to the current tab's list, where a user's focus sits
        // after working a tab.
        QWidget *focus = list(static_cast<EntityKind>(realEditor().tabs()->currentIndex()));
        focus->setFocus();
        QTest::keyClick(focus, key, modifiers);
    }
    // Ctrl+Z undoes. Ctrl+Y and Ctrl+Shift+Z both redo, which matches the two shortcuts that
    // NothingToUndoAtStart expects on the Redo action.
    void undoByKey() { pressKeys(Qt::ControlModifier, Qt::Key_Z); }
    void redoByKey() { pressKeys(Qt::ControlModifier, Qt::Key_Y); }
    void redoByShiftKey() { pressKeys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z); }

    // The whole model as its project file holds it.
    QByteArray modelBytes() const { return projectFileBytes(form->model(), path(QStringLiteral("x.qby"))); }
    // The captions carry the pending step's text, for example "&Undo Apply shape", and are just
    // "&Undo" and "&Redo" when there is nothing to take back or repeat.
    QString undoCaption() const { return action(QStringLiteral("menuUndo"))->text(); }
    QString redoCaption() const { return action(QStringLiteral("menuRedo"))->text(); }
};

// One row of the table that UndoSteps runs. Each row is a way to reach a state, a single recorded
// step, and the results expected on one tab.
struct UndoCase
{
    // Used by the instantiation's name generator as the test's suffix, so it must be a valid gtest
    // name: letters, digits and underscores only.
    const char *name;
    // Builds what the step works on; the project is then as if saved.
    std::function<void(UndoTest &)> prepare;
    // Must record exactly one undo step and change the saved bytes; the test asserts that the
    // bytes differ afterwards.
    std::function<void(UndoTest &)> step;
    // Expected after "&Undo " and after "&Redo " in the two menu captions, for example "Delete
    // shape".
    QString stepText;
    // The tab that shows the entity of the step, and the entity's slot (0: it is gone).
    EntityKind tab;
    // Example with DeleteShape: row 0 is the shape at 100, which is slot 1. Undo brings slot 1
    // back as the current entity, and redo leaves slot 2, the shape at 200, current.
    int slotAfterUndo;
    int slotAfterRedo;
};

// Joins the fixture with gtest's parameter access, so GetParam() yields the UndoCase of each
// instance.
class UndoSteps : public UndoTest, public ::testing::WithParamInterface<UndoCase>
{};

TEST_P(UndoSteps, UndoGivesBackTheModelListsAndViewAndRedoRepeats)
{
    const UndoCase &c = GetParam();
    // The prepare steps are marked unmodified right away, so the undo later must land exactly on
    // this saved point and clear the modified flag.
    c.prepare(*this);
    markUnmodified();
    // Snapshots of the project bytes and of the tab's rows, so that undo and redo can be compared
    // against them exactly.
    const QByteArray before = modelBytes();
    const QStringList rowsBefore = rows(c.tab);
    c.step(*this);
    const QByteArray after = modelBytes();
    const QStringList rowsAfter = rows(c.tab);
    // Guards against a step that changed nothing; without it the later equality checks would pass
    // trivially.
    ASSERT_NE(after, before);
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo ") + c.stepText);
    EXPECT_TRUE(action(QStringLiteral("menuUndo"))->isEnabled());

    // Moving to the text-mode tab first makes the undo bring the step's tab forward by itself. For
    // DeleteTextMode that tab is already shown.
    showTab(EntityKind::TextMode);
    undoByKey();
    EXPECT_EQ(modelBytes(), before);
    EXPECT_EQ(rows(c.tab), rowsBefore);
    EXPECT_EQ(realEditor().tabs()->currentIndex(), kindIndex(c.tab));
    EXPECT_EQ(current(c.tab), c.slotAfterUndo);
    // selectedSlot() is -1 when no row is selected. That is what a slotAfterUndo of 0 demands, as
    // in ApplyNewTextField, where undo removes the only field.
    EXPECT_EQ(list(c.tab)->selectedSlot(), c.slotAfterUndo > 0 ? c.slotAfterUndo : -1);
    EXPECT_FALSE(editing(c.tab));
    // Back at the saved point, so the project is unmodified and Save is disabled again.
    EXPECT_FALSE(modified());
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
    EXPECT_EQ(redoCaption(), QStringLiteral("&Redo ") + c.stepText);

    redoByKey();
    EXPECT_EQ(modelBytes(), after);
    EXPECT_EQ(rows(c.tab), rowsAfter);
    EXPECT_EQ(current(c.tab), c.slotAfterRedo);
    // Redo leaves the saved point again, so the project counts as modified and Save comes back.
    EXPECT_TRUE(modified());
    EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());

    // Undo with Ctrl+Z, then repeat with Ctrl+Shift+Z. With the only step redone, nothing is left
    // to redo and the Redo action turns off.
    undoByKey();
    redoByShiftKey();
    EXPECT_EQ(modelBytes(), after);
    EXPECT_FALSE(action(QStringLiteral("menuRedo"))->isEnabled());
}

// Shared prepare for the two shape cases: shapes at 100 and 200, which stand on rows 0 and 1
// because rows sort by that value.
const auto twoShapes = [](UndoTest &t) {
    t.addShape(QStringLiteral("100"));
    t.addShape(QStringLiteral("200"));
};

// Four single steps: applying a new entity, applying a changed one, and deleting from two
// different tabs. The last lambda names each instance after UndoCase::name.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, UndoSteps,
    ::testing::Values(UndoCase{"ApplyNewTextField",
                               [](UndoTest &t) { t.addTextMode(QStringLiteral("body")); },
                               [](UndoTest &t) {
                                   // The step is a new text field at 100 on mode "body" with the
                                   // text "Cast". Undoing it leaves no field, so slot 0, and
                                   // redoing it brings back slot 1.
                                   t.addTextField(QStringLiteral("100"), QStringLiteral("body"),
                                                  QStringLiteral("Cast"));
                               },
                               QStringLiteral("Apply text field"), EntityKind::TextField, 0, 1},
                      UndoCase{"ApplyChangedShape", twoShapes,
                               [](UndoTest &t) {
                                   // Moves the shape at 100 to 300 and applies it. The same slot
                                   // stays current after both undo and redo, hence 1 and 1.
                                   t.pickRow(EntityKind::Shape, 0);
                                   t.type(QStringLiteral("txtV3"), QStringLiteral("300"));
                                   t.press("cmdApply", EntityKind::Shape);
                               },
                               QStringLiteral("Apply shape"), EntityKind::Shape, 1, 1},
                      UndoCase{"DeleteShape", twoShapes,
                               [](UndoTest &t) {
                                   t.pickRow(EntityKind::Shape, 0);
                                   // Delete asks for confirmation, so a Yes answer is queued
                                   // before the button is pressed.
                                   t.prompter.script(Answer::Yes);
                                   t.press("cmdDelete", EntityKind::Shape);
                               },
                               QStringLiteral("Delete shape"), EntityKind::Shape, 1, 2},
                      UndoCase{"DeleteTextMode",
                               [](UndoTest &t) {
                                   t.addTextMode(QStringLiteral("body"));
                                   t.addTextMode(QStringLiteral("title"));
                               },
                               [](UndoTest &t) {
                                   // Row 1 is the second text mode; deleting it and then undoing
                                   // makes slot 2 current, and redo leaves slot 1.
                                   t.pickRow(EntityKind::TextMode, 1);
                                   t.prompter.script(Answer::Yes);
                                   t.press("cmdDelete", EntityKind::TextMode);
                               },
                               QStringLiteral("Delete text mode"), EntityKind::TextMode, 2, 1}),
    [](const ::testing::TestParamInfo<UndoCase> &info) { return std::string(info.param.name); });

// A fresh editor has an empty history: both captions have no suffix and both actions are off. The
// Redo action lists Ctrl+Y first, then Ctrl+Shift+Z.
TEST_F(UndoTest, NothingToUndoAtStart)
{
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo"));
    EXPECT_EQ(redoCaption(), QStringLiteral("&Redo"));
    EXPECT_FALSE(action(QStringLiteral("menuUndo"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("menuRedo"))->isEnabled());
    EXPECT_EQ(action(QStringLiteral("menuRedo"))->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
}

// The shape at 3000 lengthens the roll. Moving the first shape from 100 to 2500 scrolls the view
// past 1500. Undo must scroll back to the top and show 100 in the box, and redo must scroll down
// and show 2500 again.
TEST_F(UndoTest, UndoOfAMovedShapeRecomposesAndRevealsItWhereItWas)
{
    addShape(QStringLiteral("100"));
    addShape(QStringLiteral("3000"));
    pickRow(EntityKind::Shape, 0);
    type(QStringLiteral("txtV3"), QStringLiteral("2500"));
    press("cmdApply", EntityKind::Shape);
    ASSERT_GT(scrollBar()->value(), 1500);

    undoByKey();
    EXPECT_LE(scrollBar()->value(), 100);
    EXPECT_EQ(box(QStringLiteral("txtV3"))->text(), QStringLiteral("100"));
    redoByKey();
    EXPECT_GT(scrollBar()->value(), 1500);
    EXPECT_EQ(box(QStringLiteral("txtV3"))->text(), QStringLiteral("2500"));
}

// Hiding both shapes and then using Unhide All makes a single step: one undo hides both again,
// ticks the shown shape's hide box and keeps the first shape current.
TEST_F(UndoTest, UnhideAllIsUndoneAsOneStep)
{
    const int first = addShape(QStringLiteral("100"));
    const int second = addShape(QStringLiteral("200"));
    for (int slot : {first, second})
        setHidden(EntityKind::Shape, slot, true);
    // Showing the first shape makes chkHide_3 reflect its hide flag in the checks after undo and
    // redo.
    realEditor().selectEntity(EntityKind::Shape, first);
    click(QStringLiteral("menuSU"));
    // Drops the message Unhide All shows, so only this test's later prompts would be recorded.
    prompter.clear();
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Unhide All"));

    undoByKey();
    EXPECT_TRUE(form->model().shapes[first].hide);
    EXPECT_TRUE(form->model().shapes[second].hide);
    EXPECT_TRUE(tick(QStringLiteral("chkHide_3"))->isChecked());
    EXPECT_EQ(current(EntityKind::Shape), first);
    redoByKey();
    EXPECT_FALSE(form->model().shapes[first].hide);
    EXPECT_FALSE(tick(QStringLiteral("chkHide_3"))->isChecked());
}

// menuR_0 sets aspect 4:3 and menuVF_1 sets format NTSC, going by the captions. Undo takes them
// back last first. Undoing the aspect ratio ticks menuR_1 again and restores the window height
// measured at start.
TEST_F(UndoTest, SettingsStepsLayTheWindowOutAgain)
{
    const int height16x9 = form->height();
    click(QStringLiteral("menuR_0"));
    click(QStringLiteral("menuVF_1"));
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Format NTSC"));
    undoByKey();
    EXPECT_TRUE(action(QStringLiteral("menuVF_0"))->isChecked());
    EXPECT_EQ(form->model().settings.format, VideoFormat::Pal);
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Aspect Ratio 4:3"));
    undoByKey();
    EXPECT_TRUE(action(QStringLiteral("menuR_1"))->isChecked());
    EXPECT_EQ(form->height(), height16x9);
    // Both settings steps are undone, so the project is back at its start state.
    EXPECT_FALSE(modified());
    click(QStringLiteral("menuB_4"));
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Background White"));
    // Choosing a background after undoing records a new step, which drops the undone ones from
    // redo.
    EXPECT_FALSE(action(QStringLiteral("menuRedo"))->isEnabled()) << "a new step drops the undone ones";
}

// While the shape tab edits, menu undo is off. Ctrl+Z in the line edit then uses the widget's own
// undo: the text changes, and the model still holds one shape. Cancelling the edit turns menu undo
// back on.
TEST_F(UndoTest, WhileATabEditsTheBoxKeepsItsOwnUndo)
{
    addShape(QStringLiteral("100"));
    pickRow(EntityKind::Shape, 0);
    QLineEdit *v = box(QStringLiteral("txtV3"));
    v->setFocus();
    v->selectAll();
    QTest::keyClicks(v, QStringLiteral("250"));
    ASSERT_TRUE(editing(EntityKind::Shape));
    EXPECT_FALSE(action(QStringLiteral("menuUndo"))->isEnabled());

    QTest::keyClick(v, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(v->text(), QStringLiteral("250"));
    EXPECT_EQ(form->model().liveCount(EntityKind::Shape), 1);
    press("cmdCancel", EntityKind::Shape);
    EXPECT_TRUE(action(QStringLiteral("menuUndo"))->isEnabled());
}

// While the simulation plays, menu undo is off and Ctrl+Z leaves the pan control in place.
// Stopping playback to Idle turns undo back on.
TEST_F(UndoTest, WaitsWhileTheRollPlays)
{
    addShape(QStringLiteral("980"));
    addPanControl(QStringLiteral("100"));
    press(buttonNames::simulation);
    ASSERT_EQ(form->simulation().state(), Simulation::State::Playing);
    EXPECT_FALSE(action(QStringLiteral("menuUndo"))->isEnabled());
    undoByKey();
    EXPECT_EQ(form->model().liveCount(EntityKind::PanControl), 1);

    press(buttonNames::simulation);
    ASSERT_EQ(form->simulation().state(), Simulation::State::Idle);
    EXPECT_TRUE(action(QStringLiteral("menuUndo"))->isEnabled());
}

TEST_F(UndoTest, NewAndOpenForgetTheSteps)
{
    addShape(QStringLiteral("100"));
    // No to the save prompt lets New discard the project, which also empties the undo history.
    prompter.script(Answer::No);
    click(QStringLiteral("menuNew"));
    EXPECT_FALSE(action(QStringLiteral("menuUndo"))->isEnabled());
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo"));

    addShape(QStringLiteral("100"));
    // The scripted file name answers Save's file dialog. The undo after saving moves away from the
    // saved point, so the project is modified before Open.
    dialogs.scriptFile(path(QStringLiteral("saved.qby")));
    click(QStringLiteral("menuSave"));
    undoByKey();
    EXPECT_TRUE(modified());
    prompter.script(Answer::No);
    // Opening the saved file, after No to saving the change, clears both undo and redo and leaves
    // the project unmodified.
    openThroughDialog(path(QStringLiteral("saved.qby")));
    EXPECT_FALSE(action(QStringLiteral("menuUndo"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("menuRedo"))->isEnabled());
    EXPECT_FALSE(modified());
}

} // namespace
} // namespace quillaby::testing
