#include "BmpExport.h"

#include "BmpWriter.h"
#include "FrameAssembler.h"
#include "motion/MotionPlanner.h"
#include "render/Geometry.h"

#include <algorithm>

namespace quillaby {

namespace {

// Rows of the pan BMP below the lowest content.
constexpr int panSpareRows = 20;

// The top rows of an image, sharing its pixels.
QImage topRows(const QImage &image, int rows)
{
    return QImage(image.constBits(), image.width(), std::min(rows, image.height()), image.bytesPerLine(),
                  image.format());
}

std::optional<QString> store(const QImage &picture, const QString &fileName)
{
    if (const std::optional<QString> reason = writeBmp(picture, fileName))
        return bitmapNotStoredMessage(fileName, *reason);
    return std::nullopt;
}

// Writes what `cut` makes of the output composition, then recomposes for the view.
template <typename Cut>
BmpExportResult exportBmp(Composer &composer, double stretch, const QString &fileName,
                          const QString &statusText, Cut cut)
{
    BmpExportResult result;
    const CompositionResult output = composer.compose(ComposeOptions::frames(stretch));
    if (output.modelHeight == 0)
        result.failure = nothingToStoreMessage();
    else
        result.failure = store(cut(composer.modelImage(), output), fileName);
    if (result.stored())
        result.statusText = statusText;
    result.viewComposition = composer.compose(ComposeOptions::view());
    return result;
}

} // namespace

BmpExportResult makeFrameBmp(Composer &composer, const ProjectSettings &settings, int viewPosition,
                             const QString &fileName)
{
    const double stretch = outputStretch(settings);
    return exportBmp(composer, stretch, fileName, frameStoredStatusText(fileName),
                     [&](const QImage &modelImage, const CompositionResult &) {
                         FrameAssembler assembler(settings);
                         return assembler.assembleFrame(modelImage, compositionRow(viewPosition, stretch));
                     });
}

BmpExportResult makePanBmp(Composer &composer, const QString &fileName)
{
    return exportBmp(composer, 1, fileName, panStoredStatusText(fileName),
                     [](const QImage &modelImage, const CompositionResult &output) {
                         return topRows(modelImage, output.modelHeight + panSpareRows);
                     });
}

QString notBitmapNameMessage()
{
    return QStringLiteral("Bitmap is the only valid storage format.");
}

QString frameStoredStatusText(const QString &fileName)
{
    return QStringLiteral("   Current frame stored as '") + fileName + QStringLiteral("'.");
}

QString panStoredStatusText(const QString &fileName)
{
    return QStringLiteral("   Complete Pan BMP stored as '") + fileName + QStringLiteral("'.");
}

QString bitmapNotStoredMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("The bitmap file '") + fileName + QStringLiteral("' cannot be stored.\n(") +
           reason + QStringLiteral(")");
}

QString nothingToStoreMessage()
{
    return QStringLiteral("The model shows nothing, so there is no picture to store.");
}

} // namespace quillaby
