/*
 * Tests placing by mouse. It first checks the pure rules that turn a press or drag into position
 * values per tab and that draw dotted, inverted guides. It then works the editor's main and
 * separate views on a project with four text fields. A placing button arms the placer for its tab,
 * and a plain left press writes values into that tab's boxes. Moves update those values and draw
 * guides, and release clears the guides and disarms. Without an armed tab, a click picks the
 * nearest entity above and left of the point.
 */
#include "EditorFixture.h"
#include "render/BandCopy.h"
#include "ui/ButtonNames.h"
#include "ui/view/MousePlacement.h"
#include "ui/view/MousePlacer.h"
#include "ui/view/SeparateViewWindow.h"
#include "ui/view/ViewPicture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

namespace quillaby::testing {
namespace {

// View columns run from 0 to 719, and rows add the scroll position. Text modes and pictures set h
// to the left column and h2 to the columns right of the dragged ones, for example 719 - 299 = 420.
// Shapes take the top-left corner and the size of the drag, whichever way it runs. Tab 4 gives
// nothing.
TEST(MousePlacementRule, PressAndDragValuesPerTab)
{
    struct Case
    {
        int tab;
        QPoint start;
        QPoint current;
        int scroll;
        PlacedPosition expected;
    };
    const Case cases[] = {
        // The dragged columns 100 to 299 lie between the margins: 720 - 100 - 420 = 200.
        {0, {100, 50}, {299, 80}, 0, {.h = 100, .h2 = 420}},
        {0, {299, 50}, {100, 80}, 0, {.h = 100, .h2 = 420}},
        {0, {0, 0}, {719, 0}, 0, {.h = 0, .h2 = 0}},
        {1, {10, 40}, {500, 250}, 1000, {.v = 1250}},
        // A picture keeps the V of the press: the drag gives only its margins.
        {2, {300, 40}, {200, 250}, 1000, {.h = 200, .h2 = 419}},
        {3, {300, 300}, {200, 200}, 1000, {.v = 1200, .h = 200, .width = 100, .height = 100}},
        {3, {200, 200}, {300, 300}, 1000, {.v = 1200, .h = 200, .width = 100, .height = 100}},
        {4, {200, 200}, {300, 300}, 1000, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(placedByDrag(c.tab, c.start, c.current, c.scroll), c.expected)
            << "tab " << c.tab << " from " << c.start.x() << "," << c.start.y();
    }
    // At a press the left and right columns are the same: h2 = 719 - 100 = 619.
    EXPECT_EQ(placedAtPress(0, QPointF(100, 7), 0), (PlacedPosition{.h = 100, .h2 = 619}));
    // Values are rounded: 7.5 + 30 gives v = 38, and 10.4 gives h = 10.
    EXPECT_EQ(placedAtPress(2, QPointF(10.4, 7.5), 30), (PlacedPosition{.v = 38, .h = 10, .h2 = 709}));
    EXPECT_EQ(placedAtPress(3, QPointF(5, 6), 30),
              (PlacedPosition{.v = 36, .h = 5, .width = 0, .height = 0}));
    EXPECT_EQ(placedAtPress(4, QPointF(5, 6), 30), PlacedPosition{});
}

TEST(ViewGuidesDrawing, InvertsTheDottedPixelsOnceWhereLinesMeet)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    // Two coinciding lines still show: the pixels are inverted once.
    drawInvertedGuides(image, {{QLine(5, 0, 5, 9), QLine(5, 0, 5, 9)}});
    int inverted = 0;
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(image.pixel(4, y), qRgb(10, 200, 30));
        // Each channel is inverted: 255 - 10, 255 - 200 and 255 - 30.
        if (image.pixel(5, y) == qRgb(245, 55, 225))
            ++inverted;
        else
            EXPECT_EQ(image.pixel(5, y), qRgb(10, 200, 30));
    }
    // Dotted: every other pixel.
    EXPECT_EQ(inverted, 5);
}

class PlacingByMouse : public EditorTest
{
protected:
    // Writes the picture file the project refers to, then opens the project and checks that it has
    // four live text fields.
    void SetUp() override
    {
        QImage tile(40, 30, QImage::Format_RGB32);
        tile.fill(Qt::green);
        ASSERT_TRUE(tile.save(path(QStringLiteral("tile.bmp"))));
        startEditor();
        openThroughDialog(copyFixture(QStringLiteral("placing.qby"), QStringLiteral("placing.qby")));
        ASSERT_EQ(form->model().textFields.liveSlots().size(), 4U);
        takeMessages();
    }

    ViewPicture *view() const { return form->mainView(); }
    MousePlacer &placer() const { return form->mousePlacer(); }

