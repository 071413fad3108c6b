/*
 * Checks that each edit builder turns the model into one named step. Every entity change is
 * reduced to its kind, slot, top row and hidden flag, so a whole list of expected changes can be
 * compared in one go. The cases build an Edit from the fixture project and compare its step text
 * and reduced changes. The other tests read the speeds and pause that a fit writes into one pan
 * control, and write an unhide edit back into the model before building it again.
 */
#include "document/Edits.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace quillaby;

namespace {

// A project with an entity of each kind that moves, some hidden, and a freed slot.
CreditsModel project()
{
    CreditsModel model;
    TextMode mode;
    mode.id = QStringLiteral("body");
    model.textModes.store(1, mode);
    TextField field;
    field.textmode = 1;
    field.v = 100;
    model.textFields.store(1, field);
    field.v = 200;
    field.hide = true;
    model.textFields.store(3, field);
    Picture picture;
    picture.v = 300;
    picture.hide = true;
    model.pictures.store(2, picture);
    // A freed slot keeps its old fields, hidden too, but is no entity.
    model.pictures.store(4, picture);
    model.remove(EntityKind::Picture, 4);
    Shape shape;
    shape.v = 400;
    model.shapes.store(1, shape);
    PanControl pan;
    pan.v = -1;
    pan.vel = 50;
    model.panControls.store(1, pan);
    pan.v = 500;
    pan.hide = true;
    model.panControls.store(2, pan);
    return model;
}

// What a change makes of an entity, in a word: its kind, slot and top row, hidden or not.
struct Made
{
    EntityKind kind;
    int slot;
    int v;
    bool hide;

    bool operator==(const Made &) const = default;
};

// Entities without a v member, such as text modes, reduce to row 0 and not hidden, so every kind
// of change can still be compared as a Made.
Made madeOf(const EntityChange &change)
{
    return std::visit(
        [&change](const auto &entity) {
            if constexpr (requires { entity.v; })
                return Made{change.kind, change.slot, entity.v, entity.hide};
            return Made{change.kind, change.slot, 0, false};
        },
        *change.after);
}

// Only the speeds, moves and hold are set; every other field of the FitResult keeps its default,
// which the fit edit tests don't read.
FitResult fitOf(std::vector<PanSpeed> speeds, std::vector<EntityMove> moves = {},
                std::optional<EndHold> hold = std::nullopt)
{
    FitResult fit;
    fit.after = std::move(speeds);
    fit.moves = std::move(moves);
    fit.hold = hold;
    return fit;
}

// A change with no after value fails the expectation and is left out, so a removal shows up as
// both a failure and a shorter list.
std::vector<Made> made(const Edit &edit)
{
    std::vector<Made> result;
    for (const EntityChange &change : edit.changes) {
        EXPECT_TRUE(change.after.has_value());
        if (change.after)
            result.push_back(madeOf(change));
    }
    return result;
}

TEST(Edits, EachIsOneNamedStepOfTheEntitiesItChanges)
{
    const CreditsModel model = project();
    // In the expected lists, the freed picture slot 4 never appears, even when hidden or moved. In
    // the fit case the speed for slot 7, which holds no pan control, gives no change. The move and
    // speed of pan control 2 come as one change at row 550, and the hold's new pan control 3 comes
    // last.
    const struct
    {
        const char *name;
        Edit edit;
        QString text;
        std::vector<Made> changes;
    } cases[] = {
        {"unhide all",
         unhideAllEdit(model),
         QStringLiteral("Unhide All"),
         {{EntityKind::TextField, 3, 200, false},
          {EntityKind::Picture, 2, 300, false},
          {EntityKind::PanControl, 2, 500, false}}},
        {"offset: live entities only, hidden ones too",
         moveEntitiesEdit(model, {{EntityKind::TextField, 3, 250},
                                  {EntityKind::Picture, 4, 350},
                                  {EntityKind::Shape, 1, 450},
                                  {EntityKind::PanControl, 1, 20}}),
         QStringLiteral("Vertical Offset"),
         {{EntityKind::TextField, 3, 250, true},
          {EntityKind::Shape, 1, 450, false},
          {EntityKind::PanControl, 1, 20, false}}},
        {"fit: live pan controls, moves and the new pan control that holds the end",
         fitRollEdit(model, fitOf({{2, 80, 2, 3}, {7, 80, 2, 3}},
                                  {{EntityKind::Shape, 1, 450}, {EntityKind::PanControl, 2, 550}}, EndHold{3, true, 600, 2, 50})),
         QStringLiteral("Fit Roll to Duration"),
         {{EntityKind::PanControl, 2, 550, true}, {EntityKind::Shape, 1, 450, false}, {EntityKind::PanControl, 3, 600, false}}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.edit.text, c.text) << c.name;
        EXPECT_EQ(made(c.edit), c.changes) << c.name;
    }
}

TEST(Edits, AFitChangesTheSpeedsAndThePauseOfTheHold)
{
    const CreditsModel model = project();
    // The hold names the existing pan control 1 rather than adding one, so its pause 4.5 lands in
    // the same single change as the speeds.
    const Edit edit = fitRollEdit(model, fitOf({{1, 80.5, 2.25, 3.5}}, {}, EndHold{1, false, -1, 4.5, 30}));
    ASSERT_EQ(edit.changes.size(), 1u);
    const PanControl &before = model.panControls[1];
    const auto &pan = std::get<PanControl>(*edit.changes[0].after);
    // Row and hidden flag come from the stored pan control, not from the hold's row of -1.
    EXPECT_EQ(std::tuple(pan.v, pan.hide), std::tuple(before.v, before.hide));
    EXPECT_EQ(std::tuple(pan.vel, pan.acc, pan.dec, pan.pause), std::tuple(80.5, 2.25, 3.5, 4.5));
}

TEST(Edits, NothingHiddenIsNoChange)
{
    CreditsModel model = project();
    // Once every live entity is shown, a fresh unhide edit is empty. Picture 4 keeps its hide flag
    // because the edit skips freed slots.
    writeChanges(model, unhideAllEdit(model).changes);
    EXPECT_TRUE(unhideAllEdit(model).changes.empty());
    EXPECT_TRUE(model.pictures[4].hide) << "a freed slot was touched";
}

} // namespace
