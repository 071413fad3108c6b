/*
 * Tests the picture tools: first the typed-number rule and the crop selection alone, then the crop
 * and transparency dialogs opened from the Pictures tab of a running editor. The fixture writes a
 * 640 × 480 picture, opens a project through the dialog and shows the Pictures tab. Each test
 * picks a picture row and opens a tool through openTool, which catches the dialog's exec and hands
 * the live dialog to a lambda. That lambda works the named controls and returns the dialog's
 * result. The test then checks the tab's labels, its editing state and, after Apply on the tab,
 * the stored model.
 */
#include "ui/tools/PictureTools.h"
#include "EditorFixture.h"
#include "ui/editor/ClickableLabel.h"
#include "ui/tools/CropForm.h"
#include "ui/tools/CropSelection.h"
#include "ui/tools/ToolPictureArea.h"
#include "ui/tools/TransparencyForm.h"
#include "ui/tools/TypedNumber.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QTest>

namespace quillaby::testing {
namespace {

// Each case types into a range of 0 to 639. Larger values are clamped to 639. A negative value
// empties the text yet counts as 0. The whole part before a comma, point or letters is kept. Text
// without digits becomes 0, and a leading space is dropped.
TEST(TypedNumberRule, WholePartHeldToTheRangeNegativeEmpties)
{
    struct Case
    {
        const char *typed;
        const char *written;
        int value;
    };
    for (const Case &c :
         {Case{"5000", "639", 639}, Case{"-3", "", 0}, Case{"12,7", "12", 12}, Case{"12.7abc", "12", 12},
          Case{"abc", "0", 0}, Case{" 7", "7", 7}, Case{"1e99", "639", 639}, Case{"639", "639", 639}}) {
        const TypedNumber number = typedWholeNumber(QString::fromLatin1(c.typed), 639);
        EXPECT_EQ(number.text, QString::fromLatin1(c.written)) << c.typed;
        EXPECT_EQ(number.value, c.value) << c.typed;
    }
}

// The 640 × 480 picture is shown at 217 × 163, and rectangles are x1, y1, x2, y2 in picture
// pixels.
TEST(CropSelectionDrag, APassedSideChangesRolesWithTheOtherSide)
{
    CropSelection selection;
    selection.setPicture({640, 480}, {217, 163});
    selection.setRectangle({100, 100, 200, 200});
    struct Case
    {
        CropSelection::Corner held;
        QPoint to;
        CropSelection::Rectangle expected;
        CropSelection::Corner holdsAfter;
    };
    // When the held corner crosses the opposite side, the coordinates swap so the rectangle stays
    // ordered, and the pointer holds the corner now on that side. For example, TopLeft dragged to
    // (300,120) passes the right side at 200, so x1 becomes 200, x2 becomes 300 and TopRight is
    // held.
    const Case cases[] = {
        {CropSelection::TopLeft, {150, 120}, {150, 120, 200, 200}, CropSelection::TopLeft},
        {CropSelection::TopLeft, {300, 120}, {200, 120, 300, 200}, CropSelection::TopRight},
        // Both sides passed in one movement: the pointer holds the bottom-right corner.
        {CropSelection::TopLeft, {300, 250}, {200, 200, 300, 250}, CropSelection::BottomRight},
        {CropSelection::BottomRight, {50, 60}, {50, 60, 100, 100}, CropSelection::TopLeft},
        {CropSelection::TopRight, {150, 300}, {100, 200, 150, 300}, CropSelection::BottomRight},
        {CropSelection::BottomLeft, {250, 150}, {200, 100, 250, 150}, CropSelection::BottomRight},
    };
    for (const Case &c : cases) {
        // Each case starts from the same square, since dragTo leaves the rectangle changed by the
        // previous case.
        selection.setRectangle({100, 100, 200, 200});
        selection.hold(c.held);
        selection.dragTo(c.to);
        EXPECT_EQ(selection.rectangle(), c.expected) << c.held << " to " << c.to.x() << "," << c.to.y();
        EXPECT_EQ(selection.heldCorner(), c.holdsAfter) << c.held;
    }
}

class PictureToolDialogs : public EditorTest
{
protected:
    // Writes the picture that the project's entries refer to before the editor starts. It then
    // opens the project and drops the messages from opening, so each test sees only its own.
    void SetUp() override
    {
        // Left half white, right half red, with a blue block at columns 400 to 439, rows 300 to 329.
        QImage chequer(640, 480, QImage::Format_RGB32);
        chequer.fill(Qt::red);
        QPainter painter(&chequer);
        painter.fillRect(0, 0, 320, 480, Qt::white);
        painter.fillRect(400, 300, 40, 30, Qt::blue);
        // The painter must end before the save, so that every fill is in the file.
        painter.end();
        ASSERT_TRUE(chequer.save(path(QStringLiteral("chequer.bmp"))));
        startEditor();
        openThroughDialog(copyFixture(QStringLiteral("pictures.qby"), QStringLiteral("pictures.qby")));
        takeMessages();
        showTab(EntityKind::Picture);
    }

