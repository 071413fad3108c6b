#include "import/CreditsLayout.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// Ten pixels a character, lines of twenty rows.
class TenPixelMetrics : public TextMetrics
{
public:
    // Width depends only on the number of characters, so whether a text wraps depends only on its
    // length against the column width.
    int width(const QString &text) const override { return 10 * static_cast<int>(text.size()); }
    int lineHeight() const override { return 20; }
    int spaceWidth() const override { return 10; }
};

class CreditsLayoutTest : public ::testing::Test
{
protected:
    CreditPartStyles styles() const
    {
        // There is one style per part: a centred heading, right-aligned roles and left-aligned
        // names, all measured with the same metrics.
        return {CreditPartStyle{{Alignment::Center, 0, 0, 1}, &metrics},
                CreditPartStyle{{Alignment::Right, 0, 372, 1}, &metrics},
                CreditPartStyle{{Alignment::Left, 372, 0, 1}, &metrics}};
    }

    TenPixelMetrics metrics;
};

// Keeps only the position, text and part of a laid-out field, so the comparisons ignore its other
// members.
struct Field
{
    int v;
    QString text;
    CreditPart part;
    bool operator==(const Field &) const = default;
};

std::vector<Field> fieldsOf(const CreditsLayout &layout)
{
    std::vector<Field> fields;
    for (const LaidOutField &field : layout.fields)
        fields.push_back({field.v, field.text, field.part});
    return fields;
}

TEST_F(CreditsLayoutTest, HeadingsThenRolesAndNamesSideBySideWithGaps)
{
    const std::vector<CreditSection> sections{
        {"CAST", {{"Keeper", {"Ann"}}, {"Gulls", {"Bob", "Cy"}}}},
        {"CREW", {{"Grip", {"Dee"}}}},
    };
    const CreditsLayout layout = layoutCredits(sections, styles(), 100, 40);
    const std::vector<Field> expected{
        {100, "CAST", CreditPart::Heading},
        // Half a gap below the heading's 20 rows.
        {140, "Keeper|Gulls|", CreditPart::Role},
        {140, "Ann|Bob|Cy", CreditPart::Name},
        // Three lines of 20 rows, then the gap.
        {240, "CREW", CreditPart::Heading},
        {280, "Grip", CreditPart::Role},
        {280, "Dee", CreditPart::Name},
    };
    EXPECT_EQ(fieldsOf(layout), expected);
    EXPECT_EQ(layout.top, 100);
    // The bottom is where the last entry ends, 280 + 20, with no gap after it.
    EXPECT_EQ(layout.bottom, 300);
}

TEST_F(CreditsLayoutTest, AWrappingRoleOrNameGetsEmptyRowsBesideIt)
{
    // 51 characters: two lines in the 348 pixels of either column.
    const QString longText = QStringLiteral("A very long role name that surely wraps around here");
    const std::vector<CreditSection> sections{
        {QString(), {{longText, {"Ann"}}, {"Grip", {longText, "Bob"}}}},
    };
    const CreditsLayout layout = layoutCredits(sections, styles(), 0, 40);
    const std::vector<Field> expected{
        {0, longText + "|Grip||", CreditPart::Role},
        {0, "Ann||" + longText + "|Bob", CreditPart::Name},
    };
    EXPECT_EQ(fieldsOf(layout), expected);
    // The roles run long text (2 rows), Grip and two empty rows. The names run Ann, one empty row,
    // long text (2 rows) and Bob. Each column is five rows of 20.
    EXPECT_EQ(layout.bottom, 5 * 20);
}

TEST_F(CreditsLayoutTest, AColumnWithoutTextGetsNoField)
{
    const std::vector<CreditSection> sections{
        {"CAST", {{QString(), {"Ann", "Bob"}}}},
        {"CREW", {{"Grip", {}}}},
        {"THANKS", {}},
    };
    const std::vector<Field> expected{
        {0, "CAST", CreditPart::Heading},     {40, "Ann|Bob", CreditPart::Name},
        {120, "CREW", CreditPart::Heading},   {160, "Grip", CreditPart::Role},
        {220, "THANKS", CreditPart::Heading},
    };
    EXPECT_EQ(fieldsOf(layoutCredits(sections, styles(), 0, 40)), expected);
}

} // namespace
