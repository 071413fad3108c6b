/*
 * Tests the Make Frame BMP and Make Pan BMP commands through the main window's menus with scripted
 * file dialogs. The fixture opens a copy of small.qby and records how many file requests the
 * opening made, so shown() returns only the dialogs the command under test showed. expectedPicture
 * writes a reference bitmap from a copy of the model on a Composer of its own, through
 * makeFrameBmp or makePanBmp. The commands' files are then compared against it without touching
 * the window's composer. Each test also checks that the view and its scroll position are unchanged
 * afterwards.
 */
#include "QtPrinters.h"
#include "WindowFixture.h"
#include "output/BmpExport.h"
#include "ui/simulation/Simulation.h"
#include "ui/view/ViewPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace quillaby::testing {
namespace {

class BmpCommandsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        start();
        openThroughDialog(copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby")));
        prompter.clear();
        opened = dialogs.fileRequests().size();
    }

    // The file dialogs the command showed.
    std::vector<ScriptedDialogs::FileRequest> shown() const
    {
        // Slices off the requests made before the test began; the cast gives the offset the signed
        // type iterator arithmetic uses.
        return {dialogs.fileRequests().begin() + static_cast<std::ptrdiff_t>(opened),
                dialogs.fileRequests().end()};
    }

    QImage viewPicture() const { return form->mainView()->band().copy(); }

    // The picture the core makes of the same model on a composer of its own.
    QImage expectedPicture(bool frame, int viewPosition) const
    {
        CreditsModel model = form->model();
        Composer composer(model);
        // The view composition is run for its effect on the composer; its result is not needed
        // here.
        composer.compose(ComposeOptions::view());
        // Written into the test folder; the tests that count .bmp files never call this.
        const QString file = path(QStringLiteral("expected.bmp"));
        const BmpExportResult made =
            frame ? makeFrameBmp(composer, model.settings, viewPosition, file) : makePanBmp(composer, file);
        EXPECT_TRUE(made.stored());
        return QImage(file);
    }

    // Number of file requests after SetUp's open, the start of shown().
    std::size_t opened = 0;
};

TEST_F(BmpCommandsTest, FrameBmpStoresTheFrameAtTheViewPositionAndKeepsTheView)
{
    scrollBar()->setValue(100);
    const QImage before = viewPicture();
    const QString file = path(QStringLiteral("frame.bmp"));
    dialogs.scriptFile(file);
    click(QStringLiteral("menuFbmp"));

    const std::vector<ScriptedDialogs::FileRequest> requests = shown();
    ASSERT_EQ(requests.size(), 1u);
    const FileDialogRequest &request = requests.front().request;
    EXPECT_TRUE(requests.front().save);
    EXPECT_EQ(request.title, QStringLiteral("Make Frame Bitmap File"));
    EXPECT_EQ(request.filter, QStringLiteral("Bitmap Files (*.bmp)|*.bmp"));
    EXPECT_EQ(request.filterIndex, 0);
    EXPECT_EQ(request.defaultExtension, QStringLiteral("bmp"));

    EXPECT_EQ(status(), QStringLiteral("   Current frame stored as '") + file + QStringLiteral("'."));
    EXPECT_TRUE(prompter.empty());
    const QImage written(file);
    ASSERT_FALSE(written.isNull());
    // 720 by 576 is the frame size these tests expect for small.qby.
    EXPECT_EQ(written.size(), QSize(720, 576));
    EXPECT_EQ(written, expectedPicture(true, 100));
    // The view is recomposed at scale 1 with its guides: it shows what it showed.
    EXPECT_EQ(scrollBar()->value(), 100);
    EXPECT_EQ(viewPicture(), before);
    // After the export the window's composer is back in its view layout: image height is the model
    // height plus 50 plus the view height.
    EXPECT_EQ(form->composer().modelImage().height(),
              form->composer().lastResult().modelHeight + 50 + form->composer().lastResult().viewHeight);
}

TEST_F(BmpCommandsTest, APlayingSimulationEndsBeforeTheFrameIsTaken)
{
    scrollBar()->setValue(30);
    const QImage before = viewPicture();
    form->simulation().startOrEnd();
    ASSERT_TRUE(form->simulation().isPlaying());
    // Forty ticks of the running simulation move the scroll position away from 30, as the next
    // assertion requires.
    for (int tick = 0; tick < 40; ++tick)
        form->simulation().showNextPosition();
    ASSERT_NE(scrollBar()->value(), 30);

    const QString file = path(QStringLiteral("frame.bmp"));
    dialogs.scriptFile(file);
    click(QStringLiteral("menuFbmp"));
    EXPECT_FALSE(form->simulation().isActive());
    // Ending the simulation returns the view to 30, and the frame is taken there, not at the
    // simulated position.
    EXPECT_EQ(scrollBar()->value(), 30);
    EXPECT_EQ(QImage(file), expectedPicture(true, 30));
    EXPECT_EQ(viewPicture(), before);
}

