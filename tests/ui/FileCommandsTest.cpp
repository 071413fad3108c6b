/*
 * Tests the File menu, drag-and-drop and command-line opening of the main window through a window
 * fixture whose file dialogs and message prompter are scripted. After acting, each test checks the
 * files on disk, the window title, the status text, which menu actions are enabled, and the
 * recent-file entries. Each test first starts the window with start(). It then scripts dialog
 * choices and prompter answers before the click or call that uses them, and afterwards reads the
 * requests and entries those stubs recorded. FileMenu adds helpers for opening a copy of the small
 * fixture project, counting live text fields and simulating a drop. One Linux-only test imitates a
 * full disk by capping the file size.
 */
#include "ui/main/FileCommands.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "QtPrinters.h"
#include "WindowFixture.h"
#include "project/ProjectWriter.h"
#include "ui/view/SeparateViewWindow.h"
#include "ui/view/ViewPicture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <cerrno>
#include <cstring>

namespace quillaby::testing {
namespace {

// Fixture for the File-menu tests, adding project, count and drop helpers to WindowTest.
class FileMenu : public WindowTest
{
protected:
    // The small fixture project, opened; its path.
    QString openSmall(const QString &name = QStringLiteral("small.qby"))
    {
        // The copy is always made from small.qby, and name only sets the copy's file name. Opening
        // several copies therefore gives distinct paths holding the same project, which is what
        // the recent-files test relies on.
        const QString project = copyFixture(QStringLiteral("small.qby"), name);
        openThroughDialog(project);
        return project;
    }

    // Counts live text fields in the window's model; the small fixture project holds 3, and an
    // empty project holds 0.
    int textFieldCount() const { return form->model().liveCount(EntityKind::TextField); }

    void drop(QWidget *target, const QList<QUrl> &urls, const QString &text = {})
    {
        QMimeData data;
        data.setUrls(urls);
        // Text is added only when given, so a drop can carry a non-file URL together with plain
        // text, as in the no-file test.
        if (!text.isEmpty())
            data.setText(text);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // The widget must accept the drag-enter before the drop is sent. If it does not, this
        // assertion ends only this helper, and the test goes on with a fatal failure recorded.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(FileMenu, SaveOfANeverSavedProjectOpensSaveAs)
{
    start();
    changeProject();
    EXPECT_TRUE(action(QStringLiteral("menuNew"))->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("menuSaveAs"))->isEnabled());
    // The chosen name has no extension; the request's default extension "qby" makes the written
    // file credits.qby.
    dialogs.scriptFile(path(QStringLiteral("credits")));
    click(QStringLiteral("menuSave"));

    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    const ScriptedDialogs::FileRequest &shown = dialogs.fileRequests().front();
    EXPECT_TRUE(shown.save);
    EXPECT_EQ(shown.request.title, QStringLiteral("Name of QUILLABY File"));
    EXPECT_EQ(shown.request.filter, QStringLiteral("QUILLABY Files (*.qby)|*.qby|All Files (*.*)|*.*"));
    EXPECT_EQ(shown.request.filterIndex, 0);
    EXPECT_EQ(shown.request.defaultExtension, QStringLiteral("qby"));
    // With no file chosen earlier, the dialog starts at a "*.qby" pattern in the application's
    // folder.
    EXPECT_EQ(shown.request.initialName, QDir(QCoreApplication::applicationDirPath()).filePath("*.qby"));

    const QString written = path(QStringLiteral("credits.qby"));
    EXPECT_TRUE(QFileInfo::exists(written));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY - credits.qby"));
    EXPECT_EQ(status(), QStringLiteral("   ") + written + QStringLiteral(" saved."));
    EXPECT_EQ(form->document().path(), written);
    EXPECT_FALSE(modified());
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("menuSaveAs"))->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("menuRecent_0"))->isVisible());
    EXPECT_EQ(action(QStringLiteral("menuRecent_0"))->text(), QStringLiteral("&1 ") + written);
    // The saved path is also written to the settings text as a files= entry.
    EXPECT_TRUE(settingsText().contains(QStringLiteral("files=") + written + QStringLiteral("|||")));
}

TEST_F(FileMenu, SaveWritesToTheProjectsPathWithoutADialog)
{
    start();
    const QString project = openSmall();
    changeProject();
    // The expected bytes are computed from the model before the save, so the check proves the save
    // wrote exactly the model's project bytes and nothing else.
    const QByteArray expected = projectFileBytes(form->model(), project);
    click(QStringLiteral("menuSave"));
    EXPECT_EQ(readFileBytes(project), expected);
    // The only file request is the one made by openSmall, so Save needed no dialog.
    EXPECT_EQ(dialogs.fileRequests().size(), 1u); // the Open
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
}

