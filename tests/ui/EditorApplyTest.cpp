/*
 * Drives the editor form through Apply for each entity kind and checks the messages shown and the
 * values stored. The Apply fixture starts an editor that already has a text mode named Title, so
 * text fields have a mode to refer to. applyNew opens a new entity on a tab, types the boxes,
 * presses Apply and returns the messages that press produced. Table-driven cases often put two
 * faulty boxes in one case, so the single message shown reveals which check runs first. Stored
 * values are read through form->model() at the slot the tab reports as current.
 */
#include "EditorFixture.h"
#include "QtPrinters.h"
#include "ui/ButtonNames.h"
#include "ui/dialogs/RowsEditor.h"
#include "ui/editor/PictureTab.h"

#include <QDialog>
#include <QImage>
#include <QPlainTextEdit>

namespace quillaby::testing {
namespace {

// Fixture whose SetUp runs before each test, so every test starts from a fresh editor plus the
// Title text mode.
class Apply : public EditorTest
{
protected:
    void SetUp() override
    {
        startEditor();
        // Text fields are refused without a text mode, so one must exist before any text field
        // case.
        addTextMode(QStringLiteral("Title"));
    }

    // New on the tab, the boxes typed, Apply; the messages it showed.
    std::vector<QString> applyNew(EntityKind kind, const std::vector<std::pair<const char *, QString>> &boxes)
    {
        showTab(kind);
        press("cmdNew", kind);
        for (const auto &[name, text] : boxes)
            type(QString::fromLatin1(name), text);
        press("cmdApply", kind);
        // Messages are taken right after Apply so they belong to this one press and not to an
        // earlier case.
        std::vector<QString> messages = takeMessages();
        // If Apply was refused the tab may still be editing; Cancel ends that edit so the next
        // call's New starts afresh.
        if (editing(kind))
            press("cmdCancel", kind);
        return messages;
    }
};

TEST_F(Apply, TextFieldChecksAndConversions)
{
    struct Case
    {
        QString v;
        QString text;
        // No message means the entity is expected to be stored and storedV is checked; with a
        // message, storedV is not read.
        std::optional<QString> message;
        std::int16_t storedV;
    };
    const QString outOfRange = QStringLiteral("The value of 'V' is out of range.");
    // Rows trace the V rules: an empty box stores 0, 10.5 rounds half up to 11, a comma works as
    // the decimal mark so 12,5 gives 13, and 20000 is the top of the range. 20000.1 and -0.3 are
    // refused although they would round to 20000 and 0, because the range is tested on the raw
    // number. The -0.3 row with a blank text shows V is checked before the text.
    const std::vector<Case> cases{
        {QString(), QStringLiteral("Empty V"), std::nullopt, 0},
        {QStringLiteral("10.5"), QStringLiteral("Half"), std::nullopt, 11},
        {QStringLiteral("12,5"), QStringLiteral("Comma"), std::nullopt, 13},
        {QStringLiteral("20000"), QStringLiteral("Last"), std::nullopt, 20000},
        {QStringLiteral("20000.1"), QStringLiteral("Beyond"), outOfRange, 0},
        {QStringLiteral("-0.3"), QStringLiteral("Above"), outOfRange, 0},
        {QStringLiteral("-0.3"), QStringLiteral("   "), outOfRange, 0},
        {QStringLiteral("5"), QStringLiteral("   "),
         QStringLiteral("A text must be defined for this text field."), 0},
    };
    for (const Case &test : cases) {
        const std::vector<QString> messages =
            applyNew(EntityKind::TextField, {{"txtV1", test.v}, {"txtText", test.text}});
        if (test.message) {
            EXPECT_EQ(messages, std::vector<QString>{*test.message}) << test.v.toStdString();
            continue;
        }
        EXPECT_TRUE(messages.empty()) << test.v.toStdString();
        // After a successful Apply the tab's current slot is the new entity, so it can be read
        // back there.
        const TextField &stored = form->model().textFields[current(EntityKind::TextField)];
        EXPECT_EQ(stored.v, test.storedV) << test.v.toStdString();
        EXPECT_EQ(stored.text, test.text);
    }
}

TEST_F(Apply, TextFieldTextIsTrimmedAndNeedsATextMode)
{
    // Leading and trailing spaces are cut, but the bar inside the text is kept.
    EXPECT_TRUE(applyNew(EntityKind::TextField,
                         {{"txtV1", QStringLiteral("40")}, {"txtText", QStringLiteral("  A|B  ")}})
                    .empty());
    EXPECT_EQ(form->model().textFields[current(EntityKind::TextField)].text, QStringLiteral("A|B"));
    // The list row shows V right-aligned, then the text mode's identifier in a padded column, then
    // the text.
    EXPECT_EQ(rows(EntityKind::TextField),
              QStringList{QStringLiteral("    40  Title                     A|B")});

    press("cmdNew", EntityKind::TextField);
    // Index -1 leaves the combo box with no text mode chosen, which Apply must refuse.
    choice(QStringLiteral("cbxTextmodes"))->setCurrentIndex(-1);
    type({{"txtV1", QStringLiteral("50")}, {"txtText", QStringLiteral("C")}});
    press("cmdApply", EntityKind::TextField);
    EXPECT_EQ(takeMessages(),
              std::vector<QString>{QStringLiteral("A text mode must be defined for this text field.")});
}

TEST_F(Apply, MultiRowEditorTurnsRowsIntoBarMarks)
{
    showTab(EntityKind::TextField);
    press("cmdNew", EntityKind::TextField);
    type(QStringLiteral("txtText"), QStringLiteral("A|B|C"));
    // After Cancel, typing into a box starts a new edit, so the Apply that follows stores A|B|C
    // and the tab is at rest before the rows editor opens.
    press("cmdCancel", EntityKind::TextField);
    type(QStringLiteral("txtText"), QStringLiteral("A|B|C"));
    press("cmdApply", EntityKind::TextField);
    ASSERT_FALSE(editing(EntityKind::TextField));

    QString shown;
    // The rows editor shows each bar-separated part on its own line; adding a line and pressing
    // the dialog's Apply writes the lines back to the box joined by bars.
    dialogs.onExec = [&shown](QDialog &dialog) {
        auto &editor = dynamic_cast<RowsEditor &>(dialog);
        shown = editor.textBox()->toPlainText();
        editor.textBox()->appendPlainText(QStringLiteral("D"));
        editor.findChild<QPushButton *>(QStringLiteral("cmdApply"))->click();
        // Returning dialog.result() reports whatever the dialog's own Apply or Cancel button set.
        return dialog.result();
    };
    press(buttonNames::textRows);
    EXPECT_EQ(shown, QStringLiteral("A\nB\nC"));
    EXPECT_EQ(dialogs.modalTitles(), std::vector<QString>{QStringLiteral(" Quillaby - Editing text")});
    EXPECT_EQ(box(QStringLiteral("txtText"))->text(), QStringLiteral("A|B|C|D"));
    // Changing the box through the dialog starts an edit, as typing would; nothing is stored until
    // the tab's own Apply.
    EXPECT_TRUE(editing(EntityKind::TextField));
    press("cmdCancel", EntityKind::TextField);

    // With the dialog's Cancel the box keeps the stored text and the tab does not start editing.
    dialogs.onExec = [](QDialog &dialog) {
        auto &editor = dynamic_cast<RowsEditor &>(dialog);
        editor.textBox()->setPlainText(QStringLiteral("X|Y\nZ"));
        editor.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        return dialog.result();
    };
    press(buttonNames::textRows);
    EXPECT_EQ(box(QStringLiteral("txtText"))->text(), QStringLiteral("A|B|C"));
    EXPECT_FALSE(editing(EntityKind::TextField));

    // Bars typed inside the dialog survive and each newline becomes one more bar: X|Y then Z on
    // the next line turns into X|Y|Z.
    dialogs.onExec = [](QDialog &dialog) {
        auto &editor = dynamic_cast<RowsEditor &>(dialog);
        editor.textBox()->setPlainText(QStringLiteral("X|Y\nZ"));
        editor.findChild<QPushButton *>(QStringLiteral("cmdApply"))->click();
        return dialog.result();
    };
    press(buttonNames::textRows);
    EXPECT_EQ(box(QStringLiteral("txtText"))->text(), QStringLiteral("X|Y|Z"));
}

TEST_F(Apply, APictureWhoseFileCannotBeReadIsStoredWithAWarning)
{
    const QString missing = path(QStringLiteral("missing.bmp"));
    // An unreadable file is no reason to refuse: the picture is stored in use, without an image,
    // and one warning names the box text and the load error.
    const std::vector<QString> messages = applyNew(
        EntityKind::Picture,
        {{"txtV2", QStringLiteral("30")}, {"txtH12", QStringLiteral("10")}, {"txtFilename", missing}});
    ASSERT_EQ(messages.size(), 1u);
    // Only the frame of the message is fixed; the error details inside the parentheses come from
    // the failed load.
    EXPECT_TRUE(
        messages.front().startsWith(QStringLiteral("The picture file '") + missing +
                                    QStringLiteral("' cannot be read and is therefore ignored.\n(Error: ")))
        << messages.front().toStdString();
    EXPECT_TRUE(messages.front().endsWith(QStringLiteral(")")));
    const Picture &stored = form->model().pictures[current(EntityKind::Picture)];
    EXPECT_TRUE(stored.inUse);
    EXPECT_FALSE(stored.hasImage());
    EXPECT_EQ(stored.filename, missing);
    EXPECT_EQ(rows(EntityKind::Picture).size(), 1);
    EXPECT_FALSE(editing(EntityKind::Picture));
    // The status line reports the store despite the warning.
    EXPECT_EQ(status(), QStringLiteral("   Modifications are stored."));
}

TEST_F(Apply, PictureChecksAndConversions)
{
    // A real 8x8 image file, so the cases below fail only on the boxes they change and not on
    // loading.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString file = path(QStringLiteral("blue.png"));
    ASSERT_TRUE(image.save(file));
    struct Case
    {
        std::vector<std::pair<const char *, QString>> boxes;
        std::optional<QString> message;
    };
    // Pairs of bad boxes show the order of checks: V, then H, then H2, then stretch, then
    // filename. Stretch values 0, -2 and 1e300 all get the same message. The last row, with a
    // comma stretch and V 7.5, is the only one stored.
    const std::vector<Case> cases{
        {{{"txtV2", QStringLiteral("20001")}, {"txtH12", QStringLiteral("-1")}},
         QStringLiteral("The value of 'V' is out of range.")},
        {{{"txtH12", QStringLiteral("-1")}, {"txtH22", QStringLiteral("-1")}},
         QStringLiteral("The value of 'H' is out of range.")},
        {{{"txtH22", QStringLiteral("30000")}, {"txtStretch", QStringLiteral("0")}},
         QStringLiteral("The value of 'H2' is out of range.")},
        {{{"txtStretch", QStringLiteral("0")}},
         QStringLiteral("The value of 'stretch' must be a positive number.")},
        {{{"txtStretch", QStringLiteral("-2")}},
         QStringLiteral("The value of 'stretch' must be a positive number.")},
        {{{"txtStretch", QStringLiteral("1e300")}},
         QStringLiteral("The value of 'stretch' must be a positive number.")},
        {{{"txtFilename", QStringLiteral("   ")}},
         QStringLiteral("A filename must be defined for this picture.")},
        {{{"txtStretch", QStringLiteral("1,5")}, {"txtV2", QStringLiteral("7.5")}}, std::nullopt},
    };
    for (const Case &test : cases) {
        // Each case starts from the readable file; boxes are typed in order, so a case's own
        // txtFilename entry overwrites it.
        std::vector<std::pair<const char *, QString>> boxes{{"txtFilename", file}};
        boxes.insert(boxes.end(), test.boxes.begin(), test.boxes.end());
        const std::vector<QString> messages = applyNew(EntityKind::Picture, boxes);
        if (test.message)
            EXPECT_EQ(messages, std::vector<QString>{*test.message});
        else
            EXPECT_TRUE(messages.empty());
    }
    // The current picture is the one stored by the last case: V 7.5 rounds half up to 8, and 1,5
    // reads as 1.5, which the box shows again with a dot.
    const Picture &stored = form->model().pictures[current(EntityKind::Picture)];
    EXPECT_EQ(stored.stretch, 1.5F);
    EXPECT_EQ(stored.v, 8);
    EXPECT_TRUE(stored.hasImage());
    EXPECT_EQ(box(QStringLiteral("txtStretch"))->text(), QStringLiteral("1.5"));
}

TEST_F(Apply, PictureFileDialogStartsAtTheBoxAndFillsIt)
{
    showTab(EntityKind::Picture);
    press("cmdNew", EntityKind::Picture);
    // The box text becomes the file dialog's starting name, as checked below.
    type(QStringLiteral("txtFilename"), path(QStringLiteral("old.bmp")));
    dialogs.scriptFile(path(QStringLiteral("new.gif")));
    press(buttonNames::pictureFile);
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    const FileDialogRequest &request = dialogs.fileRequests().front().request;
    // The picture dialog is an open dialog, not a save dialog.
    EXPECT_FALSE(dialogs.fileRequests().front().save);
    EXPECT_EQ(
        request.filter,
        QStringLiteral("Picture Files (*.bmp;*.gif;*.jpg;*ico)|*.bmp;*.gif;*.jpg;*ico|All Files (*.*)|*.*"));
    EXPECT_EQ(request.filterIndex, 0);
    EXPECT_EQ(request.initialName, path(QStringLiteral("old.bmp")));
    // The chosen file replaces the box text.
    EXPECT_EQ(box(QStringLiteral("txtFilename"))->text(), path(QStringLiteral("new.gif")));

    // A cancelled dialog leaves the box as it was.
    dialogs.scriptCancel();
    press(buttonNames::pictureFile);
    EXPECT_EQ(box(QStringLiteral("txtFilename"))->text(), path(QStringLiteral("new.gif")));
}

TEST_F(Apply, ShapeChecksComeInTheirOrder)
{
    struct Case
    {
        std::vector<std::pair<const char *, QString>> boxes;
        QString message;
    };
    // Each row makes one box bad along with the box checked after it, so the message proves the
    // order V, H, height, width, border width, border rounding; height comes before width. Width
    // 20000.5 is refused though only half a unit over, because bounds apply before rounding.
    const std::vector<Case> cases{
        {{{"txtV3", QStringLiteral("-1")}, {"txtH3", QStringLiteral("-1")}},
         QStringLiteral("The value of 'V' is out of range.")},
        {{{"txtH3", QStringLiteral("-1")}, {"txtWidth3", QStringLiteral("-1")}},
         QStringLiteral("The value of 'H' is out of range.")},
        {{{"txtWidth3", QStringLiteral("-1")}, {"txtHeight3", QStringLiteral("-1")}},
         QStringLiteral("The value of 'height' is out of range.")},
        {{{"txtWidth3", QStringLiteral("20000.5")}, {"txtBorderWidth", QStringLiteral("-1")}},
         QStringLiteral("The value of 'width' is out of range.")},
        {{{"txtBorderWidth", QStringLiteral("-1")}, {"txtBorderRounding", QStringLiteral("-1")}},
         QStringLiteral("The value of 'border width' is out of range.")},
        {{{"txtBorderRounding", QStringLiteral("20001")}},
         QStringLiteral("The value of 'border rounding' is out of range.")},
    };
    for (const Case &test : cases) {
        std::vector<std::pair<const char *, QString>> boxes;
        // All six boxes start at 0 so only the case's own values can fail; the case's entries are
        // typed later and overwrite the zeros.
        for (const char *name :
             {"txtV3", "txtH3", "txtWidth3", "txtHeight3", "txtBorderWidth", "txtBorderRounding"})
            boxes.emplace_back(name, QStringLiteral("0"));
        boxes.insert(boxes.end(), test.boxes.begin(), test.boxes.end());
        EXPECT_EQ(applyNew(EntityKind::Shape, boxes), std::vector<QString>{test.message});
    }
}

TEST_F(Apply, ShapeRoundsBorderRoundingHalvesToEven)
{
    // Two rounding rules meet here: V 10.5, width 99.5 and border width 2.5 round half up to 11,
    // 100 and 3, while border rounding 2.5 rounds half to even, giving 2.
    addShape(QStringLiteral("10.5"), {{"txtBorderWidth", QStringLiteral("2.5")},
                                      {"txtBorderRounding", QStringLiteral("2.5")},
                                      {"txtWidth3", QStringLiteral("99.5")}});
    // Fill style index 7 is stored as the number 7; draw mode and fill colour are not touched and
    // are read back as they stand.
    choice(QStringLiteral("cbxFillStyle"))->setCurrentIndex(7);
    press("cmdApply", EntityKind::Shape);
    const Shape &stored = form->model().shapes[current(EntityKind::Shape)];
    EXPECT_EQ(stored.v, 11);
    EXPECT_EQ(stored.width, 100);
    EXPECT_EQ(stored.borderwidth, 3);
    EXPECT_EQ(stored.borderrounding, 2);
    EXPECT_EQ(stored.fillstyle, 7);
    EXPECT_EQ(stored.drawmode, DrawMode::CopyPen);
    EXPECT_EQ(stored.fillcolor, 16776960);
    EXPECT_EQ(rows(EntityKind::Shape),
              QStringList{QStringLiteral("    11  10     1 - rectangle  13 - Copy Pen (def) 0 - Solid (def)  "
                                         "7 - Diagonal Cross      ")});
}

TEST_F(Apply, PanControlRules)
{
    // One pan control already sits at V 100 for the uniqueness cases.
    addPanControl(QStringLiteral("100"));
    struct Case
    {
        QString v;
        QString pause;
        QString vel;
        QString acc;
        QString dec;
        std::optional<QString> message;
    };
    const QString notUnique = QStringLiteral("The vertical position 'V' must be unique.");
    const QString pauseOrVel = QStringLiteral("At least 'pause' or 'vel' needs to be nonzero.");
    const QString accDec = QStringLiteral("The values for 'acc' and 'dec' must be zero if 'vel' is zero.");
    // Rows trace the rules in order: V range, then no negative value, then V unique after rounding
    // (100.3 and 99.5 both become 100), then pause or vel nonzero, then acc and dec zero when vel
    // is zero. Several refused rows would also fail a later rule, so the message shows which rule
    // runs first. The pause-only row at 200 and the row at 100.5 with vel 40 are stored.
    const std::vector<Case> cases{
        {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("0"), QStringLiteral("The value of 'V' is out of range.")},
        {QStringLiteral("200"), QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("0"), QStringLiteral("The values of a pan control cannot be negative.")},
        {QStringLiteral("200"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("-0.1"), QStringLiteral("The values of a pan control cannot be negative.")},
        {QStringLiteral("100.3"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("0"), notUnique},
        {QStringLiteral("99.5"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("0"), notUnique},
        {QStringLiteral("200"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("0"), pauseOrVel},
        {QStringLiteral("200"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1"),
         QStringLiteral("0"), accDec},
        {QStringLiteral("200"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("0,5"), accDec},
        {QStringLiteral("200"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("0"), std::nullopt},
        {QStringLiteral("100.5"), QStringLiteral("0"), QStringLiteral("40"), QStringLiteral("0,5"),
         QStringLiteral("0"), std::nullopt},
    };
    for (const Case &test : cases) {
        const std::vector<QString> messages = applyNew(EntityKind::PanControl, {{"txtV4", test.v},
                                                                                {"txtPause", test.pause},
                                                                                {"txtVel", test.vel},
                                                                                {"txtAcc", test.acc},
                                                                                {"txtDec", test.dec}});
        if (test.message)
            EXPECT_EQ(messages, std::vector<QString>{*test.message}) << test.v.toStdString();
        else
            EXPECT_TRUE(messages.empty()) << test.v.toStdString();
    }
    // 100.5 rounds half up to 101, which is free, so it is stored; with the pan controls at 100
    // and 200 the table holds three live ones.
    const PanControl &last = form->model().panControls[current(EntityKind::PanControl)];
    EXPECT_EQ(last.v, 101);
    EXPECT_EQ(last.acc, 0.5);
    EXPECT_EQ(form->model().liveCount(EntityKind::PanControl), 3);

    // A hidden pan control keeps its row; re-applying at the own row is accepted.
    pickRow(EntityKind::PanControl, 0);
    // The first row is hidden and applied again at its own V, which must not count as a clash with
    // itself.
    tick(QStringLiteral("chkHide_4"))->setChecked(true);
    press("cmdApply", EntityKind::PanControl);
    EXPECT_TRUE(takeMessages().empty());
    // A new pan control at V 100 is still refused, so hiding does not free its V for others.
    EXPECT_EQ(
        applyNew(EntityKind::PanControl, {{"txtV4", QStringLiteral("100")}, {"txtVel", QStringLiteral("1")}}),
        std::vector<QString>{notUnique});
}

TEST_F(Apply, RefreshWritesTheViewPosition)
{
    addShape(QStringLiteral("3000"));
    form->setScrollPosition(740);
    showTab(EntityKind::PanControl);
    // Refresh copies the view's scroll position into the V box and starts an edit; nothing is
    // stored until Apply.
    press(buttonNames::panSpeedRefresh);
    EXPECT_EQ(box(QStringLiteral("txtV4"))->text(), QStringLiteral("740"));
    EXPECT_TRUE(editing(EntityKind::PanControl));
}

TEST_F(Apply, TablesFullRefuseNewEntitiesButNotChanges)
{
    struct Case
    {
        EntityKind kind;
        std::vector<std::pair<const char *, QString>> boxes;
        QString message;
        std::pair<const char *, QString> change; // of the first stored entity
    };
    // Each case pairs the boxes a new entity needs with one change to the first row. V 19999 keeps
    // the new pan control clear of the pan controls at V 1 to 100, so only the capacity check can
    // refuse it.
    const std::vector<Case> cases{
        {EntityKind::TextMode,
         {{"txtIdentifier", QStringLiteral("One more")}},
         QStringLiteral("A maximum of 100 text modes can be defined."),
         {"txtH11", QStringLiteral("7")}},
        {EntityKind::TextField,
         {{"txtText", QStringLiteral("One more")}},
         QStringLiteral("A maximum of 500 text fields can be defined."),
         {"txtV1", QStringLiteral("7")}},
        {EntityKind::Picture,
         {{"txtFilename", QStringLiteral("one-more.bmp")}},
         QStringLiteral("A maximum of 100 pictures can be defined."),
         {"txtV2", QStringLiteral("7")}},
        {EntityKind::Shape,
         {},
         QStringLiteral("A maximum of 100 shapes can be defined."),
         {"txtV3", QStringLiteral("7")}},
        {EntityKind::PanControl,
         {{"txtV4", QStringLiteral("19999")}},
         QStringLiteral("A maximum of 100 pan controls can be defined."),
         {"txtPause", QStringLiteral("3")}},
    };
    // The tables are filled on a copy of the model, which is then opened as the document in one
    // step.
    CreditsModel model = form->model();
    const int titleSlot = model.findTextMode(QStringLiteral("Title"));
    // Every text mode slot except Title's gets a copy of Title under an id built from the slot
    // number padded to three digits, so slot 7 gives M007 and ids stay distinct.
    for (int slot = 1; slot <= CreditsModel::capacity(EntityKind::TextMode); ++slot) {
        if (slot == titleSlot)
            continue;
        TextMode mode = model.textModes[titleSlot];
        mode.id = QStringLiteral("M%1").arg(slot, 3, 10, QLatin1Char('0'));
        model.textModes.store(slot, mode);
    }
    // Text fields take V equal to their slot and refer to Title, so changing the first one can
    // pass the text field checks.
    for (int slot = 1; slot <= CreditsModel::capacity(EntityKind::TextField); ++slot) {
        TextField field;
        field.v = static_cast<std::int16_t>(slot);
        field.text = QStringLiteral("t");
        field.textmode = static_cast<std::int16_t>(titleSlot);
        model.textFields.store(slot, field);
    }
    // Pictures, shapes and pan controls share one loop bound, the picture capacity; the messages
    // above give 100 for each. Pan controls get V equal to the slot and pause 1, so each is unique
    // and nonzero.
    for (int slot = 1; slot <= CreditsModel::capacity(EntityKind::Picture); ++slot) {
        Picture picture;
        picture.filename = QStringLiteral("missing.bmp");
        model.pictures.store(slot, picture);
        model.shapes.store(slot, Shape{});
        PanControl pan;
        pan.v = static_cast<std::int16_t>(slot);
        pan.pause = 1;
        model.panControls.store(slot, pan);
    }
    // The filled model becomes the document under an empty file name.
    form->document().open(model, QString());
    for (const Case &test : cases) {
        EXPECT_EQ(applyNew(test.kind, test.boxes), std::vector<QString>{test.message});
        // The refused New leaves the table exactly at capacity.
        EXPECT_EQ(form->model().liveCount(test.kind), CreditsModel::capacity(test.kind));
        pickRow(test.kind, 0);
        type(QString::fromLatin1(test.change.first), test.change.second);
        press("cmdApply", test.kind);
        // Only the unreadable-picture warning may appear, since every picture names missing.bmp.
        for (const QString &message : takeMessages())
            EXPECT_TRUE(message.startsWith(QStringLiteral("The picture file"))) << message.toStdString();
        // Not editing means the change was stored although the table is full.
        EXPECT_FALSE(editing(test.kind)) << kindIndex(test.kind);
    }
}

TEST_F(Apply, AFreedSlotTakesTheNextNewEntity)
{
    for (int v = 10; v <= 30; v += 10)
        addShape(QString::number(v));
    // The three shapes take slots 1 to 3, the last one current.
    ASSERT_EQ(current(EntityKind::Shape), 3);
    pickRow(EntityKind::Shape, 0);
    prompter.script(Answer::Yes);
    press("cmdDelete", EntityKind::Shape);
    // The new shape takes slot 1, freed by the delete, instead of slot 4.
    EXPECT_EQ(addShape(QStringLiteral("5")), 1);
}

} // namespace
} // namespace quillaby::testing
