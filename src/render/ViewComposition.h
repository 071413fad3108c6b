#pragma once

#include "TiledComposer.h"

#include <QImage>
#include <memory>

namespace quillaby {

class Composer;
class CreditsModel;

// The rows a view shows at a scroll position, for a screen of any device
// pixel ratio. At ratio 1 they are the band of the model image. At any other
// the model is composed at the screen's scale in tiles, as the frames of an
// HD output are (OutputPage::forView), with the page guides when the model
// image has them, so that text, shapes and pictures are as sharp as the
// screen allows while positions stay in model pixels. Only the tiles the view
// reaches into are kept, so a tall model costs no more than a short one.
class ViewComposition
{
public:
    ViewComposition(const CreditsModel &model, const Composer &composer);
    ~ViewComposition();

    // The composer drew the model image anew, with or without the page
    // guides: the scaled tiles are made again from the model as it is now.
    void modelComposed(bool pageGuides);
    // Fills target with the view's rows from the model row `position` down:
    // target.devicePixelRatio() device pixels to a model pixel, as many rows
    // as it is tall. Rows beyond the model show the background colour.
    void drawBand(int position, QImage &target);

    // The scaled composition, made for the pixel ratio when needed.
    TiledComposer &scaled(double pixelRatio);

private:
    const CreditsModel &m_model;
    const Composer &m_composer;
    bool m_pageGuides = true;
    std::unique_ptr<TiledComposer> m_scaled;
    double m_scaledRatio = 0;
};

} // namespace quillaby
