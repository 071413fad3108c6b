/*
 * Runs the editor against a recording host instead of the main window. RecordingHost owns a real
 * ProjectDocument and counts its changed, contentChanged and modifiedChanged signals. It also
 * keeps status texts and edit-state calls, and reports whether a simulation plays through a flag
 * the tests set. EditorOnItsOwn builds an editor on that host inside a bare widget and reaches its
 * controls by name. The tests check what one Apply sends through the document, that Apply and
 * Delete leave the model alone while a simulation plays, and that the place buttons and picture
 * labels reach the host's hooks.
 */
#include "QtPrinters.h"
#include "RecordingPrompter.h"
#include "ScriptedDialogs.h"
#include "WindowFixture.h"
#include "document/ProjectDocument.h"
#include "ui/ButtonNames.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/editor/ClickableLabel.h"
#include "ui/editor/Editor.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace quillaby::testing {
namespace {

// The editor on a host of its own, to see what it asks of the window and
// what reaches the window through the document.
class RecordingHost : public EditorHost
{
public:
    RecordingHost()
    {
        // Each changed signal is recorded as a kind and slot pair, so a test can compare the exact
        // sequence.
        QObject::connect(&m_document, &ProjectDocument::changed, [this](EntityKind kind, int slot) {
            changed.push_back({kind, slot});
        });
        // Redraws and modification changes are only counted, so a test can check how many of each
        // one action caused.
        QObject::connect(&m_document, &ProjectDocument::contentChanged, [this] { ++redraws; });
        QObject::connect(&m_document, &ProjectDocument::modifiedChanged, [this] { ++changes; });
    }

    ProjectDocument &document() override { return m_document; }
    const CreditsModel &model() const { return m_document.model(); }
    Prompter &prompter() override { return m_prompter; }
    Dialogs &dialogs() override { return m_dialogs; }
    FileDialog &fileDialog() override { return m_fileDialog; }
    HelpViewer &help() override { return m_help; }
    void showStatus(const QString &text) override { statusTexts.push_back(text); }
    // The scroll position is fixed at 0 and setting it has no effect, so the editor's scrolling
    // cannot be observed through this host.
    int scrollPosition() const override { return 0; }
    void setScrollPosition(int) override {}
    void editStateChanged() override { ++editStateChanges; }
    bool isSimulationPlaying() const override { return simulationPlaying; }

    // These fields are public so tests can flip the flag and read the records directly.
    bool simulationPlaying = false;
    std::vector<QString> statusTexts;
    std::vector<EntitySlot> changed;
    int changes = 0;
    int redraws = 0;
    int editStateChanges = 0;

private:
    ProjectDocument m_document;
    RecordingPrompter m_prompter;
    ScriptedDialogs m_dialogs;
    // m_dialogs is declared before m_fileDialog, so it is already constructed when m_fileDialog is
    // given a reference to it.
    FileDialog m_fileDialog{m_dialogs, QString()};
    RecordingHelp m_help;
};

class EditorOnItsOwn : public ::testing::Test
{
protected:
    // window is declared first and so destroyed last. The editor, its child, is destroyed earlier,
    // and Qt removes it from the window's children when that happens.
    QWidget window;
    RecordingHost host;
    Editor editor{host, &window};

    template <typename Control> Control *control(const QString &name)
    {
        // Unlike the window fixture's control, this sets no expectation and returns null for a
        // missing name.
        return window.findChild<Control *>(name);
    }
    void applyShapeAt(const QString &v)
    {
        // These are the same "_3" and "3" control names that the fixture's shape helper uses.
        control<QPushButton>(QStringLiteral("cmdNew_3"))->click();
        control<QLineEdit>(QStringLiteral("txtV3"))->setText(v);
        control<QPushButton>(QStringLiteral("cmdApply_3"))->click();
    }
};

TEST_F(EditorOnItsOwn, ApplyStoresThroughTheDocumentAndReports)
{
    applyShapeAt(QStringLiteral("420"));
    EXPECT_EQ(host.model().liveCount(EntityKind::Shape), 1);
    // Exactly one change is expected, and the first shape lands in slot 1.
    EXPECT_EQ(host.changed, (std::vector<EntitySlot>{{EntityKind::Shape, 1}}));
    EXPECT_EQ(host.redraws, 1);
    EXPECT_EQ(host.changes, 1);
    EXPECT_TRUE(host.document().isModified());
    EXPECT_EQ(host.document().undoText(), QStringLiteral("Apply shape"));
    EXPECT_EQ(host.statusTexts.back(), QStringLiteral("   Modifications are stored."));
    // GE rather than EQ leaves room for more than the two notifications this one Apply must cause.
    EXPECT_GE(host.editStateChanges, 2);
}

TEST_F(EditorOnItsOwn, ApplyAndDeleteDoNothingWhileTheSimulationPlays)
{
    applyShapeAt(QStringLiteral("420"));
    control<QLineEdit>(QStringLiteral("txtV3"))->setText(QStringLiteral("500"));
    // The flag is set only after the first Apply, so the shape at 420 is stored.
    host.simulationPlaying = true;
    control<QPushButton>(QStringLiteral("cmdApply_3"))->click();
    // The model keeps 420 and Cancel stays enabled, so the refused Apply leaves the tab editing.
    EXPECT_EQ(host.model().shapes[1].v, 420);
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("cmdCancel_3"))->isEnabled());

    // Cancel ends editing first, so the click on Delete is the one being tested.
    control<QPushButton>(QStringLiteral("cmdCancel_3"))->click();
    control<QPushButton>(QStringLiteral("cmdDelete_3"))->click();
    EXPECT_EQ(host.model().liveCount(EntityKind::Shape), 1);
    // The redraw count is still 1 from the first Apply, so neither the refused Apply nor the
    // Delete reached the document.
    EXPECT_EQ(host.redraws, 1);
}

TEST_F(EditorOnItsOwn, SetByMouseAndPictureLabelsCallTheWindow)
{
    // This local host overrides the hooks that RecordingHost does not override.
    struct PlacingHost : RecordingHost
    {
        void placeByMouse(int tab) override { placed.push_back(tab); }
        void openCropTool() override { ++crops; }
        void openTransparencyTool() override { ++transparencies; }
        std::vector<int> placed;
        int crops = 0;
        int transparencies = 0;
    };
    QWidget ownWindow;
    PlacingHost placing;
    // A second editor is needed, because the fixture's editor is built on the plain RecordingHost.
    Editor placingEditor(placing, &ownWindow);
    for (const QString &name : {buttonNames::placeTextMode, buttonNames::placeTextField,
                                buttonNames::placePicture, buttonNames::placeShape})
        ownWindow.findChild<QPushButton *>(name)->click();
    // The four place buttons, in order, pass tab indices 0 to 3.
    EXPECT_EQ(placing.placed, (std::vector<int>{0, 1, 2, 3}));
    // The labels' clicked signals are emitted directly rather than produced by a mouse click.
    Q_EMIT ownWindow.findChild<ClickableLabel *>(QStringLiteral("lblCrop"))->clicked();
    Q_EMIT ownWindow.findChild<ClickableLabel *>(QStringLiteral("lblTransparency"))->clicked();
    EXPECT_EQ(placing.crops, 1);
    EXPECT_EQ(placing.transparencies, 1);
}

} // namespace
} // namespace quillaby::testing
