#include "FileBytes.h"
#include "WindowFixture.h"
#include "document/ProjectSession.h"
#include "platform/ProjectLock.h"
#include "project/ProjectWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <map>

namespace quillaby::testing {
namespace {

using namespace std::chrono_literals;

// The recovery copies of unsaved projects and the locks of open projects, through the
// real window: the interval of the copies passes when the test says so, and a crash is
// a window that goes without being closed.
class Recovery : public WindowTest
{
protected:
    void SetUp() override
    {
        start();
        project = copyFixture(QStringLiteral("small.qby"), QStringLiteral("show.qby"));
        onDisk = readFileBytes(project);
    }

    QString recoveryFolder() const { return QDir(stateFolder.path()).filePath(QStringLiteral("recovery")); }
    QString lockFolder() const { return QDir(stateFolder.path()).filePath(QStringLiteral("locks")); }
    // The recovery copies, by their file names.
    QStringList copies() const
    {
        return QDir(recoveryFolder()).entryList({QStringLiteral("*.qby")}, QDir::Files);
    }
    QString copyPath() const { return QDir(recoveryFolder()).filePath(copies().value(0)); }
    // Every file of the project's folder with its bytes.
    std::map<QString, QByteArray> projectFolder() const
    {
        std::map<QString, QByteArray> files;
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            files[name] = readFileBytes(path(name));
        return files;
    }
    // A change of the project as the editor's Apply makes it: a new pan control at the row.
    void addPanControl(int v) const
    {
        PanControl pan;
        pan.v = static_cast<std::int16_t>(v);
        pan.pause = 2;
        pan.inUse = true;
        form->document().storeEntity(*form->model().freeSlot(EntityKind::PanControl), pan);
    }
    QByteArray modelBytes() const { return projectFileBytes(form->model(), project); }
    const RecordingPrompter::Entry &lastQuestion() const { return prompter.entries().back(); }
    // The program crashes: the window goes without closing, its copy stays.
    void crashAndStartAgain()
    {
        form.reset();
        start();
    }

