#pragma once

#include "model/ProjectSettings.h"

#include <QImage>

namespace quillaby {

class ViewComposition;

// Draws the view's band in one of its two looks, at the target's device
// pixel ratio. For editing, and for a simulation without an AVI background
// picture, the plain band. While a simulation plays with the AVI background
// picture, the look of the video's frames: the picture stretched over the view
// with the band laid over it, leaving out the model's background colour. The
// stretched picture is kept for the next band, so a tick of the simulation
// only copies rows.
class ViewBandPainter
{
public:
    void draw(ViewComposition &composition, int top, const ProjectSettings &settings, bool simulationLook,
              QImage &target);

private:
    // The AVI background picture stretched to the target's size; null without one.
    const QImage &backdrop(const ProjectSettings &settings, QSize size);

    QImage m_backdrop;
    qint64 m_pictureKey = 0;
    // The plain band, which the keyed look lays over the picture.
    QImage m_plain;
};

} // namespace quillaby
