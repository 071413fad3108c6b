#pragma once

#include "model/ProjectSettings.h"

#include <QSize>
#include <QTransform>

namespace quillaby {

// Where the model's page lands on an output frame composed at the frame's own
// size (1280 × 720, 1920 × 1080, 3840 × 2160, square pixels). A frame shows
// the 720 × viewHeight model rows the view and the DVD frame show: the page
// keeps the proportions of its aspect ratio, as tall as the frame and centred
// in it (a 4:3 page in a 16:9 frame leaves bars at the sides), and model
// column x and model row y land at kx × x and ky × y of the page, with
// kx = page width / 720 and ky = frame height / viewHeight.
class OutputPage
{
public:
    OutputPage(const ProjectSettings &settings, QSize frameSize);

    // The page of the view on a screen of a device pixel ratio: the view's 720
    // × viewHeight model pixels, unstretched, at pixelRatio device pixels each
    // (rounded to whole device pixels), without bars.
    static OutputPage forView(const ProjectSettings &settings, double pixelRatio);

    QSize frameSize() const { return m_frameSize; }
    // The page's columns on the frame.
    int left() const { return m_left; }
    int width() const { return m_width; }
    int height() const { return m_frameSize.height(); }
    double kx() const { return m_kx; }
    double ky() const { return m_ky; }
    // Model rows per frame (or view): viewHeight of the settings.
    int viewRows() const { return m_viewHeight; }
    // The vertical stretch s of the DVD frame of the project's format.
    double stretch() const { return m_stretch; }

    // The composition row at which the frame of a view position (a model
    // row) starts: floor(position × ky + 0.5).
    int frameTop(int position) const;
    // The rows of the page composition: ky × (spare rows + viewHeight +
    // modelHeight), rounded, as the model image holds them at its own scale.
    int compositionHeight(int modelHeight, int spareRows) const;
    // From the coordinates the entities are drawn in (model columns, rows of
    // the composition stretched by s) to a tile of the page whose first row
    // is the composition row firstRow. Glyphs and pens scale with it as the
    // DVD frame shows them: a glyph spans as many frame heights here as there.
    QTransform toTile(int firstRow) const;

private:
    OutputPage() = default;

    QSize m_frameSize;
    int m_left = 0;
    int m_width = 0;
    double m_kx = 1;
    double m_ky = 1;
    int m_viewHeight = 576;
    double m_stretch = 1;
};

} // namespace quillaby