    // A movement with the buttons and keys given, as the window system reports it.
    static void move(QWidget *target, QPoint at, Qt::MouseButtons buttons = Qt::NoButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Built by hand, so the held buttons and keys are exactly the ones given.
        QMouseEvent event(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, buttons, modifiers);
        QApplication::sendEvent(target, &event);
    }

    static void drag(QWidget *target, QPoint from, QPoint to)
    {
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(target, to);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
    }

    void arm(EntityKind kind, const QString &buttonName)
    {
        showTab(kind);
        press(buttonName);
    }

    QString boxText(const char *name) const { return box(QString::fromLatin1(name))->text(); }

    // The row of the list that is selected, or -1.
    int selectedRow(EntityKind kind) const { return list(kind)->currentRow(); }
    QString selectedText(EntityKind kind) const
    {
        const QListWidgetItem *item = list(kind)->currentItem();
        return item ? item->text() : QString();
    }
};

TEST_F(PlacingByMouse, MovingShowsTheModelRowAndColumnHeldToTheView)
{
    form->setScrollPosition(1000);
    move(view(), {100, 50});
    // The status shows (scroll + row, column): 1000 + 50, then 100.
    EXPECT_EQ(status(), QStringLiteral("   (1050,100)"));
    // A point outside the view is held to it: the column to 0 and the row to 575.
    move(view(), {-40, 900});
    EXPECT_EQ(status(), QStringLiteral("   (1575,0)"));
    // The column 900 becomes 719, and the row -3 becomes 0.
    move(view(), {900, -3});
    EXPECT_EQ(status(), QStringLiteral("   (1000,719)"));
}

TEST_F(PlacingByMouse, TextModeDragSetsTheMarginsAroundTheDraggedColumns)
{
    pickRow(EntityKind::TextMode, 0);
    arm(EntityKind::TextMode, buttonNames::placeTextMode);
    // Arming disables the button and sets the cross cursor in both views.
    EXPECT_FALSE(button(buttonNames::placeTextMode)->isEnabled());
    EXPECT_EQ(view()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(form->separateView()->picture()->cursor().shape(), Qt::CrossCursor);

    const QImage modelBefore = form->composer().modelImage();
    // The press alone gives h = 100 and h2 = 719 - 100 = 619.
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, {100, 40});
    EXPECT_EQ(boxText("txtH11"), QStringLiteral("100"));
    EXPECT_EQ(boxText("txtH21"), QStringLiteral("619"));
    QTest::mouseMove(view(), {299, 200});
    EXPECT_EQ(boxText("txtH11"), QStringLiteral("100"));
    // After the drag to column 299, h2 = 719 - 299 = 420.
    EXPECT_EQ(boxText("txtH21"), QStringLiteral("420"));
    EXPECT_TRUE(editing(EntityKind::TextMode));

    // The guides are drawn over the view, inverted, and leave the model and the band alone
    // (seen here without the other marks of the view: the outline and the focus frame).
    EXPECT_EQ(view()->guides().lines, (QList<QLine>{QLine(100, 0, 100, 576), QLine(299, 0, 299, 576)}));
    view()->setOverlaysShown(false);
    view()->clearFocus();
    const QImage shown = view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage band = view()->band();
    int inverted = 0;
    for (int y = 0; y < shown.height(); ++y) {
        EXPECT_EQ(shown.pixel(298, y), band.pixel(298, y));
        // XOR with 0xffffff inverts every channel, while column 298 beside the guide keeps the
        // band's own pixels.
        if (shown.pixel(299, y) == (band.pixel(299, y) ^ 0x00ffffffu))
            ++inverted;
    }
    // Every other row of the dotted guide.
    EXPECT_EQ(inverted, 288);
    EXPECT_EQ(form->composer().modelImage(), modelBefore);

    // Release clears the guides, disarms, and restores the button and the cursor.
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, {299, 200});
    EXPECT_TRUE(view()->guides().isEmpty());
    EXPECT_EQ(placer().armedTab(), -1);
    EXPECT_TRUE(button(buttonNames::placeTextMode)->isEnabled());
    EXPECT_NE(view()->cursor().shape(), Qt::CrossCursor);
    // The values wait for Apply.
    EXPECT_EQ(boxText("txtH21"), QStringLiteral("420"));
    // The stored text mode still has h = 200.
    EXPECT_EQ(form->model().textModes[form->model().findTextMode(QStringLiteral("Indented"))].h, 200);
}

TEST_F(PlacingByMouse, ShapeDragUpwardGivesTheSameAsDownward)
{
    form->setScrollPosition(1000);
    showTab(EntityKind::Shape);
    for (const auto &[from, to] :
         {std::pair{QPoint(300, 300), QPoint(200, 200)}, std::pair{QPoint(200, 200), QPoint(300, 300)}}) {
        // Each drag disarms, so the button is pressed again for each direction.
        press(buttonNames::placeShape);
        drag(view(), from, to);
        // v = 1000 + 200, h = 200, and width and height are both 100.
        EXPECT_EQ(boxText("txtV3"), QStringLiteral("1200"));
        EXPECT_EQ(boxText("txtH3"), QStringLiteral("200"));
        EXPECT_EQ(boxText("txtWidth3"), QStringLiteral("100"));
        EXPECT_EQ(boxText("txtHeight3"), QStringLiteral("100"));
    }
}

