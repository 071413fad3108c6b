#include "model/VerticalOffset.h"

#include <gtest/gtest.h>

namespace quillaby {
namespace {

using Range = VerticalOffsetRequest::Range;

// Texts at 100, 300 and 500 (the one at 500 hidden), a picture at 50, a
// shape at 400, and the pan controls "initial" and 700.
class VerticalOffsetPlanning : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TextMode mode;
        mode.id = QStringLiteral("Body");
        mode.inUse = true;
        model.textModes.store(1, mode);
        int slot = 1;
        for (int v : {500, 100, 300}) {
            TextField field;
            field.v = static_cast<std::int16_t>(v);
            field.text = QStringLiteral("at %1").arg(v);
            field.textmode = 1;
            field.hide = v == 500;
            field.inUse = true;
            model.textFields.store(slot++, field);
        }
        Picture picture;
        picture.v = 50;
        picture.inUse = true;
        model.pictures.store(1, picture);
        Shape shape;
        shape.v = 400;
        shape.inUse = true;
        model.shapes.store(1, shape);
        for (int v : {int{initialPanPosition}, 700}) {
            PanControl pan;
            pan.v = static_cast<std::int16_t>(v);
            pan.inUse = true;
            model.panControls.store(v < 0 ? 1 : 2, pan);
        }
    }

    static VerticalOffsetRequest texts(const char *firstV, const char *offset, Range range = Range::ToTheEnd,
                                       const char *lastV = "")
    {
        VerticalOffsetRequest request;
        request.kinds = {true, false, false, false};
        request.firstV = QString::fromLatin1(firstV);
        request.range = range;
        request.lastV = QString::fromLatin1(lastV);
        request.offset = QString::fromLatin1(offset);
        return request;
    }

    // The text fields' v after the plan, in slot order (500, 100, 300 before).
    std::vector<int> textsAfter(const VerticalOffsetRequest &request)
    {
        const VerticalOffsetPlan plan = planVerticalOffset(model, request);
        EXPECT_FALSE(plan.refusal) << plan.refusal.value_or(QString()).toStdString();
        std::vector<int> result;
        for (int slot = 1; slot <= 3; ++slot)
            result.push_back(model.textFields[slot].v);
        for (const EntityMove &move : plan.moves) {
            EXPECT_EQ(move.kind, EntityKind::TextField);
            result[static_cast<std::size_t>(move.slot - 1)] = move.v;
        }
        return result;
    }

    CreditsModel model;
};

