#pragma once

#include "render/Composer.h"

#include <QString>
#include <optional>

namespace quillaby {

// The core of "Make &Frame BMP..." and "Make Pan BMP...": compose the model
// for the output, cut the picture, write the file, recompose for the view.
// The window chooses the file first (FileKind::FrameBmp and PanBmp) and
// afterwards applies viewComposition as after any redraw and shows either
// the status text or the failure.
struct BmpExportResult
{
    // The warning to show when nothing was stored; none after success.
    std::optional<QString> failure;
    // The status line's text after success.
    QString statusText;
    // The composition for the view (page guides on, no stretch) that the
    // command ends with; the view position is not changed.
    CompositionResult viewComposition;

    bool stored() const { return !failure.has_value(); }
};

// The frame that the view shows at viewPosition (the model row at the top of
// the view) in the project's video format and aspect ratio, with the AVI
// background, as a 720 × frameHeight file. The model is composed with the
// output stretch s and the frame starts at row floor(viewPosition × s + 0.5).
BmpExportResult makeFrameBmp(Composer &composer, const ProjectSettings &settings, int viewPosition,
                             const QString &fileName);

// The whole model, unstretched, as one 720 × (modelHeight + 20) file.
BmpExportResult makePanBmp(Composer &composer, const QString &fileName);

// A chosen name is stored only when it ends in ".bmp" (hasExtensionOf,
// FileKind::FrameBmp); otherwise the window warns with this and shows the
// dialog again with the name entered: "Bitmap is the only valid storage format."
QString notBitmapNameMessage();

// "   Current frame stored as '<file name>'."
QString frameStoredStatusText(const QString &fileName);
// "   Complete Pan BMP stored as '<file name>'."
QString panStoredStatusText(const QString &fileName);
// The warning for a bitmap file that could not be written: the path and, on
// a line of its own, the reason in brackets.
QString bitmapNotStoredMessage(const QString &fileName, const QString &reason);
// The warning when the model has no content: the commands are disabled then,
// so only a caller that does not check sees it.
QString nothingToStoreMessage();

} // namespace quillaby
