/*
 * Tests the credits import from plan to model. planImport checks a credit list against the project
 * and the options, and returns either an ImportPlan or a refusal message. importCreditsEdit turns
 * a plan into one Edit of slot changes, which writeChanges or ProjectDocument::apply puts into the
 * model. The tests check which text modes are made or reused and the order in which slots fill.
 * They also check that undo restores the project byte for byte, that a refusal leaves the model
 * unchanged, and that the Composer measures the same bottom row the plan computed.
 */
#include "import/CreditsImport.h"

#include "ImportFixtures.h"

#include "document/Edits.h"
#include "document/ProjectDocument.h"
#include "project/ProjectWriter.h"
#include "render/Composer.h"
#include "render/TextFonts.h"

#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::importFixture;

namespace {

// Four entries with five names in all; The Gulls has two names, so its role is followed by an
// empty line in the roles field.
const std::vector<CreditSection> twoSections{
    {"CAST",
     {{"Keeper of the Light", {"Morag Ellison"}}, {"The Gulls", {"Themselves", "Ravi Okonkwo-Hale"}}}},
    {"CREW", {{"Director", {"Jane Doe"}}, {"Director of Photography", {"John Smith"}}}},
};

ImportOptions optionsAt(int start)
{
    ImportOptions options;
    options.columns = {0, 1, 2};
    options.start = start;
    return options;
}

// The optional from freeSlot is dereferenced directly, so callers must leave a text-mode slot
// free.
void addTextMode(CreditsModel &model, const QString &id, Alignment alignment = Alignment::Center)
{
    TextMode mode;
    mode.id = id;
    mode.font = QStringLiteral("Arial");
    mode.size = 12;
    mode.alignment = alignment;
    model.textModes.store(*model.freeSlot(EntityKind::TextMode), mode);
}

// Fields sit at rows 0, 1, 2 and so on, all naming text-mode slot 1, each in the lowest free slot.
void addTextFields(CreditsModel &model, int count)
{
    for (int i = 0; i < count; ++i) {
        TextField field;
        field.v = static_cast<std::int16_t>(i);
        field.text = QStringLiteral("field");
        field.textmode = 1;
        model.textFields.store(*model.freeSlot(EntityKind::TextField), field);
    }
}

// Planned with the composition's screen fonts, as the window and the renderer plan.
std::variant<ImportPlan, QString> planWithScreenFonts(const CreditsModel &model,
                                                      const std::vector<CreditSection> &sections,
                                                      const ImportOptions &options)
{
    FontCache fonts;
    return planImport(model, sections, options, fonts);
}

QByteArray snapshot(const CreditsModel &model)
{
    // The written project's bytes stand for the whole model, so equal snapshots mean equal models.
    // The path matters only to how file names are stored.
    return projectFileBytes(model, QStringLiteral("/tmp/snapshot.qby"));
}

// The slots an import fills of a kind, in the order it fills them.
std::vector<int> slotsOf(const Edit &edit, EntityKind kind)
{
    std::vector<int> slots;
    for (const EntityChange &change : edit.changes) {
        if (change.kind == kind)
            slots.push_back(change.slot);
    }
    return slots;
}

TEST(CreditsImport, IntoAnEmptyProjectMakesTheTextModesAndFields)
{
    CreditsModel model;
    const auto planned = planWithScreenFonts(model, twoSections, optionsAt(100));
    ASSERT_TRUE(std::holds_alternative<ImportPlan>(planned)) << std::get<QString>(planned).toStdString();
    const ImportPlan &plan = std::get<ImportPlan>(planned);
    // Three new modes, one per part (heading, role, name), since the empty project has none.
    EXPECT_EQ(plan.newModes.size(), 3u);
    EXPECT_EQ(plan.sections, 2);
    EXPECT_EQ(plan.names, 5);

    const Edit edit = importCreditsEdit(model, plan);
    EXPECT_EQ(edit.text, QStringLiteral("Import Credits"));
    EXPECT_EQ(slotsOf(edit, EntityKind::TextMode), (std::vector<int>{1, 2, 3}));
    // Each section gets a heading, a roles and a names field, in that order: 2 × 3 = 6 fields.
    EXPECT_EQ(slotsOf(edit, EntityKind::TextField), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    writeChanges(model, edit.changes);
    const TextMode &role = model.textModes[model.findTextMode(QStringLiteral("Role"))];
    const TextMode &name = model.textModes[model.findTextMode(QStringLiteral("Name"))];
    EXPECT_EQ(role.alignment, Alignment::Right);
    EXPECT_EQ(name.alignment, Alignment::Left);
    // The role mode's right margin h2 is measured from the 720-wide frame, so 720 - h2 is where
    // the roles end; the names may begin there at the earliest.
    EXPECT_LE(720 - role.h2, name.h) << "the roles end left of where the names begin";
    EXPECT_EQ(model.textModes[model.findTextMode(QStringLiteral("Heading"))].alignment, Alignment::Center);

    // Roles and names side by side, each field in the text mode of its part.
    const TextField &roles = model.textFields[2];
    const TextField &names = model.textFields[3];
    EXPECT_EQ(roles.v, names.v);
    EXPECT_EQ(model.textModes[roles.textmode].id, QStringLiteral("Role"));
    EXPECT_EQ(names.text, QStringLiteral("Morag Ellison|Themselves|Ravi Okonkwo-Hale"));
    // Lines are joined with '|'. The Gulls' second name leaves an empty role line, so the roles
    // and names fields keep the same number of lines.
    EXPECT_EQ(roles.text, QStringLiteral("Keeper of the Light|The Gulls|"));

    // The composition measures the credits as the plan did: they end where the plan says.
    Composer composer(model);
    // A stretch of 1 makes modelHeight comparable with the plan's bottom row directly; modelTop is
    // the start V given to optionsAt.
    EXPECT_EQ(composer.compose(ComposeOptions::frames(1)).modelHeight, plan.layout.bottom);
    EXPECT_EQ(composer.lastResult().modelTop, 100);
}

TEST(CreditsImport, UsesTheProjectsTextModesAndMakesOnlyTheMissingOnes)
{
    CreditsModel model;
    addTextMode(model, QStringLiteral("Heading"));
    addTextMode(model, QStringLiteral("Names"), Alignment::Left);
    ImportOptions options = optionsAt(0);
    // ' Names ' with blanks still finds the project's 'Names' mode, so only 'Roles' is missing. It
    // is made right-aligned, like the standard role mode.
    options.modeIds = {QStringLiteral("Heading"), QStringLiteral("Roles"), QStringLiteral(" Names ")};
    const auto planned = planWithScreenFonts(model, twoSections, options);
    ASSERT_TRUE(std::holds_alternative<ImportPlan>(planned));
    const ImportPlan &plan = std::get<ImportPlan>(planned);
    ASSERT_EQ(plan.newModes.size(), 1u);
    EXPECT_EQ(plan.newModes[0].id, QStringLiteral("Roles"));
    EXPECT_EQ(plan.newModes[0].alignment, Alignment::Right);

    writeChanges(model, importCreditsEdit(model, plan).changes);
    EXPECT_EQ(model.liveCount(EntityKind::TextMode), 3);
    // Field 1 is the first heading and field 3 its names, so both use modes the project already
    // had.
    EXPECT_EQ(model.textModes[model.textFields[1].textmode].id, QStringLiteral("Heading"));
    EXPECT_EQ(model.textModes[model.textFields[3].textmode].id, QStringLiteral("Names"));
}

TEST(CreditsImport, AnImportIsOneStepThatUndoTakesBack)
{
    CreditsModel model;
    addTextMode(model, QStringLiteral("Title"));
    addTextFields(model, 3);
    // Slots freed before are filled first.
    model.remove(EntityKind::TextField, 2);
    const QByteArray before = snapshot(model);
    const auto planned = planWithScreenFonts(model, twoSections, optionsAt(500));
    ASSERT_TRUE(std::holds_alternative<ImportPlan>(planned));
    const Edit edit = importCreditsEdit(model, std::get<ImportPlan>(planned));
    EXPECT_EQ(slotsOf(edit, EntityKind::TextMode), (std::vector<int>{2, 3, 4}));
    // Field slot 2, freed above, is filled first, then slots 4 onwards after the live 1 and 3.
    // Title holds mode slot 1, so the new modes take 2 to 4.
    EXPECT_EQ(slotsOf(edit, EntityKind::TextField), (std::vector<int>{2, 4, 5, 6, 7, 8}));

    ProjectDocument document;
    document.open(model, QString());
    EXPECT_TRUE(document.apply(edit));
    EXPECT_EQ(document.model().liveCount(EntityKind::TextField), 8);
    EXPECT_NE(snapshot(document.model()), before);
    document.undo();
    // One undo restores the exact bytes, so the whole import is a single step.
    EXPECT_EQ(snapshot(document.model()), before);
}

// arrange spoils a fresh model or the options; message is the exact refusal expected.
struct RefusalCase
{
    const char *what;
    std::function<void(CreditsModel &, ImportOptions &)> arrange;
    QString message;
};

TEST(CreditsImport, RefusalsLeaveTheModelUnchanged)
{
    const RefusalCase cases[] = {
        {"too many text fields", [](CreditsModel &model, ImportOptions &) { addTextFields(model, 495); },
         "The credits need 6 text fields, but the project has room for 5 more. A maximum of 500 text fields "
         "can "
         "be defined."},
        {"too many text modes",
         [](CreditsModel &model, ImportOptions &) {
             // 98 modes plus the 3 new ones would make 101, one past the limit.
             for (int i = 0; i < 98; ++i)
                 addTextMode(model, QStringLiteral("Mode %1").arg(i));
         },
         "A maximum of 100 text modes can be defined."},
        {"a missing text mode that may not be made",
         [](CreditsModel &model, ImportOptions &options) {
             addTextMode(model, QStringLiteral("Heading"));
             // Heading exists, but with making switched off the missing Role mode is refused.
             options.createMissingModes = false;
         },
         "The project has no text mode 'Role'."},
        {"no text mode chosen", [](CreditsModel &, ImportOptions &options) { options.modeIds[2] = " "; },
         "Choose a text mode for the names."},
        {"an id that clashes in its first 20 characters",
         [](CreditsModel &model, ImportOptions &options) {
             addTextMode(model, QStringLiteral("Names of the people on the crew"));
             // Both ids read "Names of the people " in their first 20 characters, so they count as
             // the same id.
             options.modeIds[2] = QStringLiteral("Names of the people in the cast");
         },
         "A unique identifier must be specified for this text mode."},
        {"one column for two parts",
         [](CreditsModel &, ImportOptions &options) {
             options.columns = {1, 1, 2};
         },
         "Headings, roles and names need a column each."},
        {"no column of names or roles",
         [](CreditsModel &, ImportOptions &options) {
             options.columns = {0, -1, -1};
         },
         "No column holds the names or the roles."},
        {"a start beyond the editor's range",
         [](CreditsModel &, ImportOptions &options) { options.start = 20001; },
         "The start V must lie between 0 and 20000."},
        {"a negative gap", [](CreditsModel &, ImportOptions &options) { options.gap = -1; },
         "The gap must lie between 0 and 1000 rows."},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.what);
        CreditsModel model;
        ImportOptions options = optionsAt(0);
        c.arrange(model, options);
        // Taken before planning, so an unchanged snapshot shows a refusal wrote nothing into the
        // model.
        const QByteArray before = snapshot(model);
        const auto planned = planWithScreenFonts(model, twoSections, options);
        ASSERT_TRUE(std::holds_alternative<QString>(planned));
        EXPECT_EQ(std::get<QString>(planned), c.message);
        EXPECT_EQ(snapshot(model), before);
    }
}

TEST(CreditsImport, CreditsThatWouldRunOffThePageAreRefused)
{
    CreditsModel model;
    const auto planned = planWithScreenFonts(model, twoSections, optionsAt(20000));
    ASSERT_TRUE(std::holds_alternative<QString>(planned));
    EXPECT_TRUE(
        std::get<QString>(planned).startsWith(QStringLiteral("The credits would reach down to row ")));

    // A list longer than the page is refused before any measuring.
    std::vector<CreditSection> endless{{QString(), {{"Extras", {}}}}};
    for (int i = 0; i < 40000; ++i)
        endless[0].entries[0].names.append(QStringLiteral("Extra %1").arg(i));
    const auto tooLong = planWithScreenFonts(model, endless, optionsAt(0));
    ASSERT_TRUE(std::holds_alternative<QString>(tooLong));
    // 40000 names from row 0 give row 40000 at one row per name. This bound needs no fonts and
    // already lies past the page's last row, 32766.
    EXPECT_EQ(std::get<QString>(tooLong),
              QStringLiteral(
                  "The credits would reach down to row 40000: text fields start no lower than row 20000 "
                  "and the page ends at row 32766. Choose a smaller start V or gap, or import fewer rows."));
}

TEST(CreditsImport, AFileWithoutCreditsIsRefused)
{
    CreditsModel model;
    const auto planned = planWithScreenFonts(model, {}, optionsAt(0));
    ASSERT_TRUE(std::holds_alternative<QString>(planned));
    EXPECT_EQ(std::get<QString>(planned), QStringLiteral("The file holds no credits below its header row."));
}

TEST(CreditsImport, TheDefaultStartIsAGapBelowTheContent)
{
    // Empty content starts at row 0 with no gap; 1300 + 40 gives 1340; 19990 + 40 = 20030 is held
    // to the largest start, 20000.
    EXPECT_EQ(defaultImportStart(0, 40), 0);
    EXPECT_EQ(defaultImportStart(1300, 40), 1340);
    EXPECT_EQ(defaultImportStart(19990, 40), 20000);
}

TEST(CreditsImport, StandardTextModesAreReadableOnEveryBackground)
{
    for (int background = 1; background <= 5; ++background) {
        for (CreditPart part : {CreditPart::Heading, CreditPart::Role, CreditPart::Name}) {
            const TextMode mode =
                standardCreditMode(part, QStringLiteral("X"), static_cast<Background>(background));
            // The mean of the three colour bytes splits dark from light at 0x80. Only background 5
            // is expected to get dark text, and 1 to 4 get light text.
            const int brightness =
                ((mode.color & 0xFF) + (mode.color >> 8 & 0xFF) + (mode.color >> 16 & 0xFF)) / 3;
            EXPECT_EQ(background == 5, brightness < 0x80) << background;
        }
    }
}

} // namespace