TEST_F(BmpCommandsTest, PanBmpStoresTheWholeModel)
{
    const QImage before = viewPicture();
    // An upper-case BMP ending is accepted without the format message.
    const QString file = path(QStringLiteral("pan.BMP"));
    dialogs.scriptFile(file);
    click(QStringLiteral("menuFpanBmp"));

    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().request.title, QStringLiteral("Make Pan Bitmap File"));
    EXPECT_EQ(status(), QStringLiteral("   Complete Pan BMP stored as '") + file + QStringLiteral("'."));
    const QImage written(file);
    // The pan bitmap spans the whole model height plus 20 rows.
    EXPECT_EQ(written.size(), QSize(720, form->composer().lastResult().modelHeight + 20));
    EXPECT_EQ(written, expectedPicture(false, 0));
    EXPECT_EQ(viewPicture(), before);
}

// Make AVI, Make Frame BMP and Make Pan BMP offer no name of their own: not the project
// just opened, not a picture just browsed for (so that Save cannot overwrite it
// unasked), but an empty name in the project's folder.
TEST_F(BmpCommandsTest, TheOutputDialogsStartWithAnEmptyNameInTheProjectsFolder)
{
    const QString logo = path(QStringLiteral("logo.bmp"));
    dialogs.scriptFile(logo);
    // Browsing for a picture first makes logo.bmp the most recent name, which none of the output
    // dialogs may offer.
    form->fileDialog().open(FileKind::Picture);
    for (const char *command : {"menuAvi", "menuFbmp", "menuFpanBmp"}) {
        SCOPED_TRACE(command);
        dialogs.scriptCancel();
        click(QString::fromLatin1(command));
        const FileDialogRequest &request = dialogs.fileRequests().back().request;
        EXPECT_TRUE(request.initialName.isEmpty()) << request.initialName.toStdString();
        EXPECT_EQ(request.initialFolder, folder.path());
    }
    // Four requests: the picture dialog plus one for each of the three commands.
    EXPECT_EQ(shown().size(), 4u);
    EXPECT_TRUE(prompter.empty());
}

TEST_F(BmpCommandsTest, ANameNotEndingInBmpAsksAgainWithThatName)
{
    const QString png = path(QStringLiteral("frame.png"));
    dialogs.scriptFile(png);
    // Answers are used in order: the png name first, then Cancel for the dialog that asks again.
    dialogs.scriptCancel();
    const QString before = status();
    click(QStringLiteral("menuFbmp"));

    ASSERT_EQ(shown().size(), 2u);
    const FileDialogRequest again = shown()[1].request;
    EXPECT_EQ(again.title, QStringLiteral("Make Frame Bitmap File"));
    EXPECT_EQ(again.filter, QStringLiteral("Bitmap Files (*.bmp)|*.bmp"));
    EXPECT_EQ(again.initialName, png);
    EXPECT_EQ(prompter.texts(),
              std::vector<QString>{QStringLiteral("Bitmap is the only valid storage format.")});
    EXPECT_FALSE(QFileInfo::exists(png));
    EXPECT_EQ(status(), before);
}

TEST_F(BmpCommandsTest, ANameWithBlanksAroundItsBmpEndingIsStoredAsGiven)
{
    // The trailing blank is kept, and the file exists under exactly that name.
    const QString file = path(QStringLiteral("frame.bmp "));
    dialogs.scriptFile(file);
    click(QStringLiteral("menuFbmp"));
    EXPECT_TRUE(prompter.empty());
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(BmpCommandsTest, AFileThatCannotBeWrittenIsReportedAndTheViewComesBack)
{
    scrollBar()->setValue(40);
    const QImage before = viewPicture();
    const QString statusBefore = status();
    const QString file = path(QStringLiteral("missing-folder/pan.bmp"));
    dialogs.scriptFile(file);
    // The folder does not exist, so storing fails with a warning naming the file, followed by the
    // system's reason in parentheses.
    click(QStringLiteral("menuFpanBmp"));

    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.entries()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(prompter.entries()[0].text.startsWith(QStringLiteral("The bitmap file '") + file +
                                                      QStringLiteral("' cannot be stored.\n(")));
    EXPECT_EQ(status(), statusBefore);
    EXPECT_EQ(viewPicture(), before);
}

TEST_F(BmpCommandsTest, CancelWritesNothing)
{
    for (const QString &command : {QStringLiteral("menuFbmp"), QStringLiteral("menuFpanBmp")}) {
        dialogs.scriptCancel();
        click(command);
    }
    EXPECT_TRUE(prompter.empty());
    // Only .bmp files in the test folder are counted; the fixture's project copy does not match.
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files).isEmpty());
}

} // namespace
} // namespace quillaby::testing