TEST_F(FileMenu, SaveAsNameFollowsTheChosenFilter)
{
    start();
    changeProject();
    // Filter index 1 is "All Files (*.*)" in the filter string, so no .qby is appended to the
    // chosen name.
    dialogs.scriptFile(path(QStringLiteral("credits.txt")), 1);
    click(QStringLiteral("menuSaveAs"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("credits.txt"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("credits.txt.qby"))));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY - credits.txt"));
}

TEST_F(FileMenu, ReplaceQuestionAnsweredOtherThanYesKeepsTheOldFile)
{
    start();
    changeProject();
    const QString existing = path(QStringLiteral("show.qby"));
    ASSERT_TRUE(writeFileBytes(existing, "old"));
    // Both No and Cancel must leave the existing file untouched and the project unsaved. Clearing
    // the prompter each round keeps the count at one question per round.
    for (Answer answer : {Answer::No, Answer::Cancel}) {
        prompter.clear();
        dialogs.scriptFile(existing);
        prompter.script(answer);
        click(QStringLiteral("menuSaveAs"));
        ASSERT_EQ(prompter.entries().size(), 1u);
        const RecordingPrompter::Entry &question = prompter.entries().front();
        EXPECT_EQ(question.text, existing + QStringLiteral(" already exist.\nDo you want to replace it?"));
        EXPECT_EQ(question.title, QStringLiteral("VANTREL  Save Setup As"));
        EXPECT_EQ(question.icon, MessageIcon::NoIcon);
        EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
        EXPECT_EQ(readFileBytes(existing), QByteArray("old"));
        EXPECT_TRUE(modified());
        EXPECT_TRUE(form->document().path().isEmpty());
    }

    // Only a Yes answer overwrites the file, and then the project takes the file's path.
    dialogs.scriptFile(existing);
    prompter.script(Answer::Yes);
    click(QStringLiteral("menuSaveAs"));
    EXPECT_EQ(readFileBytes(existing), projectFileBytes(form->model(), existing));
    EXPECT_EQ(form->document().path(), existing);
}

TEST_F(FileMenu, SavingIsRefusedWhileATabEdits)
{
    start();
    changeProject();
    // Setting the stub editor's flag directly imitates a tab that is in the middle of an edit.
    editor->editing = true;
    click(QStringLiteral("menuSave"));
    click(QStringLiteral("menuSaveAs"));
    const std::vector<QString> expected(
        2, QStringLiteral("Ongoing editing must be finished before it can be saved."));
    // Save and Save As each give the same warning and open no dialog, and neither of them ends the
    // edit.
    EXPECT_EQ(prompter.texts(), expected);
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Warning);
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_TRUE(editor->editing);
}

TEST_F(FileMenu, FailedWriteKeepsTheProjectUnsaved)
{
    start();
    changeProject();
    // The folder does not exist, so the write fails after the dialog.
    const QString unreachable = path(QStringLiteral("no such folder/credits.qby"));
    dialogs.scriptFile(unreachable);
    click(QStringLiteral("menuSaveAs"));
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Warning);
    EXPECT_TRUE(prompter.texts().front().startsWith(QStringLiteral("The file '") + unreachable +
                                                    QStringLiteral("' cannot be saved.")));
    EXPECT_TRUE(modified());
    EXPECT_TRUE(form->document().path().isEmpty());
    EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY"));
    EXPECT_FALSE(action(QStringLiteral("menuRecent_0"))->isVisible());
}

#ifdef Q_OS_LINUX
// The disk fills up while the project is saved: the file keeps its earlier bytes, no
// half-written file is left beside it, and the message names the file and the reason.
TEST_F(FileMenu, AFullDiskKeepsTheSavedProjectByteForByte)
{
    start();
    const QString project = openSmall();
    const QByteArray before = readFileBytes(project);
    // Lists every entry in the folder, hidden ones included, after the open and before the save.
    // Comparing with this later shows that no leftover file was created beside the project.
    const QStringList files =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    changeProject();
    {
        // The limit lasts only for this block, so the reads and listings below run without it.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        click(QStringLiteral("menuSave"));
    }
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Warning);
    const QString told = prompter.texts().front();
    // Either message is accepted: "the disk is full", or the system text for EFBIG, the error a
    // file-size cap can raise.
    EXPECT_TRUE(told == projectNotSavedMessage(project, QStringLiteral("the disk is full")) ||
                told == projectNotSavedMessage(project, QString::fromLocal8Bit(std::strerror(EFBIG))))
        << told.toStdString();
    EXPECT_EQ(readFileBytes(project), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), files);
    EXPECT_TRUE(modified());
    EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());
}
#endif

