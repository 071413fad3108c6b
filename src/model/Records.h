#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace quillaby {

// Colours are 0x00BBGGRR: red in the low byte.
using Colour = std::int32_t;

enum Alignment : std::int16_t
{
    AlignLeft = 0,
    AlignCenter = 1,
    AlignRight = 2,
    AlignJustify = 3
};
enum Layer : std::int16_t
{
    LayerFront = 0,
    LayerMiddle = 1,
    LayerBack = 2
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
    std::int16_t alignment = AlignLeft;
    std::int16_t h = 0;
    std::int16_t h2 = 0;
    double linespace = 1;
    std::int16_t layer = LayerMiddle;
    bool inUse = false;
};

// A block of text; "|" in text ends one row and starts the next.
struct TextField
{
    std::int16_t v = 0;
    QString text;
    std::int16_t textmode = 0;
    bool hide = false;
    bool inUse = false;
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
    std::int16_t layer = LayerMiddle;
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

enum ShapeType : std::int16_t
{
    ShapeRectangle = 1,
    ShapeOval = 2,
    ShapeRhomb = 3,
    ShapeLine = 4
};

struct Shape
{
    std::int16_t v = 0;
    std::int16_t h = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t type = ShapeRectangle;
    std::int16_t drawmode = 13; // raster operation, numbered 1..16 as the ROP2 codes
    std::int16_t borderstyle = 0;
    std::int16_t fillstyle = 0;
    std::int16_t layer = LayerMiddle;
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