    // Opens a tool by its label on the Pictures tab; `use` works the dialog and gives its result.
    template <typename Tool> void openTool(const char *label, const std::function<int(Tool &)> &use)
    {
        bool opened = false;
        // The hook stands in for exec: it receives the dialog instead of a modal loop running, and
        // its return is what exec gives.
        dialogs.onExec = [&](QDialog &dialog) {
            opened = true;
            auto *tool = dynamic_cast<Tool *>(&dialog);
            EXPECT_NE(tool, nullptr);
            // Shown while `use` works it, as it would be during a real exec.
            dialog.show();
            // A dialog of another type is rejected without running `use`, and the check above
            // reports it.
            const int result = tool ? use(*tool) : QDialog::Rejected;
            dialog.hide();
            return result;
        };
        Q_EMIT control<ClickableLabel>(QString::fromLatin1(label))->clicked();
        // Cleared at once, because the hook refers to `opened` and `use`, which end with this
        // call; a later exec must not reach it.
        dialogs.onExec = nullptr;
        // Fails when the click never reached exec, as when the tool refuses the picture.
        EXPECT_TRUE(opened) << label << " opened no dialog";
    }
    void openCrop(const std::function<int(CropForm &)> &use) { openTool<CropForm>("lblCrop", use); }
    void openTransparency(const std::function<int(TransparencyForm &)> &use)
    {
        openTool<TransparencyForm>("lblTransparency", use);
    }

