/*
 * Checks the Unhide All command (menuSU) on an editor that holds one shape and one pan control and
 * has a new picture being typed, all marked unmodified. With nothing hidden, the command only
 * shows an information message and leaves the picture edit, its box and the disabled Save alone.
 * With hidden entities, it clears their hide flags, ends the picture edit, unticks the hide boxes
 * and marks the project modified. An edit typed on the pan-control tab stays.
 */
#include "EditorFixture.h"
#include "QtPrinters.h"

namespace quillaby::testing {
namespace {

class UnhideAll : public EditorTest
{
protected:
    // Leaves the picture tab in its edit state with 70 in txtV2, then marks the project unmodified
    // so that Save starts disabled.
    void SetUp() override
    {
        startEditor();
        shape = addShape(QStringLiteral("100"));
        pan = addPanControl(QStringLiteral("50"));
        showTab(EntityKind::Picture);
        press("cmdNew", EntityKind::Picture);
        type(QStringLiteral("txtV2"), QStringLiteral("70"));
        markUnmodified();
    }

    // Slots returned by the add helpers, used to hide and to select these entities.
    int shape = 0;
    int pan = 0;
};

TEST_F(UnhideAll, WithNothingHiddenKeepsEditsAndTheFileMenu)
{
    click(QStringLiteral("menuSU"));
    EXPECT_EQ(prompter.texts(), std::vector<QString>{QStringLiteral(
                                    "All text fields, pictures, and shapes are already 'unhide'.")});
    // The no-op case uses the Information icon.
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Information);
    EXPECT_TRUE(editing(EntityKind::Picture));
    EXPECT_EQ(box(QStringLiteral("txtV2"))->text(), QStringLiteral("70"));
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
}

TEST_F(UnhideAll, ShowsHiddenEntitiesAndDiscardsTheEditsOfThreeTabs)
{
    // Both entities are hidden, then each is shown on its tab, so their hide ticks start checked.
    setHidden(EntityKind::Shape, shape, true);
    setHidden(EntityKind::PanControl, pan, true);
    showTab(EntityKind::Shape);
    realEditor().selectEntity(EntityKind::Shape, shape);
    showTab(EntityKind::PanControl);
    realEditor().selectEntity(EntityKind::PanControl, pan);
    ASSERT_TRUE(tick(QStringLiteral("chkHide_3"))->isChecked());
    ASSERT_TRUE(tick(QStringLiteral("chkHide_4"))->isChecked());

    click(QStringLiteral("menuSU"));
    EXPECT_EQ(prompter.texts(), std::vector<QString>{QStringLiteral(
                                    "All text fields, pictures, and shapes are now set to 'unhide'.")});
    EXPECT_FALSE(form->model().shapes[shape].hide);
    EXPECT_FALSE(form->model().panControls[pan].hide);
    EXPECT_FALSE(editing(EntityKind::Picture));
    // Ending the picture edit empties the picture's V box, which held 70.
    EXPECT_EQ(box(QStringLiteral("txtV2"))->text(), QString());
    EXPECT_FALSE(tick(QStringLiteral("chkHide_3"))->isChecked());
    EXPECT_FALSE(tick(QStringLiteral("chkHide_4"))->isChecked());
    EXPECT_FALSE(editing(EntityKind::PanControl));
    EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());
    EXPECT_TRUE(modified());
    // With the hidden shape visible again, there is something to render, so menuAvi is enabled.
    EXPECT_TRUE(action(QStringLiteral("menuAvi"))->isEnabled()) << "the shape is drawn again";
}

TEST_F(UnhideAll, KeepsAnEditOfThePanControlsTab)
{
    setHidden(EntityKind::Shape, shape, true);
    showTab(EntityKind::PanControl);
    // Typing 9 puts the pan-control tab into its edit state. Unhide All, with only the shape
    // hidden, keeps that edit and its text.
    type(QStringLiteral("txtPause"), QStringLiteral("9"));
    click(QStringLiteral("menuSU"));
    EXPECT_TRUE(editing(EntityKind::PanControl));
    EXPECT_EQ(box(QStringLiteral("txtPause"))->text(), QStringLiteral("9"));
}

} // namespace
} // namespace quillaby::testing
