#pragma once

#include "PictureCache.h"
#include "ReusableImage.h"
#include "TextFonts.h"
#include "ViewReveal.h"
#include "model/CreditsModel.h"

#include <QImage>

class QPaintDevice;

namespace quillaby {

// What a composition found, for the main window to apply: the scroll range
// of the view (0 to scrollMaximum, in both view windows), the enabled state of
// "&Print Outline...", "Make AV&I...", "Make &Frame BMP..." and
// "Make Pan BMP...", and the derived values of the model.
struct CompositionResult
{
    // The lowest bottom edge of the shown content, 0 when there is none.
    int modelHeight = 0;
    // The smallest V of the shown text fields, pictures and shapes; -1 when none.
    int modelTop = -1;
    int scrollMaximum = 1;
    bool outputsEnabled = false;
    // Model rows per view, for the reveal rule.
    int viewHeight = 576;
    // Printer mode only: the printer page could not be drawn on.
    bool printerPageFailed = false;
    // Printer mode only: the pages drawn.
    int printerPages = 0;
};

// What a screen composition clears the model image to: the background colour
// of the project, or nothing at all, for outputs with an alpha channel.
enum class ModelBackground
{
    Colour,
    Transparent,
};

// Draws the whole credits model into one tall image, modelImage, out of
// which every view and every output frame is a band copy (BandCopy.h). It
// draws and measures; it never touches a widget: the caller applies the
// result (scroll range, output commands, reveal) and repaints the view.
class Composer
{
public:
    // modelHeight is held below this, so that the scroll range (modelHeight + 1)
    // stays a 16-bit value and the model image stays a sane size.
    static constexpr int largestModelHeight = 32766;

    explicit Composer(CreditsModel &model);

    // Redraws the model. Screen mode draws into modelImage, made
    // s × (50 + ViewHeight + modelHeight) rows tall (kept at its height for an
    // empty model) and cleared to the background colour, with the page guides
    // when pageFlag is set. Printer mode draws the outline onto the printer
    // page (setPrinterPage) and leaves modelImage as it was. Both modes update
    // the pictures' drawWidth and drawHeight. vStretchValue is the vertical
    // stretch s: model row y is drawn at row y × s.
    //
    // A Transparent background makes modelImage Format_ARGB32_Premultiplied,
    // cleared to transparent black: what is drawn carries its own coverage
    // (antialiased text edges partly transparent). Shapes whose raster mode
    // combines with the pixels beneath are drawn as over the background
    // colour, opaque. Otherwise modelImage is Format_RGB32.
    CompositionResult DrawContents(bool printerFlag, bool pageFlag, double vStretchValue,
                                   ModelBackground background = ModelBackground::Colour);

    // The current printer: the page printer mode draws on, 1440 logical units
    // across. A device with pages (QPrinter, QPdfWriter) gets as many pages as
    // the drawn model reaches down, each going on where the one before ended;
    // any other device gets the first page. The painter on it ends when
    // DrawContents returns, which for a QPrinter or QPdfWriter ends the
    // document. Without a page, printer mode draws nothing but still measures
    // the model.
    void setPrinterPage(QPaintDevice *page) { m_printerPage = page; }

    const QImage &modelImage() const { return m_modelImage.image(); }
    // Free for outputs to assemble frames in; cleared to the background
    // colour by every screen-mode composition.
    QImage &scratchImage() { return m_scratchImage; }
    const CompositionResult &lastResult() const { return m_result; }

private:
    class Pass;

    CreditsModel &m_model;
    ReusableImage m_modelImage;
    QImage m_scratchImage;
    PictureCache m_pictures;
    QPaintDevice *m_printerPage = nullptr;
    FontCache m_fonts;
    CompositionResult m_result;
};

} // namespace quillaby
