/*
 * Tests the editor's credits commands: importing a CSV crew list, updating a linked import when
 * the file changes on disk, and fitting the roll to a target duration. Each test scripts the file
 * dialog and, through dialogs.onExec, drives the modal dialog's controls by object name before
 * returning its result code. projectBytes serializes the current model against the project path.
 * Comparing those bytes before a command and after its Undo shows that Undo restores every detail,
 * and the Save action's state shows whether the project counts as modified.
 */
#include "EditorFixture.h"
#include "FileBytes.h"
#include "project/ProjectWriter.h"
#include "ui/import/CreditsImportDialog.h"
#include "ui/tools/FitDurationDialog.h"

#include <QDialogButtonBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

namespace quillaby::testing {
namespace {

// Six rows below the header: two department rows with empty role and name, and four person rows.
// One of them holds two names joined by a semicolon, which the import test expects to see as 5
// names in 6 text fields and a preview of 7 rows.
const QByteArray crewList = "Department,Role,Name\n"
                            "CAST,,\n"
                            ",Keeper of the Light,Morag Ellison\n"
                            ",The Gulls,Themselves; Ravi Okonkwo-Hale\n"
                            ",,Philippa Strand\n"
                            "CREW,,\n"
                            ",Director,Jane Doe\n";

// A missing control records a failure and returns null; callers use the result directly.
template <typename Control> Control *dialogControl(QDialog &dialog, const char *name)
{
    auto *found = dialog.findChild<Control *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

bool okEnabled(QDialog &dialog)
{
    return dialogControl<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok)->isEnabled();
}

QString labelText(QDialog &dialog, const char *name)
{
    return dialogControl<QLabel>(dialog, name)->text();
}

// Types into a box of a dialog as a user does: everything selected, then the keys.
void typeInto(QLineEdit *box, const QString &text)
{
    // Selecting everything first makes the typed keys replace the old text rather than add to it.
    box->selectAll();
    QTest::keyClicks(box, text);
}

class CreditsCommands : public EditorTest
{
protected:
    void SetUp() override
    {
        startEditor();
        project = copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby"));
        openThroughDialog(project);
        prompter.clear();
        csv = path(QStringLiteral("crew.csv"));
        // The CSV sits beside the project copy; the update test rewrites it in place to trigger
        // the change notice.
        ASSERT_TRUE(writeFileBytes(csv, crewList));
    }

    QByteArray projectBytes() const { return projectFileBytes(form->model(), project); }

    QString project;
    QString csv;
};

TEST_F(CreditsCommands, ImportCreditsAddsWhatTheDialogShowsAndUndoTakesItAllBack)
{
    const QByteArray before = projectBytes();
    const int modelHeight = form->composer().lastResult().modelHeight;
    QString planned;
    dialogs.scriptFile(csv);
    dialogs.onExec = [&](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Credits"));
        EXPECT_EQ(labelText(dialog, "lblImportFile"),
                  QStringLiteral("crew.csv: 6 rows below the header, separated by commas, UTF-8."));
        // The columns as the header names them; the project's Role and Name, a new Heading.
        EXPECT_EQ(dialogControl<QComboBox>(dialog, "cbxHeadingColumn")->currentText(),
                  QStringLiteral("1: Department"));
        EXPECT_EQ(dialogControl<QComboBox>(dialog, "cbxNameColumn")->currentText(),
                  QStringLiteral("3: Name"));
        EXPECT_EQ(dialogControl<QComboBox>(dialog, "cbxRoleMode")->currentText(), QStringLiteral("Role"));
        // The default start row lies 40 rows below the current model height.
        EXPECT_EQ(dialogControl<QSpinBox>(dialog, "txtImportStart")->value(), modelHeight + 40);
        const auto *preview = dialogControl<QTreeWidget>(dialog, "lstImportPreview");
        EXPECT_EQ(preview->topLevelItemCount(), 7);
        EXPECT_EQ(preview->topLevelItem(2)->text(1), QStringLiteral("The Gulls"));
        EXPECT_EQ(preview->topLevelItem(3)->text(2), QStringLiteral("Ravi Okonkwo-Hale"));

        // Changing the start row updates the outcome label at once, before the dialog is accepted.
        dialogControl<QSpinBox>(dialog, "txtImportStart")->setValue(900);
        planned = labelText(dialog, "lblImportOutcome");
        EXPECT_TRUE(planned.startsWith(QStringLiteral("Rows 900 to "))) << planned.toStdString();
        EXPECT_TRUE(
            planned.endsWith(QStringLiteral("2 sections, 5 names in 6 text fields; new text modes Heading.")))
            << planned.toStdString();
        EXPECT_TRUE(okEnabled(dialog));
        return int(QDialog::Accepted);
    };
    click(QStringLiteral("menuImportCredits"));

    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(dialogs.modalTitles(), std::vector<QString>{QStringLiteral("Import Credits")});
    EXPECT_TRUE(status().startsWith(
        QStringLiteral("   Credits imported from '%1': 6 text fields from row 900 to ").arg(csv)))
        << status().toStdString();
    // Three text fields were already in small.qby; the import adds 6, and one text mode, Heading.
    EXPECT_EQ(rows(EntityKind::TextField).size(), 3 + 6);
    EXPECT_EQ(rows(EntityKind::TextMode).size(), 4);
    EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());
    // Starting at row 900, the imported credits push the model height past 1000 rows.
    EXPECT_GT(form->composer().lastResult().modelHeight, 1000) << "the view shows the credits";

