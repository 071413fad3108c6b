#include "document/ProjectDocument.h"

#include "document/DeliveryEdit.h"
#include "document/FitRollEdit.h"
#include "document/SettingsCommands.h"
#include "model/DeliveryChoices.h"
#include "project/ProjectWriter.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quillaby;

namespace {

const QString projectPath = QStringLiteral("/credits/show.qby");

// The whole model as the project file holds it: equal bytes, equal entities and settings.
QByteArray fileBytes(const ProjectDocument &document)
{
    return projectFileBytes(document.model(), projectPath);
}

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
        CreditsModel &model = document.model();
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
        document.startHistory(projectPath);
        connect();
    }

    void connect()
    {
        QObject::connect(&document, &ProjectDocument::changed, [this](EntityKind kind, int slot) {
            changed.push_back({kind, slot});
        });
        QObject::connect(&document, &ProjectDocument::contentChanged, [this] { ++contentChanges; });
        QObject::connect(&document, &ProjectDocument::settingsChanged, [this] { ++settingsChanges; });
        QObject::connect(&document, &ProjectDocument::modifiedChanged,
                         [this](bool modified) { modifiedSignals.push_back(modified); });
        QObject::connect(&document, &ProjectDocument::pathChanged, [this] { ++pathChanges; });
    }

    void forget()
    {
        changed.clear();
        contentChanges = 0;
        settingsChanges = 0;
    }

    ProjectDocument document;
    std::vector<EntitySlot> changed;
    int contentChanges = 0;
    int settingsChanges = 0;
    std::vector<bool> modifiedSignals;
    int pathChanges = 0;
};

struct StepCase
{
    const char *name;
    std::function<void(ProjectDocument &)> step;
    QString text;
    // The entities announced; none for a change of the settings.
    std::vector<EntitySlot> changed;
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
    EXPECT_EQ(contentChanges, c.changed.empty() ? 0 : 1);
    EXPECT_EQ(settingsChanges, c.changed.empty() ? 1 : 0);

    forget();
    document.undo();
    EXPECT_EQ(fileBytes(document), before);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.redoText(), c.text);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(settingsChanges, c.changed.empty() ? 1 : 0);

    forget();
    document.redo();
    EXPECT_EQ(fileBytes(document), after);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(changed, c.changed);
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
                 [](ProjectDocument &d) { EXPECT_TRUE(d.unhideAll()); },
                 QStringLiteral("Unhide All"),
                 {{EntityKind::TextField, 2}, {EntityKind::Picture, 1}}},
        StepCase{"SeveralEntities",
                 [](ProjectDocument &d) {
                     d.changeEntities(
                         QStringLiteral("Vertical Offset"),
                         {{EntityKind::TextField, 1, textField(110, QStringLiteral("Directed by"))},
                          {EntityKind::Shape, 1, shape(410)}});
                 },
                 QStringLiteral("Vertical Offset"),
                 {{EntityKind::TextField, 1}, {EntityKind::Shape, 1}}},
        StepCase{"FormatSetting",
                 [](ProjectDocument &d) {
                     d.changeSettings([](CreditsModel &m) { return chooseVideoFormat(m, VideoFormat::Ntsc); },
                                      [](const ProjectSettings &) { return QStringLiteral("Format NTSC"); });
                 },
                 QStringLiteral("Format NTSC"),
                 {}},
        StepCase{"Delivery",
                 [](ProjectDocument &d) {
                     Delivery delivery;
                     delivery.size = *videoSizeOfKey(QStringLiteral("1920x1080"));
                     delivery.codec = VideoCodec::ProRes4444;
                     EXPECT_TRUE(chooseDelivery(d, delivery));
                 },
                 QStringLiteral("Change Delivery"),
                 {}}),
    [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

TEST_F(DocumentTest, StepsThatChangeNothingAreNoSteps)
{
    // The delivery the project has already.
    Delivery delivery;
    delivery.size = *videoSizeOfKey(QStringLiteral("1280x720"));
    ASSERT_TRUE(chooseDelivery(document, delivery));
    EXPECT_FALSE(chooseDelivery(document, delivery));
    document.undo();
    document.model().textFields.store(2, textField(200, QStringLiteral("Shown")));
    document.model().pictures[1].hide = false;
    EXPECT_FALSE(document.unhideAll());
    document.removeEntity(EntityKind::Shape, 7);
    document.changeEntities(QStringLiteral("Vertical Offset"), {});
    EXPECT_FALSE(
        document.changeSettings([](CreditsModel &m) { return chooseVideoFormat(m, VideoFormat::Pal); },
                                [](const ProjectSettings &) { return QStringLiteral("Format PAL"); }));
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(changed.empty());
}

TEST_F(DocumentTest, SavingMovesThePointWhereTheProjectIsUnmodified)
{
    document.removeEntity(EntityKind::Shape, 1);
    document.removeEntity(EntityKind::PanControl, 1);
    document.markSaved(QStringLiteral("/credits/other.qby"));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.path(), QStringLiteral("/credits/other.qby"));
    EXPECT_EQ(pathChanges, 1);

    document.undo();
    EXPECT_TRUE(document.isModified());
    document.undo();
    EXPECT_TRUE(document.isModified());
    document.redo();
    document.redo();
    EXPECT_FALSE(document.isModified());

    // A new step after an undo past the saved point never comes back to it.
    document.undo();
    document.storeEntity(2, shape(20));
    EXPECT_TRUE(document.isModified());
    EXPECT_FALSE(document.canRedo());
}

