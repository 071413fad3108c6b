/*
 * Tests the main window's scrolled view. The first test covers the wheel rule on its own; the rest
 * open the small fixture project in the real window and check the scroll position, the status
 * text, and that the shown band equals the model image rows from that position. The View fixture
 * adds helpers that open the project, send a wheel turn to a chosen widget, and cut the expected
 * band from the composer's model image.
 */
#include "QtPrinters.h"
#include "WindowFixture.h"
#include "render/BandCopy.h"
#include "ui/view/SeparateViewWindow.h"
#include "ui/view/ViewPicture.h"
#include "ui/view/WheelScroll.h"

#include <QApplication>
#include <QListWidget>
#include <QWheelEvent>

namespace quillaby::testing {
namespace {

class View : public WindowTest
{
protected:
    void openSmall()
    {
        // The fixture is copied into the temporary folder under the same name, so the test works
        // on its own copy.
        openThroughDialog(copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby")));
    }

    void turnWheel(QWidget *over, int rotation)
    {
        const QPointF inside(5, 5);
        // The angle delta is vertical only, and the point (5, 5) lies inside the widget so that
        // widget receives the event; sendEvent delivers it at once, so the next line can check the
        // result.
        QWheelEvent event(inside, over->mapToGlobal(inside), QPoint(), QPoint(0, rotation), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    }

    // The model image rows the view shows from top down.
    QImage modelBand(int top, int height) const
    {
        // The fill gives every pixel a known colour before the copy, so a comparison never rests
        // on uninitialised image data.
        QImage band(720, height, QImage::Format_RGB32);
        band.fill(Qt::magenta);
        copyBand(form->composer().modelImage(), top, band);
        return band;
    }
};

TEST(WheelRule, MovesHalfTheRotationHeldToTheRange)
{
    struct Case
    {
        int position;
        int rotation;
        int expected;
    };
    // Each case is position, rotation and expected result, in the range 0 to 500. A rotation of
    // 120 moves up 60 (100 to 40) and -120 moves down 60 (100 to 160); a result past an end stops
    // there (30 up 60 gives 0, and 500 stays 500). The small rotations pin the rounding: 1 leaves
    // 100 where it is but takes 101 to 100, and 3 takes 100 to 98.
    for (const Case &c : {Case{30, 120, 0}, Case{500, -120, 500}, Case{100, -120, 160}, Case{100, 120, 40},
                          Case{100, 1, 100}, Case{100, 3, 98}, Case{101, 1, 100}, Case{100, -240, 220}}) {
        EXPECT_EQ(wheelScrollPosition(c.position, c.rotation, 0, 500), c.expected)
            << c.position << " " << c.rotation;
    }
}

TEST_F(View, OpenedProjectShowsItsFirstContentNearTheTop)
{
    start();
    openSmall();
    const CompositionResult &composed = form->composer().lastResult();
    EXPECT_EQ(composed.modelTop, 300);
    // The scroll range reaches one past the model's height.
    EXPECT_EQ(scrollBar()->maximum(), composed.modelHeight + 1);
    // The view opens 20 rows above the model's top at 300.
    EXPECT_EQ(form->scrollPosition(), 280);
    // Band row r shows model row 280 + r, so the shape's row 360 lands at band row 80; the check
    // below looks two rows further in.
    EXPECT_EQ(form->mainView()->band(), modelBand(280, 480));
    // The shape at row 360, column 160 and onward, in yellow.
    EXPECT_EQ(form->mainView()->band().pixel(300, 360 - 280 + 2), qRgb(255, 255, 0));
}

TEST_F(View, ScrollingShowsThePositionAndTheBandThere)
{
    start();
    openSmall();
    // Setting the bar's value is enough to move the view and the status, which shows the position
    // after four spaces.
    scrollBar()->setValue(100);
    EXPECT_EQ(status(), QStringLiteral("    100"));
    EXPECT_EQ(form->mainView()->band(), modelBand(100, 480));
    scrollBar()->setValue(scrollBar()->maximum());
    // At the maximum the band is still 480 rows tall and starts one row past the model's height.
    EXPECT_EQ(form->mainView()->band(), modelBand(scrollBar()->maximum(), 480));
}

TEST_F(View, WheelOverTheViewScrollsWithinTheRange)
{
    start();
    openSmall();
    form->setScrollPosition(30);
    // From 30, a turn of 120 would reach -30 and is held at 0.
    turnWheel(form->mainView(), 120);
    EXPECT_EQ(form->scrollPosition(), 0);
    EXPECT_EQ(status(), QStringLiteral("    0"));

    const int maximum = scrollBar()->maximum();
    form->setScrollPosition(maximum);
    turnWheel(form->mainView(), -120);
    EXPECT_EQ(form->scrollPosition(), maximum);

    form->setScrollPosition(100);
    // A wheel turn over the scroll bar itself follows the same rule: 100 moved down 60 gives 160.
    turnWheel(scrollBar(), -120);
    EXPECT_EQ(form->scrollPosition(), 160);
}

TEST_F(View, WheelOverAListGivesItTheFocusInstead)
{
    start();
    openSmall();
    auto *list = new QListWidget(editor->page(0));
    list->addItems({QStringLiteral("a"), QStringLiteral("b")});
    list->show();
    // A disabled list cannot take focus, so a wheel turn over it must leave the focus elsewhere.
    auto *disabled = new QListWidget(editor->page(0));
    disabled->setEnabled(false);
    disabled->show();

    form->setScrollPosition(100);
    turnWheel(disabled, -120);
    EXPECT_NE(form->focusWidget(), disabled);
    turnWheel(list, -120);
    EXPECT_EQ(form->focusWidget(), list);
    // The turn that hands focus to the list does not scroll the view.
    EXPECT_EQ(form->scrollPosition(), 100);
}

TEST_F(View, SeparateWindowKeepsTheScrollPosition)
{
    start();
    openSmall();
    form->setScrollPosition(123);
    // menuV opens the separate view window, which starts at the main form's position and range.
    click(QStringLiteral("menuV"));
    QScrollBar *separateBar = form->separateView()->scrollBar();
    EXPECT_EQ(form->scrollPosition(), 123);
    EXPECT_EQ(separateBar->value(), 123);
    EXPECT_EQ(separateBar->maximum(), scrollBar()->maximum());
    EXPECT_EQ(form->separateView()->picture()->band(), modelBand(123, 480));

    // The position flows both ways: the separate bar moves the form, and the form moves the
    // separate bar.
    separateBar->setValue(200);
    EXPECT_EQ(form->scrollPosition(), 200);
    EXPECT_EQ(status(), QStringLiteral("    200"));
    EXPECT_EQ(form->separateView()->picture()->band(), modelBand(200, 480));
    form->setScrollPosition(210);
    EXPECT_EQ(separateBar->value(), 210);

    // Triggering menuV again brings the picture back to the main view at the last position.
    click(QStringLiteral("menuV"));
    EXPECT_EQ(form->scrollPosition(), 210);
    EXPECT_EQ(form->mainView()->band(), modelBand(210, 480));
}

TEST_F(View, RevealRequestIsAppliedByTheNextRedraw)
{
    start();
    openSmall();
    form->setScrollPosition(0);
    // After redraw, row 600 sits 20 rows below the top of the view, the same margin seen on
    // opening.
    form->requestReveal(600);
    form->redraw();
    EXPECT_EQ(form->scrollPosition(), 580);
}

} // namespace
} // namespace quillaby::testing
