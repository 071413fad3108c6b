#pragma once

#include "model/EnumTable.h"
#include "model/Records.h"

#include <QString>
#include <optional>

namespace quillaby {

// The boxes of the Shapes tab. The four choices hold the value of their
// selected entry, -1 when none is selected.
struct ShapeBoxes
{
    QString v;
    QString h;
    QString width;
    QString height;
    int type = -1;
    int drawmode = -1;
    int borderstyle = -1;
    int fillstyle = -1;
    QString borderWidth;
    QString borderRounding;
    Colour bordercolor = 0;
    Colour fillcolor = 0;
    int layer = numberOf(Layer::Front);
    bool hide = false;
};

ShapeBoxes shapeBoxes(const Shape &shape);

// The message of the first check that the boxes fail; nothing when the shape can be stored.
std::optional<QString> shapeRefusal(const ShapeBoxes &boxes);

Shape shapeRecord(const ShapeBoxes &boxes);

} // namespace quillaby
