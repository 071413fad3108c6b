/*
 * Checks the shape tab's Delete: the confirmation question, which row becomes current afterwards,
 * and the modified state. Each test starts with three shapes at V 100, 200 and 300, their slots
 * kept in that order, and the model marked unmodified so Save starts disabled.
 */
#include "EditorFixture.h"
#include "QtPrinters.h"

namespace quillaby::testing {
namespace {

class Delete : public EditorTest
{
protected:
    void SetUp() override
    {
        startEditor();
        for (const char *v : {"100", "200", "300"})
            slots.push_back(addShape(QString::fromLatin1(v)));
        // Marking unmodified after the adds lets the tests tell whether a delete made the model
        // modified.
        markUnmodified();
    }

    void deleteCurrent(Answer answer)
    {
        // The answer is scripted before the press, because Delete asks its question during the
        // press.
        prompter.script(answer);
        press("cmdDelete", EntityKind::Shape);
    }

    std::vector<int> slots;
};

TEST_F(Delete, AsksFirstAndNoChangesNothing)
{
    pickRow(EntityKind::Shape, 1);
    deleteCurrent(Answer::No);
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.entries().front().text,
              QStringLiteral("Do you really want to delete this shape from the model ?"));
    EXPECT_EQ(rows(EntityKind::Shape).size(), 3);
    EXPECT_EQ(current(EntityKind::Shape), slots[1]);
    EXPECT_TRUE(form->model().shapes.isLive(slots[1]));
    // Save stays disabled after No, so the model was not marked modified.
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
}

TEST_F(Delete, TheRowNowAtTheDeletedPositionBecomesCurrent)
{
    pickRow(EntityKind::Shape, 1);
    const QString statusBefore = status();
    deleteCurrent(Answer::Yes);
    EXPECT_FALSE(form->model().shapes.isLive(slots[1]));
    // The selection stays at position 1, which now holds the shape at 300.
    EXPECT_EQ(list(EntityKind::Shape)->selectedPosition(), 1);
    EXPECT_EQ(current(EntityKind::Shape), slots[2]);
    EXPECT_EQ(box(QStringLiteral("txtV3"))->text(), QStringLiteral("300"));
    EXPECT_FALSE(editing(EntityKind::Shape));
    EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());
    EXPECT_TRUE(modified());
    // Deleting does not write the status line.
    EXPECT_EQ(status(), statusBefore);
}

TEST_F(Delete, DeletingTheLastRowSelectsTheNewLastRow)
{
    pickRow(EntityKind::Shape, 2);
    deleteCurrent(Answer::Yes);
    EXPECT_EQ(list(EntityKind::Shape)->selectedPosition(), 1);
    EXPECT_EQ(current(EntityKind::Shape), slots[1]);
    // Delete stays enabled because a row is still selected.
    EXPECT_TRUE(button(QStringLiteral("cmdDelete_3"))->isEnabled());
}

TEST_F(Delete, DeletingTheOnlyRowLeavesTheTabWithoutEntity)
{
    // No row is picked: after each delete a row stays current until the last, so three presses
    // empty the tab.
    for (int remaining = 3; remaining > 0; --remaining)
        deleteCurrent(Answer::Yes);
    EXPECT_TRUE(rows(EntityKind::Shape).isEmpty());
    EXPECT_EQ(current(EntityKind::Shape), 0);
    EXPECT_FALSE(button(QStringLiteral("cmdDelete_3"))->isEnabled());
    EXPECT_EQ(form->model().liveCount(EntityKind::Shape), 0);
    EXPECT_FALSE(action(QStringLiteral("menuAvi"))->isEnabled()) << "the model is empty";
    // A box change now starts a new shape.
    type(QStringLiteral("txtV3"), QStringLiteral("5"));
    EXPECT_TRUE(editing(EntityKind::Shape));
}

TEST_F(Delete, QuestionsNameTheirKind)
{
    addTextMode(QStringLiteral("Title"));
    addTextField(QStringLiteral("10"), QStringLiteral("Title"), QStringLiteral("x"));
    addPanControl(QStringLiteral("10"));
    for (EntityKind kind : {EntityKind::TextField, EntityKind::PanControl}) {
        showTab(kind);
        prompter.script(Answer::No);
        press("cmdDelete", kind);
    }
    // The question for a pan control says only pan.
    EXPECT_EQ(
        prompter.texts(),
        (std::vector<QString>{QStringLiteral("Do you really want to delete this text field from the model ?"),
                              QStringLiteral("Do you really want to delete this pan from the model ?")}));
}

} // namespace
} // namespace quillaby::testing
