/*
 * Exercises the Text modes tab in the real window. It covers identifier uniqueness, the order in
 * which Apply reports errors, the font and size that only the font dialog sets, and how stored
 * numbers are rounded. It also covers how a rename or delete reaches the text field rows and the
 * text mode choice, the guard on deleting a used mode, double-click scrolling, and the font and
 * colour dialogs. Dialogs are scripted before they open: scriptFont and scriptColour set what the
 * next dialog returns, and prompter.script sets the next answer. takeMessages or prompter.texts
 * then read what was shown, and the model is read by slot through form->model().
 */
#include "EditorFixture.h"
#include "QtPrinters.h"
#include "model/ParseNumber.h"
#include "ui/ButtonNames.h"

namespace quillaby::testing {
namespace {

using TextModes = EditorTest;

// This message is shared by the uniqueness cases and by the check-order cases below.
const QString identifierMessage = QStringLiteral("A unique identifier must be specified for this text mode.");

TEST_F(TextModes, IdentifiersDifferInTheirFirstTwentyCharactersAndInLetterCase)
{
    struct Case
    {
        QString existing;
        QString typed;
        bool accepted;
    };
    // twenty holds exactly twenty characters.
    const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
    // Each case pairs an existing id with a typed one. Spaces around the typed id are ignored, and
    // letter case makes two ids differ. Ids that differ only after the twentieth character
    // collide, such as twenty plus "1" against twenty plus "2". "abcdefghijklmnopqrsX" differs
    // from twenty at its twentieth character, so it is accepted.
    const std::vector<Case> cases{
        {QStringLiteral("Title"), QStringLiteral("Title"), false},
        {QStringLiteral("Title"), QStringLiteral("  Title "), false},
        {QStringLiteral("Title"), QStringLiteral("title"), true},
        {QStringLiteral("Title"), QStringLiteral("Title2"), true},
        {twenty + QStringLiteral("1"), twenty + QStringLiteral("2"), false},
        {twenty, twenty + QStringLiteral("xyz"), false},
        {QStringLiteral("abcdefghijklmnopqrsX"), twenty, true},
    };
    startEditor();
    for (const Case &test : cases) {
        // The previous case's text modes are cleared whenever the New action is enabled.
        if (action(QStringLiteral("menuNew"))->isEnabled()) {
            prompter.script(Answer::No); // the project is not saved
            click(QStringLiteral("menuNew"));
            prompter.clear();
        }
        addTextMode(test.existing);
        // The existing id must go in silently, or the case would not test the second add.
        ASSERT_TRUE(prompter.empty());
        addTextMode(test.typed);
        if (test.accepted) {
            EXPECT_TRUE(prompter.empty()) << test.typed.toStdString();
            EXPECT_EQ(form->model().liveCount(EntityKind::TextMode), 2) << test.typed.toStdString();
        } else {
            EXPECT_EQ(prompter.texts(), std::vector<QString>{identifierMessage}) << test.typed.toStdString();
            EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Warning);
            // A refused Apply keeps the tab editing with the typed text, so Cancel is pressed
            // before the next case.
            EXPECT_TRUE(editing(EntityKind::TextMode));
            EXPECT_EQ(box(QStringLiteral("txtIdentifier"))->text(), test.typed);
            press("cmdCancel", EntityKind::TextMode);
        }
    }
}

TEST_F(TextModes, ReapplyingKeepsTheOwnIdentifier)
{
    startEditor();
    const int slot = addTextMode(QStringLiteral("Title"));
    // Typing H after the add makes the same slot edit again, and its own identifier must not count
    // as a duplicate.
    type(QStringLiteral("txtH11"), QStringLiteral("25"));
    ASSERT_TRUE(editing(EntityKind::TextMode));
    press("cmdApply", EntityKind::TextMode);
    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(current(EntityKind::TextMode), slot);
    EXPECT_EQ(form->model().textModes[slot].h, 25);
    EXPECT_EQ(form->model().liveCount(EntityKind::TextMode), 1);
    EXPECT_EQ(status(), QStringLiteral("   Modifications are stored."));
}

TEST_F(TextModes, ChecksComeInTheirOrder)
{
    struct Case
    {
        std::vector<std::pair<const char *, QString>> boxes;
        QString message;
    };
    // Each case starts from a valid "Other" with H and H2 at 0 and overrides some boxes. For
    // example, -0.3 in H and 20001 in H2 report H only, and a blank id or a duplicate "Title" is
    // reported before a bad H or linespace.
    const std::vector<Case> cases{
        {{{"txtIdentifier", QStringLiteral("   ")}, {"txtH11", QStringLiteral("-1")}}, identifierMessage},
        {{{"txtH11", QStringLiteral("-0.3")}, {"txtH21", QStringLiteral("20001")}},
         QStringLiteral("The value of 'H' is out of range.")},
        {{{"txtH21", QStringLiteral("20000.01")}}, QStringLiteral("The value of 'H2' is out of range.")},
        {{{"txtLinespace", QStringLiteral("-5")}, {"txtIdentifier", QStringLiteral("Title")}},
         identifierMessage},
    };
    startEditor();
    addTextMode(QStringLiteral("Title"));
    for (const Case &test : cases) {
        press("cmdNew", EntityKind::TextMode);
        type({{"txtIdentifier", QStringLiteral("Other")},
              {"txtH11", QStringLiteral("0")},
              {"txtH21", QStringLiteral("0")}});
        for (const auto &[name, text] : test.boxes)
            type(QString::fromLatin1(name), text);
        press("cmdApply", EntityKind::TextMode);
        // takeMessages also clears, so each case sees only its own single message.
        EXPECT_EQ(takeMessages(), std::vector<QString>{test.message});
        EXPECT_TRUE(editing(EntityKind::TextMode));
        press("cmdCancel", EntityKind::TextMode);
    }
    // Only the first "Title" remains, so no refused Apply stored anything.
    EXPECT_EQ(form->model().liveCount(EntityKind::TextMode), 1);
}

TEST_F(TextModes, ANewTextModeNeedsAFontAndASize)
{
    struct Case
    {
        QString font;
        QString size;
        std::optional<QString> message;
    };
    const QString sizeMessage = QStringLiteral("A valid font size must be specified for this text mode.");
    // Sizes 0, -3, 0.4 and 40000 are refused while 0.6 is accepted, so the lower limit lies
    // between 0.4 and 0.6.
    const std::vector<Case> cases{
        {QStringLiteral("  "), QStringLiteral("12"),
         QStringLiteral("A font must be specified for this text mode.")},
        {QStringLiteral("Serif"), QStringLiteral("0"), sizeMessage},
        {QStringLiteral("Serif"), QStringLiteral("-3"), sizeMessage},
        {QStringLiteral("Serif"), QStringLiteral("0.4"), sizeMessage},
        {QStringLiteral("Serif"), QStringLiteral("40000"), sizeMessage},
        {QStringLiteral("Serif"), QStringLiteral("0.6"), std::nullopt},
    };
    startEditor();
    for (const Case &test : cases) {
        // Font and size are set only by the font dialog.
        dialogs.scriptFont(FontChoice{test.font, parseNumber(test.size), false, false});
        press("cmdNew", EntityKind::TextMode);
        // The identifier is built from the size so each case's mode is unique, for example "Mode
        // 0.6".
        type(QStringLiteral("txtIdentifier"), QStringLiteral("Mode %1").arg(test.size));
        press(buttonNames::font);
        press("cmdApply", EntityKind::TextMode);
        if (test.message)
            EXPECT_EQ(takeMessages(), std::vector<QString>{*test.message}) << test.size.toStdString();
        else
            EXPECT_TRUE(takeMessages().empty());
        // Only the refused cases are still editing here.
        if (editing(EntityKind::TextMode))
            press("cmdCancel", EntityKind::TextMode);
    }
}

TEST_F(TextModes, NumbersAreRoundedAsTheyAreStored)
{
    struct Case
    {
        QString size;
        QString h;
        QString h2;
        QString linespace;
        std::int16_t storedSize;
        std::int16_t storedH;
        std::int16_t storedH2;
        double storedLinespace;
    };
    // Size rounds half to even: 10.5 gives 10, 11.5 gives 12 and 12.5 gives 12. H and H2 round
    // half up, so 10.5 gives 11 and "12,5" gives 13, which shows a comma works as the decimal
    // point. Linespace keeps its fraction, an empty box stores 0 and "3 px" stores 3.
    const std::vector<Case> cases{
        {QStringLiteral("10.5"), QStringLiteral("10.5"), QStringLiteral("12,5"), QStringLiteral("1,5"), 10,
         11, 13, 1.5},
        {QStringLiteral("11.5"), QStringLiteral("10.49"), QStringLiteral("20000"), QStringLiteral("0.75"), 12,
         10, 20000, 0.75},
        {QStringLiteral("12.5"), QStringLiteral(""), QStringLiteral("3 px"), QStringLiteral(""), 12, 0, 3, 0},
    };
    startEditor();
    for (const Case &test : cases) {
        dialogs.scriptFont(FontChoice{QStringLiteral("Serif"), parseNumber(test.size), false, false});
        press("cmdNew", EntityKind::TextMode);
        // The identifier is built from the H text so the three modes do not collide.
        type({{"txtIdentifier", QStringLiteral("Mode ") + test.h},
              {"txtH11", test.h},
              {"txtH21", test.h2},
              {"txtLinespace", test.linespace}});
        press(buttonNames::font);
        press("cmdApply", EntityKind::TextMode);
        ASSERT_TRUE(prompter.empty()) << prompter.texts().front().toStdString();
        // The stored mode is read at the slot Apply made current.
        const TextMode &stored = form->model().textModes[current(EntityKind::TextMode)];
        EXPECT_EQ(stored.size, test.storedSize) << test.size.toStdString();
        EXPECT_EQ(stored.h, test.storedH) << test.h.toStdString();
        EXPECT_EQ(stored.h2, test.storedH2) << test.h2.toStdString();
        EXPECT_EQ(stored.linespace, test.storedLinespace) << test.linespace.toStdString();
    }
}

TEST_F(TextModes, RenamingRipplesIntoTextFieldRowsAndTheChoice)
{
    startEditor();
    // Title is added first, yet the field rows below sort by v, so the field at 100 comes first.
    const int title = addTextMode(QStringLiteral("Title"));
    addTextMode(QStringLiteral("Name"));
    addTextField(QStringLiteral("300"), QStringLiteral("Title"), QStringLiteral("Main title"));
    const int second = addTextField(QStringLiteral("100"), QStringLiteral("Name"), QStringLiteral("Ada"));
    ASSERT_EQ(list(EntityKind::TextField)->selectedSlot(), second);
    // The Text fields tab is editing; the rename must not touch its boxes.
    type(QStringLiteral("txtText"), QStringLiteral("Ada Lovelace"));
    QComboBox *modes = choice(QStringLiteral("cbxTextmodes"));
    ASSERT_EQ(modes->currentText(), QStringLiteral("Name"));

    showTab(EntityKind::TextMode);
    // selectEntity picks the row directly, and typing then puts only the Text modes tab into edit.
    realEditor().selectEntity(EntityKind::TextMode, title);
    type(QStringLiteral("txtIdentifier"), QStringLiteral("Heading"));
    press("cmdApply", EntityKind::TextMode);

    EXPECT_TRUE(prompter.empty());
    // The Ada row still shows "Ada", because "Ada Lovelace" was typed but never applied.
    EXPECT_EQ(rows(EntityKind::TextField),
              QStringList({QStringLiteral("   100  Name                      Ada"),
                           QStringLiteral("   300  Heading                   Main title")}));
    EXPECT_EQ(list(EntityKind::TextField)->selectedSlot(), second);
    QStringList entries;
    for (int i = 0; i < modes->count(); ++i)
        entries << modes->itemText(i);
    EXPECT_EQ(entries, QStringList({QStringLiteral("Heading"), QStringLiteral("Name")}));
    // The choice still shows Name, and the Text fields tab still edits with its unapplied text.
    EXPECT_EQ(modes->currentText(), QStringLiteral("Name"));
    EXPECT_TRUE(editing(EntityKind::TextField));
    EXPECT_EQ(box(QStringLiteral("txtText"))->text(), QStringLiteral("Ada Lovelace"));
}

TEST_F(TextModes, TheSelectedChoiceFollowsItsRename)
{
    startEditor();
    const int title = addTextMode(QStringLiteral("Title"));
    addTextMode(QStringLiteral("Name"));
    addTextField(QStringLiteral("300"), QStringLiteral("Title"), QStringLiteral("Main title"));
    showTab(EntityKind::TextMode);
    realEditor().selectEntity(EntityKind::TextMode, title);
    type(QStringLiteral("txtIdentifier"), QStringLiteral("Zeta"));
    press("cmdApply", EntityKind::TextMode);
    // The choice follows the renamed entry to "Zeta", which now sorts after "Name".
    EXPECT_EQ(choice(QStringLiteral("cbxTextmodes"))->currentText(), QStringLiteral("Zeta"));
    // The text field still shows its own text mode: nothing to edit.
    EXPECT_FALSE(editing(EntityKind::TextField));
}

TEST_F(TextModes, TheFirstTextModeBecomesTheChoice)
{
    startEditor();
    QComboBox *modes = choice(QStringLiteral("cbxTextmodes"));
    // With no text modes the choice shows nothing, index -1.
    EXPECT_EQ(modes->currentIndex(), -1);
    addTextMode(QStringLiteral("Title"));
    EXPECT_EQ(modes->currentText(), QStringLiteral("Title"));
    addTextMode(QStringLiteral("Alpha"));
    // A later text mode that sorts first, "Alpha", does not replace the choice already shown.
    EXPECT_EQ(modes->currentText(), QStringLiteral("Title"));
    EXPECT_FALSE(editing(EntityKind::TextField));
}

// The choice follows the project's text modes through undo and redo as well,
// and never takes that for the user's change.
TEST_F(TextModes, TheChoiceShowsNoneWhenItsTextModeGoesAndTakesTheOneThatComes)
{
    startEditor();
    addTextMode(QStringLiteral("Title"));
    QComboBox *modes = choice(QStringLiteral("cbxTextmodes"));
    ASSERT_EQ(modes->currentText(), QStringLiteral("Title"));
    showTab(EntityKind::TextField);

    // Undoing the add removes Title, which empties the choice without putting the Text fields tab
    // into edit.
    form->undo();
    EXPECT_EQ(modes->count(), 0);
    EXPECT_EQ(modes->currentIndex(), -1);
    EXPECT_FALSE(editing(EntityKind::TextField));
    form->redo();
    EXPECT_EQ(modes->currentText(), QStringLiteral("Title"));
    EXPECT_FALSE(editing(EntityKind::TextField));

    // With another text mode in the choice, the one it shows going leaves it showing none.
    const int alpha = addTextMode(QStringLiteral("Alpha"));
    showTab(EntityKind::TextField);
    // Picking Alpha is a user change, so Cancel follows to leave the Text fields tab.
    modes->setCurrentIndex(modes->findText(QStringLiteral("Alpha")));
    // Cancel keeps the choice as it is.
    press("cmdCancel", EntityKind::TextField);
    ASSERT_EQ(modes->currentText(), QStringLiteral("Alpha"));
    showTab(EntityKind::TextMode);
    realEditor().selectEntity(EntityKind::TextMode, alpha);
    // The delete confirmation is answered Yes.
    prompter.script(Answer::Yes);
    press("cmdDelete", EntityKind::TextMode);
    // Title remains as the only entry, but the choice shows none because the entry it showed is
    // gone.
    EXPECT_EQ(modes->count(), 1);
    EXPECT_EQ(modes->currentIndex(), -1);
    EXPECT_FALSE(editing(EntityKind::TextField));
}

TEST_F(TextModes, AUsedTextModeCannotBeDeletedEvenByAHiddenField)
{
    startEditor();
    const int title = addTextMode(QStringLiteral("Title"));
    addTextField(QStringLiteral("300"), QStringLiteral("Title"), QStringLiteral("Main title"));
    // The field is hidden and applied, and a hidden field still counts as a use.
    tick(QStringLiteral("chkHide_1"))->setChecked(true);
    press("cmdApply", EntityKind::TextField);
    ASSERT_TRUE(form->model().textFields[current(EntityKind::TextField)].hide);
    showTab(EntityKind::TextMode);
    realEditor().selectEntity(EntityKind::TextMode, title);
    // The project is marked unmodified so modified() below shows that the refused delete changed
    // nothing.
    markUnmodified();

    press("cmdDelete", EntityKind::TextMode);
    EXPECT_EQ(takeMessages(),
              std::vector<QString>{QStringLiteral(
                  "This text mode cannot be deleted because it is currently in use by at least one "
                  "text field.")});
    EXPECT_TRUE(form->model().textModes.isLive(title));
    EXPECT_EQ(rows(EntityKind::TextMode).size(), 1);
    EXPECT_FALSE(modified());
}

TEST_F(TextModes, DeletingAnUnusedTextModeRemovesItFromListAndChoice)
{
    startEditor();
    addTextMode(QStringLiteral("Alpha"));
    const int beta = addTextMode(QStringLiteral("Beta"));
    // Beta, added last, is the current text mode, so Delete targets it.
    prompter.script(Answer::Yes);
    press("cmdDelete", EntityKind::TextMode);

    EXPECT_EQ(prompter.entries().front().text,
              QStringLiteral("Do you really want to delete this text mode from the model ?"));
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Question);
    EXPECT_EQ(prompter.entries().front().buttons, Buttons::YesNo);
    EXPECT_FALSE(form->model().textModes.isLive(beta));
    EXPECT_EQ(rows(EntityKind::TextMode).size(), 1);
    EXPECT_EQ(choice(QStringLiteral("cbxTextmodes"))->count(), 1);
    EXPECT_EQ(choice(QStringLiteral("cbxTextmodes"))->itemText(0), QStringLiteral("Alpha"));
    // Save is enabled, since the deletion modified the project.
    EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());
}

