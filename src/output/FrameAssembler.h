#pragma once

#include "model/ProjectSettings.h"
#include "model/Records.h"
#include "render/Composer.h"

#include <QImage>

namespace quillaby {

// Makes output frames out of the model image, the same way for the frame
// BMP and every frame of the AVI export: frameImage is 720 × frameHeight and
// shows the rows of the model image from a given top row down.
//
// With the AVI background "same as background color" the band is copied as
// it is. With a picture file, the picture is stretched over the whole frame
// and the band laid over it, leaving out every pixel of the model's
// background colour. A picture-file mode whose picture could not be decoded
// gives the plain copy: over a frame of the background colour that is what
// a keyed copy would show.
//
// Frame rows whose source rows lie above the top or below the bottom of the
// model image (negative positions of a reverse roll or of the initial pan
// control) show the frame's background: the background colour, or the
// AVI background picture.
//
// Frames with a Transparent background come out of a transparent
// composition: the AVI background is not used, the frame is
// Format_ARGB32_Premultiplied and its background is transparent.
class FrameAssembler
{
public:
    // The frame height, background colour and AVI background of the
    // settings are taken now; the picture is stretched to the frame once.
    explicit FrameAssembler(const ProjectSettings &settings,
                            ModelBackground background = ModelBackground::Colour);

    // Fills frameImage, taking row `row` of the model image (a row of the
    // stretched composition) as the frame's top row.
    const QImage &assembleFrame(const QImage &modelImage, int row);

    // The last assembled frame, 720 × frameHeight, QImage::Format_RGB32
    // (Format_ARGB32_Premultiplied when transparent).
    const QImage &frameImage() const { return m_frame; }
    // True when frames are laid over the AVI background picture.
    bool keyed() const { return !m_backdrop.isNull(); }

private:
    Colour m_background;
    QRgb m_fill; // of frame rows outside the model image
    QImage m_backdrop;
    QImage m_frame;
};

} // namespace quillaby
