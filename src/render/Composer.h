#pragma once

#include "ModelLayers.h"
#include "PictureCache.h"
#include "PictureDrawing.h"
#include "ReusableImage.h"
#include "TextFonts.h"
#include "ViewReveal.h"
#include "model/CreditsModel.h"
#include "model/ModelPage.h"
#include "model/RowSpan.h"

#include <QImage>

class QPaintDevice;

namespace quillaby {

// What a composition found, for the main window to apply: the scroll range
// of the view (0 to scrollMaximum, in both view windows), the enabled state of
// "&Print Outline...", "Make AV&I...", "Make &Frame BMP..." and
// "Make Pan BMP...", and what the composition derived from the model.
struct CompositionResult
{
    // The lowest bottom edge of the shown content, 0 when there is none;
    // never beyond largestModelHeight.
    int modelHeight = 0;
    // The smallest V of the shown text fields, pictures and shapes; -1 when none.
    int modelTop = -1;
    int scrollMaximum = 1;
    bool outputsEnabled = false;
    // Model rows per view, for the reveal rule.
    int viewHeight = 576;
    // Pages only: the device could not be drawn on.
    bool printerPageFailed = false;
    // Pages only: the pages drawn.
    int printerPages = 0;
    // The drawn size of each picture with an image, by slot, at the
    // composition's stretch; 0 × 0 for the other slots.
    std::vector<DrawnSize> pictureSizes;
    // The model rows of each shown text field, picture and shape, by slot.
    DrawnRows rows;
    // The rows of every shown text field, picture and shape, at the composition's stretch.
    std::vector<RowSpan> contentRows;

    DrawnSize pictureSize(int slot) const
    {
        return slot >= 0 && static_cast<std::size_t>(slot) < pictureSizes.size()
                   ? pictureSizes[static_cast<std::size_t>(slot)]
                   : DrawnSize{};
    }
};

// What a composition of the model image clears it to: the background colour
// of the project, or nothing at all, for outputs with an alpha channel.
enum class ModelBackground
{
    Colour,
    Transparent,
};

// Where a composition draws.
enum class ComposeTarget
{
    // The model image, sized and cleared first; the scratch image is cleared too.
    ModelImage,
    // The printed outline, on the pages of ComposeOptions::pages; the model
    // image stays as it was.
    Pages,
};

// How Composer::compose draws the model.
struct ComposeOptions
{
    ComposeTarget target = ComposeTarget::ModelImage;
    // The vertical stretch s: model row y is drawn at row y × s.
    double stretch = 1;
    // Model image only: the guides where the view's pages end.
    bool pageGuides = false;
    // Model image only.
    ModelBackground background = ModelBackground::Colour;
    // Pages only: the device the outline goes on. Without one nothing is
    // drawn, but the model is still measured.
    QPaintDevice *pages = nullptr;

    // The model image the view shows: no stretch, with the page guides.
    static ComposeOptions view() { return {.pageGuides = true}; }
    // The model image output frames are cut from: stretched, without guides.
    static ComposeOptions frames(double stretch, ModelBackground background = ModelBackground::Colour)
    {
        return {.stretch = stretch, .background = background};
    }
    // The printed outline on the pages of a device.
    static ComposeOptions outline(QPaintDevice *pages)
    {
        return {.target = ComposeTarget::Pages, .pages = pages};
    }
};

// Draws the whole credits model into one tall image, modelImage, out of
// which every view and every output frame is a band copy (BandCopy.h). It
// draws and measures; it never touches a widget: the caller applies the
// result (scroll range, output commands, reveal) and repaints the view. The
// model is only read: what composing derives from it (the drawn sizes of the
// pictures among them) goes into the result.
class Composer
{
public:
    explicit Composer(const CreditsModel &model);

    // Redraws the model as the options say. On the model image: made
    // s × (50 + viewHeight + modelHeight) rows tall (kept at its height for an
    // empty model) and cleared to the background colour, with the page guides
    // when asked for.
    //
    // A Transparent background makes modelImage Format_ARGB32_Premultiplied,
    // cleared to transparent black: what is drawn carries its own coverage
    // (antialiased text edges partly transparent). Shapes whose raster mode
    // combines with the pixels beneath are drawn as over the background
    // colour, opaque. Otherwise modelImage is Format_RGB32.
    //
    // On pages: the outline, 1440 logical units across. A device with pages
    // (QPrinter, QPdfWriter) gets as many pages as the drawn model reaches
    // down, each going on where the one before ended; any other device gets
    // the first page. The painter on it ends before compose returns, which
    // for a QPrinter or QPdfWriter ends the document.
    CompositionResult compose(const ComposeOptions &options);

    const QImage &modelImage() const { return m_modelImage.image(); }
    // Free for outputs to assemble frames in; cleared to the background
    // colour by every screen-mode composition.
    QImage &scratchImage() { return m_scratchImage; }
    const CompositionResult &lastResult() const { return m_result; }

private:
    class Pass;

    const CreditsModel &m_model;
    ReusableImage m_modelImage;
    QImage m_scratchImage;
    PictureCache m_pictures;
    FontCache m_fonts;
    CompositionResult m_result;
};

} // namespace quillaby
