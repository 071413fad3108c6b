/*
 * Checks that readableTextColour picks dark grey text on light backgrounds and white on dark ones,
 * and that widgets under a dark application palette get the text suited to their own background.
 */
#include "ui/style/ReadableColours.h"
#include "ui/main/FormColours.h"
#include "ui/style/MarkedTabs.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace quillaby::testing {
namespace {

TEST(ReadableColours, DarkTextOnLightColoursAndWhiteOnDarkOnes)
{
    const QColor dark(0x20, 0x20, 0x20);
    // Mid grey 0x80 still gets dark text, 0x40 and darker get white, so the switch lies between
    // them.
    const std::pair<QColor, QColor> cases[] = {
        {Qt::white, dark},
        {formBackgroundColour, dark},
        {QColor(0xef, 0xef, 0xef), dark},
        {Qt::yellow, dark},
        {QColor(0x80, 0x80, 0x80), dark},
        {Qt::black, Qt::white},
        {Qt::blue, Qt::white},
        {QColor(0x40, 0x40, 0x40), Qt::white},
        {QColor(0x35, 0x35, 0x35), Qt::white},
        {QColor(0xc0, 0x00, 0x00), Qt::white},
    };
    for (const auto &[background, text] : cases)
        EXPECT_EQ(readableTextColour(background), text) << background.name().toStdString();
}

// Under a dark scheme the window's own light orange keeps dark text, and the
// editor's tabs, drawn in the scheme's button colour, light text.
TEST(ReadableColours, EachBackgroundGetsItsOwnTextUnderADarkScheme)
{
    // The palette is kept and restored so later tests see the original one.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    QApplication::setPalette(dark);
    {
        QWidget form;
        applyFormBackground(&form);
        auto *status = new QLabel(QStringLiteral("status"), &form);
        auto *tabs = new MarkedTabWidget(&form);
        // The page has no parent until addTab places it in the tabs.
        auto *page = new QWidget;
        auto *caption = new QLabel(QStringLiteral("V"), page);
        tabs->addTab(page, QStringLiteral("Shapes"));
        EXPECT_EQ(status->palette().color(QPalette::Window), formBackgroundColour);
        EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(0x20, 0x20, 0x20));
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(tabs->tabBar()->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    QApplication::setPalette(before);
}

} // namespace
} // namespace quillaby::testing