TEST_F(PlacingByMouse, TextFieldClickSetsVAtTheScrollPosition)
{
    form->setScrollPosition(250);
    arm(EntityKind::TextField, buttonNames::placeTextField);
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, {40, 60});
    // v = 250 + 60.
    EXPECT_EQ(boxText("txtV1"), QStringLiteral("310"));
    EXPECT_TRUE(editing(EntityKind::TextField));
    QTest::mouseMove(view(), {700, 90});
    // Row 90 gives 340, and the guide spans the full width.
    EXPECT_EQ(boxText("txtV1"), QStringLiteral("340"));
    EXPECT_EQ(view()->guides().lines, (QList<QLine>{QLine(0, 90, 720, 90)}));
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, {700, 90});
    EXPECT_EQ(placer().armedTab(), -1);
}

TEST_F(PlacingByMouse, DragsLeavingTheViewStopAtItsEdges)
{
    form->setScrollPosition(0);
    showTab(EntityKind::Picture);
    press(buttonNames::placePicture);
    drag(view(), {600, 100}, {1000, -50});
    // The end column 1000 is held to 719, giving h2 = 0, and v stays at the press row.
    EXPECT_EQ(boxText("txtH12"), QStringLiteral("600"));
    EXPECT_EQ(boxText("txtH22"), QStringLiteral("0"));
    EXPECT_EQ(boxText("txtV2"), QStringLiteral("100"));

    press(buttonNames::placePicture);
    drag(view(), {50, 100}, {-300, 2000});
    // -300 becomes column 0, and h2 = 719 - 50 = 669.
    EXPECT_EQ(boxText("txtH12"), QStringLiteral("0"));
    EXPECT_EQ(boxText("txtH22"), QStringLiteral("669"));

    showTab(EntityKind::Shape);
    press(buttonNames::placeShape);
    drag(view(), {10, 500}, {-20, 900});
    EXPECT_EQ(boxText("txtH3"), QStringLiteral("0"));
    // Column -20 becomes 0 and row 900 becomes 575, so the shape is 10 wide and 575 - 500 = 75
    // high.
    EXPECT_EQ(boxText("txtWidth3"), QStringLiteral("10"));
    EXPECT_EQ(boxText("txtHeight3"), QStringLiteral("75"));
}

TEST_F(PlacingByMouse, OtherButtonsAndHeldKeysNeitherPlaceNorDisarm)
{
    form->setScrollPosition(0);
    arm(EntityKind::TextField, buttonNames::placeTextField);
    const QString before = boxText("txtV1");
    QTest::mousePress(view(), Qt::RightButton, Qt::NoModifier, {40, 60});
    QTest::mouseRelease(view(), Qt::RightButton, Qt::NoModifier, {40, 60});
    QTest::mousePress(view(), Qt::LeftButton, Qt::ShiftModifier, {40, 70});
    move(view(), {40, 90}, Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::ShiftModifier, {40, 90});
    EXPECT_EQ(boxText("txtV1"), before);
    // The placer is still armed for tab 1, the text fields.
    EXPECT_EQ(placer().armedTab(), 1);
    EXPECT_EQ(view()->cursor().shape(), Qt::CrossCursor);

    // A plain left drag with the right button also held does not move the value.
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, {40, 100});
    move(view(), {40, 150}, Qt::LeftButton | Qt::RightButton);
    // 100 comes from the press at row 100 with scroll 0; the move with both buttons held leaves
    // it.
    EXPECT_EQ(boxText("txtV1"), QStringLiteral("100"));
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, {40, 150});
    // The left release still disarms.
    EXPECT_EQ(placer().armedTab(), -1);
}

TEST_F(PlacingByMouse, ATabChangeDisarmsAndTheNextClickPicks)
{
    arm(EntityKind::TextField, buttonNames::placeTextField);
    showTab(EntityKind::Picture);
    EXPECT_EQ(placer().armedTab(), -1);
    EXPECT_TRUE(button(buttonNames::placeTextField)->isEnabled());
    EXPECT_NE(view()->cursor().shape(), Qt::CrossCursor);
    // The crop menu item is enabled again on the Pictures tab.
    EXPECT_TRUE(action(QStringLiteral("menuTC"))->isEnabled());

    list(EntityKind::Picture)->setCurrentRow(-1);
    form->setScrollPosition(380);
    // Nothing is armed, so the click picks picture 0 and shows its V.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, {150, 40});
    EXPECT_EQ(selectedRow(EntityKind::Picture), 0);
    EXPECT_EQ(boxText("txtV2"), QStringLiteral("400"));
}

