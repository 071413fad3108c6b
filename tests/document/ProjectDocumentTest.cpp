/*
 * Tests ProjectDocument, which holds the open project. Every entity store, removal, edit or
 * settings change is one named undo step, announced by signals. Undo must give back the project's
 * exact file bytes, and redo must repeat them. DocumentTest opens a small model and records every
 * signal in its fields; forget clears the per-step records so that undo and redo are each checked
 * on their own. Further tests cover steps that change nothing, the saved point, new projects,
 * loading from disk, entity nouns, and one undoable step for each way of fitting the roll.
 */
#include "document/ProjectDocument.h"

#include "FileBytes.h"
#include "RecordingPrompter.h"
#include "document/Edits.h"
#include "model/DeliveryChoices.h"
#include "motion/FitToDuration.h"
#include "project/ProjectWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::readFileBytes;
using quillaby::testing::RecordingPrompter;

namespace {

const QString projectPath = QStringLiteral("/credits/show.qby");

// The whole model as the project file holds it: equal bytes, equal entities and settings.
QByteArray fileBytes(const ProjectDocument &document)
{
    return projectFileBytes(document.model(), projectPath);
}

// The row is narrowed to int16, and every field uses text mode 1, which the fixture defines.
TextField textField(int v, const QString &text, bool hide = false)
{
    TextField field;
    field.v = static_cast<std::int16_t>(v);
    field.text = text;
    field.textmode = 1;
    field.hide = hide;
    return field;
}

Shape shape(int v)
{
    Shape made;
    made.v = static_cast<std::int16_t>(v);
    made.width = 40;
    made.height = 20;
    return made;
}

// A read project: two text modes, a shown and a hidden text field, a hidden picture, a shape, a pan control.
class DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreditsModel model;
        TextMode mode;
        mode.id = QStringLiteral("body");
        model.textModes.store(1, mode);
        mode.id = QStringLiteral("unused");
        model.textModes.store(2, mode);
        model.textFields.store(1, textField(100, QStringLiteral("Directed by")));
        model.textFields.store(2, textField(200, QStringLiteral("Hidden"), true));
        Picture picture;
        picture.v = 300;
        picture.hide = true;
        model.pictures.store(1, picture);
        model.shapes.store(1, shape(400));
        model.panControls.store(1, PanControl{});
        // The model is opened before the signals are connected, so nothing from opening is
        // recorded and every count starts at zero.
        document.open(model, projectPath);
        connect();
    }

    void connect()
    {
        QObject::connect(&document, &ProjectDocument::changed, [this](EntityKind kind, int slot) {
            changed.push_back({kind, slot});
        });
        QObject::connect(&document, &ProjectDocument::contentChanged, [this] { ++contentChanges; });
        QObject::connect(&document, &ProjectDocument::settingsChanged, [this](SettingChanges what) {
            ++settingsChanges;
            // Flags are ORed together, so a step that touches several parts of the settings
            // reports all of them.
            settingsChanged |= what;
        });
        QObject::connect(&document, &ProjectDocument::modifiedChanged,
                         [this](bool modified) { modifiedSignals.push_back(modified); });
        QObject::connect(&document, &ProjectDocument::pathChanged, [this] { ++pathChanges; });
        QObject::connect(&document, &ProjectDocument::reset, [this] { ++resets; });
        QObject::connect(&document, &ProjectDocument::saved, [this](const QString &path) { saves << path; });
    }

    // Only the per-step records are cleared. modifiedSignals, pathChanges, resets and saves run on
    // across the test so their whole sequence can be checked.
    void forget()
    {
        changed.clear();
        contentChanges = 0;
        settingsChanges = 0;
        settingsChanged = {};
    }

    ProjectDocument document;
    std::vector<EntitySlot> changed;
    int contentChanges = 0;
    int settingsChanges = 0;
    SettingChanges settingsChanged;
    std::vector<bool> modifiedSignals;
    int pathChanges = 0;
    int resets = 0;
    QStringList saves;
};

struct StepCase
{
    const char *name;
    std::function<void(ProjectDocument &)> step;
    QString text;
    // The entities announced; none for a change of the settings.
    std::vector<EntitySlot> changed;
    // What a change of the settings touched.
    SettingChanges settingsTouched = {};
};

class DocumentSteps : public DocumentTest, public ::testing::WithParamInterface<StepCase>
{};