TEST_F(FileMenu, NewWithUnsavedChangesAnsweredCancelKeepsEverything)
{
    start();
    openSmall();
    changeProject();
    // Cancel on the unsaved-changes question keeps the three fields, the modified state and the
    // title.
    prompter.script(Answer::Cancel);
    click(QStringLiteral("menuNew"));
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.entries().front().text,
              QStringLiteral("The contents has changed.\nDo you want to save the changes?"));
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Warning);
    EXPECT_EQ(prompter.entries().front().buttons, Buttons::YesNoCancel);
    EXPECT_EQ(textFieldCount(), 3);
    EXPECT_TRUE(modified());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY - small.qby"));
}

TEST_F(FileMenu, NewWithUnsavedChangesAnsweredNoStartsAnEmptyProject)
{
    start();
    openSmall();
    changeProject();
    prompter.script(Answer::No);
    click(QStringLiteral("menuNew"));
    EXPECT_EQ(textFieldCount(), 0);
    EXPECT_FALSE(modified());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY"));
    EXPECT_EQ(status(), QStringLiteral("   Contents cleared."));
    // After New, the empty project leaves every listed action disabled, menuNew included.
    for (const char *name : {"menuNew", "menuSave", "menuSaveAs", "menuP", "menuAvi", "menuExportVideo",
                             "menuFbmp", "menuFpanBmp"})
        EXPECT_FALSE(action(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(FileMenu, NewWithUnsavedChangesAnsweredYesSavesFirst)
{
    start();
    const QString project = openSmall();
    changeProject();
    // Computed before New clears the model, so it holds the bytes of the changed project.
    const QByteArray expected = projectFileBytes(form->model(), project);
    prompter.script(Answer::Yes);
    click(QStringLiteral("menuNew"));
    EXPECT_EQ(readFileBytes(project), expected);
    EXPECT_EQ(textFieldCount(), 0);
}

// A "Yes, save" whose save does not happen keeps the project rather than losing the changes.
TEST_F(FileMenu, SaveThatDoesNotHappenAbandonsTheCommand)
{
    start();
    openSmall();
    // As if it had never been saved.
    form->document().open(form->model(), QString());
    changeProject();
    prompter.script(Answer::Yes);
    // First round: the dialog is cancelled. Second round: the chosen path cannot be written. In
    // both rounds New is abandoned and the three fields remain.
    dialogs.scriptCancel();
    click(QStringLiteral("menuNew"));
    EXPECT_EQ(textFieldCount(), 3);
    EXPECT_TRUE(modified());

    prompter.script(Answer::Yes);
    dialogs.scriptFile(path(QStringLiteral("no such folder/x.qby")));
    click(QStringLiteral("menuNew"));
    EXPECT_EQ(textFieldCount(), 3);
    EXPECT_TRUE(modified());
}

TEST_F(FileMenu, NewWhileATabEditsAsksToCancelTheEditingFirst)
{
    start();
    openSmall();
    editor->editing = true;
    // No keeps both the edit and the project; the second click, answered Yes, ends the edit and
    // clears the project.
    prompter.script(Answer::No);
    click(QStringLiteral("menuNew"));
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.entries().front().text, QStringLiteral("Cancel ongoing editing?"));
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Question);
    EXPECT_EQ(prompter.entries().front().buttons, Buttons::YesNo);
    EXPECT_TRUE(editor->editing);
    EXPECT_EQ(textFieldCount(), 3);

    prompter.script(Answer::Yes);
    click(QStringLiteral("menuNew"));
    EXPECT_FALSE(editor->editing);
    EXPECT_EQ(textFieldCount(), 0);
}

TEST_F(FileMenu, OpenLoadsTheChosenProject)
{
    start();
    // Cleared after start() so that only the editor calls made by the open are recorded.
    editor->calls.clear();
    const QString project = openSmall();
    const ScriptedDialogs::FileRequest &shown = dialogs.fileRequests().front();
    EXPECT_FALSE(shown.save);
    EXPECT_EQ(shown.request.title, QStringLiteral("Name of QUILLABY File"));
    EXPECT_EQ(shown.request.filterIndex, 0);

    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY - small.qby"));
    EXPECT_EQ(status(), QStringLiteral("   File '") + project + QStringLiteral("' loaded."));
    EXPECT_EQ(textFieldCount(), 3);
    EXPECT_TRUE(action(QStringLiteral("menuNew"))->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("menuSaveAs"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
    for (const char *name : {"menuP", "menuAvi", "menuExportVideo", "menuFbmp", "menuFpanBmp"})
        EXPECT_TRUE(action(QString::fromLatin1(name))->isEnabled()) << name;
    // After a load, the first menuB item is checked.
    EXPECT_TRUE(action(QStringLiteral("menuB_0"))->isChecked());
    EXPECT_EQ(action(QStringLiteral("menuRecent_0"))->text(), QStringLiteral("&1 ") + project);
    // The new project the load starts with, then the project's own lists and first rows.
    ASSERT_GE(editor->calls.size(), 3u);
    EXPECT_EQ(std::vector<QString>(editor->calls.end() - 3, editor->calls.end()),
              (std::vector<QString>{QStringLiteral("rebuildLists"), QStringLiteral("cancelEditing"),
                                    QStringLiteral("selectFirstRows")}));
}

TEST_F(FileMenu, FileDialogStartsAtTheLastFileChosen)
{
    start();
    const QString project = openSmall();
    changeProject();
    // The dialog is cancelled only so that its starting name can be read. That name is the path
    // chosen last, here the opened project.
    dialogs.scriptCancel();
    click(QStringLiteral("menuSaveAs"));
    EXPECT_EQ(dialogs.fileRequests().back().request.initialName, project);
}

TEST_F(FileMenu, OpenThatFailsLeavesAnEmptyProject)
{
    start();
    const QString broken = path(QStringLiteral("broken.qby"));
    // Bytes that cannot be parsed as a project.
    ASSERT_TRUE(writeFileBytes(broken, "not a project"));
    openThroughDialog(broken);
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.texts().front(), QStringLiteral("The file '") + broken +
                                            QStringLiteral("' cannot be loaded as it is not a valid Quillaby "
                                                           "project file."));
    EXPECT_EQ(status(), QStringLiteral("   Loading of file '") + broken + QStringLiteral("' cancelled."));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY"));
    // A failed open disables Save As and adds nothing to the recent files.
    EXPECT_FALSE(action(QStringLiteral("menuSaveAs"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("menuRecent_0"))->isVisible());
}

TEST_F(FileMenu, OpenCancelledChangesNothing)
{
    start();
    openSmall();
    // Cancelling the Open dialog changes nothing in the project or the title.
    dialogs.scriptCancel();
    click(QStringLiteral("menuOpen"));
    EXPECT_EQ(textFieldCount(), 3);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY - small.qby"));
}

TEST_F(FileMenu, RecentFilesAfterFiveOpens)
{
    start();
    const QStringList names{"a.qby", "b.qby", "c.qby", "d.qby", "e.qby"};
    QStringList paths;
    // Opening a, b, c, d and e in order fills the recent list newest first.
    for (const QString &name : names)
        paths << openSmall(name);
    const auto menuPaths = [this] {
        QStringList shown;
        for (int i = 0; i < 4; ++i) {
            QAction *item = action(QStringLiteral("menuRecent_%1").arg(i));
            EXPECT_TRUE(item->isVisible());
            EXPECT_TRUE(item->text().startsWith(QStringLiteral("&%1 ").arg(i + 1)));
            // Drops the "&N " prefix, which is three characters when N is a single digit.
            shown << item->text().mid(3);
        }
        return shown;
    };
    // Only four entries are shown: e, d, c, b. The oldest, a, falls off.
    EXPECT_EQ(menuPaths(), QStringList({paths[4], paths[3], paths[2], paths[1]}));
    // Reopening c moves it to the front, giving c, e, d, b.
    openThroughDialog(paths[2]);
    EXPECT_EQ(menuPaths(), QStringList({paths[2], paths[4], paths[3], paths[1]}));

    // The third entry is d. Opening it moves it to the front, giving d, c, e, b.
    click(QStringLiteral("menuRecent_2"));
    EXPECT_EQ(form->document().path(), paths[3]);
    EXPECT_EQ(menuPaths(), QStringList({paths[3], paths[2], paths[4], paths[1]}));
}

// A load that fails leaves an empty new project.
TEST_F(FileMenu, RecentFileThatIsGoneFailsWithTheLoadMessage)
{
    start();
    const QString project = openSmall();
    // Deleting the file makes the recent entry point to nothing.
    ASSERT_TRUE(QFile::remove(project));
    click(QStringLiteral("menuRecent_0"));
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_TRUE(prompter.texts().front().contains(QStringLiteral("is not a valid Quillaby project file")));
    EXPECT_EQ(status(), QStringLiteral("   Loading of file '") + project + QStringLiteral("' cancelled."));
    EXPECT_EQ(textFieldCount(), 0);
    EXPECT_TRUE(form->document().path().isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY"));
    EXPECT_FALSE(modified());
}

TEST_F(FileMenu, DroppingThreeFilesOpensTheFirst)
{
    start();
    const QString first = copyFixture(QStringLiteral("small.qby"), QStringLiteral("first.qby"));
    const QString second = copyFixture(QStringLiteral("small.qby"), QStringLiteral("second.qby"));
    // The second file is listed twice, but only the first URL is opened.
    drop(form->mainView(),
         {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(second)});
    EXPECT_EQ(form->document().path(), first);
    // Only one recent entry shows, so no other dropped file was opened.
    EXPECT_FALSE(action(QStringLiteral("menuRecent_1"))->isVisible());
}

TEST_F(FileMenu, DroppingOnTheSeparateViewWindowOpensToo)
{
    start();
    // After menuV, the separate view window exists, and its picture widget receives the drop.
    click(QStringLiteral("menuV"));
    const QString project = copyFixture(QStringLiteral("small.qby"), QStringLiteral("dropped.qby"));
    changeProject();
    // No answers the unsaved-changes question, which is the only prompt the drop causes.
    prompter.script(Answer::No);
    drop(form->separateView()->picture(), {QUrl::fromLocalFile(project)});
    EXPECT_EQ(form->document().path(), project);
    EXPECT_EQ(prompter.entries().size(), 1u);
}

TEST_F(FileMenu, DropThatHoldsNoFileIsReportedAndChangesNothing)
{
    start();
    openSmall();
    changeProject();
    // The URL is not a local file, so the drop holds no file even though it also carries text.
    drop(form->mainView(), {QUrl(QStringLiteral("https://example.org/show.qby"))}, QStringLiteral("text"));
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::NoIcon);
    EXPECT_EQ(prompter.texts().front(), QStringLiteral("The dropped data holds no file."));
    EXPECT_EQ(textFieldCount(), 3);
    EXPECT_TRUE(modified());
}

TEST_F(FileMenu, CommandLineQuotedPathWithBlanks)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("My Credits")));
    const QString project = copyFixture(QStringLiteral("small.qby"), QStringLiteral("My Credits/show.qby"));
    start();
    // The quotes arrive as written on a system that does not take them away.
    const QStringList arguments{QStringLiteral("quillaby"), u'"' + folder.path() + QStringLiteral("/My"),
                                QStringLiteral("Credits/show.qby\"")};
    form->openCommandLine(arguments);
    EXPECT_EQ(form->document().path(), project);
    EXPECT_TRUE(prompter.empty());
}

