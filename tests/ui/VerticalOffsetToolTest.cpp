/*
 * Drives the vertical offset tool through its dialog against the offset.qby fixture, then checks
 * the model, the entity lists, undo and the saved file. Each test opens the tool with openTool,
 * which hooks the next modal exec, hands the OffsetForm to a lambda and then cancels it. Checks
 * inside the lambda see the open dialog; checks after it see what Apply left behind. textVs reads
 * the text fields' V values in slot order, which start as 100, 300 and 500, so each move can be
 * traced in numbers.
 */
#include "ui/tools/VerticalOffsetTool.h"
#include "EditorFixture.h"
#include "ui/ButtonNames.h"
#include "ui/tools/OffsetForm.h"

#include <QFile>
#include <QTest>

namespace quillaby::testing {
namespace {

class VerticalOffset : public EditorTest
{
protected:
    void SetUp() override
    {
        startEditor();
        projectPath = copyFixture(QStringLiteral("offset.qby"), QStringLiteral("offset.qby"));
        openThroughDialog(projectPath);
        // Opening the project leaves its own messages, so they are discarded here and later
        // expectations see only the tool's.
        takeMessages();
    }

    // Opens the tool by its menu item (F5); `use` works the dialog, which then closes.
    void openTool(const std::function<void(OffsetForm &)> &use)
    {
        bool opened = false;
        // The hook runs inside the exec that the menu click starts, so its reference captures of
        // opened and use are valid only while openTool is still running.
        dialogs.onExec = [&](QDialog &dialog) {
            opened = true;
            auto *tool = dynamic_cast<OffsetForm *>(&dialog);
            EXPECT_NE(tool, nullptr);
            dialog.show();
            if (tool)
                use(*tool);
            // Cancel closes the dialog so that exec returns and the menu click finishes; Applies
            // made inside use stay in the model, as the later tests check after the dialog is
            // gone.
            pressIn(dialog, "cmdCancel");
            return dialog.result();
        };
        click(QStringLiteral("menuTO"));
        // Cleared so that a later dialog is not answered by this lambda, whose captured locals no
        // longer exist once openTool returns.
        dialogs.onExec = nullptr;
        // If the menu item opened no dialog, use never ran and its checks would pass silently, so
        // this check catches that case.
        EXPECT_TRUE(opened);
    }