TEST_F(DocumentTest, StartingAHistoryForgetsTheStepsAndTheModification)
{
    document.removeEntity(EntityKind::Shape, 1);
    document.undo();
    document.storeEntity(2, shape(20));
    modifiedSignals.clear();
    document.startHistory(QString());
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.canRedo());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.path().isEmpty());
    EXPECT_EQ(modifiedSignals, std::vector<bool>{false});
}

TEST(EntityNouns, NameEveryKind)
{
    QStringList nouns;
    for (EntityKind kind : allEntityKinds)
        nouns << entityNoun(kind);
    EXPECT_EQ(nouns, (QStringList{QStringLiteral("text mode"), QStringLiteral("text field"),
                                  QStringLiteral("picture"), QStringLiteral("shape"),
                                  QStringLiteral("pan control")}));
}

// A fit over the fixture's two texts (100 and, moved for the test, 600) and the gap between
// them, rolled through by its pan control.
class FitRollEditTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CreditsModel &model = document.model();
        model.textFields[2].v = 600;
        model.textFields[2].hide = false;
        PanControl &pan = model.panControls[1];
        pan.pause = 1;
        pan.vel = 60;
        pan.acc = 1;
        pan.dec = 1;
        document.startHistory(projectPath);
    }

    std::variant<FitEdit, QString> fit(FitBy by)
    {
        FitRequest request;
        request.targetSeconds = 70;
        request.by = by;
        request.timing = {25, RowUnit::outputRows(2.25)};
        return fitRollEdit({document.model(), 700, {{100, 200}, {600, 700}}}, request);
    }
};

// Whichever way the time is put, the fit is one step: undo gives back the project's bytes
// (the pan control a hold adds goes again), redo makes the fitted project again.
TEST_F(FitRollEditTest, EveryWayIsOneStepThatUndoTakesBack)
{
    for (FitBy by : {FitBy::Gaps, FitBy::Hold, FitBy::Speed}) {
        SCOPED_TRACE(fitByKey(by).toStdString());
        const QByteArray before = fileBytes(document);
        const auto edit = fit(by);
        ASSERT_TRUE(std::holds_alternative<FitEdit>(edit)) << std::get<QString>(edit).toStdString();
        const FitEdit &made = std::get<FitEdit>(edit);
        document.changeEntities(fitRollStepText(), made.changes);
        EXPECT_EQ(document.undoText(), QStringLiteral("Fit Roll to Duration"));
        const QByteArray after = fileBytes(document);
        EXPECT_NE(after, before);

        CreditsModel applied = document.model();
        EXPECT_EQ(rollDuration(applied, made.result.modelHeight, made.result.timing).frames,
                  made.result.duration.frames);
        document.undo();
        EXPECT_EQ(fileBytes(document), before);
        document.redo();
        EXPECT_EQ(fileBytes(document), after);
        document.undo();
    }
}

TEST_F(FitRollEditTest, TheChangesAreWhatTheFitSays)
{
    const FitEdit gaps = std::get<FitEdit>(fit(FitBy::Gaps));
    ASSERT_EQ(gaps.result.gaps.size(), 1u);
    const int grown = gaps.result.gaps.front().rows;
    EXPECT_GT(grown, 0);
    // The pan control's new speed, and the block below the gap moved down; nothing else.
    ASSERT_EQ(gaps.changes.size(), 2u);
    EXPECT_EQ(gaps.changes[0].kind, EntityKind::PanControl);
    EXPECT_EQ(std::get<PanControl>(*gaps.changes[0].after).vel, gaps.result.after.front().vel);
    EXPECT_EQ(gaps.changes[1].kind, EntityKind::TextField);
    EXPECT_EQ(gaps.changes[1].slot, 2);
    EXPECT_EQ(std::get<TextField>(*gaps.changes[1].after).v, 600 + grown);

    const FitEdit hold = std::get<FitEdit>(fit(FitBy::Hold));
    ASSERT_TRUE(hold.result.hold);
    EXPECT_TRUE(hold.result.hold->added);
    const EntityChange &rest = hold.changes.back();
    EXPECT_EQ(rest.kind, EntityKind::PanControl);
    EXPECT_EQ(rest.slot, hold.result.hold->slot);
    EXPECT_EQ(std::get<PanControl>(*rest.after).v, 750);
    EXPECT_EQ(std::get<PanControl>(*rest.after).vel, 0);
}

} // namespace