TEST_P(DocumentSteps, UndoGivesBackTheModelAndRedoRepeatsTheStep)
{
    const StepCase &c = GetParam();
    const QByteArray before = fileBytes(document);

    c.step(document);
    const QByteArray after = fileBytes(document);
    EXPECT_NE(after, before);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.undoText(), c.text);
    EXPECT_EQ(changed, c.changed);
    // A step is announced either as one contentChanged with its entities, or as one
    // settingsChanged, never as both.
    EXPECT_EQ(contentChanges, c.changed.empty() ? 0 : 1);
    EXPECT_EQ(settingsChanges, c.changed.empty() ? 1 : 0);
    EXPECT_EQ(settingsChanged, c.settingsTouched);

    forget();
    document.undo();
    EXPECT_EQ(fileBytes(document), before);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.redoText(), c.text);
    EXPECT_EQ(changed, c.changed);
    // Undo repeats the same entity announcements as the step, not the reverse.
    EXPECT_EQ(settingsChanges, c.changed.empty() ? 1 : 0);

    forget();
    document.redo();
    EXPECT_EQ(fileBytes(document), after);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(changed, c.changed);
    // modifiedChanged fires once per transition: true on the step, false when undo reaches the
    // opened state, and true again on redo.
    EXPECT_EQ(modifiedSignals, (std::vector<bool>{true, false, true}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfStep, DocumentSteps,
    ::testing::Values(
        StepCase{"ApplyNewTextField",
                 [](ProjectDocument &d) { d.storeEntity(3, textField(500, QStringLiteral("Music"))); },
                 QStringLiteral("Apply text field"),
                 {{EntityKind::TextField, 3}}},
        StepCase{"ApplyChangedShape",
                 [](ProjectDocument &d) { d.storeEntity(1, shape(450)); },
                 QStringLiteral("Apply shape"),
                 {{EntityKind::Shape, 1}}},
        StepCase{"DeleteShape",
                 [](ProjectDocument &d) { d.removeEntity(EntityKind::Shape, 1); },
                 QStringLiteral("Delete shape"),
                 {{EntityKind::Shape, 1}}},
        StepCase{"DeleteTextMode",
                 [](ProjectDocument &d) { d.removeEntity(EntityKind::TextMode, 2); },
                 QStringLiteral("Delete text mode"),
                 {{EntityKind::TextMode, 2}}},
        StepCase{"UnhideAll",
                 [](ProjectDocument &d) { EXPECT_TRUE(d.apply(unhideAllEdit(d.model()))); },
                 QStringLiteral("Unhide All"),
                 {{EntityKind::TextField, 2}, {EntityKind::Picture, 1}}},
        StepCase{"SeveralEntities",
                 [](ProjectDocument &d) {
                     // Takes the step text and a list of kind, slot and new entity. All of them
                     // become one step.
                     d.changeEntities(
                         QStringLiteral("Vertical Offset"),
                         {{EntityKind::TextField, 1, textField(110, QStringLiteral("Directed by"))},
                          {EntityKind::Shape, 1, shape(410)}});
                 },
                 QStringLiteral("Vertical Offset"),
                 {{EntityKind::TextField, 1}, {EntityKind::Shape, 1}}},
        StepCase{"FormatSetting",
                 [](ProjectDocument &d) {
                     // The first function changes the settings and reports whether anything
                     // changed; the second gives the step text from the settings.
                     d.changeSettings([](ProjectSettings &s) { return s.choose(VideoFormat::Ntsc); },
                                      [](const ProjectSettings &) { return QStringLiteral("Format NTSC"); });
                 },
                 QStringLiteral("Format NTSC"),
                 {},
                 SettingChange::Format},
        StepCase{"Delivery",
                 [](ProjectDocument &d) {
                     Delivery delivery;
                     // The key is assumed known, since the optional is dereferenced without a
                     // check.
                     delivery.size = *videoSizeOfKey(QStringLiteral("1920x1080"));
                     delivery.format = DeliveryFormat::ProRes4444;
                     d.changeSettings([&delivery](ProjectSettings &s) { return s.choose(delivery); },
                                      [](const ProjectSettings &) { return deliveryStepText(); });
                 },
                 QStringLiteral("Change Delivery"),
                 {},
                 SettingChange::Delivery}),
    [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

TEST_F(DocumentTest, StepsThatChangeNothingAreNoSteps)
{
    // Showing text field 2 and picture 1, then reopening the model, drops the undo history and
    // leaves nothing hidden. Each later call therefore has nothing to change. Those calls are: an
    // unhide, removing the empty shape slot 7, an empty list of changes, and choosing PAL, which
    // the project already has.
    document.changeEntities(QStringLiteral("Show"),
                            {{EntityKind::TextField, 2, textField(200, QStringLiteral("Shown"))}});
    Picture shown = document.model().pictures[1];
    shown.hide = false;
    document.storeEntity(1, shown);
    document.open(document.model(), projectPath);
    changed.clear();
    EXPECT_FALSE(document.apply(unhideAllEdit(document.model())));
    document.removeEntity(EntityKind::Shape, 7);
    document.changeEntities(QStringLiteral("Vertical Offset"), {});
    EXPECT_FALSE(
        document.changeSettings([](ProjectSettings &s) { return s.choose(VideoFormat::Pal); },
                                [](const ProjectSettings &) { return QStringLiteral("Format PAL"); }));
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(changed.empty());
}

TEST_F(DocumentTest, SavingMovesThePointWhereTheProjectIsUnmodified)
{
    QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("other.qby"));
    document.removeEntity(EntityKind::Shape, 1);
    document.removeEntity(EntityKind::PanControl, 1);
    // A nullopt result means the save succeeded. Saving to a new path emits one pathChanged and
    // one saved, and writes exactly the bytes generated for that path.
    EXPECT_EQ(document.save(other), std::nullopt);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.path(), other);
    EXPECT_EQ(pathChanges, 1);
    EXPECT_EQ(saves, QStringList{other});
    EXPECT_EQ(readFileBytes(other), projectFileBytes(document.model(), other));

    // Both undos go back past the saved point, so the project stays modified. Two redos return to
    // the saved point and clear the flag.
    document.undo();
    EXPECT_TRUE(document.isModified());
    document.undo();
    EXPECT_TRUE(document.isModified());
    document.redo();
    document.redo();
    EXPECT_FALSE(document.isModified());

    // A new step after an undo past the saved point never comes back to it.
    document.undo();
    // A new step drops the redo list, so the saved state can no longer be reached by redo.
    document.storeEntity(2, shape(20));
    EXPECT_TRUE(document.isModified());
    EXPECT_FALSE(document.canRedo());
}

TEST_F(DocumentTest, ANewProjectForgetsTheStepsAndTheModification)
{
    document.removeEntity(EntityKind::Shape, 1);
    document.undo();
    document.storeEntity(2, shape(20));
    // Cleared so that only what newProject itself emits is compared.
    modifiedSignals.clear();
    NewProjectDefaults defaults;
    defaults.format = VideoFormat::Ntsc;
    defaults.editor.font = QStringLiteral("Arial");
    // A new project drops both step lists, the path and the modification. Its format and editor
    // font come from the defaults given here.
    document.newProject(defaults);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.canRedo());
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.isTouched());
    EXPECT_TRUE(document.path().isEmpty());
    EXPECT_EQ(modifiedSignals, std::vector<bool>{false});
    EXPECT_EQ(resets, 1);
    for (EntityKind kind : allEntityKinds)
        EXPECT_EQ(document.model().liveCount(kind), 0);
    EXPECT_EQ(document.model().settings.format, VideoFormat::Ntsc);
    EXPECT_EQ(document.editorDefaults().font, QStringLiteral("Arial"));

    // The first change touches it: New and Save As are offered from then on, also after an undo.
    document.storeEntity(1, shape(20));
    // isTouched stays true after the step is undone.
    document.undo();
    EXPECT_TRUE(document.isTouched());
}