    template <typename Control> static Control *in(QDialog &dialog, const QString &name)
    {
        auto *found = dialog.findChild<Control *>(name);
        // EXPECT_NE does not stop the test, so the missing control's name is streamed into the
        // failure to identify it.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static void pressIn(QDialog &dialog, const QString &name)
    {
        QTest::mouseClick(in<QPushButton>(dialog, name), Qt::LeftButton);
    }
    static void fill(QDialog &dialog, std::initializer_list<std::pair<const char *, QString>> boxes)
    {
        for (const auto &[name, text] : boxes)
            in<QLineEdit>(dialog, name)->setText(text);
    }
    static std::vector<bool> included(QDialog &dialog)
    {
        std::vector<bool> ticks;
        // The cases below show the order of these boxes: chkEntity_0 for text modes and text
        // fields, 1 for pictures, 2 for shapes and 3 for pan controls.
        for (const char *name : {"chkEntity_0", "chkEntity_1", "chkEntity_2", "chkEntity_3"})
            ticks.push_back(in<QCheckBox>(dialog, name)->isChecked());
        return ticks;
    }

    std::vector<int> textVs() const
    {
        std::vector<int> vs;
        for (int slot : form->model().textFields.liveSlots())
            vs.push_back(form->model().textFields[slot].v);
        return vs;
    }

    QString projectPath;
};

TEST_F(VerticalOffset, OpensWithTheKindAndVOfTheTabShowing)
{
    struct Case
    {
        EntityKind tab;
        std::vector<bool> included;
        QString firstV;
    };
    // Picking a row gives the Shape and PanControl tabs a shown entity, so the tool's From V can
    // start at that entity's V (400 and -1 in the cases).
    showTab(EntityKind::Shape);
    pickRow(EntityKind::Shape, 0);
    showTab(EntityKind::PanControl);
    pickRow(EntityKind::PanControl, 0);
    const Case cases[] = {
        {EntityKind::TextMode, {true, false, false, false}, QStringLiteral("100")},
        {EntityKind::TextField, {true, false, false, false}, QStringLiteral("100")},
        {EntityKind::Picture, {false, true, false, false}, QStringLiteral("0")},
        {EntityKind::Shape, {false, false, true, false}, QStringLiteral("400")},
        // The initial pan control's V box shows -1, which Apply takes as 0.
        {EntityKind::PanControl, {false, false, false, true}, QStringLiteral("-1")},
    };
    for (const Case &c : cases) {
        // The tab showing when the tool opens decides which kind is ticked and which V fills From
        // V.
        showTab(c.tab);
        openTool([&](OffsetForm &tool) {
            EXPECT_EQ(included(tool), c.included) << kindIndex(c.tab);
            EXPECT_EQ(in<QLineEdit>(tool, "txtFromV")->text(), c.firstV) << kindIndex(c.tab);
            EXPECT_EQ(in<QLineEdit>(tool, "txtOffset")->text(), QString());
            // End option 0 starts checked and hides To V; choosing option 1 shows the box.
            EXPECT_TRUE(in<QRadioButton>(tool, "optEndV_0")->isChecked());
            EXPECT_FALSE(in<QLineEdit>(tool, "txtToV")->isVisible());
            in<QRadioButton>(tool, "optEndV_1")->click();
            EXPECT_TRUE(in<QLineEdit>(tool, "txtToV")->isVisible());
            pressIn(tool, buttonNames::offsetCheckAll);
            EXPECT_EQ(included(tool), (std::vector<bool>{true, true, true, true}));
            pressIn(tool, buttonNames::offsetUncheckAll);
            EXPECT_EQ(included(tool), (std::vector<bool>{false, false, false, false}));
        });
    }
    // The dialog recorder keeps each modal's title, and the first modal is the tool's.
    EXPECT_EQ(dialogs.modalTitles().front(), OffsetForm::caption);
}

TEST_F(VerticalOffset, ApplyMovesRebuildsTheListsAndTheSavedProjectHoldsTheMove)
{
    showTab(EntityKind::TextField);
    openTool([&](OffsetForm &tool) {
        // From 200 with offset 50 moves 300 to 350 and 500 to 550; 100 lies below From and stays.
        fill(tool, {{"txtFromV", QStringLiteral("200")}, {"txtOffset", QStringLiteral("50")}});
        pressIn(tool, "cmdApply");
        EXPECT_EQ(takeMessages(), std::vector<QString>{VerticalOffsetTool::successMessage});
        EXPECT_EQ(textVs(), (std::vector<int>{100, 350, 550}));
        // The dialog stays for more: the same Apply again moves on.
        in<QRadioButton>(tool, "optEndV_1")->click();
        // The offset box still holds 50, and To V 400 bounds the range from 200: only 350 moves,
        // to 400, and 550 beyond it stays.
        fill(tool, {{"txtToV", QStringLiteral("400")}});
        pressIn(tool, "cmdApply");
        EXPECT_EQ(textVs(), (std::vector<int>{100, 400, 550}));
        takeMessages();
    });
    EXPECT_TRUE(modified());
    EXPECT_TRUE(action(QStringLiteral("menuSave"))->isEnabled());
    // The list row reflects the new V as text.
    EXPECT_TRUE(rows(EntityKind::TextField)[1].contains(QStringLiteral("  400")));
    EXPECT_EQ(action(QStringLiteral("menuUndo"))->text(), QStringLiteral("&Undo Vertical Offset"));

    click(QStringLiteral("menuSave"));
    QFile saved(projectPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(saved.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<textfield v=\"400\">")));
    EXPECT_TRUE(text.contains(QStringLiteral("<textfield v=\"550\">")));
    // The initial pan control is saved by the word rather than a number, and the move left it that
    // way.
    EXPECT_TRUE(text.contains(QStringLiteral("<pancontrol v=\"initial\">")));
}

// Enter in the tool's boxes applies nothing, also after the focus passed the Apply
// button; only the button does (by click or Space).
TEST_F(VerticalOffset, EnterInTheBoxesDoesNotApply)
{
    showTab(EntityKind::TextField);
    openTool([&](OffsetForm &tool) {
        tool.activateWindow();
        fill(tool, {{"txtFromV", QStringLiteral("200")}, {"txtOffset", QStringLiteral("50")}});
        QPushButton *apply = in<QPushButton>(tool, "cmdApply");
        // Not being the default button means Enter in a line edit has no default button to press
        // here.
        EXPECT_FALSE(apply->isDefault());
        for (const char *name : {"txtFromV", "txtOffset", "txtFromV"}) {
            auto *box = in<QLineEdit>(tool, name);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter);
            apply->setFocus(); // passing the button on the way to the next box
        }
        EXPECT_TRUE(tool.isVisible());
        EXPECT_TRUE(takeMessages().empty());
        // After six Enter presses the Vs are still the fixture's 100, 300 and 500.
        EXPECT_EQ(textVs(), (std::vector<int>{100, 300, 500}));

        apply->setFocus();
        // Space on a focused push button clicks it, so this Apply does move 300 and 500 by 50.
        QTest::keyClick(apply, Qt::Key_Space);
        EXPECT_EQ(takeMessages(), std::vector<QString>{VerticalOffsetTool::successMessage});
        EXPECT_EQ(textVs(), (std::vector<int>{100, 350, 550}));
    });
    EXPECT_TRUE(modified());
}

// The entity each tab shows stays selected and its V box follows the move,
// without starting an edit (so nothing stale could be applied afterwards).
TEST_F(VerticalOffset, TheTabsShowTheirEntitiesAtTheirNewPositions)
{
    struct Shown
    {
        EntityKind kind;
        int row;
        const char *vBox;
        QString movedV;
    };
    // Shape row 0 is at 400, pan control row 1 at 700 and text field row 1 at 300; each lies at or
    // after From 200 and moves by 50.
    const Shown shown[] = {
        {EntityKind::Shape, 0, "txtV3", QStringLiteral("450")},
        {EntityKind::PanControl, 1, "txtV4", QStringLiteral("750")},
        {EntityKind::TextField, 1, "txtV1", QStringLiteral("350")},
    };
    for (const Shown &each : shown) {
        showTab(each.kind);
        pickRow(each.kind, each.row);
    }
    openTool([&](OffsetForm &tool) {
        // Ticking every kind makes the one Apply move entities on all three tabs.
        pressIn(tool, buttonNames::offsetCheckAll);
        fill(tool, {{"txtFromV", QStringLiteral("200")}, {"txtOffset", QStringLiteral("50")}});
        pressIn(tool, "cmdApply");
        takeMessages();
    });
    for (const Shown &each : shown) {
        EXPECT_EQ(list(each.kind)->selectedPosition(), each.row) << each.vBox;
        EXPECT_EQ(box(QString::fromLatin1(each.vBox))->text(), each.movedV);
        // No edit is open afterwards, so the moved V shown in the box is not pending in an edit.
        EXPECT_FALSE(editing(each.kind)) << each.vBox;
    }
}

TEST_F(VerticalOffset, UndoPutsEveryMovedEntityBackInOneStep)
{
    showTab(EntityKind::TextField);
    openTool([&](OffsetForm &tool) {
        fill(tool, {{"txtFromV", QStringLiteral("200")}, {"txtOffset", QStringLiteral("50")}});
        pressIn(tool, "cmdApply");
        takeMessages();
    });
    ASSERT_EQ(textVs(), (std::vector<int>{100, 350, 550}));
    // A single Undo puts both moved text fields back.
    click(QStringLiteral("menuUndo"));
    EXPECT_EQ(textVs(), (std::vector<int>{100, 300, 500}));
    EXPECT_TRUE(rows(EntityKind::TextField)[1].contains(QStringLiteral("  300")));
    // Undo returns to the saved state, so the project counts as unmodified again.
    EXPECT_FALSE(modified());
    click(QStringLiteral("menuRedo"));
    EXPECT_EQ(textVs(), (std::vector<int>{100, 350, 550}));
}

TEST_F(VerticalOffset, ARefusedOrEmptyOffsetLeavesTheProjectUnmodified)
{
    showTab(EntityKind::TextField);
    openTool([&](OffsetForm &tool) {
        // 100 - 150 would give -50, so Apply refuses; the refusal comes as a message, and no
        // prompt is raised.
        fill(tool, {{"txtFromV", QStringLiteral("100")}, {"txtOffset", QStringLiteral("-150")}});
        pressIn(tool, "cmdApply");
        EXPECT_EQ(takeMessages(),
                  std::vector<QString>{QStringLiteral("Operation cancelled because it would cause a negative "
                                                      "vertical position for a text field.")});
        EXPECT_EQ(prompter.entries().size(), 0U);
        // With the third end option and From 301, Apply still reports success, yet the Vs and the
        // modified state stay as before.
        in<QRadioButton>(tool, "optEndV_2")->click();
        fill(tool, {{"txtFromV", QStringLiteral("301")}, {"txtOffset", QStringLiteral("10")}});
        pressIn(tool, "cmdApply");
        EXPECT_EQ(takeMessages(), std::vector<QString>{VerticalOffsetTool::successMessage});
    });
    EXPECT_EQ(textVs(), (std::vector<int>{100, 300, 500}));
    EXPECT_FALSE(modified());
    EXPECT_FALSE(action(QStringLiteral("menuSave"))->isEnabled());
}

TEST_F(VerticalOffset, PanControlsMoveButNeverTheInitialOne)
{
    showTab(EntityKind::PanControl);
    openTool([&](OffsetForm &tool) {
        pressIn(tool, buttonNames::offsetCheckAll);
        // Every kind is included and From -20 lies below all Vs; the results show the typed "3,5"
        // moved each entity by 4.
        fill(tool, {{"txtFromV", QStringLiteral("-20")}, {"txtOffset", QStringLiteral("3,5")}});
        pressIn(tool, "cmdApply");
        pressIn(tool, "cmdHelp");
    });
    const CreditsModel &model = form->model();
    std::vector<int> pans;
    for (int slot : model.panControls.liveSlots())
        pans.push_back(model.panControls[slot].v);
    // The initial pan control keeps its position while the other one moves from 700 to 704.
    EXPECT_EQ(pans, (std::vector<int>{initialPanPosition, 704}));
    EXPECT_EQ(textVs(), (std::vector<int>{104, 304, 504}));
    EXPECT_EQ(model.shapes[model.shapes.liveSlots().front()].v, 404);
    // The Help button hands its topic to the help recorder.
    EXPECT_EQ(help.shown, std::vector<QString>{QStringLiteral("topic 490")});
}

} // namespace
} // namespace quillaby::testing
