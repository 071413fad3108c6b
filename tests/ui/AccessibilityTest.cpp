#include "EditorFixture.h"
#include "FileBytes.h"
#include "QtPrinters.h"
#include "RecordingPrompter.h"
#include "ui/editor/ClickableLabel.h"
#include "ui/export/ExportProgressWindow.h"
#include "ui/view/SeparateViewWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QTabBar>
#include <QTest>

namespace quillaby::testing {
namespace {

QAccessibleInterface *accessible(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(face, nullptr) << widget->objectName().toStdString();
    return face;
}

class Accessibility : public EditorTest
{
protected:
    void SetUp() override
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path(QStringLiteral("chequer.bmp"))));
        startEditor();
        openThroughDialog(copyFixture(QStringLiteral("pictures.qby"), QStringLiteral("pictures.qby")));
        addPanControl(QStringLiteral("0"));
        markUnmodified();
        takeMessages();
    }

    // Runs a command that opens a modal dialog and gives the dialog's unnamed controls.
    QStringList unnamedInDialog(const std::function<void()> &open)
    {
        QStringList unnamed;
        bool opened = false;
        dialogs.onExec = [&](QDialog &dialog) {
            opened = true;
            dialog.show();
            unnamed = unnamedControls(&dialog);
            dialog.hide();
            return int(QDialog::Rejected);
        };
        open();
        dialogs.onExec = nullptr;
        EXPECT_TRUE(opened) << "no dialog opened";
        return unnamed;
    }
};

TEST_F(Accessibility, EveryControlTheKeyboardReachesHasAName)
{
    EXPECT_EQ(unnamedControls(form.get()), QStringList());
    EXPECT_EQ(unnamedControls(form->separateView()), QStringList());

    showTab(EntityKind::Picture);
    pickRow(EntityKind::Picture, 0);
    const auto clickLabel = [this](const char *name) {
        return [this, name] { control<ClickableLabel>(QString::fromLatin1(name))->click(); };
    };
    EXPECT_EQ(unnamedInDialog(clickLabel("lblCrop")), QStringList()) << "crop tool";
    EXPECT_EQ(unnamedInDialog(clickLabel("lblTransparency")), QStringList()) << "transparency tool";
    EXPECT_EQ(unnamedInDialog([this] { click(QStringLiteral("menuTO")); }), QStringList()) << "offset tool";
    EXPECT_EQ(unnamedInDialog([this] { click(QStringLiteral("menuFitDuration")); }), QStringList());
    EXPECT_EQ(unnamedInDialog([this] { click(QStringLiteral("menuExportVideo")); }), QStringList());
    EXPECT_EQ(unnamedInDialog([this] { click(QStringLiteral("menuAbout")); }), QStringList());
    const QString csv = path(QStringLiteral("crew.csv"));
    ASSERT_TRUE(writeFileBytes(csv, "Role,Name\nDirector,Jane Doe\n"));
    dialogs.scriptFile(csv);
    EXPECT_EQ(unnamedInDialog([this] { click(QStringLiteral("menuImportCredits")); }), QStringList());
}

TEST_F(Accessibility, ControlsAreNamedForWhatTheyDo)
{
    const auto name = [this](const char *control) {
        return accessible(form->findChild<QWidget *>(QString::fromLatin1(control)))->text(QAccessible::Name);
    };
    EXPECT_EQ(name("List1_0"), QStringLiteral("Text modes"));
    EXPECT_EQ(name("List1_4"), QStringLiteral("Pan controls"));
    EXPECT_EQ(name("VScroll1"), QStringLiteral("View position"));
    EXPECT_EQ(name("Picture1"), QStringLiteral("View"));
    EXPECT_EQ(name("chkStyle_0"), QStringLiteral("Bold"));
    EXPECT_EQ(name("chkStyle_3"), QStringLiteral("Underline"));
    EXPECT_EQ(name("Command2"), QStringLiteral("Browse for the picture file"));
    EXPECT_EQ(name("cbxTextmodes"), QStringLiteral("Text mode"));

    // The shape choices say what they choose; their value is the entry chosen.
    QWidget *type = form->findChild<QWidget *>(QStringLiteral("cbxShape"));
    EXPECT_EQ(name("cbxShape"), QStringLiteral("Shape type"));
    EXPECT_EQ(accessible(type)->text(QAccessible::Value), QStringLiteral("1 - rectangle"));
    EXPECT_EQ(accessible(type)->role(), QAccessible::ComboBox);
    EXPECT_EQ(name("cbxDrawMode"), QStringLiteral("Draw mode"));
    EXPECT_EQ(name("cbxBorderStyle"), QStringLiteral("Border style"));
    EXPECT_EQ(name("cbxFillStyle"), QStringLiteral("Fill style"));
}