TEST_F(TextModes, DoubleClickShowsTheFirstTextFieldThatUsesIt)
{
    startEditor();
    form->setScrollPosition(0);
    const int title = addTextMode(QStringLiteral("Title"));
    const int unused = addTextMode(QStringLiteral("Unused"));
    // Title is used by fields at 1300 and 900, added in that order.
    addTextField(QStringLiteral("1300"), QStringLiteral("Title"), QStringLiteral("Late"));
    addTextField(QStringLiteral("900"), QStringLiteral("Title"), QStringLiteral("Early"));
    addTextField(QStringLiteral("50"), QStringLiteral("Unused"), QStringLiteral("Top"));
    showTab(EntityKind::TextMode);

    realEditor().selectEntity(EntityKind::TextMode, title);
    form->setScrollPosition(0);
    EntityList *modes = list(EntityKind::TextMode);
    Q_EMIT modes->itemDoubleClicked(modes->currentItem());
    // 800 is read after the double-click, which follows the field at 900, the lowest v, and not
    // the first one added.
    EXPECT_EQ(form->scrollPosition(), 800);

    realEditor().selectEntity(EntityKind::TextMode, unused);
    // The text mode named Unused is used by the field at 50, and the position reads 0 afterwards.
    Q_EMIT modes->itemDoubleClicked(modes->currentItem());
    EXPECT_EQ(form->scrollPosition(), 0);
}

