#include "RasterModes.h"

#include "model/EnumTable.h"

#include <array>

namespace quillaby {

namespace {

// Indexed by drawmode; D is the pixel beneath, P the drawing colour.
constexpr std::array<QPainter::CompositionMode, 17> compositions{
    QPainter::CompositionMode_Source,              // (unused)
    QPainter::RasterOp_ClearDestination,           //  1 Blackness: 0
    QPainter::RasterOp_NotSourceAndNotDestination, //  2 Not Merge Pen: NOT (D OR P)
    QPainter::RasterOp_NotSourceAndDestination,    //  3 Mask Not Pen: D AND (NOT P)
    QPainter::RasterOp_NotSource,                  //  4 Not Copy Pen: NOT P
    QPainter::RasterOp_SourceAndNotDestination,    //  5 Mask Pen Not: P AND (NOT D)
    QPainter::RasterOp_NotDestination,             //  6 Invert: NOT D
    QPainter::RasterOp_SourceXorDestination,       //  7 Xor Pen: D XOR P
    QPainter::RasterOp_NotSourceOrNotDestination,  //  8 Not Mask Pen: NOT (D AND P)
    QPainter::RasterOp_SourceAndDestination,       //  9 Mask Pen: D AND P
    QPainter::RasterOp_NotSourceXorDestination,    // 10 Not Xor Pen: NOT (D XOR P)
    QPainter::CompositionMode_Destination,         // 11 Nop: D
    QPainter::RasterOp_NotSourceOrDestination,     // 12 Merge Not Pen: D OR (NOT P)
    QPainter::CompositionMode_Source,              // 13 Copy Pen: P
    QPainter::RasterOp_SourceOrNotDestination,     // 14 Merge Pen Not: P OR (NOT D)
    QPainter::RasterOp_SourceOrDestination,        // 15 Merge Pen: D OR P
    QPainter::RasterOp_SetDestination,             // 16 Whiteness: all bits 1
};

} // namespace

std::optional<QPainter::CompositionMode> rasterComposition(DrawMode drawmode)
{
    if (drawmode == DrawMode::Nop)
        return std::nullopt;
    int number = numberOf(drawmode);
    if (number < 1 || number >= static_cast<int>(compositions.size()))
        number = numberOf(DrawMode::CopyPen);
    return compositions[static_cast<std::size_t>(number)];
}

} // namespace quillaby
