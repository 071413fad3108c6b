/*
 * Checks keyboard scrolling of the main view and its selection outline. Two plain tests pin the
 * pure parts: viewStepOfKey maps a key, its modifiers and a required modifier to a ViewStep, and
 * steppedScrollPosition applies a step within a scroll range. The ViewKeyboard fixture then builds
 * a model 2020 rows tall with one shape at V 300 and one at 2000. Its tests cover tab order and
 * the focus mark, scrolling by keys, Alt over the lists, bringing the selection into view, and an
 * outline that reaches the screen but never the model image or a frame.
 */
#include "EditorFixture.h"
#include "render/BandCopy.h"
#include "render/Geometry.h"
#include "ui/view/ViewKeys.h"
#include "ui/view/ViewPicture.h"

#include <QApplication>
#include <QTest>

namespace quillaby::testing {
namespace {

TEST(ViewKeys, KeysAndTheirSteps)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        Qt::KeyboardModifier required;
        std::optional<ViewStep> step;
    };
    // The keypad modifier is ignored and End gives Bottom with or without Ctrl, while Ctrl on Down
    // and Shift on PageDown give no step.
    const Case cases[] = {
        {Qt::Key_Up, Qt::NoModifier, Qt::NoModifier, ViewStep::RowsUp},
        {Qt::Key_Down, Qt::KeypadModifier, Qt::NoModifier, ViewStep::RowsDown},
        {Qt::Key_PageUp, Qt::NoModifier, Qt::NoModifier, ViewStep::ScreenUp},
        {Qt::Key_PageDown, Qt::NoModifier, Qt::NoModifier, ViewStep::ScreenDown},
        {Qt::Key_Home, Qt::ControlModifier, Qt::NoModifier, ViewStep::Top},
        {Qt::Key_End, Qt::ControlModifier, Qt::NoModifier, ViewStep::Bottom},
        {Qt::Key_End, Qt::NoModifier, Qt::NoModifier, ViewStep::Bottom},
        {Qt::Key_Down, Qt::ControlModifier, Qt::NoModifier, std::nullopt},
        {Qt::Key_PageDown, Qt::ShiftModifier, Qt::NoModifier, std::nullopt},
        {Qt::Key_Left, Qt::NoModifier, Qt::NoModifier, std::nullopt},
        // Over a list only with Alt: its own keys move through its rows.
        {Qt::Key_PageDown, Qt::AltModifier, Qt::AltModifier, ViewStep::ScreenDown},
        {Qt::Key_Home, Qt::AltModifier | Qt::ControlModifier, Qt::AltModifier, ViewStep::Top},
        {Qt::Key_Up, Qt::AltModifier, Qt::AltModifier, ViewStep::RowsUp},
        {Qt::Key_Up, Qt::NoModifier, Qt::AltModifier, std::nullopt},
        {Qt::Key_Up, Qt::AltModifier, Qt::NoModifier, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(viewStepOfKey(c.key, c.modifiers, c.required), c.step)
            << c.key << " " << c.modifiers.toInt();
}

TEST(ViewKeys, StepsAreHeldToTheScrollRange)
{
    struct Case
    {
        int position;
        ViewStep step;
        int expected;
    };
    // Row steps move by 20 (100 to 120 or 80), screen steps by the 576 passed in (100 to 676), and
    // results are held to 0..1000, so 10 - 20 gives 0 and 900 + 576 gives 1000.
    const Case cases[] = {{100, ViewStep::RowsDown, 120},    {100, ViewStep::RowsUp, 80},
                          {10, ViewStep::RowsUp, 0},         {100, ViewStep::ScreenDown, 676},
                          {900, ViewStep::ScreenDown, 1000}, {300, ViewStep::ScreenUp, 0},
                          {300, ViewStep::Top, 0},           {300, ViewStep::Bottom, 1000}};
    for (const Case &c : cases)
        EXPECT_EQ(steppedScrollPosition(c.position, c.step, 576, 0, 1000), c.expected) << c.position;
}

class ViewKeyboard : public EditorTest
{
protected:
    ViewPicture *view() const { return form->mainView(); }

    // A model 2020 rows tall with a shape near its top and one near its end.
    void startTall()
    {
        startEditor();
        form->activateWindow();
        // The window must be active for key clicks to reach the focus widget and for the Active
        // highlight to show.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        m_top = addShape(QStringLiteral("300"));
        m_bottom = addShape(QStringLiteral("2000"));
        // The height is the lower shape's V of 2000 plus its 20 rows.
        ASSERT_EQ(form->composer().lastResult().modelHeight, 2020);
    }

    void key(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // The view as the screen shows it, outline and focus mark included.
    QImage shown() const { return view()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    int m_top = 0;
    int m_bottom = 0;
};

TEST_F(ViewKeyboard, TheViewFollowsTheEditorInTheTabOrderAndShowsItsFocus)
{
    startTall();
    for (EntityKind kind : {EntityKind::TextField, EntityKind::PanControl}) {
        showTab(kind);
        QPushButton *help = button(QStringLiteral("cmdHelp_%1").arg(kindIndex(kind)));
        help->setFocus(Qt::TabFocusReason);
        key(help, Qt::Key_Tab);
        // On both tabs the next Tab stop after the Help button is the view.
        EXPECT_EQ(QApplication::focusWidget(), view()) << kindIndex(kind);
    }
    EXPECT_TRUE(view()->focusPolicy() & Qt::TabFocus);
    const QColor highlight = view()->palette().color(QPalette::Active, QPalette::Highlight);
    // Column 1 at view row 200 shows the highlight only while the view has focus; moving focus to
    // the shapes list removes it.
    EXPECT_EQ(shown().pixelColor(1, 200), highlight);
    list(EntityKind::Shape)->setFocus();
    EXPECT_NE(shown().pixelColor(1, 200), highlight);
}

TEST_F(ViewKeyboard, KeysScrollTheFocusedView)
{
    startTall();
    form->setScrollPosition(100);
    view()->setFocus();
    const int screen = viewHeight(form->model().settings);
    key(view(), Qt::Key_Down);
    EXPECT_EQ(form->scrollPosition(), 120);
    // The status line shows the new scroll position.
    EXPECT_EQ(status(), QStringLiteral("    120"));
    key(view(), Qt::Key_PageDown);
    EXPECT_EQ(form->scrollPosition(), 120 + screen);
    key(view(), Qt::Key_Up);
    // Up steps back 20 rows, from 120 + screen to 100 + screen.
    EXPECT_EQ(form->scrollPosition(), 100 + screen);
    key(view(), Qt::Key_PageUp);
    EXPECT_EQ(form->scrollPosition(), 100);
    key(view(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(form->scrollPosition(), scrollBar()->maximum());
    key(view(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(form->scrollPosition(), 0);
    key(view(), Qt::Key_Up);
    // Already at 0, Up is held to the range and stays there.
    EXPECT_EQ(form->scrollPosition(), 0);
}

TEST_F(ViewKeyboard, AltWithTheListKeysScrollsTheViewAndKeepsTheRow)
{
    startTall();
    EntityList *shapes = list(EntityKind::Shape);
    pickRow(EntityKind::Shape, 0);
    shapes->setFocus();
    form->setScrollPosition(0);
    key(shapes, Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(form->scrollPosition(), viewHeight(form->model().settings));
    key(shapes, Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(form->scrollPosition(), scrollBar()->maximum());
    key(shapes, Qt::Key_Up, Qt::AltModifier);
    // Alt+Up steps 20 rows back from the maximum.
    EXPECT_EQ(form->scrollPosition(), scrollBar()->maximum() - 20);
    EXPECT_EQ(shapes->selectedPosition(), 0);

    // Without Alt the keys are the list's own.
    form->setScrollPosition(0);
    key(shapes, Qt::Key_Down);
    EXPECT_EQ(shapes->selectedPosition(), 1);
    EXPECT_EQ(current(EntityKind::Shape), m_bottom);
    // Down moved the selection to row 1, the lower shape, without scrolling.
    EXPECT_EQ(form->scrollPosition(), 0) << "a selection alone leaves the view where it is";
}

TEST_F(ViewKeyboard, EnterOrTheViewMenusOptionBringsTheSelectedEntityIntoView)
{
    startTall();
    EntityList *shapes = list(EntityKind::Shape);
    pickRow(EntityKind::Shape, 0);
    shapes->setFocus();
    form->setScrollPosition(1500);
    key(shapes, Qt::Key_Return);
    // The shape at V 300 scrolls the view to 200; the lower shape at 2000 later gives 1900, each
    // 100 above its V.
    EXPECT_EQ(form->scrollPosition(), 200);

    QAction *follow = action(QStringLiteral("menuFollowSelection"));
    ASSERT_TRUE(follow->isCheckable());
    // Off by default, which is why a plain Down in the earlier test left the view where it was.
    EXPECT_FALSE(follow->isChecked());
    follow->trigger();
    key(shapes, Qt::Key_Down);
    EXPECT_EQ(current(EntityKind::Shape), m_bottom);
    EXPECT_EQ(form->scrollPosition(), 1900);
    key(shapes, Qt::Key_Up);
    EXPECT_EQ(form->scrollPosition(), 200);

    // A pick in the view selects without moving the view.
    form->setScrollPosition(1950);
    // At scroll 1950, view row 60 is model row 2010, inside the lower shape's rows 2000 to 2019,
    // and column 50 lies within its columns.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    EXPECT_EQ(current(EntityKind::Shape), m_bottom);
    EXPECT_EQ(form->scrollPosition(), 1950);
}

TEST_F(ViewKeyboard, TheSelectedEntityIsOutlinedOnScreenOnly)
{
    startTall();
    pickRow(EntityKind::Shape, 0);
    list(EntityKind::Shape)->setFocus();
    form->setScrollPosition(250);
    const QImage modelImage = form->composer().modelImage().copy();
    const QImage band = view()->band().copy();

    // The shape covers columns 10 to 109 and rows 300 to 319 (view rows 50 to
    // 69): the outline lies on the pixels around them, black and white dashes.
    const QImage outlined = shown();
    int black = 0;
    int white = 0;
    const auto count = [&](int x, int y) {
        black += outlined.pixel(x, y) == qRgb(0, 0, 0);
        white += outlined.pixel(x, y) == qRgb(255, 255, 255);
    };
    for (int x = 9; x <= 110; ++x) {
        count(x, 49);
        count(x, 70);
    }
    for (int y = 50; y <= 69; ++y) {
        count(9, y);
        count(110, y);
    }
    // Rows 49 and 70 each hold 102 outline pixels (columns 9 to 110), and columns 9 and 110 each
    // hold 20 (rows 50 to 69): 244 in all.
    EXPECT_EQ(black + white, 2 * 102 + 2 * 20);
    // More than 80 of each colour shows the outline alternates black and white.
    EXPECT_GT(black, 80);
    EXPECT_GT(white, 80);
    // Rows 100 to 399 match the band, so the outline touches nothing beyond the shape.
    EXPECT_EQ(outlined.copy(0, 100, 720, 300), band.copy(0, 100, 720, 300)) << "only around the shape";
    EXPECT_EQ(form->composer().modelImage(), modelImage);
    // Neither the model image nor the band carries the outline.
    EXPECT_EQ(view()->band(), band);

    // A frame of the outputs never shows it.
    form->composer().compose(ComposeOptions::frames(1));
    QImage frame(720, 100, QImage::Format_RGB32);
    copyBand(form->composer().modelImage(), 250, frame);
    // The frame copied from model row 250 equals the band's first 100 rows, which hold the shape
    // without its outline.
    EXPECT_EQ(frame, band.copy(0, 0, 720, 100));
    // Redraws the view after composing a frame.
    form->redraw();

    // The View menu turns it off; another tab outlines its own entity.
    action(QStringLiteral("menuOutlineSelection"))->trigger();
    // Rows 40 to 79 cover the outline's rows 49 to 70, and with the option off they match the
    // band.
    EXPECT_EQ(shown().copy(0, 40, 720, 40), band.copy(0, 40, 720, 40));
    action(QStringLiteral("menuOutlineSelection"))->trigger();
    showTab(EntityKind::PanControl);
    // The pan control tab does not outline the shape selected on the Shape tab.
    EXPECT_EQ(shown().copy(0, 40, 720, 40), band.copy(0, 40, 720, 40));
}

} // namespace
} // namespace quillaby::testing
