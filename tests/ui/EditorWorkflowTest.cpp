/*
 * Walks the editor's per-tab workflow of New, Apply, Cancel, row picks and double clicks across
 * every entity kind. The Workflow fixture adds helpers that write a small PNG, create a picture
 * through the tab's boxes, and fire a list's double-click signal. Tests check the start state,
 * what a New keeps from the entity shown last, where Cancel returns, when typing into a box counts
 * as an edit, numbers in the locale's form, edit states that survive tab changes, and scroll
 * positions after Apply and double click. Others cover help topics and the prompts that Open, New
 * and Save raise while a tab edits.
 */
#include "EditorFixture.h"
#include "QtPrinters.h"
#include "ScopedLocale.h"
#include "ui/ButtonNames.h"
#include "ui/editor/PictureTab.h"

#include <QImage>
#include <QTabWidget>

namespace quillaby::testing {
namespace {

class Workflow : public EditorTest
{
protected:
    // A small picture file in the test's folder.
    QString pictureFile(const QString &name = QStringLiteral("logo.png"))
    {
        // Writes a red 40 by 20 image into the test's folder. EXPECT rather than ASSERT reports a
        // failed save but still returns the path.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString file = path(name);
        EXPECT_TRUE(image.save(file));
        return file;
    }

    // Fills V, both H boxes and the file name on the picture tab and applies them. After Apply,
    // the new picture is the tab's current entity, whose slot is returned.
    int addPicture(const QString &v, const QString &file)
    {
        showTab(EntityKind::Picture);
        press("cmdNew", EntityKind::Picture);
        type({{"txtV2", v},
              {"txtH12", QStringLiteral("100")},
              {"txtH22", QStringLiteral("100")},
              {"txtFilename", file}});
        press("cmdApply", EntityKind::Picture);
        return current(EntityKind::Picture);
    }

