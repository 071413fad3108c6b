#pragma once

#include "model/ProjectSettings.h"
#include "model/Records.h"

#include <QImage>

namespace quillaby {

// What a view shows at a scroll position: the rows of the model image from
// top down, as many as the target is tall. Rows below the end of the model
// image show the background colour.
void drawViewBand(const QImage &modelImage, int top, Colour background, QImage &target);

// Draws the view's band in one of its two looks. For editing, and for a
// simulation without an AVI background picture, the plain band. While a
// simulation plays with the AVI background picture, the look of the video's
// frames: the picture stretched over the view with the band laid over it,
// leaving out the model's background colour. The stretched picture is kept
// for the next band, so a tick of the simulation only copies rows.
class ViewBandPainter
{
public:
    void draw(const QImage &modelImage, int top, const ProjectSettings &settings, bool simulationLook,
              QImage &target);

private:
    // The AVI background picture stretched to the target's size; null without one.
    const QImage &backdrop(const ProjectSettings &settings, QSize size);

    QImage m_backdrop;
    qint64 m_pictureKey = 0;
};

} // namespace quillaby
