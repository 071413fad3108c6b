#include "ShapeStyle.h"

#include <algorithm>
#include <cmath>

namespace quillaby {

namespace {

enum BorderStyleValue
{
    BorderSolid = 0,
    BorderDash = 1,
    BorderDot = 2,
    BorderDashDot = 3,
    BorderDashDotDot = 4,
    BorderTransparent = 5,
    BorderInsideSolid = 6
};

constexpr int hatchPeriod = 8;

std::optional<LinePattern> patternOf(int borderstyle)
{
    switch (borderstyle) {
    case BorderDash:
        return LinePattern::Dash;
    case BorderDot:
        return LinePattern::Dot;
    case BorderDashDot:
        return LinePattern::DashDot;
    case BorderDashDotDot:
        return LinePattern::DashDotDot;
    default:
        return std::nullopt;
    }
}

} // namespace

BorderStyle borderStyle(const Shape &shape)
{
    BorderStyle style;
    style.visible = shape.borderstyle != BorderTransparent;
    style.width = std::max<int>(shape.borderwidth, 1);
    if (style.width == 1)
        style.pattern = patternOf(shape.borderstyle);
    style.insideFrame = shape.borderstyle == BorderInsideSolid && style.width > 1 &&
                        (shape.type == ShapeType::Rectangle || shape.type == ShapeType::Oval);
    return style;
}

QPen borderPen(const BorderStyle &border, const QColor &colour)
{
    QPen pen(colour, border.width);
    pen.setJoinStyle(border.insideFrame ? Qt::MiterJoin : Qt::RoundJoin);
    pen.setCapStyle(border.width == 1 ? Qt::FlatCap : Qt::RoundCap);
    if (border.pattern)
        pen.setDashPattern(dashLengths(*border.pattern));
    return pen;
}

FillKind fillKind(const Shape &shape)
{
    if (shape.fillstyle < 0 || shape.fillstyle > static_cast<int>(FillKind::DiagonalCross))
        return FillKind::Solid;
    return static_cast<FillKind>(shape.fillstyle);
}

bool hatchCovers(FillKind fill, double x, double y)
{
    // A line is the first pixel of every period: [0, 1) modulo the period.
    const auto onLine = [](double value) {
        const double phase = value - hatchPeriod * std::floor(value / hatchPeriod);
        return phase < 1;
    };
    const bool rising = onLine(x + y + 1);
    const bool falling = onLine(x - y);
    switch (fill) {
    case FillKind::Solid:
        return true;
    case FillKind::None:
        return false;
    case FillKind::Horizontal:
        return onLine(y);
    case FillKind::Vertical:
        return onLine(x);
    case FillKind::UpwardDiagonal:
        return rising;
    case FillKind::DownwardDiagonal:
        return falling;
    case FillKind::Cross:
        return onLine(x) || onLine(y);
    case FillKind::DiagonalCross:
        return rising || falling;
    }
    return true;
}

} // namespace quillaby
