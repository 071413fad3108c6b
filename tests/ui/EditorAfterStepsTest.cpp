#include "EditorFixture.h"
#include "FileBytes.h"
#include "model/NumberForms.h"

#include <QDialog>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace quillaby::testing {
namespace {

// A step made outside the editor (a fit, an update from the spreadsheet, undo, redo) changes the
// entity a tab shows while the tab is not editing. The tab's boxes must show the entity as the step
// left it: an edit of one box and Apply then store that box and keep the step's other values.
class EditorAfterSteps : public EditorTest
{
public:
    using EditorTest::click;
    using EditorTest::dialogs;

protected:
    // A window of its own on a fresh copy of the fixture.
    void restart()
    {
        form.reset();
        startEditor();
        openThroughDialog(copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby")));
        prompter.clear();
    }

    const PanControl &pan(int slot) const { return form->model().panControls[slot]; }
};

// Fit Roll to Duration, each speed worked out anew to last 20 s.
void fitBySpeed(EditorAfterSteps &test)
{
    test.dialogs.onExec = [](QDialog &dialog) {
        auto *target = dialog.findChild<QLineEdit *>(QStringLiteral("txtTargetDuration"));
        auto *bySpeed = dialog.findChild<QAbstractButton *>(QStringLiteral("optFitBy_2"));
        EXPECT_NE(target, nullptr);
        EXPECT_NE(bySpeed, nullptr);
        if (!target || !bySpeed)
            return int(QDialog::Rejected);
        target->selectAll();
        QTest::keyClicks(target, QStringLiteral("0:20"));
        bySpeed->click();
        return int(QDialog::Accepted);
    };
    test.click(QStringLiteral("menuFitDuration"));
    test.dialogs.onExec = nullptr;
}

struct StepCase
{
    const char *name;
    // What happened before, with the pan control selected.
    std::function<void(EditorAfterSteps &)> before;
    std::function<void(EditorAfterSteps &)> step;
};

TEST_F(EditorAfterSteps, AnEditAfterAStepKeepsTheStepsSpeeds)
{
    const auto undo = [](EditorAfterSteps &test) { test.click(QStringLiteral("menuUndo")); };
    const auto redo = [](EditorAfterSteps &test) { test.click(QStringLiteral("menuRedo")); };
    const StepCase cases[] = {
        {"fit", [](EditorAfterSteps &) {}, fitBySpeed},
        {"undo of the fit", fitBySpeed, undo},
        {"redo of the fit",
         [&](EditorAfterSteps &test) {
             fitBySpeed(test);
             undo(test);
         },
         redo},
    };
    for (const StepCase &each : cases) {
        SCOPED_TRACE(each.name);
        restart();
        const int slot = addPanControl(QStringLiteral("400"), {{"txtPause", QStringLiteral("1")},
                                                               {"txtVel", QStringLiteral("30")},
                                                               {"txtAcc", QStringLiteral("1")},
                                                               {"txtDec", QStringLiteral("1")}});
        ASSERT_GT(slot, 0);
        each.before(*this);
        const PanControl beforeStep = pan(slot);
        each.step(*this);
        const PanControl stepped = pan(slot);
        EXPECT_NE(stepped.vel, beforeStep.vel) << "the step changes the speed of the selected pan control";
        EXPECT_EQ(current(EntityKind::PanControl), slot);
        EXPECT_FALSE(editing(EntityKind::PanControl));
        EXPECT_EQ(box(QStringLiteral("txtVel"))->text(), panValueText(stepped.vel))
            << "the box shows the speed as the step left it";

        type(QStringLiteral("txtPause"), QStringLiteral("3"));
        press("cmdApply", EntityKind::PanControl);
        EXPECT_EQ(takeMessages(), std::vector<QString>{});
        EXPECT_EQ(pan(slot).pause, 3.0);
        // The boxes hold 15 significant digits.
        EXPECT_NEAR(pan(slot).vel, stepped.vel, 1e-9);
        EXPECT_NEAR(pan(slot).acc, stepped.acc, 1e-9);
        EXPECT_NEAR(pan(slot).dec, stepped.dec, 1e-9);
    }
}

// The linked list changed on disk and Update Credits from Spreadsheet took the new name in while
// its text field was selected: moving the text field keeps the new name.
TEST_F(EditorAfterSteps, AnEditAfterAnUpdateKeepsTheUpdatedText)
{
    restart();
    const QString csv = path(QStringLiteral("crew.csv"));
    ASSERT_TRUE(writeFileBytes(csv, "Department,Role,Name\nCREW,,\n,Director,Jane Doe\n,Grip,Ann Lee\n"));
    dialogs.scriptFile(csv);
    dialogs.onExec = [](QDialog &) { return int(QDialog::Accepted); };
    click(QStringLiteral("menuImportCredits"));
    dialogs.onExec = nullptr;
    showTab(EntityKind::TextField);
    const qsizetype row =
        rows(EntityKind::TextField).indexOf(QRegularExpression(QStringLiteral(".*Jane Doe.*")));
    ASSERT_GE(row, 0) << rows(EntityKind::TextField).join(u'\n').toStdString();
    pickRow(EntityKind::TextField, static_cast<int>(row));
    const int slot = current(EntityKind::TextField);
    ASSERT_GT(slot, 0);

    ASSERT_TRUE(
        writeFileBytes(csv, "Department,Role,Name\nCREW,,\n,Director,Jane Doe-Okafor\n,Grip,Ann Lee\n"));
    click(QStringLiteral("menuUpdateCredits"));
    prompter.clear();
    const QString updated = form->model().textFields[slot].text;
    ASSERT_TRUE(updated.contains(QStringLiteral("Jane Doe-Okafor"))) << updated.toStdString();
    EXPECT_EQ(box(QStringLiteral("txtText"))->text(), updated);

    type(QStringLiteral("txtV1"), QString::number(form->model().textFields[slot].v + 5));
    press("cmdApply", EntityKind::TextField);
    EXPECT_EQ(takeMessages(), std::vector<QString>{});
    EXPECT_EQ(form->model().textFields[slot].text, updated);
}

} // namespace
} // namespace quillaby::testing
