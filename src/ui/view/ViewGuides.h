#pragma once

#include <QImage>
#include <QLine>
#include <QList>

namespace quillaby {

// The dotted lines that show a drag's area over the view, in view pixels.
struct ViewGuides
{
    QList<QLine> lines;

    bool isEmpty() const { return lines.isEmpty(); }
    bool operator==(const ViewGuides &) const = default;
};

// Inverts the pixels of the image under the dotted guides, so that they show
// on any background. A pixel where guides cross is inverted once.
void drawInvertedGuides(QImage &image, const ViewGuides &guides);

} // namespace quillaby