TEST_F(TextModes, FontDialogTakesNameSizeBoldAndItalicOnly)
{
    startEditor();
    const int slot = addTextMode(QStringLiteral("Title"));
    const TextMode stored = form->model().textModes[slot];
    // The tick is cancelled, so the stored style is unchanged for the font cases below.
    tick(QStringLiteral("chkStyle_2"))->setChecked(true);
    press("cmdCancel", EntityKind::TextMode);

    // The same font: nothing changes.
    dialogs.scriptFont(FontChoice{stored.font, double(stored.size), stored.bold, stored.italic});
    press(buttonNames::font);
    EXPECT_FALSE(editing(EntityKind::TextMode));
    ASSERT_EQ(dialogs.fontRequests().size(), 1u);
    // The dialog opens with the current font, which for the new mode is "Times New Roman" at 14
    // and bold.
    EXPECT_EQ(dialogs.fontRequests().front(),
              (FontChoice{QStringLiteral("Times New Roman"), 14, true, false}));

    // Italic only: the tab edits and ticks I; S and U stay as they were.
    dialogs.scriptFont(FontChoice{stored.font, double(stored.size), stored.bold, true});
    press(buttonNames::font);
    EXPECT_TRUE(editing(EntityKind::TextMode));
    EXPECT_TRUE(tick(QStringLiteral("chkStyle_1"))->isChecked());
    EXPECT_FALSE(tick(QStringLiteral("chkStyle_2"))->isChecked());
    EXPECT_FALSE(tick(QStringLiteral("chkStyle_3"))->isChecked());

    dialogs.scriptFont(FontChoice{QStringLiteral("Serif"), 10.5, false, true});
    press(buttonNames::font);
    EXPECT_EQ(box(QStringLiteral("txtFont"))->text(), QStringLiteral("Serif"));
    EXPECT_EQ(box(QStringLiteral("txtSize"))->text(), QStringLiteral("10.5"));
    // The choice is not bold, so chkStyle_0 ends unticked.
    EXPECT_FALSE(tick(QStringLiteral("chkStyle_0"))->isChecked());

    // Cancelled: nothing changes.
    dialogs.scriptFont(std::nullopt);
    press(buttonNames::font);
    EXPECT_EQ(box(QStringLiteral("txtFont"))->text(), QStringLiteral("Serif"));
    EXPECT_TRUE(box(QStringLiteral("txtFont"))->isReadOnly());
    // The font and size boxes stay read-only, because only the font dialog sets them.
    EXPECT_TRUE(box(QStringLiteral("txtSize"))->isReadOnly());
}