TEST_F(DocumentTest, ALoadReplacesTheProjectOnlyWhenTheFileWasRead)
{
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("good.qby"));
    const QString broken = folder.filePath(QStringLiteral("broken.qby"));
    ASSERT_EQ(document.save(good), std::nullopt);
    // good.qby is saved before the shape is removed, so the open project differs from it.
    // broken.qby holds text that is not a project.
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a project") > 0);
    file.close();
    document.removeEntity(EntityKind::Shape, 1);
    const QByteArray changedProject = fileBytes(document);
    QStringList loading;
    QObject::connect(&document, &ProjectDocument::loading,
                     [&loading](const QString &path) { loading << path; });
    RecordingPrompter prompter;
    const NewProjectDefaults defaults;

    // The failed load still emits loading, and reports through the prompter. It leaves the model,
    // the undo history and the reset count unchanged.
    const LoadResult failed = document.load(broken, defaults, prompter);
    EXPECT_FALSE(failed.loaded);
    EXPECT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(fileBytes(document), changedProject) << "a failed load changed the open project";
    EXPECT_TRUE(document.canUndo());
    EXPECT_EQ(resets, 0);

    // The path "./good.qby" is reported as the plain good path. The loaded project has no steps
    // and is unmodified but touched, and shape 1 comes back from the file.
    const LoadResult read = document.load(folder.filePath(QStringLiteral("./good.qby")), defaults, prompter);
    EXPECT_TRUE(read.loaded);
    EXPECT_EQ(read.path, good);
    EXPECT_EQ(document.path(), good);
    EXPECT_EQ(loading, (QStringList{broken, good}));
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.isTouched());
    EXPECT_TRUE(document.model().shapes.isLive(1));
}

