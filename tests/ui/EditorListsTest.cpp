/*
 * Checks the editor's lists and choices inside the real window. The tests cover the case-blind
 * order of text modes, list order against orderedSlots for every kind, and the stability of equal
 * rows. They also cover which entity is current as a row's highlight comes and goes, the lists'
 * font, the fixed entries of the shape choices, and what a new project empties. Each test starts
 * the editor itself, and entries copies a combo box's item texts in index order for comparison.
 */
#include "EditorFixture.h"
#include "QtPrinters.h"
#include "model/RowOrder.h"
#include "ui/ButtonNames.h"

#include <QFontInfo>
#include <QTest>

namespace quillaby::testing {
namespace {

using Lists = EditorTest;

QStringList entries(const QComboBox *choice)
{
    QStringList texts;
    for (int i = 0; i < choice->count(); ++i)
        texts << choice->itemText(i);
    return texts;
}

TEST_F(Lists, TextModesSortWithoutRegardToLetterCaseInListAndChoice)
{
    startEditor();
    // These three ids are added out of order and differ in letter case, so only a case-blind sort
    // gives Alpha, alpha2, beta.
    for (const char *id : {"beta", "Alpha", "alpha2"})
        addTextMode(QString::fromLatin1(id));
    QStringList ids;
    for (const QString &row : rows(EntityKind::TextMode))
        ids << row.mid(1, 18).trimmed();
    EXPECT_EQ(ids, QStringList({QStringLiteral("Alpha"), QStringLiteral("alpha2"), QStringLiteral("beta")}));
    EXPECT_EQ(entries(choice(QStringLiteral("cbxTextmodes"))), ids);
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(form->model().textModes[list(EntityKind::TextMode)->slotAt(position)].id, ids[position]);
}

TEST_F(Lists, RowsFollowTheEntityOrderOfTheWholeProgram)
{
    startEditor();
    // A copy of small.qby is opened through the open dialog, so the lists start filled from the
    // file.
    openThroughDialog(copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby")));
    addPanControl(QStringLiteral("5"));
    addPanControl(QStringLiteral("10"));
    for (EntityKind kind : allEntityKinds) {
        // Each kind's list must hold exactly the slots that orderedSlots gives, in the same order.
        const std::vector<int> expected = orderedSlots(form->model(), kind);
        EXPECT_EQ(list(kind)->rowSlots(), expected) << kindIndex(kind);
    }
    // The initial pan control (v -1) stands between 5 and 10.
    QStringList vs;
    for (const QString &row : rows(EntityKind::PanControl))
        vs << row.left(7).trimmed();
    // The values -1 and 700 come with the opened project, and the two added controls sort around
    // them.
    EXPECT_EQ(vs, QStringList({QStringLiteral("5"), QStringLiteral("-1"), QStringLiteral("10"),
                               QStringLiteral("700")}));
}

TEST_F(Lists, EqualRowsKeepTheirSlotOrder)
{
    startEditor();
    addTextMode(QStringLiteral("Title"));
    for (int i = 0; i < 3; ++i)
        addTextField(QStringLiteral("50"), QStringLiteral("Title"), QStringLiteral("Same"));
    pickRow(EntityKind::TextField, 0);
    type(QStringLiteral("txtV1"), QStringLiteral("50"));
    // The re-applied text differs only by a trailing space, yet the row of slot 1 stays first and
    // selected.
    type(QStringLiteral("txtText"), QStringLiteral("Same "));
    press("cmdApply", EntityKind::TextField);
    EXPECT_EQ(list(EntityKind::TextField)->rowSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list(EntityKind::TextField)->selectedSlot(), 1);
}

// Qt's current row may stand on a row that is not highlighted: entering the list
// by keyboard, or a Ctrl+click that takes the highlight away. The tab's current
// entity is the highlighted row's, and none while no row is highlighted.
TEST_F(Lists, TheCurrentEntityFollowsTheHighlightedRow)
{
    startEditor();
    // The window must be active, because the mouse clicks and the Backtab key below rely on focus.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    addPanControl(QStringLiteral("100"), {{"txtPause", QStringLiteral("2")}});
    const int second = addPanControl(QStringLiteral("200"), {{"txtPause", QStringLiteral("3")}});
    EntityList *pans = list(EntityKind::PanControl);
    ASSERT_EQ(pans->selectedSlot(), second);
    // Both clicks below aim at the centre of the highlighted row.
    const QPoint selectedRow = pans->visualItemRect(pans->item(pans->selectedPosition())).center();

    // A Ctrl+click on the highlighted row removes its highlight. Current becomes 0, meaning none,
    // the boxes empty and Delete is disabled.
    QTest::mouseClick(pans->viewport(), Qt::LeftButton, Qt::ControlModifier, selectedRow);
    EXPECT_EQ(pans->selectedPosition(), -1);
    EXPECT_EQ(current(EntityKind::PanControl), 0);
    EXPECT_EQ(box(QStringLiteral("txtV4"))->text(), QString());
    EXPECT_FALSE(button(QStringLiteral("cmdDelete_4"))->isEnabled());
    press("cmdNew", EntityKind::PanControl);
    // New pressed with no highlighted row records -1 as its row.
    EXPECT_EQ(realEditor().tab(EntityKind::PanControl).rowAtNew(), -1);
    press("cmdCancel", EntityKind::PanControl);

    // Shift+Tab from the control after the list (the simulation's start button)
    // into the list highlights nothing and shows nothing.
    pans->setCurrentRow(-1);
    // Backtab from the simulation button moves focus back into the list.
    button(buttonNames::simulation)->setFocus();
    QTest::keyClick(button(buttonNames::simulation), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(pans->hasFocus());
    EXPECT_EQ(pans->selectedPosition(), -1);
    EXPECT_EQ(current(EntityKind::PanControl), 0);
    EXPECT_EQ(box(QStringLiteral("txtV4"))->text(), QString());

    // A plain click highlights the row again and makes its entity current.
    QTest::mouseClick(pans->viewport(), Qt::LeftButton, {}, selectedRow);
    EXPECT_EQ(pans->selectedSlot(), second);
    EXPECT_EQ(current(EntityKind::PanControl), second);
    EXPECT_EQ(box(QStringLiteral("txtPause"))->text(), QStringLiteral("3"));
    EXPECT_TRUE(button(QStringLiteral("cmdDelete_4"))->isEnabled());
}

TEST_F(Lists, UseAFixedPitchFont)
{
    startEditor();
    for (EntityKind kind : allEntityKinds) {
        const QFontInfo shown(list(kind)->font());
        EXPECT_TRUE(shown.fixedPitch()) << shown.family().toStdString();
        // Besides being fixed pitch, each list's font must be exactly 8.25 points.
        EXPECT_DOUBLE_EQ(list(kind)->font().pointSizeF(), 8.25);
    }
}

TEST_F(Lists, ShapeChoicesHoldTheirEntriesInFixedOrder)
{
    startEditor();
    EXPECT_EQ(entries(choice(QStringLiteral("cbxShape"))),
              QStringList({QStringLiteral("1 - rectangle"), QStringLiteral("2 - oval"),
                           QStringLiteral("3 - rhomb"), QStringLiteral("4 - line")}));
    EXPECT_EQ(choice(QStringLiteral("cbxDrawMode"))->count(), 16);
    // In cbxDrawMode the entry at index 12 carries 13 as its data, while cbxFillStyle starts its
    // data at 0.
    EXPECT_EQ(choice(QStringLiteral("cbxDrawMode"))->itemData(12).toInt(), 13);
    EXPECT_EQ(choice(QStringLiteral("cbxBorderStyle"))->itemText(6), QStringLiteral("6 - Inside Solid"));
    EXPECT_EQ(choice(QStringLiteral("cbxFillStyle"))->itemData(0).toInt(), 0);
    EXPECT_EQ(choice(QStringLiteral("cbxFillStyle"))->count(), 8);
}

TEST_F(Lists, ANewProjectEmptiesListsAndChoice)
{
    startEditor();
    addTextMode(QStringLiteral("Title"));
    addTextField(QStringLiteral("10"), QStringLiteral("Title"), QStringLiteral("x"));
    // The save question is answered No, so New clears without saving.
    prompter.script(Answer::No);
    click(QStringLiteral("menuNew"));
    for (EntityKind kind : allEntityKinds) {
        EXPECT_TRUE(rows(kind).isEmpty());
        EXPECT_EQ(current(kind), 0);
        EXPECT_FALSE(editing(kind));
    }
    EXPECT_EQ(choice(QStringLiteral("cbxTextmodes"))->count(), 0);
    EXPECT_EQ(box(QStringLiteral("txtV1"))->text(), QString());
    // The status text keeps its three leading spaces.
    EXPECT_EQ(status(), QStringLiteral("   Contents cleared."));
}

} // namespace
} // namespace quillaby::testing
