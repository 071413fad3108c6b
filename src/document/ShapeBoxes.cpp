/*
 * Converts a Shape record to and from the values its tab's boxes hold. shapeBoxes turns the stored
 * lengths into text with integerText and the enum fields into ints with numberOf. shapeRefusal
 * checks only the six length boxes, through firstOutOfRange, and returns the first failure's
 * message. shapeRecord parses each length back with parseNumber, rounds it, and casts the ints
 * back to their enums; it checks nothing itself.
 */
#include "ShapeBoxes.h"

#include "BoxValues.h"
#include "model/NumberForms.h"
#include "model/ParseNumber.h"

namespace quillaby {

ShapeBoxes shapeBoxes(const Shape &shape)
{
    ShapeBoxes boxes;
    boxes.v = integerText(shape.v);
    boxes.h = integerText(shape.h);
    boxes.width = integerText(shape.width);
    boxes.height = integerText(shape.height);
    boxes.type = numberOf(shape.type);
    boxes.drawmode = numberOf(shape.drawmode);
    boxes.borderstyle = shape.borderstyle;
    boxes.fillstyle = shape.fillstyle;
    boxes.borderWidth = integerText(shape.borderwidth);
    boxes.borderRounding = integerText(shape.borderrounding);
    boxes.bordercolor = shape.bordercolor;
    boxes.fillcolor = shape.fillcolor;
    boxes.layer = numberOf(shape.layer);
    boxes.hide = shape.hide;
    return boxes;
}

std::optional<QString> shapeRefusal(const ShapeBoxes &boxes)
{
    // Each pair is a box and the name used in its message; the checks follow this list's order, so
    // with both V and width out of range only V is reported.
    return firstOutOfRange({{boxes.v, "V"},
                            {boxes.h, "H"},
                            {boxes.height, "height"},
                            {boxes.width, "width"},
                            {boxes.borderWidth, "border width"},
                            {boxes.borderRounding, "border rounding"}});
}

Shape shapeRecord(const ShapeBoxes &boxes)
{
    Shape shape;
    shape.v = nearestHalvesUp(parseNumber(boxes.v));
    shape.h = nearestHalvesUp(parseNumber(boxes.h));
    shape.width = nearestHalvesUp(parseNumber(boxes.width));
    shape.height = nearestHalvesUp(parseNumber(boxes.height));
    shape.type = static_cast<ShapeType>(boxes.type);
    shape.drawmode = static_cast<DrawMode>(boxes.drawmode);
    shape.borderstyle = static_cast<std::int16_t>(boxes.borderstyle);
    shape.fillstyle = static_cast<std::int16_t>(boxes.fillstyle);
    shape.layer = static_cast<Layer>(boxes.layer);
    shape.borderwidth = nearestHalvesUp(parseNumber(boxes.borderWidth));
    // Border rounding is rounded with nearestHalvesToEven, where every other length here uses
    // nearestHalvesUp.
    shape.borderrounding = nearestHalvesToEven(parseNumber(boxes.borderRounding));
    shape.bordercolor = boxes.bordercolor;
    shape.fillcolor = boxes.fillcolor;
    shape.hide = boxes.hide;
    return shape;
}

} // namespace quillaby