TEST(EntityNouns, NameEveryKind)
{
    QStringList nouns;
    for (EntityKind kind : allEntityKinds)
        nouns << entityNoun(kind);
    // The nouns follow the order of allEntityKinds.
    EXPECT_EQ(nouns, (QStringList{QStringLiteral("text mode"), QStringLiteral("text field"),
                                  QStringLiteral("picture"), QStringLiteral("shape"),
                                  QStringLiteral("pan control")}));
}

// Two blocks of credits with a gap between them, rolled through by one pan control: each
// way of fitting the roll is one step, which undo takes back to the project's bytes (the pan
// control a hold adds goes again) and redo makes again.
TEST(DocumentFit, EveryWayIsOneStepThatUndoTakesBack)
{
    // The pan control keeps its default row and has a pause, a velocity and ramps, so each way of
    // fitting has something to change.
    CreditsModel model;
    TextMode mode;
    mode.id = QStringLiteral("body");
    model.textModes.store(1, mode);
    model.textFields.store(1, textField(100, QStringLiteral("Directed by")));
    model.textFields.store(2, textField(600, QStringLiteral("Music")));
    PanControl pan;
    pan.pause = 1;
    pan.vel = 60;
    pan.acc = 1;
    pan.dec = 1;
    model.panControls.store(1, pan);
    ProjectDocument document;
    document.open(model, projectPath);
    const QByteArray before = fileBytes(document);

    for (FitBy by : {FitBy::Gaps, FitBy::Hold, FitBy::Speed}) {
        SCOPED_TRACE(fitByKey(by).toStdString());
        FitRequest request;
        request.targetSeconds = 70;
        request.by = by;
        request.timing = {25, RowUnit::outputRows(2.25)};
        // The model height is 700 and the credit blocks are rows 100–200 and 600–700. A failed fit
        // is returned as a QString, which the assertion prints.
        const auto fitted = fitRollToDuration({document.model(), 700, {{100, 200}, {600, 700}}}, request);
        ASSERT_TRUE(std::holds_alternative<FitResult>(fitted)) << std::get<QString>(fitted).toStdString();
        const FitResult &fit = std::get<FitResult>(fitted);
        ASSERT_TRUE(document.apply(fitRollEdit(document.model(), fit)));
        EXPECT_EQ(document.undoText(), QStringLiteral("Fit Roll to Duration"));
        const QByteArray after = fileBytes(document);
        EXPECT_NE(after, before);
        // The duration worked out again from the changed model must match the frames the fit
        // promised.
        EXPECT_EQ(rollDuration(document.model(), fit.modelHeight, fit.timing).frames, fit.duration.frames);
        if (by == FitBy::Gaps) {
            ASSERT_EQ(fit.gaps.size(), 1u);
            // A gap fit moves the second block down by the rows of its one gap.
            EXPECT_EQ(document.model().textFields[2].v, 600 + fit.gaps.front().rows);
        }
        if (by == FitBy::Hold) {
            ASSERT_TRUE(fit.hold && fit.hold->added);
            // The pan control the hold adds is expected at row 750.
            EXPECT_EQ(document.model().panControls[fit.hold->slot].v, 750);
        }
        document.undo();
        EXPECT_EQ(fileBytes(document), before);
        document.redo();
        EXPECT_EQ(fileBytes(document), after);
        // The last undo restores the project's bytes, so each way of fitting starts from the same
        // project.
        document.undo();
    }
}

} // namespace