    QString project;
    QByteArray onDisk;
};

TEST_F(Recovery, AWhileModifiedACopyIsWrittenEachIntervalAndSavingRemovesIt)
{
    openThroughDialog(project);
    const auto folderBefore = projectFolder();
    EXPECT_FALSE(autosaveTimer.isActive()) << "nothing to keep while the project is as its file";

    addPanControl(300);
    ASSERT_TRUE(autosaveTimer.isActive());
    EXPECT_EQ(autosaveTimer.interval(), 60s);
    EXPECT_TRUE(copies().isEmpty()) << "nothing before the interval passed";
    autosaveTimer.elapse();
    ASSERT_EQ(copies().size(), 1);
    const QString copy = copyPath();
    EXPECT_EQ(readFileBytes(copy), projectFileBytes(form->model(), copy)) << "the copy in the project format";
    EXPECT_EQ(readFileBytes(copy.chopped(4) + QStringLiteral(".path")), project.toUtf8());
    EXPECT_EQ(projectFolder(), folderBefore) << "nothing is written beside the project";
    EXPECT_EQ(readFileBytes(project), onDisk);

    // An interval without a change writes nothing; the next change is in the next copy.
    const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    autosaveTimer.elapse();
    EXPECT_EQ(QFileInfo(copy).lastModified(), written);
    addPanControl(350);
    autosaveTimer.elapse();
    EXPECT_EQ(readFileBytes(copyPath()), projectFileBytes(form->model(), copyPath()));

    click(QStringLiteral("menuSave"));
    EXPECT_TRUE(copies().isEmpty()) << "the file holds it all";
    EXPECT_FALSE(autosaveTimer.isActive());
    EXPECT_EQ(QDir(recoveryFolder()).entryList(QDir::Files), QStringList{}) << "no path or lock left behind";
}

TEST_F(Recovery, UndoingBackToTheFileRemovesTheCopy)
{
    openThroughDialog(project);
    addPanControl(300);
    autosaveTimer.elapse();
    ASSERT_EQ(copies().size(), 1);
    click(QStringLiteral("menuUndo"));
    EXPECT_FALSE(modified());
    EXPECT_TRUE(copies().isEmpty());
}

// After a crash the next start offers the copy; each answer does what it says.
TEST_F(Recovery, AfterACrashTheCopyIsOfferedAtTheNextStart)
{
    openThroughDialog(project);
    addPanControl(300);
    autosaveTimer.elapse();
    const QByteArray kept = modelBytes();
    addPanControl(400); // after the last copy: lost in the crash
    crashAndStartAgain();

    prompter.script(Answer::Restore);
    form->openCommandLine({QStringLiteral("quillaby")});
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(lastQuestion().buttons, Buttons::RestoreDiscardLater);
    EXPECT_EQ(lastQuestion().icon, MessageIcon::Question);
    EXPECT_TRUE(lastQuestion().text.startsWith(
        QStringLiteral("Quillaby ended without saving the changes to '%1'. A copy of them was kept at ")
            .arg(project)))
        << lastQuestion().text.toStdString();

    EXPECT_EQ(modelBytes(), kept);
    EXPECT_EQ(form->document().path(), project);
    EXPECT_TRUE(modified()) << "restored, not saved";
    EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY - show.qby"));
    EXPECT_EQ(status(), restoredStatusText(project));
    EXPECT_EQ(readFileBytes(project), onDisk) << "the file stays as it was until it is saved";
    EXPECT_EQ(copies().size(), 1) << "this program's own copy took the old one's place";

    click(QStringLiteral("menuSave"));
    EXPECT_EQ(readFileBytes(project), projectFileBytes(form->model(), project));
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(Recovery, DiscardDeletesTheCopyAndLaterKeepsItForTheNextOpening)
{
    openThroughDialog(project);
    addPanControl(300);
    autosaveTimer.elapse();
    crashAndStartAgain();

    prompter.script(Answer::Later);
    form->openCommandLine({QStringLiteral("quillaby")});
    EXPECT_EQ(copies().size(), 1) << "Later keeps the copy";
    EXPECT_TRUE(form->document().path().isEmpty());
    EXPECT_FALSE(modified());

    // Opening the project offers its copy, which is newer than the file, again.
    prompter.script(Answer::Later);
    openThroughDialog(project);
    EXPECT_EQ(prompter.entries().size(), 2u);
    EXPECT_EQ(modelBytes(), projectFileBytes(form->model(), project));
    EXPECT_FALSE(modified());
    addPanControl(500);
    autosaveTimer.elapse();
    EXPECT_EQ(copies().size(), 2) << "this program's copy never takes the place of one left for later";

    crashAndStartAgain();
    // The newest copy comes first: the one this program wrote last; then the older one.
    prompter.script(Answer::Discard);
    prompter.script(Answer::Discard);
    form->openCommandLine({QStringLiteral("quillaby")});
    EXPECT_EQ(prompter.entries().size(), 4u);
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_TRUE(form->document().path().isEmpty());
    EXPECT_FALSE(modified());
}

TEST_F(Recovery, AProjectNeverSavedIsRecoveredWithoutAFile)
{
    addPanControl(300);
    autosaveTimer.elapse();
    const QByteArray kept = modelBytes();
    crashAndStartAgain();

    prompter.script(Answer::Restore);
    form->openCommandLine({QStringLiteral("quillaby")});
    EXPECT_TRUE(lastQuestion().text.startsWith(
        QStringLiteral("Quillaby ended without saving the changes to a new project.")));
    EXPECT_EQ(modelBytes(), kept);
    EXPECT_TRUE(form->document().path().isEmpty());
    EXPECT_TRUE(modified());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY"));
    EXPECT_EQ(status(), restoredStatusText(QString()));
}

TEST_F(Recovery, ACopyOlderThanItsFileIsNotOfferedWhenTheFileIsOpened)
{
    openThroughDialog(project);
    addPanControl(300);
    autosaveTimer.elapse();
    crashAndStartAgain();
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    openThroughDialog(project);
    EXPECT_TRUE(prompter.empty()) << "the file was saved after the copy";
    EXPECT_FALSE(modified());
    EXPECT_EQ(copies().size(), 1) << "the copy waits for a start that offers it";
}

// Leaving the program after answering the save question leaves no copy behind; a desktop
// session that ends without asking keeps the changes.
TEST_F(Recovery, ExitAfterNotSavingRemovesTheCopy)
{
    openThroughDialog(project);
    addPanControl(300);
    autosaveTimer.elapse();
    ASSERT_EQ(copies().size(), 1);
    prompter.script(Answer::No);
    click(QStringLiteral("menuExit"));
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_EQ(readFileBytes(project), onDisk);
}

TEST_F(Recovery, NewAfterNotSavingRemovesTheCopy)
{
    openThroughDialog(project);
    addPanControl(300);
    autosaveTimer.elapse();
    prompter.script(Answer::No);
    click(QStringLiteral("menuNew"));
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_FALSE(autosaveTimer.isActive());
}

TEST_F(Recovery, ASignalKeepsTheChangesForTheNextStart)
{
    openThroughDialog(project);
    addPanControl(300);
    const QByteArray kept = modelBytes();
    form->keepChangesForNextStart();
    ASSERT_EQ(copies().size(), 1) << "written at once, without waiting for the interval";
    crashAndStartAgain();
    prompter.script(Answer::Restore);
    form->openCommandLine({QStringLiteral("quillaby")});
    EXPECT_EQ(modelBytes(), kept);
}

// A second window (or program) that opens a project which is open already is told who has
// it and may view it read-only; the read-only project is saved only under another name.
TEST_F(Recovery, AProjectOpenElsewhereIsOfferedReadOnly)
{
    openThroughDialog(project);
    ScriptedTimer otherTimer;
    MainFormServices otherServices = services([](EditorHost &, QWidget *parent) {
        return std::unique_ptr<EditorPanel>(std::make_unique<FakeEditor>(parent));
    });
    otherServices.autosaveTimer = &otherTimer;
    auto other = std::make_unique<MainForm>(otherServices);
    other->show();
    const auto otherClick = [&](const char *name) {
        auto *item = other->findChild<QAction *>(QLatin1String(name));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled()) << name;
        item->trigger();
    };

    prompter.script(Answer::Cancel);
    dialogs.scriptFile(project);
    otherClick("menuOpen");
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(lastQuestion().buttons, Buttons::ReadOnlyCancel);
    EXPECT_EQ(
        lastQuestion().text,
        QStringLiteral("The project '%1' is open in %2 (process %3 on %4).\nOpen it read-only, or cancel?")
            .arg(project, QCoreApplication::applicationName(),
                 QString::number(QCoreApplication::applicationPid()), QSysInfo::machineHostName()));
    EXPECT_TRUE(other->document().path().isEmpty()) << "cancelled: the other window keeps its project";

    prompter.script(Answer::ReadOnly);
    dialogs.scriptFile(project);
    otherClick("menuOpen");
    EXPECT_EQ(other->document().path(), project);
    EXPECT_EQ(other->windowTitle(), QStringLiteral("QUILLABY - show.qby (read-only)"));
    PanControl pan;
    pan.v = 600;
    pan.pause = 1;
    pan.inUse = true;
    other->document().storeEntity(*other->model().freeSlot(EntityKind::PanControl), pan);
    EXPECT_TRUE(other->document().isModified());
    EXPECT_FALSE(other->findChild<QAction *>(QStringLiteral("menuSave"))->isEnabled());

    // Save As onto the file that the first window has open is refused; another name is written.
    prompter.clear();
    dialogs.scriptFile(project);
    otherClick("menuSaveAs");
    EXPECT_EQ(prompter.texts(),
              std::vector<QString>{fileInUseMessage(project, {QCoreApplication::applicationName(),
                                                              QCoreApplication::applicationPid(),
                                                              QSysInfo::machineHostName()})});
    EXPECT_EQ(readFileBytes(project), onDisk);
    const QString copy = path(QStringLiteral("copy.qby"));
    dialogs.scriptFile(copy);
    otherClick("menuSaveAs");
    EXPECT_EQ(readFileBytes(copy), projectFileBytes(other->model(), copy));
    EXPECT_EQ(other->windowTitle(), QStringLiteral("QUILLABY - copy.qby"));
    EXPECT_FALSE(other->document().isModified());

    // Once the first window lets it go, the project opens for editing without a question.
    prompter.clear();
    form.reset();
    dialogs.scriptFile(project);
    otherClick("menuOpen");
    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(other->windowTitle(), QStringLiteral("QUILLABY - show.qby"));
    other.reset();
}

// The lock of a program that crashed names a process that is gone: it is taken over silently.
TEST_F(Recovery, AStaleLockIsTakenOverSilently)
{
    QProcess ended;
    ended.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gonePid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    ASSERT_TRUE(QDir().mkpath(lockFolder()));
    const QString lock = ProjectLock::lockPath(lockFolder(), project);
    ASSERT_TRUE(writeFileBytes(lock, QByteArray::number(gonePid) + "\nquillaby\n" +
                                         QSysInfo::machineHostName().toUtf8() + "\n"));

    openThroughDialog(project);
    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(form->document().path(), project);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLABY - show.qby"));
    EXPECT_TRUE(
        readFileBytes(lock).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
}

} // namespace
} // namespace quillaby::testing