    // One step: Undo takes the text fields and the new text mode away together.
    EXPECT_EQ(action(QStringLiteral("menuUndo"))->text(), QStringLiteral("&Undo Import Credits"));
    click(QStringLiteral("menuUndo"));
    // The project bytes match exactly, so the import and its new text mode form a single undo
    // step.
    EXPECT_EQ(projectBytes(), before);
    EXPECT_EQ(rows(EntityKind::TextField).size(), 3);
    EXPECT_EQ(rows(EntityKind::TextMode).size(), 3);
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
    EXPECT_EQ(form->composer().lastResult().modelHeight, modelHeight);
    click(QStringLiteral("menuRedo"));
    EXPECT_EQ(rows(EntityKind::TextField).size(), 3 + 6);
}

TEST_F(CreditsCommands, TheDialogRefusesWhatCannotBeImportedAndNothingChanges)
{
    const QByteArray before = projectBytes();
    dialogs.scriptFile(csv);
    dialogs.onExec = [&](QDialog &dialog) {
        // Without permission to create modes, the missing Heading mode blocks the import and
        // disables OK.
        dialogControl<QCheckBox>(dialog, "chkCreateModes")->setChecked(false);
        EXPECT_EQ(labelText(dialog, "lblImportOutcome"),
                  QStringLiteral("The project has no text mode 'Heading'."));
        EXPECT_FALSE(okEnabled(dialog));
        dialogControl<QCheckBox>(dialog, "chkCreateModes")->setChecked(true);
        dialogControl<QComboBox>(dialog, "cbxNameColumn")->setCurrentIndex(2); // the role column again
        EXPECT_EQ(labelText(dialog, "lblImportOutcome"),
                  QStringLiteral("Headings, roles and names need a column each."));
        EXPECT_FALSE(okEnabled(dialog));
        return int(QDialog::Rejected);
    };
    click(QStringLiteral("menuImportCredits"));
    EXPECT_EQ(projectBytes(), before);
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
}

TEST_F(CreditsCommands, AFileThatIsNoTableIsRefusedBeforeTheDialog)
{
    // Row 2 opens a quote that is never closed, so the file is refused with a warning before any
    // dialog opens.
    ASSERT_TRUE(writeFileBytes(csv, "Role,Name\nGrip,\"Ann\n"));
    dialogs.scriptFile(csv);
    click(QStringLiteral("menuImportCredits"));
    EXPECT_EQ(prompter.texts(),
              std::vector<QString>{QStringLiteral("The file '%1' cannot be imported: row 2 opens "
                                                  "a quote that is never closed.")
                                       .arg(csv)});
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Warning);
    EXPECT_TRUE(dialogs.modalTitles().empty());
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
}