// The colour swatches and the crop and transparency labels are buttons to
// assistive technology, pressed as a click presses them, and take the focus.
TEST_F(Accessibility, SwatchesAndToolLabelsArePressableButtons)
{
    for (const char *name : {"lblColor", "lblBorderColor", "lblFillColor", "lblCrop", "lblTransparency"}) {
        auto *label = control<ClickableLabel>(QString::fromLatin1(name));
        QAccessibleInterface *face = accessible(label);
        EXPECT_EQ(face->role(), QAccessible::Button) << name;
        ASSERT_NE(face->actionInterface(), nullptr) << name;
        EXPECT_TRUE(
            face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << name;
        EXPECT_EQ(label->focusPolicy(), Qt::StrongFocus) << name;
    }

    showTab(EntityKind::Shape);
    auto *fill = control<ClickableLabel>(QStringLiteral("lblFillColor"));
    dialogs.scriptColour(0x0000FF00);
    accessible(fill)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(dialogs.colourRequests().size(), 1u);
    EXPECT_TRUE(editing(EntityKind::Shape));
    EXPECT_EQ(accessible(fill)->text(QAccessible::Description), QStringLiteral("red 0, green 255, blue 0"));
}

TEST_F(Accessibility, ListsSwatchesAndTabsShowTheFocus)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    showTab(EntityKind::Shape);
    const auto highlightAt = [](QWidget *widget, QPoint at) {
        const QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);
        return widget->grab().toImage().pixelColor(at) == highlight;
    };

    EntityList *shapes = list(EntityKind::Shape);
    const QPoint listEdge = shapes->viewport()->geometry().topLeft() + QPoint(0, 10);
    EXPECT_FALSE(highlightAt(shapes, listEdge));
    shapes->setFocus();
    EXPECT_TRUE(highlightAt(shapes, listEdge));

    auto *swatch = control<ClickableLabel>(QStringLiteral("lblBorderColor"));
    const QPoint swatchEdge(1, swatch->height() / 2);
    EXPECT_FALSE(highlightAt(swatch, swatchEdge));
    swatch->setFocus();
    EXPECT_TRUE(highlightAt(swatch, swatchEdge));

    QTabBar *tabs = realEditor().tabs()->tabBar();
    const QPoint tabEdge = tabs->tabRect(tabs->currentIndex()).topLeft() + QPoint(1, 6);
    EXPECT_FALSE(highlightAt(tabs, tabEdge));
    tabs->setFocus();
    EXPECT_TRUE(highlightAt(tabs, tabEdge));
}

// The progress window's values read as values, under their captions; the bar as a
// progress bar with its percentage.
TEST(ProgressAccessibility, TheProgressWindowsValuesAreReadable)
{
    RecordingPrompter prompter;
    ExportProgressWindow window(QStringLiteral("/videos/roll.avi"), {}, prompter, nullptr);
    window.start();
    ProgressTexts texts;
    texts.saved = QStringLiteral("00:04.000 of 00:10.480");
    texts.completed = QStringLiteral("38%");
    texts.remaining = QStringLiteral("10 seconds");
    window.showTexts(texts);
    window.progress(40);

    const std::pair<const char *, QString> values[] = {
        {"lblFilename", QStringLiteral("roll.avi")},
        {"lblSaved", texts.saved},
        {"lblCompleted", texts.completed},
        {"lblRemaining", texts.remaining},
        {"lblOutputFormat", QStringLiteral("Microsoft Video 1")}};
    const QStringList captions{QStringLiteral("Filename:"), QStringLiteral("Saved:"),
                               QStringLiteral("Completed:"), QStringLiteral("Remaining:"),
                               QStringLiteral("Output Format:")};
    int row = 0;
    for (const auto &[name, value] : values) {
        SCOPED_TRACE(name);
        QAccessibleInterface *face = accessible(window.findChild<QWidget *>(QLatin1String(name)));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), captions[row++]);
        EXPECT_EQ(face->text(QAccessible::Value), value);
    }
    QAccessibleInterface *bar = accessible(window.findChild<QWidget *>(QStringLiteral("picPreGeneration")));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Pre-generation:"));
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 40);
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 100);
    EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("40%"));
    window.finish();
}

} // namespace
} // namespace quillaby::testing
