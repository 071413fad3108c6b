// Linked credits: an import that remembers its list, and the update that
// replaces exactly its text fields, moves what lies below and undoes as one step.

#include "document/Edits.h"
#include "document/ProjectDocument.h"
#include "import/CreditsFile.h"
#include "project/LoadProject.h"
#include "project/ProjectWriter.h"
#include "render/TextFonts.h"

#include "FileBytes.h"
#include "RecordingPrompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::readFileBytes;
using quillaby::testing::RecordingPrompter;
using quillaby::testing::writeFileBytes;

namespace {

const QByteArray firstList = "Department,Role,Name\n"
                             "CREW,Director,Jane Doe\n"
                             ",Editor,Morag Ellison\n"
                             ",Sound,Ravi Okonkwo\n"
                             "MUSIC,Composer,Ann One\n";

// A name added, one removed, one renamed.
const QByteArray secondList = "Department,Role,Name\n"
                              "CREW,Director,Jane Doe\n"
                              ",Editor,Morag Ellison-Hale\n"
                              "MUSIC,Composer,Ann One\n"
                              ",Orchestra,The Gulls\n"
                              ",Choir,The Terns\n";

class CreditsUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list = folder.filePath(QStringLiteral("crew.csv"));
        ASSERT_TRUE(writeFileBytes(list, firstList));
        // A field above the credits and a field and a shape below them.
        TextMode mode;
        mode.id = QStringLiteral("Body");
        mode.font = QStringLiteral("Liberation Sans");
        mode.size = 12;
        CreditsModel model;
        model.textModes.store(1, mode);
        TextField field;
        field.textmode = 1;
        field.v = 10;
        field.text = QStringLiteral("Above");
        model.textFields.store(1, field);
        document.open(std::move(model), QString());
        importLinked();
        below = document.model().textFields.liveCount() + 1;
        field.v = static_cast<std::int16_t>(creditsBottom() + 40);
        field.text = QStringLiteral("Below");
        document.storeEntity(below, field);
        Shape shape;
        shape.v = static_cast<std::int16_t>(creditsBottom() + 100);
        document.storeEntity(1, shape);
    }

    void importLinked()
    {
        const CreditsFile file = std::get<CreditsFile>(readCreditsFile(list));
        ImportOptions options;
        options.columns = guessColumns(file.sheets.front().rows.front());
        options.start = 100;
        const auto plan = planImport(
            document.model(), readCreditList(file.sheets.front().rows, options.columns), options, fonts);
        ASSERT_TRUE(std::holds_alternative<ImportPlan>(plan)) << std::get<QString>(plan).toStdString();
        document.apply(importCreditsEdit(document.model(), std::get<ImportPlan>(plan),
                                         creditsLinkOf(list, QString(), options)));
    }

    std::vector<int> marked() const
    {
        std::vector<int> slots;
        for (int slot : document.model().textFields.liveSlots()) {
            if (document.model().textFields[slot].credit != CreditMark::None)
                slots.push_back(slot);
        }
        return slots;
    }

    // The row below the lowest line of the marked fields.
    int creditsBottom()
    {
        int bottom = 0;
        for (int slot : marked()) {
            const TextField &field = document.model().textFields[slot];
            const TextMode &mode = document.model().textModes[field.textmode];
            bottom = std::max(bottom,
                              field.v + textBlockHeight(field.text, textFormat(mode), fonts.metricsOf(mode)));
        }
        return bottom;
    }

    QStringList markedTexts() const
    {
        QStringList texts;
        for (int slot : marked())
            texts.append(document.model().textFields[slot].text);
        texts.sort();
        return texts;
    }

    CreditsUpdate update()
    {
        auto planned = updateLinkedCreditsEdit(document.model(), fonts);
        if (const auto *refusal = std::get_if<QString>(&planned))
            ADD_FAILURE() << refusal->toStdString();
        return std::holds_alternative<CreditsUpdate>(planned) ? std::get<CreditsUpdate>(planned)
                                                              : CreditsUpdate();
    }

    QByteArray bytes() const { return projectFileBytes(document.model(), project); }

    QTemporaryDir folder;
    QString list;
    QString project = folder.filePath(QStringLiteral("show.qby"));
    ProjectDocument document;
    FontCache fonts;
    int below = 0;
};

TEST_F(CreditsUpdateTest, AnUpdateReplacesExactlyTheLinkedFieldsAndMovesWhatLiesBelow)
{
    const int oldBottom = creditsBottom();
    const TextField &belowField = document.model().textFields[below];
    const int belowV = belowField.v;
    const int shapeV = document.model().shapes[1].v;
    const QByteArray before = bytes();
    ASSERT_TRUE(writeFileBytes(list, secondList));

    const CreditsUpdate updated = update();
    EXPECT_EQ(updated.rows.added, 2);
    EXPECT_EQ(updated.rows.removed, 1);
    EXPECT_EQ(updated.rows.changed, 1);
    EXPECT_EQ(updated.edit.text, QStringLiteral("Update Credits from Spreadsheet"));
    ASSERT_TRUE(document.apply(updated.edit));

    QStringList expected{"CREW",  "Director|Editor",          "Jane Doe|Morag Ellison-Hale",
                         "MUSIC", "Composer|Orchestra|Choir", "Ann One|The Gulls|The Terns"};
    expected.sort();
    EXPECT_EQ(markedTexts(), expected);
    EXPECT_EQ(document.model().textFields[1].text, QStringLiteral("Above"));
    EXPECT_EQ(document.model().textFields[1].v, 10);
    const int moved = creditsBottom() - oldBottom;
    EXPECT_GT(moved, 0);
    EXPECT_EQ(document.model().textFields[below].v, belowV + moved);
    EXPECT_EQ(document.model().shapes[1].v, shapeV + moved);

    EXPECT_EQ(document.undoText(), QStringLiteral("Update Credits from Spreadsheet"));
    document.undo();
    EXPECT_EQ(bytes(), before);
    document.redo();
    EXPECT_EQ(markedTexts().size(), 6);

    // Reading the list again without a change changes nothing.
    EXPECT_FALSE(update().rows.any());
}