    void doubleClickCurrentRow(EntityKind kind)
    {
        EntityList *rowsList = list(kind);
        // Emits the list's double-click signal directly for its current item, so the wanted row
        // must already be current.
        Q_EMIT rowsList->itemDoubleClicked(rowsList->currentItem());
    }
};

TEST_F(Workflow, StartsWithEveryTabOutOfTheEditStateAndNothingShown)
{
    startEditor();
    // Every tab starts out of its edit state with no current entity. Only New is enabled, and
    // every list takes clicks.
    for (EntityKind kind : allEntityKinds) {
        EXPECT_FALSE(editing(kind)) << kindIndex(kind);
        EXPECT_EQ(current(kind), 0);
        EXPECT_TRUE(button(QStringLiteral("cmdNew_%1").arg(kindIndex(kind)))->isEnabled());
        EXPECT_FALSE(button(QStringLiteral("cmdApply_%1").arg(kindIndex(kind)))->isEnabled());
        EXPECT_FALSE(button(QStringLiteral("cmdDelete_%1").arg(kindIndex(kind)))->isEnabled());
        EXPECT_TRUE(list(kind)->isEnabled());
    }
    // Default box values, the default draw mode and alignment option 1, plus an enabled menuTO and
    // no prompt.
    EXPECT_EQ(box(QStringLiteral("txtStretch"))->text(), QStringLiteral("1"));
    EXPECT_EQ(box(QStringLiteral("txtFont"))->text(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(box(QStringLiteral("txtVel"))->text(), QStringLiteral("100"));
    EXPECT_EQ(choice(QStringLiteral("cbxDrawMode"))->currentText(), QStringLiteral("13 - Copy Pen (def)"));
    EXPECT_TRUE(option(QStringLiteral("optA_1"))->isChecked());
    EXPECT_TRUE(action(QStringLiteral("menuTO"))->isEnabled());
    EXPECT_TRUE(prompter.empty());
}

TEST_F(Workflow, NewPreparesTheBoxesAndSaysWhatToDo)
{
    struct Case
    {
        EntityKind kind;
        QString status;
    };
    const std::vector<Case> cases{
        {EntityKind::TextMode, QStringLiteral("   Insert data for new text mode.")},
        {EntityKind::TextField, QStringLiteral("   Insert data for new text field.")},
        {EntityKind::Picture, QStringLiteral("   Insert data for new pictur.")},
        {EntityKind::Shape, QStringLiteral("   Insert data for new shape.")},
        {EntityKind::PanControl, QStringLiteral("   Insert data for new pan control.")},
    };
    startEditor();
    // On each tab, New enters the edit state, locks the list and New, enables Apply, and turns
    // menuTO off while editing lasts.
    for (const Case &test : cases) {
        showTab(test.kind);
        press("cmdNew", test.kind);
        EXPECT_EQ(status(), test.status);
        EXPECT_TRUE(editing(test.kind));
        EXPECT_FALSE(list(test.kind)->isEnabled());
        EXPECT_FALSE(button(QStringLiteral("cmdNew_%1").arg(kindIndex(test.kind)))->isEnabled());
        EXPECT_TRUE(button(QStringLiteral("cmdApply_%1").arg(kindIndex(test.kind)))->isEnabled());
        EXPECT_FALSE(action(QStringLiteral("menuTO"))->isEnabled());
    }
}

TEST_F(Workflow, NewTextFieldKeepsTheTextModeAndCancelReturnsToTheRememberedRow)
{
    startEditor();
    addTextMode(QStringLiteral("Title"));
    addTextMode(QStringLiteral("Name"));
    addTextField(QStringLiteral("100"), QStringLiteral("Title"), QStringLiteral("First"));
    const int second = addTextField(QStringLiteral("200"), QStringLiteral("Name"), QStringLiteral("Second"));
    ASSERT_EQ(list(EntityKind::TextField)->selectedPosition(), 1);

    // New clears V and the text but keeps the text mode of the field shown before, "Name". The
    // list loses its selection while rowAtNew remembers row 1.
    press("cmdNew", EntityKind::TextField);
    EXPECT_EQ(box(QStringLiteral("txtV1"))->text(), QString());
    EXPECT_EQ(box(QStringLiteral("txtText"))->text(), QString());
    EXPECT_EQ(choice(QStringLiteral("cbxTextmodes"))->currentText(), QStringLiteral("Name"));
    EXPECT_EQ(list(EntityKind::TextField)->selectedPosition(), -1);
    EXPECT_EQ(realEditor().tab(EntityKind::TextField).rowAtNew(), 1);
    type(QStringLiteral("txtText"), QStringLiteral("Third"));

    // Cancel goes back to the remembered row: row 1, the field "Second", with Delete enabled
    // again.
    press("cmdCancel", EntityKind::TextField);
    EXPECT_FALSE(editing(EntityKind::TextField));
    EXPECT_EQ(status(), QStringLiteral("   Modifications are cancelled."));
    EXPECT_EQ(list(EntityKind::TextField)->selectedPosition(), 1);
    EXPECT_EQ(current(EntityKind::TextField), second);
    EXPECT_EQ(box(QStringLiteral("txtText"))->text(), QStringLiteral("Second"));
    EXPECT_TRUE(button(QStringLiteral("cmdDelete_1"))->isEnabled());
}

// Whatever row the entity stood on: the first one too, and one that another
// step moved while the new entity was typed.
TEST_F(Workflow, CancelOfANewEntityReturnsToTheEntityCurrentBeforeNew)
{
    startEditor();
    // Rows sort by V, so the pan control at 100 is row 0 and the one at 300 is row 1.
    const int first = addPanControl(QStringLiteral("100"), {{"txtVel", QStringLiteral("40")}});
    addPanControl(QStringLiteral("300"), {{"txtVel", QStringLiteral("80")}});
    pickRow(EntityKind::PanControl, 0);
    ASSERT_EQ(current(EntityKind::PanControl), first);

    // New clears V4, and Cancel then shows the pan control that was current before New, with its
    // velocity 40 rather than the 55 typed.
    press("cmdNew", EntityKind::PanControl);
    EXPECT_EQ(box(QStringLiteral("txtV4"))->text(), QString());
    type(QStringLiteral("txtVel"), QStringLiteral("55"));
    press("cmdCancel", EntityKind::PanControl);
    EXPECT_FALSE(editing(EntityKind::PanControl));
    EXPECT_EQ(current(EntityKind::PanControl), first);
    EXPECT_EQ(list(EntityKind::PanControl)->selectedPosition(), 0);
    EXPECT_EQ(box(QStringLiteral("txtV4"))->text(), QStringLiteral("100"));
    EXPECT_EQ(box(QStringLiteral("txtVel"))->text(), QStringLiteral("40"));
    EXPECT_TRUE(button(QStringLiteral("cmdDelete_4"))->isEnabled());

    // The text field of row 0 goes to row 1 while a new one is typed.
    addTextMode(QStringLiteral("Title"));
    const int field = addTextField(QStringLiteral("100"), QStringLiteral("Title"), QStringLiteral("First"));
    addTextField(QStringLiteral("200"), QStringLiteral("Title"), QStringLiteral("Second"));
    pickRow(EntityKind::TextField, 0);
    press("cmdNew", EntityKind::TextField);
    // While New is typed, the field shown before New is stored with V 250, which sorts it after
    // "Second" at 200. Cancel follows the entity to row 1 instead of the row remembered at New.
    TextField moved = form->model().textFields[field];
    moved.v = 250;
    form->document().storeEntity(field, moved);
    press("cmdCancel", EntityKind::TextField);
    EXPECT_EQ(current(EntityKind::TextField), field);
    EXPECT_EQ(list(EntityKind::TextField)->selectedPosition(), 1);
    EXPECT_EQ(box(QStringLiteral("txtText"))->text(), QStringLiteral("First"));

    // Without a row selected at New, Cancel leaves the empty new entity.
    list(EntityKind::TextField)->setSelectedPosition(-1);
    press("cmdNew", EntityKind::TextField);
    press("cmdCancel", EntityKind::TextField);
    EXPECT_EQ(current(EntityKind::TextField), 0);
    EXPECT_EQ(box(QStringLiteral("txtText"))->text(), QString());
}

// Cancelling a new text mode empties the identifier but keeps the typed H11 of 40. With no
// identifier, Apply stays disabled.
TEST_F(Workflow, CancelOfANewTextModeLeavesAnEmptyIdentifier)
{
    startEditor();
    press("cmdNew", EntityKind::TextMode);
    type({{"txtIdentifier", QStringLiteral("Title")}, {"txtH11", QStringLiteral("40")}});
    press("cmdCancel", EntityKind::TextMode);
    EXPECT_FALSE(editing(EntityKind::TextMode));
    EXPECT_EQ(box(QStringLiteral("txtIdentifier"))->text(), QString());
    EXPECT_EQ(box(QStringLiteral("txtH11"))->text(), QStringLiteral("40"));
    EXPECT_FALSE(button(QStringLiteral("cmdApply_0"))->isEnabled());
}

// Cancel reloads every box and the shape choice from the stored record. The model still holds 120.
TEST_F(Workflow, CancelOfAnExistingEntityShowsItsRecordAgain)
{
    startEditor();
    addShape(QStringLiteral("120"), {{"txtBorderWidth", QStringLiteral("3")}});
    type({{"txtV3", QStringLiteral("999")}, {"txtBorderWidth", QStringLiteral("7")}});
    choice(QStringLiteral("cbxShape"))->setCurrentIndex(2);
    press("cmdCancel", EntityKind::Shape);
    EXPECT_EQ(box(QStringLiteral("txtV3"))->text(), QStringLiteral("120"));
    EXPECT_EQ(box(QStringLiteral("txtBorderWidth"))->text(), QStringLiteral("3"));
    EXPECT_EQ(choice(QStringLiteral("cbxShape"))->currentIndex(), 0);
    EXPECT_EQ(form->model().shapes[current(EntityKind::Shape)].v, 120);
}

TEST_F(Workflow, ANewShapeKeepsWhatTheShapeShownLastHad)
{
    startEditor();
    // The two scripted colours answer the two colour-label clicks in order: border first, then
    // fill.
    dialogs.scriptColour(0x123456);
    dialogs.scriptColour(0x654321);
    showTab(EntityKind::Shape);
    press("cmdNew", EntityKind::Shape);
    type({{"txtV3", QStringLiteral("10")},
          {"txtBorderWidth", QStringLiteral("4")},
          {"txtBorderRounding", QStringLiteral("8")}});
    choice(QStringLiteral("cbxShape"))->setCurrentIndex(1);
    choice(QStringLiteral("cbxDrawMode"))->setCurrentIndex(6);
    choice(QStringLiteral("cbxBorderStyle"))->setCurrentIndex(2);
    choice(QStringLiteral("cbxFillStyle"))->setCurrentIndex(3);
    option(QStringLiteral("optLayer3_2"))->setChecked(true);
    Q_EMIT control<ColourLabel>(QStringLiteral("lblBorderColor"))->clicked();
    Q_EMIT control<ColourLabel>(QStringLiteral("lblFillColor"))->clicked();
    press("cmdApply", EntityKind::Shape);

    // The next New empties V3 and Width3 but keeps the border values, the choices, the layer
    // option and both colours.
    press("cmdNew", EntityKind::Shape);
    EXPECT_EQ(box(QStringLiteral("txtV3"))->text(), QString());
    EXPECT_EQ(box(QStringLiteral("txtWidth3"))->text(), QString());
    EXPECT_EQ(box(QStringLiteral("txtBorderWidth"))->text(), QStringLiteral("4"));
    EXPECT_EQ(box(QStringLiteral("txtBorderRounding"))->text(), QStringLiteral("8"));
    EXPECT_EQ(choice(QStringLiteral("cbxShape"))->currentIndex(), 1);
    EXPECT_EQ(choice(QStringLiteral("cbxDrawMode"))->currentIndex(), 6);
    EXPECT_EQ(choice(QStringLiteral("cbxBorderStyle"))->currentIndex(), 2);
    EXPECT_EQ(choice(QStringLiteral("cbxFillStyle"))->currentIndex(), 3);
    EXPECT_TRUE(option(QStringLiteral("optLayer3_2"))->isChecked());
    EXPECT_EQ(control<ColourLabel>(QStringLiteral("lblBorderColor"))->colour(), 0x123456);
    EXPECT_EQ(control<ColourLabel>(QStringLiteral("lblFillColor"))->colour(), 0x654321);
}

// A new picture keeps the layer and crop area of the shown one but resets the transparent colour,
// the flag tick, stretch and the file name.
TEST_F(Workflow, ANewPictureKeepsItsLayerAndCropArea)
{
    startEditor();
    const QString file = pictureFile();
    addPicture(QStringLiteral("50"), file);
    option(QStringLiteral("optLayer2_2"))->setChecked(true);
    realEditor().setPictureCropArea({1, 2, 30, 15});
    realEditor().setPictureTransparentColour(0xFF);
    tick(QStringLiteral("chkPicFlags_1"))->setChecked(true);
    press("cmdApply", EntityKind::Picture);
    const Picture &stored = form->model().pictures[current(EntityKind::Picture)];
    EXPECT_EQ(stored.layer, Layer::Back);
    // Ticking chkPicFlags_1 stores flags 2, and optLayer2_2 stores Layer::Back.
    EXPECT_EQ(stored.flags, 2);
    EXPECT_TRUE(stored.hasTransparentColor);
    EXPECT_EQ(stored.transparentcolor, 0xFF);
    EXPECT_EQ((std::array<int, 4>{stored.x1, stored.y1, stored.x2, stored.y2}),
              (std::array<int, 4>{1, 2, 30, 15}));
    // The label shows the crop as (y1,x1) - (y2,x2): the area {1, 2, 30, 15} reads " (2,1) -
    // (15,30)".
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblCrop"))->text(), QStringLiteral(" (2,1) - (15,30)"));

    press("cmdNew", EntityKind::Picture);
    EXPECT_TRUE(option(QStringLiteral("optLayer2_2"))->isChecked());
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblCrop"))->text(), QStringLiteral(" (2,1) - (15,30)"));
    EXPECT_EQ(realEditor().pictureCropArea(), (CropArea{1, 2, 30, 15}));
    EXPECT_EQ(realEditor().pictureTransparentColour(), std::nullopt);
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblTransparency"))->text(), QStringLiteral(" X"));
    EXPECT_FALSE(tick(QStringLiteral("chkPicFlags_1"))->isChecked());
    EXPECT_EQ(box(QStringLiteral("txtStretch"))->text(), QStringLiteral("1"));
    EXPECT_EQ(box(QStringLiteral("txtFilename"))->text(), QString());
}

TEST_F(Workflow, ABoxStartsEditingOnlyWhenItDiffersFromTheStoredValue)
{
    startEditor();
    addPanControl(QStringLiteral("50"), {{"txtPause", QStringLiteral("2")}});
    struct Case
    {
        const char *box;
        QString text;
        bool edits;
    };
    // Number boxes compare by value: "50.0", "50,0" and " 50" all equal the stored V of 50, and
    // "2.000" equals the pause of 2. The values 51, a velocity of 100.5 against the default 100,
    // and an empty pause all start an edit.
    const std::vector<Case> cases{
        {"txtV4", QStringLiteral("50.0"), false}, {"txtV4", QStringLiteral("50,0"), false},
        {"txtV4", QStringLiteral(" 50"), false},  {"txtPause", QStringLiteral("2.000"), false},
        {"txtV4", QStringLiteral("51"), true},    {"txtVel", QStringLiteral("100.5"), true},
        {"txtPause", QStringLiteral(""), true},
    };
    for (const Case &test : cases) {
        type(QString::fromLatin1(test.box), test.text);
        EXPECT_EQ(editing(EntityKind::PanControl), test.edits) << test.box << " " << test.text.toStdString();
        // Cancels each edit, so the next case is typed against the stored record again.
        if (editing(EntityKind::PanControl))
            press("cmdCancel", EntityKind::PanControl);
    }
}

TEST_F(Workflow, BoxesShowNumbersInTheLocalesForm)
{
    // Under a German locale, a stored 0.5 shows as "0,5". Typing "0.5" is still read as the same
    // value, so no edit starts.
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    startEditor();
    addPanControl(QStringLiteral("10"),
                  {{"txtAcc", QStringLiteral("0.5")}, {"txtDec", QStringLiteral("1,25")}});
    EXPECT_EQ(box(QStringLiteral("txtAcc"))->text(), QStringLiteral("0,5"));
    EXPECT_EQ(box(QStringLiteral("txtDec"))->text(), QStringLiteral("1,25"));
    type(QStringLiteral("txtAcc"), QStringLiteral("0.5"));
    EXPECT_FALSE(editing(EntityKind::PanControl));
}

TEST_F(Workflow, TextsChoicesOptionsAndTicksCompareByTheirOwnRule)
{
    startEditor();
    addTextMode(QStringLiteral("Title"));
    addTextMode(QStringLiteral("Name"));
    addTextField(QStringLiteral("100"), QStringLiteral("Title"), QStringLiteral("Main"));

    // The same texts, the same entry: no edit; a change of letter case is a change.
    choice(QStringLiteral("cbxTextmodes"))
        ->setCurrentIndex(choice(QStringLiteral("cbxTextmodes"))->findText(QStringLiteral("Title")));
    // The text box compares exactly: "Main" is no edit, while "main" differs only in case and
    // still starts one. The text-mode choice compares by entry.
    type(QStringLiteral("txtText"), QStringLiteral("Main"));
    EXPECT_FALSE(editing(EntityKind::TextField));
    type(QStringLiteral("txtText"), QStringLiteral("main"));
    EXPECT_TRUE(editing(EntityKind::TextField));
    press("cmdCancel", EntityKind::TextField);
    choice(QStringLiteral("cbxTextmodes"))
        ->setCurrentIndex(choice(QStringLiteral("cbxTextmodes"))->findText(QStringLiteral("Name")));
    EXPECT_TRUE(editing(EntityKind::TextField));
    press("cmdCancel", EntityKind::TextField);

    // Hide starts the edit state on every click, even back to the stored tick.
    tick(QStringLiteral("chkHide_1"))->setChecked(true);
    press("cmdCancel", EntityKind::TextField);
    ASSERT_FALSE(tick(QStringLiteral("chkHide_1"))->isChecked());

    showTab(EntityKind::TextMode);
    // Alignment options compare with the stored option until an edit starts; picking option 1 back
    // afterwards does not end the edit. A style tick also starts one.
    option(QStringLiteral("optA_1"))->setChecked(true); // the stored alignment
    EXPECT_FALSE(editing(EntityKind::TextMode));
    option(QStringLiteral("optA_3"))->setChecked(true);
    EXPECT_TRUE(editing(EntityKind::TextMode));
    // Changing back does not end the edit state.
    option(QStringLiteral("optA_1"))->setChecked(true);
    EXPECT_TRUE(editing(EntityKind::TextMode));
    press("cmdCancel", EntityKind::TextMode);
    tick(QStringLiteral("chkStyle_3"))->setChecked(true);
    EXPECT_TRUE(editing(EntityKind::TextMode));
}

TEST_F(Workflow, TabsKeepTheirEditStateAcrossTabChanges)
{
    startEditor();
    addTextMode(QStringLiteral("Title"));
    addShape(QStringLiteral("40"));
    // The shape tab and the text-mode tab both enter their edit states. Switching through the
    // picture tab keeps each one's state and typed text.
    type(QStringLiteral("txtV3"), QStringLiteral("41"));
    showTab(EntityKind::TextMode);
    type(QStringLiteral("txtH11"), QStringLiteral("12"));
    ASSERT_TRUE(editing(EntityKind::TextMode));
    showTab(EntityKind::Picture);
    showTab(EntityKind::Shape);
    EXPECT_TRUE(editing(EntityKind::Shape));
    EXPECT_EQ(box(QStringLiteral("txtV3"))->text(), QStringLiteral("41"));
    EXPECT_TRUE(realEditor().isEditing());

    press("cmdApply", EntityKind::Shape);
    // Applying the shape ends only that tab's edit. menuTO stays off until the text-mode edit is
    // cancelled too, and then the editor as a whole no longer edits.
    EXPECT_FALSE(action(QStringLiteral("menuTO"))->isEnabled()) << "the text modes still edit";
    showTab(EntityKind::TextMode);
    EXPECT_TRUE(editing(EntityKind::TextMode));
    EXPECT_EQ(box(QStringLiteral("txtH11"))->text(), QStringLiteral("12"));
    press("cmdCancel", EntityKind::TextMode);
    EXPECT_TRUE(action(QStringLiteral("menuTO"))->isEnabled());
    EXPECT_FALSE(realEditor().isEditing());
}

TEST_F(Workflow, ARowClickShowsItsEntity)
{
    startEditor();
    const int first = addPanControl(QStringLiteral("300"), {{"txtVel", QStringLiteral("40")}});
    addPanControl(QStringLiteral("20"), {{"txtVel", QStringLiteral("80")}});
    // Rows are right-aligned columns sorted by V, so the control at 20 comes before the one at
    // 300. Row 1 is therefore the first control added.
    EXPECT_EQ(rows(EntityKind::PanControl),
              QStringList({QStringLiteral("     20         0        80         1         1"),
                           QStringLiteral("    300         0        40         1         1")}));
    pickRow(EntityKind::PanControl, 1);
    EXPECT_EQ(current(EntityKind::PanControl), first);
    EXPECT_EQ(box(QStringLiteral("txtV4"))->text(), QStringLiteral("300"));
    EXPECT_EQ(box(QStringLiteral("txtVel"))->text(), QStringLiteral("40"));
    EXPECT_FALSE(editing(EntityKind::PanControl));
    EXPECT_TRUE(button(QStringLiteral("cmdDelete_4"))->isEnabled());
}

TEST_F(Workflow, DoubleClickBringsTheEntityIntoView)
{
    startEditor();
    addShape(QStringLiteral("2000"), {{"txtHeight3", QStringLiteral("10")}});
    const int picture = addPicture(QStringLiteral("450"), pictureFile());
    form->setScrollPosition(1000);
    // Double-clicking the picture at 450 scrolls from 1000 to 350 and leaves the picture current.
    // The shape at 80 scrolls to 0.
    doubleClickCurrentRow(EntityKind::Picture);
    EXPECT_EQ(form->scrollPosition(), 350);
    EXPECT_EQ(current(EntityKind::Picture), picture);

    addShape(QStringLiteral("80"));
    form->setScrollPosition(1000);
    doubleClickCurrentRow(EntityKind::Shape);
    EXPECT_EQ(form->scrollPosition(), 0);
}

TEST_F(Workflow, DoubleClickOnTheInitialPanControlDoesNothing)
{
    startEditor();
    openThroughDialog(copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby")));
    showTab(EntityKind::PanControl);
    // In this project, the current pan control has V -1. Double-clicking it leaves the scroll
    // position at 250.
    ASSERT_EQ(form->model().panControls[current(EntityKind::PanControl)].v, -1);
    form->setScrollPosition(250);
    doubleClickCurrentRow(EntityKind::PanControl);
    EXPECT_EQ(form->scrollPosition(), 250);
}

TEST_F(Workflow, TheKeyboardOrderFollowsTheBoxes)
{
    startEditor();
    // The keyboard focus order of the text-field tab goes list, boxes and tools, then the hide
    // tick, text, rows tool, and finally the five buttons.
    EXPECT_EQ(keyboardOrder(EntityKind::TextField),
              QStringList({"List1_1", "txtV1", "cbxTextmodes", buttonNames::placeTextField, "chkHide_1",
                           "txtText", buttonNames::textRows, "cmdNew_1", "cmdApply_1", "cmdDelete_1",
                           "cmdCancel_1", "cmdHelp_1"}));
}

TEST_F(Workflow, HelpButtonsOpenTheirTopics)
{
    startEditor();
    for (EntityKind kind : allEntityKinds)
        press("cmdHelp", kind);
    // The help buttons open topics 2100 to 2500 in the order of allEntityKinds.
    EXPECT_EQ(help.shown, (std::vector<QString>{QStringLiteral("topic 2100"), QStringLiteral("topic 2200"),
                                                QStringLiteral("topic 2300"), QStringLiteral("topic 2400"),
                                                QStringLiteral("topic 2500")}));
}

TEST_F(Workflow, OpeningAProjectCancelsEveryTabAndSelectsTheFirstRows)
{
    startEditor();
    const QString project = copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby"));
    addTextMode(QStringLiteral("Mine"));
    type(QStringLiteral("txtH11"), QStringLiteral("5"));
    // The prompts are answered in order: Yes to cancelling the text-mode edit, then No to saving
    // the project.
    prompter.script(Answer::Yes); // cancel the editing
    prompter.script(Answer::No);  // do not save
    openThroughDialog(project);

    EXPECT_EQ(prompter.texts().front(), QStringLiteral("Cancel ongoing editing?"));
    EXPECT_FALSE(realEditor().isEditing());
    // After opening, every tab out of its edit state selects its first row. The picture list is
    // empty, so it has no selection and current stays 0. The status line names the file.
    EXPECT_EQ(rows(EntityKind::TextMode).size(), 3);
    EXPECT_EQ(list(EntityKind::TextMode)->selectedPosition(), 0);
    EXPECT_EQ(box(QStringLiteral("txtIdentifier"))->text(), QStringLiteral("Name"));
    EXPECT_EQ(list(EntityKind::TextField)->selectedPosition(), 0);
    EXPECT_EQ(box(QStringLiteral("txtV1"))->text(), QStringLiteral("300"));
    EXPECT_EQ(list(EntityKind::Picture)->selectedPosition(), -1);
    EXPECT_EQ(current(EntityKind::Picture), 0);
    EXPECT_EQ(list(EntityKind::Shape)->selectedPosition(), 0);
    EXPECT_EQ(choice(QStringLiteral("cbxTextmodes"))->currentText(), QStringLiteral("Title"));
    EXPECT_EQ(status(), QStringLiteral("   File '") + project + QStringLiteral("' loaded."));
}

TEST_F(Workflow, NoToCancelOngoingEditingKeepsEditAndProject)
{
    startEditor();
    addTextMode(QStringLiteral("Mine"));
    type(QStringLiteral("txtH11"), QStringLiteral("5"));
    // No to "cancel editing" stops New, keeping the edit, the typed 5 and the one text mode.
    prompter.script(Answer::No);
    click(QStringLiteral("menuNew"));
    EXPECT_TRUE(editing(EntityKind::TextMode));
    EXPECT_EQ(box(QStringLiteral("txtH11"))->text(), QStringLiteral("5"));
    EXPECT_EQ(form->model().liveCount(EntityKind::TextMode), 1);
}

TEST_F(Workflow, SavingIsRefusedWhileATabEdits)
{
    startEditor();
    addTextMode(QStringLiteral("Mine"));
    showTab(EntityKind::PanControl);
    press("cmdNew", EntityKind::PanControl);
    // Save and Save As each show the refusal while the pan-control tab edits, and neither opens a
    // file dialog.
    click(QStringLiteral("menuSave"));
    click(QStringLiteral("menuSaveAs"));
    EXPECT_EQ(
        prompter.texts(),
        (std::vector<QString>{QStringLiteral("Ongoing editing must be finished before it can be saved."),
                              QStringLiteral("Ongoing editing must be finished before it can be saved.")}));
    EXPECT_TRUE(dialogs.fileRequests().empty());
}

TEST_F(Workflow, ApplyMarksTheProjectChangedAndRevealsTheEntity)
{
    startEditor();
    addShape(QStringLiteral("3000"), {{"txtHeight3", QStringLiteral("5")}});
    form->setScrollPosition(0);
    // Applying a shape marks the project modified and enables Save, Save As, New and menuAvi.
    EXPECT_TRUE(modified());
    for (const char *item : {"menuSave", "menuSaveAs", "menuNew", "menuAvi"})
        EXPECT_TRUE(action(QString::fromLatin1(item))->isEnabled()) << item;

    // The shape at 500 scrolls the view from 0 to 480. The shape at 600 is already in view, so
    // nothing moves. A pan control at 2500 never scrolls the view.
    addShape(QStringLiteral("500"));
    EXPECT_EQ(form->scrollPosition(), 480);
    addShape(QStringLiteral("600"));
    EXPECT_EQ(form->scrollPosition(), 480) << "already in view";
    // Pan controls are not brought into view.
    addPanControl(QStringLiteral("2500"));
    EXPECT_EQ(form->scrollPosition(), 480);
}

} // namespace
} // namespace quillaby::testing
