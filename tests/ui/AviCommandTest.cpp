/*
 * Drives the Make AVI menu command through the main window and checks the file it writes with
 * ffmpeg-based probing. The MakeAvi fixture skips every test when ffmpeg is not on PATH. It opens
 * a copy of small.qby through the file dialog and points the export's temporary folder at an empty
 * tmp subfolder, so makeAvi can check that nothing is left behind. makeAvi scripts the save
 * dialog, clicks the menu entry and hands the progress window to a step callback each time the
 * export lets events run. The callback can inspect the window or interrupt it. plannedFrames
 * counts the frames on a separate planner, so complete and cancelled files can be measured against
 * it.
 */
#include "ui/export/AviCommand.h"
#include "FileBytes.h"
#include "QtPrinters.h"
#include "VideoTools.h"
#include "WindowFixture.h"
#include "motion/MotionPlanner.h"
#include "render/Geometry.h"
#include "ui/ButtonNames.h"
#include "ui/export/ExportProgressWindow.h"
#include "ui/export/PreGenerationBar.h"
#include "ui/view/SeparateViewWindow.h"
#include "ui/view/ViewPicture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

namespace quillaby::testing {
namespace {

// A real click: press and release at the button's centre.
void mouseClick(QWidget *target)
{
    // The global position is mapped from the same local centre, so both coordinates in each event
    // name one point.
    const QPointF centre = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(centre);
    // The press reports LeftButton both as the button and as held; the release reports no button
    // held, as a real click does.
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Sends press then release straight to the widget with no modifiers; the Escape test aims it at
// the progress window's focus widget.
void keyClick(QWidget *target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

class MakeAvi : public WindowTest
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp keeps the test body from running, so a machine without ffmpeg
        // reports skipped tests, not failures.
        if (!haveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not on PATH";
        start();
        // The folder must exist before the options name it. Each makeAvi call later requires it to
        // be empty again, on success, cancel and write failure alike.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("tmp")));
        AviExportOptions options;
        options.temporaryParent = path(QStringLiteral("tmp"));
        form->aviCommand().setExportOptions(options);
        // Clearing after the open leaves the prompter holding only what the export asks.
        openThroughDialog(copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby")));
        prompter.clear();
    }

    // The frame positions the renderer's --positions prints for the open project.
    int plannedFrames() const
    {
        // Works on a copy of the model with its own Composer and planner, so the window's composer
        // and view are not disturbed; exportMode is set as for an export.
        CreditsModel model = form->model();
        Composer composer(model);
        const CompositionResult view = composer.compose(ComposeOptions::view());
        // The method is const but the planner takes the prompter by non-const reference, hence the
        // cast.
        MotionPlanner planner(model, const_cast<RecordingPrompter &>(prompter));
        planner.exportMode = true;
        SilentProgress silent;
        planner.plan(frameRate(model.settings), outputStretch(model.settings), view.modelHeight, silent);
        return planner.positionCount();
    }

    QString label(const ExportProgressWindow &window, const char *name) const
    {
        // The named QLabel must exist: the result of findChild is used without a null check.
        return window.findChild<QLabel *>(QLatin1String(name))->text();
    }

    // QImage::copy makes a deep copy, so the snapshot stays fixed while the view repaints.
    QImage viewPicture() const { return form->mainView()->band().copy(); }

    // Makes the AVI through the File menu into `name`; `step` runs whenever the
    // export lets events run, with the progress window, until it returns true.
    QString makeAvi(const QString &name, const std::function<bool(ExportProgressWindow &)> &step = {})
    {
        // The dialog answer has to be queued before the click that opens the dialog.
        const QString file = path(name);
        dialogs.scriptFile(file);
        clickExport(QStringLiteral("menuAvi"), step);
        EXPECT_TRUE(QDir(path(QStringLiteral("tmp"))).isEmpty()) << "the temporary frame file is left";
        return file;
    }

    QString savedStatus(const QString &file) const
    {
        return QStringLiteral("   The AVI file '") + file + QStringLiteral("' is successfully saved.");
    }
};

TEST_F(MakeAvi, WritesEveryPlannedFrameWithTheProgressWindowOverADisabledMainWindow)
{
    scrollBar()->setValue(120);
    const QImage before = viewPicture();
    int samples = 0;
    bool viewKept = true;
    const QString file = makeAvi(QStringLiteral("roll.avi"), [&](ExportProgressWindow &window) {
        ++samples;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Make AVI"));
        EXPECT_FALSE(window.isModal());
        EXPECT_TRUE(window.isEnabled());
        EXPECT_FALSE(form->isEnabled());
        EXPECT_FALSE(form->separateView()->isEnabled()) << "the separate view takes input";
        EXPECT_EQ(label(window, "lblFilename"), QStringLiteral("roll.avi"));
        // Frames are added only after the composition, which fills the bar.
        if (!label(window, "lblSaved").startsWith(QStringLiteral("00:00.000 "))) {
            EXPECT_EQ(window.findChild<PreGenerationBar *>()->percent(), 100);
        }
        // Allows up to 4 pixels of rounding between the two frame centres.
        const QPoint offset = window.frameGeometry().center() - form->frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 4) << "not centred on the main window";
        // Whatever repaints the view meanwhile, it shows what it showed.
        form->repaintView();
        form->mainView()->repaint();
        viewKept = viewKept && viewPicture() == before;
        // Returning false keeps the callback running until the export ends.
        return false;
    });

    EXPECT_GT(samples, 0) << "the export never let events run";
    EXPECT_TRUE(viewKept) << "the view showed the output composition";
    EXPECT_EQ(status(), savedStatus(file));
    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(scrollBar()->value(), 120);
    EXPECT_EQ(viewPicture(), before);

    const ProbedVideo video = probeVideo(file);
    ASSERT_TRUE(video.ok) << video.errors.toStdString();
    EXPECT_EQ(video.codec, QStringLiteral("msvideo1"));
    // The file must hold exactly as many frames as the planner plans for the same model.
    EXPECT_EQ(video.frames, plannedFrames());
    EXPECT_EQ(video.height, frameHeight(form->model().settings));
}

TEST_F(MakeAvi, CancelAndEscStopAtOnceAndKeepAShorterFile)
{
    const int planned = plannedFrames();
    // One pass clicks Cancel and the other presses Escape; each writes its own file, so the second
    // pass meets no replace question.
    for (const bool escape : {false, true}) {
        const QString statusBefore = status();
        const QString file =
            makeAvi(escape ? QStringLiteral("esc.avi") : QStringLiteral("cancel.avi"),
                    [&](ExportProgressWindow &window) {
                        // Waits until at least one frame has been added, so the shortened file is
                        // not empty.
                        if (label(window, "lblSaved").startsWith(QStringLiteral("00:00.000 ")))
                            return false;
                        if (escape)
                            keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
                        else
                            mouseClick(window.findChild<QPushButton *>(buttonNames::progressCancel));
                        // Returning true ends the callback after a single interruption.
                        return true;
                    });
        EXPECT_TRUE(prompter.empty()) << "a question was asked";
        const ProbedVideo video = probeVideo(file);
        ASSERT_TRUE(video.ok) << video.errors.toStdString();
        EXPECT_GT(video.frames, 0);
        EXPECT_LT(video.frames, planned);
        // The decoded count matching the header count shows the cut-short file was closed
        // consistently.
        EXPECT_EQ(decodedFrameCount(file), video.frames);
        // The status line says that the export was cancelled and what the file holds.
        EXPECT_NE(status(), statusBefore);
        EXPECT_EQ(status(), QStringLiteral("   Make AVI was cancelled: the AVI file '") + file +
                                QStringLiteral("' keeps the frames made before (%1).").arg(video.frames));
    }
}

TEST_F(MakeAvi, TheCloseBoxAsksAndNoKeepsExporting)
{
    const int planned = plannedFrames();
    struct Case
    {
        Answer answer;
        bool completes;
    };
    // No lets the export run to the planned frame count with the saved status; Yes cancels it, so
    // the file falls short and the status differs.
    for (const Case &c : {Case{Answer::No, true}, Case{Answer::Yes, false}}) {
        prompter.clear();
        // Blanking the status keeps the previous pass's saved message from satisfying this pass's
        // check.
        form->showStatus(QString());
        prompter.script(c.answer);
        const QString file = makeAvi(QStringLiteral("closed.avi"), [&](ExportProgressWindow &window) {
            if (label(window, "lblSaved").startsWith(QStringLiteral("00:00.000 ")))
                return false;
            // close() goes through the close box path, which must ask exactly one Yes/No question.
            window.close();
            return true;
        });
        ASSERT_EQ(prompter.entries().size(), 1u);
        EXPECT_EQ(prompter.entries()[0].text,
                  QStringLiteral("Do you want to cancel the making of the AVI-file ?"));
        EXPECT_EQ(prompter.entries()[0].icon, MessageIcon::Question);
        EXPECT_EQ(prompter.entries()[0].buttons, Buttons::YesNo);
        const ProbedVideo video = probeVideo(file);
        EXPECT_EQ(video.frames == planned, c.completes);
        EXPECT_EQ(status() == savedStatus(file), c.completes);
        // Removing the file keeps the next pass from meeting the replace question, which would add
        // a second prompter entry.
        QFile::remove(file);
    }
}

TEST_F(MakeAvi, RefusesWithoutPanControlsAndStopsWhereTheUserSays)
{
    // Unsaved changes: Cancel at the save question ends the command.
    const std::size_t opened = dialogs.fileRequests().size();
    // With unsaved changes the command first asks about saving; Cancel there must end it before
    // any file dialog.
    changeProject();
    prompter.script(Answer::Cancel);
    click(QStringLiteral("menuAvi"));
    EXPECT_EQ(dialogs.fileRequests().size(), opened);
    EXPECT_EQ(prompter.entries().size(), 1u);
    // Clearing the modified mark keeps the save question out of the later clicks.
    markUnmodified();
    prompter.clear();

    // An existing file kept: untouched, nothing made.
    const QString existing = path(QStringLiteral("kept.avi"));
    ASSERT_TRUE(writeFileBytes(existing, "old"));
    // Both No and Cancel at the replace question must leave the file's bytes unchanged and make
    // nothing.
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        prompter.script(answer);
        dialogs.scriptFile(existing);
        click(QStringLiteral("menuAvi"));
    }
    EXPECT_EQ(readFileBytes(existing), QByteArray("old"));
    ASSERT_EQ(prompter.entries().size(), 2u);
    EXPECT_EQ(prompter.entries()[0].text,
              existing + QStringLiteral(" already exist.\nDo you want to replace it?"));
    EXPECT_EQ(prompter.entries()[0].title, QStringLiteral("VANTREL  Save Setup As"));
    prompter.clear();

    // The dialog, and cancelling it.
    dialogs.scriptCancel();
    click(QStringLiteral("menuAvi"));
    const FileDialogRequest &shown = dialogs.fileRequests().back().request;
    EXPECT_EQ(shown.title, QStringLiteral("Name of AVI File"));
    EXPECT_EQ(shown.filter, QStringLiteral("AVI Files (*.avi)|*.avi|All Files (*.*)|*.*"));
    EXPECT_EQ(shown.filterIndex, 0);
    EXPECT_EQ(shown.defaultExtension, QStringLiteral("avi"));
    EXPECT_TRUE(prompter.empty());

    // No pan control: the message, and no dialog.
    const std::size_t dialogsBefore = dialogs.fileRequests().size();
    removeAll(EntityKind::PanControl);
    // Marked unmodified again after the removal, so that the missing pan control, not the save
    // question, is what the command reports.
    markUnmodified();
    click(QStringLiteral("menuAvi"));
    EXPECT_EQ(dialogs.fileRequests().size(), dialogsBefore);
    EXPECT_EQ(prompter.texts(),
              std::vector<QString>{QStringLiteral(
                  "At least one pan control needs to be specified before an AVI-file can be made.")});
    EXPECT_EQ(prompter.entries()[0].icon, MessageIcon::Warning);
}

TEST_F(MakeAvi, AFileThatCannotBeWrittenIsReportedWithoutSuccess)
{
    const QString statusBefore = status();
    // The folder does not exist, so writing must fail; makeAvi still checks that the tmp folder
    // was emptied.
    const QString file = makeAvi(QStringLiteral("missing-folder/roll.avi"));
    EXPECT_EQ(prompter.texts(), std::vector<QString>{QStringLiteral("There was an error writing the file.")});
    EXPECT_EQ(status(), statusBefore);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(MakeAvi, TheAviFilterAddsItsExtensionAndAllFilesTakesTheNameAsTyped)
{
    // A short roll keeps this quick: one pan control that rests a second.
    removeAll(EntityKind::PanControl);
    // A pan control with v 0 that pauses 1 keeps the roll, and so each export, short.
    PanControl rest;
    rest.v = 0;
    rest.pause = 1;
    form->document().storeEntity(1, rest);
    markUnmodified();

    struct Case
    {
        int filterIndex;
        QString typed;
        QString written;
    };
    // Filter 0 appends AVI unless the name already ends in avi in any letter case, so roll.mpg
    // becomes roll.mpg.AVI and roll.Avi is kept; filter 1, All Files, writes the name as typed.
    for (const Case &c : {Case{0, QStringLiteral("roll.mpg"), QStringLiteral("roll.mpg.AVI")},
                          Case{0, QStringLiteral("roll.Avi"), QStringLiteral("roll.Avi")},
                          Case{1, QStringLiteral("roll.mpg"), QStringLiteral("roll.mpg")}}) {
        dialogs.scriptFile(path(c.typed), c.filterIndex);
        click(QStringLiteral("menuAvi"));
        EXPECT_TRUE(QFileInfo::exists(path(c.written))) << c.written.toStdString();
        EXPECT_EQ(status(), savedStatus(path(c.written)));
        QFile::remove(path(c.written));
    }
}

} // namespace
} // namespace quillaby::testing