TEST_F(CreditsUpdateTest, TheMarkAndTheLinkSurviveSaveAndReopen)
{
    EXPECT_EQ(document.save(project), std::nullopt);
    const QByteArray saved = readFileBytes(project);
    EXPECT_TRUE(saved.contains("<credit>heading</credit>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<file>crew.csv</file>")) << "stored next to the project";

    ProjectDocument reopened;
    RecordingPrompter prompter;
    ASSERT_TRUE(reopened.load(project, NewProjectDefaults(), prompter).loaded);
    EXPECT_EQ(reopened.model().creditsLink, document.model().creditsLink);
    EXPECT_EQ(projectFileBytes(reopened.model(), project), saved);

    ASSERT_TRUE(writeFileBytes(list, secondList));
    auto planned = updateLinkedCreditsEdit(reopened.model(), fonts);
    ASSERT_TRUE(std::holds_alternative<CreditsUpdate>(planned));
    EXPECT_EQ(std::get<CreditsUpdate>(planned).rows.added, 2);
}

TEST_F(CreditsUpdateTest, MovedAndRestyledFieldsAreReplacedWhereTheyAreInTheirTextModes)
{
    // The credits moved down 60 rows (with what lies below) and the headings given another text mode.
    std::vector<EntityMove> moves;
    for (int slot : document.model().textFields.liveSlots()) {
        if (slot != 1)
            moves.push_back({EntityKind::TextField, slot, document.model().textFields[slot].v + 60});
    }
    document.apply(moveEntitiesEdit(document.model(), moves));
    TextMode title = document.model().textModes[document.model().findTextMode(QStringLiteral("Heading"))];
    title.id = QStringLiteral("Title");
    title.size = 30;
    document.storeEntity(10, title);
    for (int slot : marked()) {
        TextField field = document.model().textFields[slot];
        if (field.credit == CreditMark::Heading) {
            field.textmode = 10;
            document.storeEntity(slot, field);
        }
    }
    const int top = document.model().textFields[marked().front()].v;
    const int belowV = document.model().textFields[below].v;
    const int oldBottom = creditsBottom();

    ASSERT_TRUE(writeFileBytes(list, secondList));
    ASSERT_TRUE(document.apply(update().edit));
    int newTop = 100000;
    for (int slot : marked()) {
        const TextField &field = document.model().textFields[slot];
        newTop = std::min(newTop, static_cast<int>(field.v));
        if (field.credit == CreditMark::Heading) {
            EXPECT_EQ(field.textmode, 10) << field.text.toStdString();
        }
    }
    EXPECT_EQ(newTop, 160);
    EXPECT_EQ(top, 160);
    EXPECT_EQ(document.model().textFields[below].v, belowV + creditsBottom() - oldBottom);
    EXPECT_EQ(document.model().creditsLink->modeIds[0], QStringLiteral("Title"));
}

TEST_F(CreditsUpdateTest, AListThatCannotBeReadChangesNothing)
{
    const QByteArray before = bytes();
    for (const QByteArray &content :
         {QByteArray("PK\x03\x04 broken"), QByteArray("Department,Role,Name\n")}) {
        ASSERT_TRUE(writeFileBytes(list, content));
        const auto planned = updateLinkedCreditsEdit(document.model(), fonts);
        ASSERT_TRUE(std::holds_alternative<QString>(planned));
        EXPECT_FALSE(std::get<QString>(planned).isEmpty());
    }
    QFile::remove(list);
    const auto gone = updateLinkedCreditsEdit(document.model(), fonts);
    ASSERT_TRUE(std::holds_alternative<QString>(gone));
    EXPECT_EQ(std::get<QString>(gone),
              QStringLiteral("The credits cannot be updated from '%1': it does not exist.").arg(list));
    EXPECT_EQ(bytes(), before);

    CreditsModel unlinked;
    EXPECT_EQ(std::get<QString>(updateLinkedCreditsEdit(unlinked, fonts)),
              QStringLiteral("The project has no credits linked to a spreadsheet. Import credits first."));
}

TEST(CreditRowChanges, RowsStandingWhereOthersWentCountAsChanged)
{
    const struct
    {
        QStringList before;
        QStringList after;
        CreditRowChanges expected;
    } cases[] = {
        {{"a", "b", "c"}, {"a", "b", "c"}, {0, 0, 0}}, {{"a", "b"}, {"a", "x", "b"}, {1, 0, 0}},
        {{"a", "b", "c"}, {"a", "c"}, {0, 1, 0}},      {{"a", "b", "c"}, {"a", "B", "c"}, {0, 0, 1}},
        {{"a", "b"}, {"x", "y", "z"}, {1, 0, 2}},      {{}, {"a"}, {1, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before.join(u',').toStdString() + " -> " + c.after.join(u',').toStdString());
        const CreditRowChanges changes = creditRowChanges(c.before, c.after);
        EXPECT_EQ(changes.added, c.expected.added);
        EXPECT_EQ(changes.removed, c.expected.removed);
        EXPECT_EQ(changes.changed, c.expected.changed);
    }
}

} // namespace