TEST_F(FileMenu, CommandLineWithTwoPathsTakesThemAsOne)
{
    const QString a = copyFixture(QStringLiteral("small.qby"), QStringLiteral("a.qby"));
    const QString b = copyFixture(QStringLiteral("small.qby"), QStringLiteral("b.qby"));
    start();
    // The two paths are joined with a blank into a single path that does not exist, so the load
    // fails with a message naming the joined text.
    form->openCommandLine({QStringLiteral("quillaby"), a, b});
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.texts().front(), QStringLiteral("The file '") + a + u' ' + b +
                                            QStringLiteral("' cannot be loaded as it is not a valid Quillaby "
                                                           "project file."));
    EXPECT_TRUE(form->document().path().isEmpty());
}

TEST_F(FileMenu, CommandLineWithoutArgumentsOpensNothing)
{
    start();
    form->openCommandLine({QStringLiteral("quillaby")});
    // Neither a missing argument nor an empty quoted one opens anything or asks anything.
    form->openCommandLine({QStringLiteral("quillaby"), QStringLiteral("\"\"")});
    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(status(), QStringLiteral("   Contents cleared."));
}

TEST_F(FileMenu, ClosingWithUnsavedChangesAnsweredCancelKeepsTheProgramRunning)
{
    start();
    changeProject();
    prompter.script(Answer::Cancel);
    // close() returns false when the answer is Cancel, and the window stays visible; the next
    // close, answered No, succeeds.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());

    prompter.script(Answer::No);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FileMenu, ExitAsksOnce)
{
    start();
    click(QStringLiteral("menuV"));
    changeProject();
    prompter.script(Answer::No);
    // The separate view is open as well, yet Exit asks only once and hides both windows.
    click(QStringLiteral("menuExit"));
    EXPECT_EQ(prompter.entries().size(), 1u);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->separateView()->isVisible());
}

TEST_F(FileMenu, ClosingAnUnchangedProjectAsksNothing)
{
    start();
    openSmall();
    // An unchanged project closes without any question.
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(prompter.empty());
}

} // namespace
} // namespace quillaby::testing