TEST_F(TextModes, ColourDialogStartsEditingOnlyForAnotherColourOrANewTextMode)
{
    startEditor();
    addTextMode(QStringLiteral("Title"));
    auto *colour = control<ColourLabel>(QStringLiteral("lblColor"));
    // A new text mode starts with colour 65535.
    ASSERT_EQ(colour->colour(), 65535);

    // The same colour, then a cancelled dialog, both leave the tab out of edit.
    dialogs.scriptColour(65535);
    Q_EMIT colour->clicked();
    EXPECT_FALSE(editing(EntityKind::TextMode));
    dialogs.scriptColour(std::nullopt);
    Q_EMIT colour->clicked();
    EXPECT_FALSE(editing(EntityKind::TextMode));
    dialogs.scriptColour(0x0000FF);
    Q_EMIT colour->clicked();
    EXPECT_TRUE(editing(EntityKind::TextMode));
    EXPECT_EQ(colour->colour(), 0x0000FF);
    // The dialog opens with the colour shown at that moment, which is 65535 all three times,
    // because the change came with the third answer.
    EXPECT_EQ(dialogs.colourRequests(), (std::vector<Colour>{65535, 65535, 65535}));
    press("cmdApply", EntityKind::TextMode);
    EXPECT_EQ(form->model().textModes[current(EntityKind::TextMode)].color, 0x0000FF);

    // A new text mode prepared with no row selected (Cancel of New keeps it prepared).
    list(EntityKind::TextMode)->setSelectedPosition(-1);
    press("cmdNew", EntityKind::TextMode);
    press("cmdCancel", EntityKind::TextMode);
    ASSERT_FALSE(editing(EntityKind::TextMode));
    ASSERT_EQ(current(EntityKind::TextMode), 0);
    dialogs.scriptColour(0x0000FF);
    Q_EMIT colour->clicked();
    EXPECT_TRUE(editing(EntityKind::TextMode));
}

} // namespace
} // namespace quillaby::testing
