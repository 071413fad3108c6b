#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace quillaby {

// Colours are 0x00BBGGRR: red in the low byte.
using Colour = std::int32_t;

// The numbers of these values are what the tabs' options and the settings file use.
enum class Alignment : std::int16_t
{
    Left = 0,
    Center = 1,
    Right = 2,
    Justify = 3
};
enum class Layer : std::int16_t
{
    Front = 0,
    Middle = 1,
    Back = 2
};

// A named text style that text fields refer to by slot.
struct TextMode
{
    QString id;
    Colour color = 0;
    bool bold = false;
    bool italic = false;
    bool strikethru = false;
    bool underline = false;
    QString font;
    std::int16_t size = 0;
    Alignment alignment = Alignment::Left;
    std::int16_t h = 0;
    std::int16_t h2 = 0;
    double linespace = 1;
    Layer layer = Layer::Middle;
    bool inUse = false;
};

// Which part of a linked credits list a text field shows; None for a field
// the user made. The fields of the list are replaced as a whole when the
// list is read again (CreditsLink).
enum class CreditMark : std::int8_t
{
    None,
    Heading,
    Role,
    Name
};

// A block of text; "|" in text ends one row and starts the next.
struct TextField
{
    std::int16_t v = 0;
    QString text;
    std::int16_t textmode = 0;
    bool hide = false;
    bool inUse = false;
    CreditMark credit = CreditMark::None;
};

enum PictureFlags : std::int16_t
{
    PictureInvert = 1,
    PictureFlip = 2
};

struct Picture
{
    std::int16_t v = 0;
    std::int16_t h = 0;
    std::int16_t h2 = 0;
    float stretch = 1;
    QString filename;
    QImage image; // null when the file could not be read
    std::int16_t flags = 0;
    Layer layer = Layer::Middle;
    std::int16_t x1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y1 = 0;
    std::int16_t y2 = 0;
    bool hasTransparentColor = false;
    Colour transparentcolor = 0;
    bool hide = false;
    bool inUse = false;

    bool hasImage() const { return !image.isNull(); }
    // All four crop values 0 means the whole picture.
    bool hasCropArea() const { return x1 != 0 || x2 != 0 || y1 != 0 || y2 != 0; }
};

// A shape's figure and raster mode keep any number a project file gives them
// (the underlying type holds it): the list shows no caption for a number
// without a value, drawing makes no figure for such a type and draws such a
// mode as CopyPen, and saving writes the number back.
enum class ShapeType : std::int16_t
{
    Rectangle = 1,
    Oval = 2,
    Rhomb = 3,
    Line = 4
};
// How a shape's colour P combines with the pixel D beneath it, bit by bit,
// numbered 1..16 as the two-operand raster operations.
enum class DrawMode : std::int16_t
{
    Blackness = 1,    // 0
    NotMergePen = 2,  // NOT (D OR P)
    MaskNotPen = 3,   // D AND (NOT P)
    NotCopyPen = 4,   // NOT P
    MaskPenNot = 5,   // P AND (NOT D)
    Invert = 6,       // NOT D
    XorPen = 7,       // D XOR P
    NotMaskPen = 8,   // NOT (D AND P)
    MaskPen = 9,      // D AND P
    NotXorPen = 10,   // NOT (D XOR P)
    Nop = 11,         // D: nothing changes
    MergeNotPen = 12, // D OR (NOT P)
    CopyPen = 13,     // P
    MergePenNot = 14, // P OR (NOT D)
    MergePen = 15,    // D OR P
    Whiteness = 16    // all bits 1
};

struct Shape
{
    std::int16_t v = 0;
    std::int16_t h = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    ShapeType type = ShapeType::Rectangle;
    DrawMode drawmode = DrawMode::CopyPen;
    std::int16_t borderstyle = 0;
    std::int16_t fillstyle = 0;
    Layer layer = Layer::Middle;
    std::int16_t borderwidth = 1;
    std::int16_t borderrounding = 5;
    Colour bordercolor = 0;
    Colour fillcolor = 0;
    bool hide = false;
    bool inUse = false;
};

// One segment of the roll. v == initialPanPosition marks the initial pan control.
struct PanControl
{
    std::int16_t v = 0;
    double pause = 0;
    double acc = 0;
    double vel = 0;
    double dec = 0;
    bool hide = false;
    bool inUse = false;
};

inline constexpr std::int16_t initialPanPosition = -1;

} // namespace quillaby