// A linked import, then the list changes on disk: the notice asks, nothing changes until Update.
TEST_F(CreditsCommands, TheLinkedListIsUpdatedWhenTheUserSaysSo)
{
    EXPECT_FALSE(action(QStringLiteral("menuUpdateCredits"))->isEnabled());
    dialogs.scriptFile(csv);
    dialogs.onExec = [&](QDialog &dialog) {
        // Linking is on by default; the link is what enables Update Credits.
        EXPECT_TRUE(dialogControl<QCheckBox>(dialog, "chkImportLink")->isChecked());
        return int(QDialog::Accepted);
    };
    click(QStringLiteral("menuImportCredits"));
    EXPECT_TRUE(action(QStringLiteral("menuUpdateCredits"))->isEnabled());
    const QByteArray imported = projectBytes();

    QByteArray changed = crewList;
    changed.replace("Jane Doe", "Jane Doe-Okafor");
    ASSERT_TRUE(writeFileBytes(csv, changed));
    auto *notice = form->findChild<QWidget *>(QStringLiteral("frmCreditsChanged"));
    ASSERT_NE(notice, nullptr);
    // qWaitFor runs the event loop so the file change can be noticed, giving up after 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }, 5000)) << "the notice shows";
    EXPECT_EQ(projectBytes(), imported) << "nothing changes without a click";

    QTest::mouseClick(button(QStringLiteral("btnCreditsUpdate")), Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(prompter.texts(), std::vector<QString>{QStringLiteral(
                                    "Credits updated from crew.csv: 0 rows added, 0 removed, 1 changed.")});
    EXPECT_TRUE(projectBytes().contains("<text>Jane Doe-Okafor</text>")) << projectBytes().toStdString();
    EXPECT_EQ(action(QStringLiteral("menuUndo"))->text(),
              QStringLiteral("&Undo Update Credits from Spreadsheet"));
    click(QStringLiteral("menuUndo"));
    EXPECT_EQ(projectBytes(), imported);

    // Undoing the import drops the link as well.
    click(QStringLiteral("menuUndo"));
    EXPECT_FALSE(action(QStringLiteral("menuUpdateCredits"))->isEnabled());
}

// Each way of putting the time left over: the dialog shows what the fitted roll will be
// before anything changes, Apply makes it one step, Undo takes it all back.
TEST_F(CreditsCommands, FitRollToDurationInEachWayAndUndo)
{
    const struct
    {
        const char *option;
        QString summary;
        QString detail; // a line of what changes that only this way shows
    } ways[] = {
        {"optFitBy_0", QStringLiteral("The roll lasts 20.00 s (500 frames)."),
         QStringLiteral("The gaps grow by ")},
        {"optFitBy_1", QStringLiteral("The roll lasts 20.00 s (500 frames)."),
         QStringLiteral("more at the end, on the pan control at row 700.")},
        {"optFitBy_2", QStringLiteral("The roll lasts 20.00 s (500 frames); its speeds may judder."),
         QStringLiteral("rows a frame (may judder).")},
    };
    // Every pass ends by undoing, so each way starts from the same bytes.
    const QByteArray before = projectBytes();
    for (const auto &way : ways) {
        SCOPED_TRACE(way.option);
        QString shown;
        dialogs.onExec = [&](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fit Roll to Duration"));
            EXPECT_TRUE(
                labelText(dialog, "lblCurrentDuration").startsWith(QStringLiteral("The roll lasts ")));
            EXPECT_TRUE(
                labelText(dialog, "lblCurrentDuration").contains(QStringLiteral(" of 720 × 576 at 25 fps)")));
            EXPECT_TRUE(dialogControl<QRadioButton>(dialog, "optFitBy_0")->isChecked())
                << "the gaps by default";
            auto *target = dialogControl<QLineEdit>(dialog, "txtTargetDuration");
            // A target of 3 seconds is shorter than the 5 seconds of pauses, so the outcome
            // explains why and OK stays disabled.
            typeInto(target, QStringLiteral("0:03"));
            EXPECT_EQ(
                labelText(dialog, "lblFitOutcome"),
                QStringLiteral("The pauses alone last 5.00 s: the roll cannot be made as short as 3.00 s."));
            EXPECT_FALSE(okEnabled(dialog));
            // 20 seconds at 25 fps is 500 frames, the figure each summary reports.
            typeInto(target, QStringLiteral("0:20"));
            auto *option = dialogControl<QRadioButton>(dialog, way.option);
            // A real click on the option, not setChecked, so the dialog reacts as it does to a
            // user's choice.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            EXPECT_TRUE(option->isChecked());
            shown = labelText(dialog, "lblFitOutcome");
            EXPECT_TRUE(okEnabled(dialog));
            EXPECT_EQ(
                dialogControl<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok)->text(),
                QStringLiteral("&Apply"));
            return int(QDialog::Accepted);
        };
        click(QStringLiteral("menuFitDuration"));
        // Every way changes the pan control at row -1 from speed 60, and this line follows the
        // summary.
        EXPECT_TRUE(shown.startsWith(way.summary + QStringLiteral("\nPan control at row -1: 60 → ")))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains(way.detail)) << shown.toStdString();
        EXPECT_EQ(status(), QStringLiteral("   ") + way.summary);
        EXPECT_TRUE(prompter.empty());
        EXPECT_NE(projectBytes(), before);
        EXPECT_EQ(action(QStringLiteral("menuUndo"))->text(), QStringLiteral("&Undo Fit Roll to Duration"));
        EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());

        click(QStringLiteral("menuUndo"));
        // One Undo restores all speeds, rows and pauses, and clears the modified state.
        EXPECT_EQ(projectBytes(), before) << "every speed, row and pause as it was";
        EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
    }
}

} // namespace
} // namespace quillaby::testing
