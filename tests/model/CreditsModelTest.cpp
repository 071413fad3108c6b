/*
 * Checks the fixed-size entity tables of the credits model. Each kind holds slots 1 up to its
 * capacity, and slot 0 stays unused. freeSlot hands out the lowest empty slot, and storing into a
 * taken slot replaces the entity there. Lookup, use and visibility queries are checked on small
 * hand-built tables.
 */
#include "model/CreditsModel.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

void fill(CreditsModel &model, EntityKind kind, int count)
{
    for (int i = 0; i < count; ++i) {
        // The free slot is dereferenced without a check, so callers must never ask for more
        // entities than the table has room for.
        const int slot = *model.freeSlot(kind);
        switch (kind) {
        case EntityKind::TextMode:
            model.textModes.store(slot, {});
            break;
        case EntityKind::TextField:
            model.textFields.store(slot, {});
            break;
        case EntityKind::Picture:
            model.pictures.store(slot, {});
            break;
        case EntityKind::Shape:
            model.shapes.store(slot, {});
            break;
        case EntityKind::PanControl:
            model.panControls.store(slot, {});
            break;
        }
    }
}

struct CapacityCase
{
    EntityKind kind;
    int capacity;
    const char *fullMessage;
};

class Capacities : public ::testing::TestWithParam<CapacityCase>
{};

TEST_P(Capacities, TableFillsUpAtItsCapacity)
{
    const CapacityCase &c = GetParam();
    CreditsModel model;
    EXPECT_EQ(CreditsModel::capacity(c.kind), c.capacity);
    fill(model, c.kind, c.capacity);
    EXPECT_EQ(model.liveCount(c.kind), c.capacity);
    EXPECT_FALSE(model.freeSlot(c.kind).has_value());
    EXPECT_EQ(CreditsModel::tableFullMessage(c.kind), QString::fromLatin1(c.fullMessage));
    // Slot 0 is never used.
    EXPECT_FALSE(model.isLive(c.kind, 0));
    // With a capacity of 100, slots 1 to 100 are live once the table is full, so the last live
    // slot is the capacity itself.
    EXPECT_TRUE(model.isLive(c.kind, c.capacity));
    EXPECT_FALSE(model.isLive(c.kind, c.capacity + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Capacities,
    ::testing::Values(
        CapacityCase{EntityKind::TextMode, 100, "A maximum of 100 text modes can be defined."},
        CapacityCase{EntityKind::TextField, 500, "A maximum of 500 text fields can be defined."},
        CapacityCase{EntityKind::Picture, 100, "A maximum of 100 pictures can be defined."},
        CapacityCase{EntityKind::Shape, 100, "A maximum of 100 shapes can be defined."},
        CapacityCase{EntityKind::PanControl, 100, "A maximum of 100 pan controls can be defined."}));

TEST(CreditsModel, LowestFreeSlotIsReused)
{
    CreditsModel model;
    fill(model, EntityKind::TextField, 10);
    // Slots 1 to 10 are taken. Removing 3 makes it the lowest free slot, and once it is filled
    // again, the next free slot is 11.
    model.remove(EntityKind::TextField, 3);
    EXPECT_EQ(model.freeSlot(EntityKind::TextField), 3);
    fill(model, EntityKind::TextField, 1);
    EXPECT_EQ(model.freeSlot(EntityKind::TextField), 11);
}

TEST(CreditsModel, StoringInAFullTableStillChangesExistingEntities)
{
    CreditsModel model;
    fill(model, EntityKind::TextMode, 100);
    TextMode changed;
    changed.id = "changed";
    // Slot 42 is already live, so the store replaces it even though no slot is free.
    model.textModes.store(42, changed);
    EXPECT_EQ(model.textModes[42].id, "changed");
    EXPECT_TRUE(model.textModes[42].inUse);
}

TEST(CreditsModel, ResetEmptiesEveryTableButKeepsSettings)
{
    CreditsModel model;
    for (EntityKind kind : allEntityKinds)
        fill(model, kind, 3);
    model.settings.format = VideoFormat::Ntsc;
    model.reset();
    for (EntityKind kind : allEntityKinds)
        EXPECT_EQ(model.liveCount(kind), 0);
    // reset clears entities only, so settings such as the video format survive.
    EXPECT_EQ(model.settings.format, VideoFormat::Ntsc);
}

TEST(CreditsModel, FindTextModeIsCaseSensitiveAndLowestSlotWins)
{
    CreditsModel model;
    TextMode mode;
    mode.id = "Title";
    // Two modes share the id "Title", in slots 5 and 2, and "title" sits in slot 1.
    model.textModes.store(5, mode);
    model.textModes.store(2, mode);
    mode.id = "title";
    model.textModes.store(1, mode);
    EXPECT_EQ(model.findTextMode("Title"), 2);
    EXPECT_EQ(model.findTextMode("title"), 1);
    // Only an id in the exact letter case matches. No match gives 0, the unused slot.
    EXPECT_EQ(model.findTextMode("TITLE"), 0);
    model.remove(EntityKind::TextMode, 2);
    // With slot 2 gone, the other "Title", in slot 5, is found.
    EXPECT_EQ(model.findTextMode("Title"), 5);
}

TEST(CreditsModel, TextModeInUseCountsHiddenFieldsOnly)
{
    CreditsModel model;
    model.textModes.store(1, {});
    model.textModes.store(2, {});
    TextField field;
    field.textmode = 1;
    field.hide = true;
    model.textFields.store(7, field);
    // Text mode 1 counts as in use through hidden field 7, which refers to it.
    EXPECT_TRUE(model.isTextModeInUse(1));
    EXPECT_FALSE(model.isTextModeInUse(2));
    model.remove(EntityKind::TextField, 7);
    EXPECT_FALSE(model.isTextModeInUse(1));
}

TEST(CreditsModel, ShownMeansLiveAndNotHidden)
{
    CreditsModel model;
    TextField field;
    model.textFields.store(1, field);
    field.hide = true;
    model.textFields.store(2, field);
    model.textModes.store(1, {});
    EXPECT_TRUE(model.isShown(EntityKind::TextField, 1));
    EXPECT_FALSE(model.isShown(EntityKind::TextField, 2));
    // Slot 3 was never stored, so it is neither live nor shown.
    EXPECT_FALSE(model.isShown(EntityKind::TextField, 3));
    EXPECT_TRUE(model.isShown(EntityKind::TextMode, 1));
}

} // namespace
