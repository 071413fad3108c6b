#include "ShapeChoices.h"

#include "EnumTable.h"
#include "Records.h"

#include <array>

namespace quillaby {

namespace {

constexpr std::array<ChoiceEntry, 4> typeEntries{{
    {"1 - rectangle", numberOf(ShapeType::Rectangle)},
    {"2 - oval", numberOf(ShapeType::Oval)},
    {"3 - rhomb", numberOf(ShapeType::Rhomb)},
    {"4 - line", numberOf(ShapeType::Line)},
}};

constexpr std::array<ChoiceEntry, 16> drawModeEntries{{
    {"1 - Blackness", numberOf(DrawMode::Blackness)},
    {"2 - Not Merge Pen", numberOf(DrawMode::NotMergePen)},
    {"3 - Mask Not Pen", numberOf(DrawMode::MaskNotPen)},
    {"4 - Not Copy Pen", numberOf(DrawMode::NotCopyPen)},
    {"5 - Mask Pen Not", numberOf(DrawMode::MaskPenNot)},
    {"6 - Invert", numberOf(DrawMode::Invert)},
    {"7 - Xor Pen", numberOf(DrawMode::XorPen)},
    {"8 - Not Mask Pen", numberOf(DrawMode::NotMaskPen)},
    {"9 - Mask Pen", numberOf(DrawMode::MaskPen)},
    {"10 - Not Xor Pen", numberOf(DrawMode::NotXorPen)},
    {"11 - Nop", numberOf(DrawMode::Nop)},
    {"12 - Merge Not Pen", numberOf(DrawMode::MergeNotPen)},
    {"13 - Copy Pen (def)", numberOf(DrawMode::CopyPen)},
    {"14 - Merge Pen Not", numberOf(DrawMode::MergePenNot)},
    {"15 - Merge Pen", numberOf(DrawMode::MergePen)},
    {"16 - Whiteness", numberOf(DrawMode::Whiteness)},
}};

constexpr std::array<ChoiceEntry, 7> borderStyleEntries{{
    {"0 - Solid (def)", 0},
    {"1 - Dash", 1},
    {"2 - Dot", 2},
    {"3 - Dash-Dot", 3},
    {"4 - Dash-Dot-Dot", 4},
    {"5 - Transparent", 5},
    {"6 - Inside Solid", 6},
}};

constexpr std::array<ChoiceEntry, 8> fillStyleEntries{{
    {"0 - Solid (def)", 0},
    {"1 - Transparent", 1},
    {"2 - Horizontal Line", 2},
    {"3 - Vertical Line", 3},
    {"4 - Upward Diagonal", 4},
    {"5 - Downward Diagonal", 5},
    {"6 - Cross", 6},
    {"7 - Diagonal Cross", 7},
}};

} // namespace

std::span<const ChoiceEntry> shapeChoiceEntries(ShapeChoice choice)
{
    switch (choice) {
    case ShapeChoice::Type:
        return typeEntries;
    case ShapeChoice::DrawMode:
        return drawModeEntries;
    case ShapeChoice::BorderStyle:
        return borderStyleEntries;
    case ShapeChoice::FillStyle:
        break;
    }
    return fillStyleEntries;
}

int shapeChoicePosition(ShapeChoice choice, int value)
{
    const bool countsFromOne = choice == ShapeChoice::Type || choice == ShapeChoice::DrawMode;
    const int position = countsFromOne ? value - 1 : value;
    const int size = static_cast<int>(shapeChoiceEntries(choice).size());
    return position >= 0 && position < size ? position : -1;
}

QString shapeChoiceText(ShapeChoice choice, int value)
{
    const int position = shapeChoicePosition(choice, value);
    return position < 0 ? QString() : QString::fromLatin1(shapeChoiceEntries(choice)[position].text);
}

} // namespace quillaby
