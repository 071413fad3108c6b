/*
 * Saves PNG pictures of the editor window and the help window under the Fusion style with a dark
 * palette. This happens only when QUILLABY_SCREENSHOTS names a folder and disabled tests are run;
 * otherwise SetUp skips the test. SetUp stores the application's palette and style before
 * installing the dark ones, and TearDown puts them back. The test opens the demo project, selects
 * the first shape row and grabs the active window. It then shows the shapes help topic and grabs
 * the help window.
 */
#include "EditorFixture.h"
#include "ui/help/CompiledHelp.h"
#include "ui/help/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTest>

namespace quillaby::testing {
namespace {

// Not checks: pictures of the window under a dark colour scheme (the Fusion
// style with a dark palette) for the README, made only when asked for:
//   QUILLABY_SCREENSHOTS=docs build/tests/test_ui --gtest_also_run_disabled_tests
//       --gtest_filter='GuideScreenshots.*'
class GuideScreenshots : public EditorTest
{
protected:
    void SetUp() override
    {
        m_folder = qEnvironmentVariable("QUILLABY_SCREENSHOTS");
        // Without a folder the test skips before it changes the palette or style, so TearDown has
        // nothing to restore.
        if (m_folder.isEmpty())
            GTEST_SKIP() << "QUILLABY_SCREENSHOTS names no folder";
        m_palette = QApplication::palette();
        m_style = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
        // Routes help requests to m_help, so showing a topic opens the compiled help window that
        // is captured.
        helpViewer = &m_help;
    }
    void TearDown() override
    {
        // Matches the skip in SetUp: when SetUp skipped, nothing was installed and nothing is
        // restored.
        if (m_folder.isEmpty())
            return;
        EditorTest::TearDown();
        QApplication::setPalette(m_palette);
        // The style is recreated from the name stored in SetUp.
        QApplication::setStyle(QStyleFactory::create(m_style));
    }

    static QPalette darkPalette()
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
        dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
        dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
        dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
        dark.setColor(QPalette::ToolTipBase, QColor(0x24, 0x24, 0x24));
        dark.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xe8));
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        dark.setColor(QPalette::Link, QColor(0x6a, 0xb0, 0xff));
        dark.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
        // Disabled text in windows, inputs and buttons is drawn in a mid grey.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
        return dark;
    }

    void save(QWidget *window, const QString &name) const
    {
        // Handles pending events first so that layout and painting are up to date when the widget
        // is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QDir(m_folder).filePath(name))) << name.toStdString();
    }

    QString m_folder;
    QPalette m_palette;
    QString m_style;
    // Help is read from the Quillaby.qch file in the build folder, and its messages go to the
    // fixture's prompter.
    CompiledHelp m_help{QStringLiteral(QUILLABY_BINARY_DIR "/Quillaby.qch"), prompter};
};

TEST_F(GuideScreenshots, DISABLED_DarkPalette)
{
    startEditor();
    openThroughDialog(QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby"));
    takeMessages();
    showTab(EntityKind::Shape);
    pickRow(EntityKind::Shape, 0);
    list(EntityKind::Shape)->setFocus();
    form->activateWindow();
    // Waits until the window is active, so the picture shows its focus and selection as they look
    // in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    save(form.get(), QStringLiteral("dark-editor.png"));
    m_help.showTopic(helpTopics::shapes);
    ASSERT_NE(m_help.window(), nullptr);
    // Gives the help window a fixed size so that every run produces a picture of the same size.
    m_help.window()->resize(1040, 700);
    // The contents and the index come in the background.
    QTest::qWait(2000);
    save(m_help.window(), QStringLiteral("dark-help.png"));
}

} // namespace
} // namespace quillaby::testing