    // Finds a dialog control by object name; a missing one fails the test and gives null.
    template <typename Control> static Control *in(QDialog &dialog, const char *name)
    {
        auto *found = dialog.findChild<Control *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static ToolPictureArea *area(QDialog &dialog) { return in<ToolPictureArea>(dialog, "Picture1"); }
    static QLineEdit *edit(QDialog &dialog, const char *name) { return in<QLineEdit>(dialog, name); }
    static bool checked(QDialog &dialog, const char *name)
    {
        return in<QRadioButton>(dialog, name)->isChecked();
    }
    // Presses a dialog's button and gives what the dialog ended with (-1 while it is still open).
    static int pressButton(QDialog &dialog, const char *name)
    {
        // -1 differs from both Accepted and Rejected, so a button that leaves the dialog open
        // shows as -1.
        dialog.setResult(-1);
        in<QPushButton>(dialog, name)->click();
        return dialog.result();
    }
    static QStringList boxes(QDialog &dialog, const char *prefix, int count)
    {
        QStringList texts;
        // Names run prefix_0, prefix_1 and so on. The txtCrop boxes hold top, left, bottom and
        // right, and the Text2 boxes hold red, green and blue.
        for (int i = 0; i < count; ++i)
            texts << edit(dialog, QStringLiteral("%1_%2").arg(QLatin1StringView(prefix)).arg(i).toLatin1())
                         ->text();
        return texts;
    }
    static void drag(QWidget *target, QPoint from, QPoint to)
    {
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(target, to);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
    }
    QString cropLabel() const { return control<QLabel>(QStringLiteral("lblCrop"))->text(); }
    // Packed with red in the low byte, green next and blue above it, so red is 255 and blue is
    // 0xff0000.
    std::optional<Colour> transparencyLabel() const { return realEditor().pictureTransparentColour(); }
};

TEST_F(PictureToolDialogs, BothToolsRefuseANewPictureAndOneWithoutImage)
{
    // Each tool is tried on a new, unsaved picture and on row 2, whose file is missing. Each case
    // gives its message and no dialog opens.
    for (const char *label : {"lblCrop", "lblTransparency"}) {
        press("cmdNew", EntityKind::Picture);
        Q_EMIT control<ClickableLabel>(QString::fromLatin1(label))->clicked();
        // Cancel ends the new picture before row 2 is picked.
        press("cmdCancel", EntityKind::Picture);
        pickRow(EntityKind::Picture, 2);
        Q_EMIT control<ClickableLabel>(QString::fromLatin1(label))->clicked();
        EXPECT_EQ(takeMessages(),
                  (std::vector<QString>{
                      PictureTools::notStoredMessage,
                      QStringLiteral("Picture '%1' is not valid.").arg(path(QStringLiteral("missing.bmp")))}))
            << label;
    }
    EXPECT_TRUE(dialogs.modalTitles().empty());
}

TEST_F(PictureToolDialogs, TheToolsMenuOpensThemOnThePicturesTabOnly)
{
    pickRow(EntityKind::Picture, 0);
    // The menu items open the crop dialog and then the transparency dialog; both are disabled once
    // another tab shows.
    click(QStringLiteral("menuTC"));
    click(QStringLiteral("menuTT"));
    EXPECT_EQ(dialogs.modalTitles(), (std::vector<QString>{CropForm::caption, TransparencyForm::caption}));
    showTab(EntityKind::Shape);
    EXPECT_FALSE(action(QStringLiteral("menuTC"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("menuTT"))->isEnabled());
}

TEST_F(PictureToolDialogs, CropOfAPictureWithoutCropAreaStartsWithTheWholePicture)
{
    pickRow(EntityKind::Picture, 0);
    // Picture 0 has no crop area, so the whole-picture option is on. The boxes are hidden yet
    // already hold the full range 0, 0, 479, 639.
    openCrop([&](CropForm &tool) {
        EXPECT_TRUE(checked(tool, "optCrop_0"));
        EXPECT_FALSE(edit(tool, "txtCrop_0")->isVisibleTo(&tool));
        EXPECT_EQ(in<QLabel>(tool, "lblHeight")->text(), QStringLiteral("480"));
        EXPECT_EQ(in<QLabel>(tool, "lblWidth")->text(), QStringLiteral("640"));
        EXPECT_EQ(area(tool)->size(), QSize(217, 163));
        EXPECT_EQ(boxes(tool, "txtCrop", 4), (QStringList{"0", "0", "479", "639"}));
        return pressButton(tool, "cmdApply");
    });
    // Applying the whole picture leaves the crop label empty and starts an edit of the picture.
    EXPECT_EQ(cropLabel(), QString());
    EXPECT_TRUE(editing(EntityKind::Picture));
}

TEST_F(PictureToolDialogs, ASingleClickGivesAnEmptyRectangleThatApplyRefuses)
{
    pickRow(EntityKind::Picture, 0);
    openCrop([&](CropForm &tool) {
        // A click without movement turns on the crop-area option and puts both corners at the
        // clicked picture point (148,118).
        QTest::mouseClick(area(tool), Qt::LeftButton, Qt::NoModifier, {50, 40});
        EXPECT_TRUE(checked(tool, "optCrop_1"));
        EXPECT_TRUE(edit(tool, "txtCrop_0")->isVisibleTo(&tool));
        EXPECT_EQ(tool.selection().rectangle(), (CropSelection::Rectangle{148, 118, 148, 118}));
        // Label2 shows the point as (row,column).
        EXPECT_EQ(in<QLabel>(tool, "Label2")->text(), QStringLiteral("(118,148)"));
        // Apply keeps the dialog open, so the result stays -1, and it reports the zero area.
        EXPECT_EQ(pressButton(tool, "cmdApply"), -1);
        EXPECT_EQ(takeMessages(), std::vector<QString>{CropForm::zeroAreaMessage});
        return pressButton(tool, "cmdCancel");
    });
    // Cancel leaves the picture unedited.
    EXPECT_FALSE(editing(EntityKind::Picture));
}

TEST_F(PictureToolDialogs, DraggingTheTopLeftHandlePastTheOtherCornerHoldsTheBottomRight)
{
    pickRow(EntityKind::Picture, 0);
    openCrop([&](CropForm &tool) {
        // The drag from area (20,20) to (100,80) maps to the picture points (59,59) and (296,237).
        drag(area(tool), {20, 20}, {100, 80});
        EXPECT_EQ(tool.selection().rectangle(), (CropSelection::Rectangle{59, 59, 296, 237}));
        // The rectangle and its handles show inverted over the picture.
        const QImage shown = area(tool)->shownImage();
        // Row 20 is the rectangle's top edge, where white shows inverted as black; the row below
        // is the picture's own white.
        EXPECT_EQ(shown.pixel(60, 20), qRgb(0, 0, 0));
        EXPECT_EQ(shown.pixel(60, 21), qRgb(255, 255, 255));

        // (21,19) lies on the top-left handle, so the press holds that corner.
        QTest::mousePress(area(tool), Qt::LeftButton, Qt::NoModifier, {21, 19});
        EXPECT_EQ(tool.selection().heldCorner(), CropSelection::TopLeft);
        // Moving to (150,120) passes both other sides at once. The old bottom-right point becomes
        // the top-left, and the pointer now holds the bottom-right.
        QTest::mouseMove(area(tool), {150, 120});
        EXPECT_EQ(tool.selection().rectangle(), (CropSelection::Rectangle{296, 237, 444, 355}));
        EXPECT_EQ(tool.selection().heldCorner(), CropSelection::BottomRight);
        QTest::mouseMove(area(tool), {160, 130});
        QTest::mouseRelease(area(tool), Qt::LeftButton, Qt::NoModifier, {160, 130});
        EXPECT_EQ(tool.selection().rectangle(), (CropSelection::Rectangle{296, 237, 474, 385}));
        // Top, left, bottom, right.
        EXPECT_EQ(boxes(tool, "txtCrop", 4), (QStringList{"237", "296", "385", "474"}));
        return pressButton(tool, "cmdApply");
    });
    // The label reads (top,left) - (bottom,right).
    EXPECT_EQ(cropLabel(), QStringLiteral(" (237,296) - (385,474)"));
    EXPECT_TRUE(editing(EntityKind::Picture));
    // Apply on the tab writes the crop area into the model's picture.
    press("cmdApply", EntityKind::Picture);
    const Picture &stored = form->model().pictures[current(EntityKind::Picture)];
    EXPECT_EQ((std::array<int, 4>{stored.x1, stored.y1, stored.x2, stored.y2}),
              (std::array<int, 4>{296, 237, 474, 385}));
}

TEST_F(PictureToolDialogs, TypedCoordinatesKeepTheirWholePartWithinThePicture)
{
    pickRow(EntityKind::Picture, 0);
    openCrop([&](CropForm &tool) {
        // Choosing the crop-area option shows the boxes, and each typed value follows the
        // typedWholeNumber rule.
        in<QRadioButton>(tool, "optCrop_1")->click();
        QLineEdit *x1 = edit(tool, "txtCrop_1");
        // txtCrop_1 is the left side, held to the last column, 639.
        x1->setText(QStringLiteral("5000"));
        EXPECT_EQ(x1->text(), QStringLiteral("639"));
        EXPECT_EQ(tool.selection().rectangle().x1, 639);
        // -3 empties the box and sets the side to 0.
        x1->setText(QStringLiteral("-3"));
        EXPECT_EQ(x1->text(), QString());
        EXPECT_EQ(tool.selection().rectangle().x1, 0);
        x1->setText(QStringLiteral("12,7"));
        EXPECT_EQ(x1->text(), QStringLiteral("12"));
        // txtCrop_2 is the bottom, held to the last row, 479.
        edit(tool, "txtCrop_2")->setText(QStringLiteral("900"));
        EXPECT_EQ(edit(tool, "txtCrop_2")->text(), QStringLiteral("479"));
        return pressButton(tool, "cmdApply");
    });
    // The left side ended at 12 from "12,7", while the top and right kept the whole picture's 0
    // and 639.
    EXPECT_EQ(cropLabel(), QStringLiteral(" (0,12) - (479,639)"));
}

TEST_F(PictureToolDialogs, UseCompletePictureReturnsZerosThoughTheBoxesKeepTheRectangle)
{
    // Picture 1 has a crop area on the blue block.
    pickRow(EntityKind::Picture, 1);
    EXPECT_EQ(cropLabel(), QStringLiteral(" (300,400) - (330,440)"));
    openCrop([&](CropForm &tool) {
        EXPECT_TRUE(checked(tool, "optCrop_1"));
        EXPECT_EQ(boxes(tool, "txtCrop", 4), (QStringList{"300", "400", "330", "440"}));
        // Switching to the whole picture keeps the box values, but queryCoordinates reports the
        // whole picture.
        in<QRadioButton>(tool, "optCrop_0")->click();
        EXPECT_EQ(boxes(tool, "txtCrop", 4), (QStringList{"300", "400", "330", "440"}));
        EXPECT_TRUE(tool.queryCoordinates().isWholePicture());
        return pressButton(tool, "cmdApply");
    });
    EXPECT_EQ(cropLabel(), QString());
    EXPECT_TRUE(realEditor().pictureCropArea().isWholePicture());
}

TEST_F(PictureToolDialogs, CancelChangesNothingAndHelpOpensTheToolsTopic)
{
    pickRow(EntityKind::Picture, 1);
    // Modal to the main window only, so that the help window, which no window owns, stays usable.
    openCrop([&](CropForm &tool) {
        EXPECT_EQ(tool.windowModality(), Qt::WindowModal);
        EXPECT_TRUE(in<QPushButton>(tool, "cmdApply")->isDefault());
        // The drag and the option click only change the dialogs; Cancel must drop them.
        drag(area(tool), {10, 10}, {120, 100});
        in<QPushButton>(tool, "cmdHelp")->click();
        return pressButton(tool, "cmdCancel");
    });
    openTransparency([&](TransparencyForm &tool) {
        EXPECT_EQ(tool.windowModality(), Qt::WindowModal);
        EXPECT_TRUE(in<QPushButton>(tool, "cmdApply")->isDefault());
        in<QRadioButton>(tool, "optTransparency_0")->click();
        in<QPushButton>(tool, "cmdHelp")->click();
        return pressButton(tool, "cmdCancel");
    });
    EXPECT_EQ(cropLabel(), QStringLiteral(" (300,400) - (330,440)"));
    // The crop area and red, packed as 255, are as before.
    EXPECT_EQ(transparencyLabel(), Colour{255});
    EXPECT_FALSE(editing(EntityKind::Picture));
    // Each Help click opened one topic, crop first.
    EXPECT_EQ(help.shown, (std::vector<QString>{QStringLiteral("topic 2310"), QStringLiteral("topic 2320")}));
}

TEST_F(PictureToolDialogs, APictureWithoutTransparentColourAppliesNoneUnchanged)
{
    pickRow(EntityKind::Picture, 0);
    openTransparency([&](TransparencyForm &tool) {
        EXPECT_TRUE(checked(tool, "optTransparency_0"));
        EXPECT_FALSE(edit(tool, "Text2_0")->isVisibleTo(&tool));
        // With no colour chosen, Text1 shows X and cannot be edited.
        EXPECT_EQ(edit(tool, "Text1")->text(), QStringLiteral("X"));
        EXPECT_FALSE(edit(tool, "Text1")->isEnabled());
        return pressButton(tool, "cmdApply");
    });
    // After Apply, the tab's label shows the same X.
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblTransparency"))->text(), QStringLiteral(" X"));
    EXPECT_TRUE(editing(EntityKind::Picture));
}

TEST_F(PictureToolDialogs, ClickingAWhitePixelChoosesWhite)
{
    pickRow(EntityKind::Picture, 0);
    openTransparency([&](TransparencyForm &tool) {
        EXPECT_EQ(area(tool)->size(), QSize(217, 163));
        // (30,30) lies in the white left half; the click picks its colour and turns on the colour
        // option.
        QTest::mouseClick(area(tool), Qt::LeftButton, Qt::NoModifier, {30, 30});
        EXPECT_TRUE(checked(tool, "optTransparency_1"));
        EXPECT_EQ(boxes(tool, "Text2", 3), (QStringList{"255", "255", "255"}));
        EXPECT_EQ(edit(tool, "Text1")->text(), QString());
        // Beside the seam of white and red the colour is one of the picture's own, never a blend.
        QTest::mouseClick(area(tool), Qt::LeftButton, Qt::NoModifier, {109, 30});
        EXPECT_EQ(boxes(tool, "Text2", 3), (QStringList{"255", "0", "0"}));
        // A right click picks nothing; only the left button chooses.
        QTest::mouseClick(area(tool), Qt::RightButton, Qt::NoModifier, {30, 30});
        EXPECT_EQ(boxes(tool, "Text2", 3), (QStringList{"255", "0", "0"}));
        // The last left click chooses white again for Apply.
        QTest::mouseClick(area(tool), Qt::LeftButton, Qt::NoModifier, {30, 30});
        return pressButton(tool, "cmdApply");
    });
    EXPECT_EQ(transparencyLabel(), Colour{0xffffff});
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblTransparency"))->text(), QString());
    // Apply on the tab stores the colour with its flag set.
    press("cmdApply", EntityKind::Picture);
    const Picture &stored = form->model().pictures[current(EntityKind::Picture)];
    EXPECT_TRUE(stored.hasTransparentColor);
    EXPECT_EQ(stored.transparentcolor, 0xffffff);
}

TEST_F(PictureToolDialogs, TypedChannelsStayWithin0To255AndABlankBoxBecomes0)
{
    pickRow(EntityKind::Picture, 0);
    openTransparency([&](TransparencyForm &tool) {
        in<QRadioButton>(tool, "optTransparency_1")->click();
        // Choosing the colour option on a picture without a colour starts from black.
        EXPECT_EQ(boxes(tool, "Text2", 3), (QStringList{"0", "0", "0"}));
        QLineEdit *green = edit(tool, "Text2_1");
        EXPECT_EQ(green->maxLength(), 3);
        // 300 is above 255, so it is clamped while typing.
        green->setText(QStringLiteral("300"));
        EXPECT_EQ(green->text(), QStringLiteral("255"));
        edit(tool, "Text2_0")->setText(QStringLiteral("16"));
        // transparencyColor packs red + green × 256 + blue × 65536: here 16 + 255 × 256.
        EXPECT_EQ(tool.transparencyColor(), 16 + 255 * 256);
        // -1 empties the box, which counts as 0 until focus leaves.
        green->setText(QStringLiteral("-1"));
        EXPECT_EQ(green->text(), QString());
        EXPECT_EQ(tool.transparencyColor(), 16);
        QFocusEvent leaving(QEvent::FocusOut);
        // Leaving the box writes out the 0 it stood for.
        QApplication::sendEvent(green, &leaving);
        EXPECT_EQ(green->text(), QStringLiteral("0"));
        // The whole part 2 is kept, so blue is 2 and the colour is 16 + 2 × 65536.
        edit(tool, "Text2_2")->setText(QStringLiteral("2,9"));
        EXPECT_EQ(edit(tool, "Text2_2")->text(), QStringLiteral("2"));
        return pressButton(tool, "cmdApply");
    });
    EXPECT_EQ(transparencyLabel(), Colour{16 + 2 * 65536});
}

TEST_F(PictureToolDialogs, OnlyTheCropAreaIsShownAndPickedUninverted)
{
    // The second picture: crop area on the blue block, inverted, transparent colour red.
    pickRow(EntityKind::Picture, 1);
    openTransparency([&](TransparencyForm &tool) {
        EXPECT_TRUE(checked(tool, "optTransparency_1"));
        EXPECT_EQ(boxes(tool, "Text2", 3), (QStringList{"255", "0", "0"}));
        // 40 × 30 enlarged to the full width.
        EXPECT_EQ(area(tool)->size(), QSize(217, 163));
        // The middle of the enlarged crop is plain blue, not its inverse.
        EXPECT_EQ(area(tool)->shownImage().pixel(200, 150), qRgb(0, 0, 255));
        // The area's bottom-right pixel still maps inside the crop and picks blue.
        QTest::mouseClick(area(tool), Qt::LeftButton, Qt::NoModifier, {216, 162});
        EXPECT_EQ(boxes(tool, "Text2", 3), (QStringList{"0", "0", "255"}));
        return pressButton(tool, "cmdApply");
    });
    EXPECT_EQ(transparencyLabel(), Colour{0xff0000});
}

} // namespace
} // namespace quillaby::testing
