#pragma once

#include "model/CreditsModel.h"
#include "render/Composer.h"
#include "render/OutputPage.h"
#include "render/TiledComposer.h"

#include <QImage>
#include <QSize>
#include <cstdint>

namespace quillaby {

// Makes the frames of an output composed at its own size (OutputPage) out of
// a tiled composition, the way FrameAssembler makes the DVD frames out of the
// model image: a frame shows the page's rows from its top row down (a roll
// planned in output rows gives them; a view position p starts at
// page().frameTop(p)); rows beyond the composition show its background. With the AVI background picture, the
// picture is stretched over the page and the page laid over it, leaving out the model's background colour. A
// page narrower than the frame (4:3 in 16:9) stands in the middle, the bars at its sides in the background
// colour, or transparent.
class ScaledFrameAssembler
{
public:
    // The model as it is now is composed (TiledComposer takes a copy).
    ScaledFrameAssembler(const CreditsModel &model, QSize frameSize,
                         ModelBackground background = ModelBackground::Colour);

    const QImage &assembleFrame(std::int32_t top);
    // The last assembled frame: Format_RGB32, or Format_ARGB32_Premultiplied
    // when transparent.
    const QImage &frameImage() const { return m_frame; }
    const OutputPage &page() const { return m_composer.page(); }

private:
    TiledComposer m_composer;
    Colour m_background;
    QImage m_backdrop; // the AVI background picture at the page's size, or none
    QImage m_page;     // the page's rows of the frame, to lay over the backdrop
    QImage m_frame;
};

} // namespace quillaby