TEST_F(VerticalOffsetPlanning, MovesTheTextsInTheRangeHiddenOnesIncluded)
{
    struct Case
    {
        VerticalOffsetRequest request;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {texts("200", "50"), {550, 100, 350}},
        {texts("200", "50", Range::LastV, "400"), {500, 100, 350}},
        {texts("300", "50", Range::ExactMatch), {500, 100, 350}},
        {texts("301", "50", Range::ExactMatch), {500, 100, 300}},
        // A negative first V counts as 0.
        {texts("-20", "10"), {510, 110, 310}},
        // Halves round to even; a decimal comma is read.
        {texts("0", "2,5"), {502, 102, 302}},
        {texts("0", "3,5"), {504, 104, 304}},
        {texts("0", "-100"), {400, 0, 200}},
        {texts("200", "50", Range::LastV, "300"), {500, 100, 350}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(textsAfter(c.request), c.expected)
            << c.request.firstV.toStdString() << " " << c.request.offset.toStdString();
    }
    EXPECT_TRUE(planVerticalOffset(model, texts("301", "50", Range::ExactMatch)).moves.empty());
}

TEST_F(VerticalOffsetPlanning, RefusesAsAWholeWithTheMessageOfTheFirstFailedCheck)
{
    VerticalOffsetRequest everything = texts("0", "-60");
    everything.kinds = {true, true, true, true};
    VerticalOffsetRequest shapesAndPans = texts("0", "-401");
    shapesAndPans.kinds = {false, false, true, true};
    VerticalOffsetRequest pansOnly = texts("0", "32100");
    pansOnly.kinds = {false, false, false, true};
    const std::pair<VerticalOffsetRequest, QString> cases[] = {
        {texts("100", "-150"),
         QStringLiteral(
             "Operation cancelled because it would cause a negative vertical position for a text field.")},
        {everything,
         QStringLiteral(
             "Operation cancelled because it would cause a negative vertical position for a picture.")},
        {shapesAndPans,
         QStringLiteral(
             "Operation cancelled because it would cause a negative vertical position for a shape.")},
        {texts("400", "10", Range::LastV, "399"),
         QStringLiteral("Operation cancelled because the last V has a smaller value than the first V.")},
        {texts("0", "0"), QStringLiteral("Operation cancelled because no offset is given.")},
        {texts("0", "0,4"), QStringLiteral("Operation cancelled because no offset is given.")},
        {texts("0", "abc"), QStringLiteral("Operation cancelled because no offset is given.")},
        // Positions are 16-bit: 500 + 32300 would not fit.
        {texts("0", "32300"),
         QStringLiteral(
             "Operation cancelled because it would cause a vertical position above 32767 for a text field.")},
        {pansOnly, QStringLiteral("Operation cancelled because it would cause a vertical position above "
                                  "32767 for a pan control.")},
        {texts("0", "1e30"),
         QStringLiteral(
             "Operation cancelled because it would cause a vertical position above 32767 for a text field.")},
    };
    for (const auto &[request, message] : cases) {
        const VerticalOffsetPlan plan = planVerticalOffset(model, request);
        EXPECT_EQ(plan.refusal.value_or(QString()), message) << request.offset.toStdString();
        EXPECT_TRUE(plan.moves.empty());
    }
}

TEST_F(VerticalOffsetPlanning, TheInitialPanControlNeverMoves)
{
    VerticalOffsetRequest pans = texts("-20", "30");
    pans.kinds = {false, false, false, true};
    const VerticalOffsetPlan plan = planVerticalOffset(model, pans);
    ASSERT_EQ(plan.moves.size(), 1U);
    EXPECT_EQ(plan.moves[0].kind, EntityKind::PanControl);
    EXPECT_EQ(plan.moves[0].slot, 2);
    EXPECT_EQ(plan.moves[0].v, 730);
}

TEST_F(VerticalOffsetPlanning, EachCheckedKindMovesInRowOrderAndOnlyThose)
{
    VerticalOffsetRequest request = texts("350", "5");
    request.kinds = {true, false, true, false};
    const VerticalOffsetPlan plan = planVerticalOffset(model, request);
    ASSERT_EQ(plan.moves.size(), 2U);
    EXPECT_EQ(plan.moves[0].kind, EntityKind::TextField);
    EXPECT_EQ(plan.moves[0].v, 505);
    EXPECT_EQ(plan.moves[1].kind, EntityKind::Shape);
    EXPECT_EQ(plan.moves[1].v, 405);
}

// Openings at 200 (by 10) and 450 (by 5): everything at or below an opening moves by the rows
// opened at it and above, hidden entities included; the picture at 50 and "initial" stay.
TEST_F(VerticalOffsetPlanning, OpeningRowsMovesWhatLiesBelowEachOpening)
{
    const std::vector<EntityMove> moves = openRows(model, {{200, 10}, {450, 5}});
    const std::vector<EntityMove> expected{{EntityKind::TextField, 3, 310},
                                           {EntityKind::TextField, 1, 515},
                                           {EntityKind::Shape, 1, 410},
                                           {EntityKind::PanControl, 2, 715}};
    ASSERT_EQ(moves.size(), expected.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].kind, expected[i].kind) << i;
        EXPECT_EQ(moves[i].slot, expected[i].slot) << i;
        EXPECT_EQ(moves[i].v, expected[i].v) << i;
    }
    EXPECT_TRUE(openRows(model, {}).empty());
}

} // namespace
} // namespace quillaby