TEST_F(PlacingByMouse, ClickPicksTheNearestAboveLeftOnEveryTab)
{
    form->setScrollPosition(290);
    struct Case
    {
        EntityKind tab;
        QPoint at;
        QString expected; // part of the selected row; empty for no selection
    };
    const Case cases[] = {
        // Beta and Delta tie at (300,200); Beta comes first in the list, though stored later.
        {EntityKind::TextField, {250, 20}, QStringLiteral("Beta")},
        {EntityKind::TextField, {150, 20}, QStringLiteral("Alpha")},
        {EntityKind::TextMode, {250, 20}, QStringLiteral(" Indented")},
        {EntityKind::TextMode, {150, 20}, QStringLiteral(" Left")},
        // Above everything: no row is picked.
        {EntityKind::TextField, {250, 5}, QString()},
        {EntityKind::Shape, {700, 215}, QStringLiteral("  500")},
        // The hidden shape at (520,60) is nearer.
        {EntityKind::Shape, {70, 240}, QStringLiteral("  520")},
        {EntityKind::Shape, {40, 240}, QString()},
        {EntityKind::PanControl, {700, 500}, QStringLiteral("  700")},
        {EntityKind::PanControl, {0, 0}, QStringLiteral("    -1")},
    };
    for (const Case &c : cases) {
        showTab(c.tab);
        // Clearing the selection first lets a case with no pick show -1.
        list(c.tab)->setCurrentRow(-1);
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, c.at);
        if (c.expected.isEmpty())
            EXPECT_EQ(selectedRow(c.tab), -1) << c.at.x() << "," << c.at.y();
        else
            EXPECT_TRUE(selectedText(c.tab).contains(c.expected))
                << selectedText(c.tab).toStdString() << " for " << c.at.x() << "," << c.at.y();
    }
    // Any button picks.
    showTab(EntityKind::PanControl);
    // The right button picks as well.
    QTest::mouseClick(view(), Qt::RightButton, Qt::NoModifier, {10, 500});
    EXPECT_TRUE(selectedText(EntityKind::PanControl).contains(QStringLiteral("  700")));
    form->setScrollPosition(1500);
    // At scroll 1500 row 0 is 1500, and the pan control there is picked.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, {10, 0});
    EXPECT_TRUE(selectedText(EntityKind::PanControl).contains(QStringLiteral(" 1500")));
}

TEST_F(PlacingByMouse, APickWhileEditingShowsThePickedEntityAndKeepsEditing)
{
    showTab(EntityKind::Shape);
    pickRow(EntityKind::Shape, 0);
    type(QStringLiteral("txtH3"), QStringLiteral("77"));
    ASSERT_TRUE(editing(EntityKind::Shape));
    form->setScrollPosition(500);
    // At scroll 500 the click is the point (521,70), nearest to the shape at V 520, H 60. Its
    // values replace the typed 77, and editing goes on.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, {70, 21});
    EXPECT_EQ(boxText("txtV3"), QStringLiteral("520"));
    EXPECT_EQ(boxText("txtH3"), QStringLiteral("60"));
    EXPECT_TRUE(editing(EntityKind::Shape));
}

TEST_F(PlacingByMouse, TheSeparateWindowsViewPlacesAsTheMainOne)
{
    click(QStringLiteral("menuV"));
    ViewPicture *separate = form->separateView()->picture();
    ASSERT_TRUE(separate->isVisible());
    // The separate view shows the 720 columns and no more.
    EXPECT_EQ(separate->width(), 720);
    form->setScrollPosition(100);
    move(separate, {30, 40});
    // The status is (100 + 40, 30), as on the main view.
    EXPECT_EQ(status(), QStringLiteral("   (140,30)"));

    arm(EntityKind::TextMode, buttonNames::placeTextMode);
    EXPECT_EQ(separate->cursor().shape(), Qt::CrossCursor);
    QTest::mousePress(separate, Qt::LeftButton, Qt::NoModifier, {100, 40});
    // Column 760 is past the view and held to 719, so h2 = 0.
    QTest::mouseMove(separate, {760, 200});
    EXPECT_EQ(separate->guides().lines.size(), 2);
    // Guides show only in the view being dragged.
    EXPECT_TRUE(view()->guides().isEmpty());
    QTest::mouseRelease(separate, Qt::LeftButton, Qt::NoModifier, {760, 200});
    EXPECT_EQ(boxText("txtH11"), QStringLiteral("100"));
    EXPECT_EQ(boxText("txtH21"), QStringLiteral("0"));
    EXPECT_EQ(placer().armedTab(), -1);
    EXPECT_TRUE(separate->guides().isEmpty());
}

} // namespace
} // namespace quillaby::testing
