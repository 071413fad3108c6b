#include "ShapeCoverage.h"

#include <QImage>
#include <QPainter>

namespace quillaby {

namespace {

// The mask's values: what covers each pixel.
constexpr uchar uncovered = 0;
constexpr uchar interiorLevel = 128;
constexpr uchar outlineLevel = 255;

// Paints the area, then the outline over it, one byte a pixel.
QImage coverageMask(const QPainterPath &outline, const QPainterPath &area, const QRect &bounds)
{
    QImage mask(bounds.size(), QImage::Format_Grayscale8);
    if (mask.isNull())
        return mask;
    mask.fill(uncovered);
    QPainter painter(&mask);
    // Unsmoothed painting covers the pixels whose centre is inside; a centre
    // on an edge goes to the pixel right of or below the edge. Shifted by a
    // sliver up and left, such a centre goes to the pixel on the edge's left
    // or top instead: a line leaves out its last pixel, as a rectangle's
    // right and bottom edges bound it from outside.
    constexpr double sliver = 1.0 / 64;
    painter.translate(-bounds.left() - sliver, -bounds.top() - sliver);
    painter.fillPath(area, QColor(interiorLevel, interiorLevel, interiorLevel));
    painter.fillPath(outline, QColor(outlineLevel, outlineLevel, outlineLevel));
    return mask;
}

// Runs of covered pixels, collected row by row. A row whose runs are those
// of the row above makes them one row taller instead, so that a large
// rectangle is a few rectangles and not one per row.
class RunCollector
{
public:
    explicit RunCollector(QList<QRect> &runs) : m_runs(runs) {}

    // Appends the runs of the row's pixels that pass the test.
    template <typename Covers> void addRow(int y, int left, int width, Covers covers)
    {
        m_row.clear();
        int x = 0;
        while (x < width) {
            if (!covers(x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && covers(x))
                ++x;
            m_row.append(QRect(left + start, y, x - start, 1));
        }
        if (continuesRowAbove(y)) {
            for (qsizetype i = m_rowAbove; i < m_runs.size(); ++i)
                m_runs[i].setBottom(y);
            return;
        }
        m_rowAbove = m_runs.size();
        m_runs.append(m_row);
    }

private:
    bool continuesRowAbove(int y) const
    {
        if (m_runs.size() - m_rowAbove != m_row.size() || m_row.isEmpty() || m_runs.last().bottom() != y - 1)
            return false;
        for (qsizetype i = 0; i < m_row.size(); ++i) {
            const QRect &above = m_runs[m_rowAbove + i];
            if (above.left() != m_row[i].left() || above.width() != m_row[i].width())
                return false;
        }
        return true;
    }

    QList<QRect> &m_runs;
    QList<QRect> m_row;
    qsizetype m_rowAbove = 0; // where the runs of the last row added start
};

// The pattern at the pixel's centre, taken back to the pattern's own pixels.
bool hatchCoversPixel(FillKind fill, const QTransform &patternFromPixels, int x, int y)
{
    if (patternFromPixels.isIdentity())
        return hatchCovers(fill, x, y);
    constexpr double centre = 0.5;
    const QPointF at = patternFromPixels.map(QPointF(x + centre, y + centre));
    return hatchCovers(fill, at.x() - centre, at.y() - centre);
}

} // namespace

ShapeCoverage shapeCoverage(const QPainterPath &outline, const QPainterPath &area, FillKind fill,
                            const QRect &clip, const QTransform &patternFromPixels)
{
    // One pixel of margin: a pixel whose centre lies inside may stick out of the bounds.
    const QRect bounds =
        (outline.boundingRect() | area.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1) & clip;
    ShapeCoverage coverage;
    if (bounds.isEmpty())
        return coverage;
    const QImage mask = coverageMask(outline, area, bounds);
    if (mask.isNull())
        return coverage;
    RunCollector outlineRuns(coverage.outline);
    RunCollector interiorRuns(coverage.interior);
    for (int row = 0; row < mask.height(); ++row) {
        const uchar *levels = mask.constScanLine(row);
        const int y = bounds.top() + row;
        outlineRuns.addRow(y, bounds.left(), mask.width(),
                           [levels](int x) { return levels[x] == outlineLevel; });
        if (fill == FillKind::None)
            continue;
        interiorRuns.addRow(y, bounds.left(), mask.width(), [&](int x) {
            return levels[x] == interiorLevel &&
                   (fill == FillKind::Solid ||
                    hatchCoversPixel(fill, patternFromPixels, bounds.left() + x, y));
        });
    }
    return coverage;
}

} // namespace quillaby
