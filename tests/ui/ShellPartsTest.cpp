#include "QtPrinters.h"
#include "RecordingPrompter.h"
#include "ScriptedDialogs.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/dialogs/FileFilter.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/main/AboutForm.h"
#include "ui/main/CommandLine.h"
#include "ui/main/MainForm.h"
#include "ui/main/WindowLayout.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quillaby::testing {
namespace {

TEST(FileFilters, BecomeQtNameFilters)
{
    EXPECT_EQ(qtNameFilters(QStringLiteral("QUILLABY Files (*.qby)|*.qby|All Files (*.*)|*.*")),
              QStringList(
                  {QStringLiteral("QUILLABY Files (*.qby) (*.qby)"), QStringLiteral("All Files (*.*) (*)")}));
    EXPECT_EQ(
        qtNameFilters(QStringLiteral("Picture Files (*.bmp;*.gif;*.jpg;*ico)|*.bmp;*.gif;*.jpg;*ico")),
        QStringList({QStringLiteral("Picture Files (*.bmp;*.gif;*.jpg;*ico) (*.bmp *.gif *.jpg *ico)")}));
    EXPECT_EQ(qtNameFilters(QStringLiteral("Anything")), QStringList({QStringLiteral("Anything (*)")}));
    EXPECT_EQ(qtNameFilters(QStringLiteral("Text|*.txt|")), QStringList({QStringLiteral("Text (*.txt)")}));

    const QString projects = QStringLiteral("QUILLABY Files (*.qby)|*.qby|All Files (*.*)|*.*");
    EXPECT_EQ(chosenFilterIndex(projects, QStringLiteral("All Files (*.*)")), 1);
    EXPECT_EQ(chosenFilterIndex(projects, QStringLiteral("All Files (*.*) (*)")), 1);
    EXPECT_EQ(chosenFilterIndex(projects, QStringLiteral("QUILLABY Files (*.qby)")), 0);
    EXPECT_EQ(chosenFilterIndex(projects, QStringLiteral("something else")), 0);
}

TEST(QtFileDialog, IsPreparedAsRequested)
{
    QTemporaryDir folder;
    FileDialogRequest request;
    request.title = QStringLiteral("Name of QUILLABY File");
    request.filter = QStringLiteral("QUILLABY Files (*.qby)|*.qby|All Files (*.*)|*.*");
    request.filterIndex = 1;
    request.defaultExtension = QStringLiteral("qby");
    request.initialName = QDir(folder.path()).filePath(QStringLiteral("*.qby"));

    QFileDialog saveDialog;
    prepareFileDialog(saveDialog, request, true);
    EXPECT_EQ(saveDialog.windowTitle(), request.title);
    EXPECT_EQ(saveDialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(saveDialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(chosenFilterIndex(request.filter, saveDialog.selectedNameFilter()), 1);
    EXPECT_EQ(saveDialog.defaultSuffix(), QStringLiteral("qby"));
    EXPECT_EQ(QDir(saveDialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());

    QFileDialog openDialog;
    request.filterIndex = 0;
    prepareFileDialog(openDialog, request, false);
    EXPECT_EQ(openDialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(chosenFilterIndex(request.filter, openDialog.selectedNameFilter()), 0);
}

TEST(FileDialogName, IsRememberedAcrossChoicesButNotCancels)
{
    ScriptedDialogs dialogs;
    FileDialog dialog(dialogs, QStringLiteral("/programs/*.qby"));
    dialogs.scriptFile(QStringLiteral("/work/a.qby"), 1);
    const std::optional<FileChoice> chosen = dialog.open(FileKind::Project);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->filterIndex, 1);
    const FileDialogRequest &opened = dialogs.fileRequests()[0].request;
    EXPECT_EQ(opened.initialName, QStringLiteral("/programs/*.qby"));
    EXPECT_EQ(opened.title, fileKindTexts(FileKind::Project).title);
    EXPECT_EQ(opened.filter, fileKindTexts(FileKind::Project).filter);
    EXPECT_EQ(opened.filterIndex, 0);
    EXPECT_TRUE(opened.defaultExtension.isEmpty());

    dialogs.scriptCancel();
    EXPECT_FALSE(dialog.save(FileKind::Avi));
    EXPECT_EQ(dialogs.fileRequests()[1].request.initialName, QStringLiteral("/work/a.qby"));
    EXPECT_EQ(dialogs.fileRequests()[1].request.defaultExtension, QStringLiteral("avi"));
    EXPECT_EQ(dialog.name(), QStringLiteral("/work/a.qby"));
}

// Without a name to start with, the dialog starts in the open project's folder, or at
// home while the project has no file; an empty name box for the unnamed showings.
TEST(FileDialogName, StartsInTheProjectsFolderOrAtHome)
{
    ScriptedDialogs dialogs;
    QString project;
    FileDialog dialog(dialogs, QStringLiteral("/programs/*.qby"), [&project] { return project; });
    const auto shown = [&dialogs]() -> const FileDialogRequest & {
        return dialogs.fileRequests().back().request;
    };

    dialogs.scriptCancel();
    EXPECT_FALSE(dialog.saveUnnamed(FileKind::FrameBmp));
    EXPECT_TRUE(shown().initialName.isEmpty());
    EXPECT_EQ(shown().initialFolder, QDir::homePath());
    EXPECT_EQ(shown().defaultExtension, QStringLiteral("bmp"));
    dialogs.scriptCancel();
    EXPECT_FALSE(dialog.open(FileKind::Project));
    EXPECT_EQ(shown().initialName, QStringLiteral("/programs/*.qby"))
        << "the first Open shows the program's projects";

    // A project opened from the command line: its folder, for the first Open too.
    project = QStringLiteral("/work/shows/show.qby");
    dialogs.scriptCancel();
    EXPECT_FALSE(dialog.open(FileKind::Project));
    EXPECT_EQ(shown().initialName, QStringLiteral("/work/shows/*.qby"));
    dialogs.scriptCancel();
    EXPECT_FALSE(dialog.saveUnnamed(FileKind::Avi));
    EXPECT_TRUE(shown().initialName.isEmpty());
    EXPECT_EQ(shown().initialFolder, QStringLiteral("/work/shows"));

    // A file chosen once is where the named showings start from then on; the unnamed stay empty.
    dialogs.scriptFile(QStringLiteral("/pictures/logo.bmp"));
    ASSERT_TRUE(dialog.openUnnamed(FileKind::Picture));
    dialogs.scriptCancel();
    EXPECT_FALSE(dialog.save(FileKind::Project));
    EXPECT_EQ(shown().initialName, QStringLiteral("/pictures/logo.bmp"));
    dialogs.scriptCancel();
    EXPECT_FALSE(dialog.saveUnnamed(FileKind::PanBmp));
    EXPECT_TRUE(shown().initialName.isEmpty());
    EXPECT_EQ(shown().initialFolder, QStringLiteral("/work/shows"));

    // An empty name set by a command (a picture box left empty) starts in the folder too.
    dialog.setName(QString());
    dialogs.scriptCancel();
    EXPECT_FALSE(dialog.open(FileKind::Picture));
    EXPECT_TRUE(shown().initialName.isEmpty());
    EXPECT_EQ(shown().initialFolder, QStringLiteral("/work/shows"));
}

TEST(QtFileDialog, AnEmptyNameStartsInTheFolderAsked)
{
    QTemporaryDir folder;
    FileDialogRequest request;
    request.title = QStringLiteral("Name of AVI File");
    request.filter = QStringLiteral("AVI Files (*.avi)|*.avi|All Files (*.*)|*.*");
    request.initialFolder = folder.path();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    prepareFileDialog(dialog, request, true);
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
}

TEST(CommandLine, JoinsTheArgumentsAndDropsTheQuotes)
{
    struct Case
    {
        QStringList arguments;
        QString path;
    };
    const Case cases[] = {
        {{QStringLiteral("quillaby")}, QString()},
        {{QStringLiteral("quillaby"), QStringLiteral("/a/show.qby")}, QStringLiteral("/a/show.qby")},
        // As a file manager passes it (Exec=quillaby %f): one argument, blanks inside.
        {{QStringLiteral("quillaby"), QStringLiteral("/home/me/My Credits/end  roll.qby")},
         QStringLiteral("/home/me/My Credits/end  roll.qby")},
        {{QStringLiteral("quillaby"), QStringLiteral("\"/My"), QStringLiteral("Credits/show.qby\"")},
         QStringLiteral("/My Credits/show.qby")},
        {{QStringLiteral("quillaby"), QStringLiteral("a\"b\"c")}, QStringLiteral("abc")},
        {{QStringLiteral("quillaby"), QStringLiteral("/a.qby"), QStringLiteral("/b.qby")},
         QStringLiteral("/a.qby /b.qby")},
        {{QStringLiteral("quillaby"), QStringLiteral("\"\"")}, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(commandLineProjectPath(c.arguments), c.path) << c.arguments.join(u'|').toStdString();
}

TEST(WindowLayout, FollowsTheViewHeightInTwips)
{
    EXPECT_EQ(twipsToPixels(4000), 267);
    EXPECT_EQ(twipsToPixels(50), 3);
    EXPECT_EQ(twipsToPixels(255), 17);
    EXPECT_EQ(twipsToPixels(5020), 335);
    for (int viewHeight : {0, 480, 576}) {
        const MainFormLayout layout = mainFormLayout(viewHeight);
        EXPECT_EQ(layout.view, QRect(0, 0, 720, viewHeight));
        EXPECT_EQ(layout.tabs.top(), viewHeight + 3);
        EXPECT_EQ(layout.status.top(), viewHeight + 267);
        EXPECT_LT(layout.tabs.bottom(), layout.status.top());
        EXPECT_EQ(layout.client.height(), viewHeight + 288);
        EXPECT_EQ(separateViewLayout(viewHeight).client, QSize(737, viewHeight));
    }
}

TEST(MainFormCaption, NamesTheProjectFile)
{
    EXPECT_EQ(MainForm::captionFor(QString()), QStringLiteral("QUILLABY"));
    EXPECT_EQ(MainForm::captionFor(QStringLiteral("/credits/show.qby")),
              QStringLiteral("QUILLABY - show.qby"));
}

TEST(About, VersionLineAndButtons)
{
    EXPECT_EQ(aboutVersionLine(2, 3, 45), QStringLiteral("Quillaby  v 2.3-45"));
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        AboutForm about(nullptr);
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quillaby"));
        about.show();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(about.findChild<QPushButton *>(QStringLiteral("cmdOK")), &press);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

} // namespace
} // namespace quillaby::testing
