/*
 * Reads the name a user gives a video export. The extension picks a delivery format or a
 * container, while "%05d" or a folder name marks a picture sequence, whose frame-name pattern
 * sequencePattern builds. Every function reads the extension through extensionOf, so letter case
 * and dots inside folder names are treated the same way everywhere.
 */
#include "VideoTarget.h"

#include "VideoGeometry.h"

#include "model/DeliveryChoices.h"
#include "platform/VideoCodecs.h"

#include <QDir>
#include <QFileInfo>

namespace quillaby {

namespace {

// The frame-number field; its presence in a name is what marks a picture sequence in each function
// below.
const QString numberField = QStringLiteral("%05d");

// The extension of a name after its last dot, lower case; empty for none.
QString extensionOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot with a '/' somewhere after it lies in a folder name, so "out.d/clip" has no extension.
    if (dot < 0 || name.indexOf(u'/', dot) >= 0)
        return QString();
    return name.mid(dot + 1).toLower();
}

// The format a name's extension stands for: the first in the dialog's order that is
// written under it, but ProRes 4444 for ".mov" and DNxHR HQ for ".mxf", as a name alone
// says nothing of the profile.
std::optional<DeliveryFormat> formatOfExtension(const QString &extension)
{
    if (extension == QStringLiteral("mov"))
        return DeliveryFormat::ProRes4444;
    if (extension == QStringLiteral("mxf"))
        return DeliveryFormat::DnxhrHq;
    for (DeliveryFormat format : deliveryFormats()) {
        // A format that is not a sequence matches only its first, usual extension; a picture
        // sequence matches any extension it lists.
        if (formatFacts(format).extensions.front() == extension ||
            (isPictureSequence(format) && formatFacts(format).extensions.contains(extension)))
            return format;
    }
    return std::nullopt;
}

} // namespace

bool namesFolder(const QString &name)
{
    return name.endsWith(QLatin1Char('/')) || QFileInfo(name).isDir();
}

std::optional<DeliveryFormat> formatForVideoName(const QString &name)
{
    const std::optional<DeliveryFormat> format = formatOfExtension(extensionOf(name));
    // "clip_%05d.mp4" finds H.264 here, but H.264 is not a picture sequence, so the name falls
    // through and, since it holds "%05d", becomes a PNG sequence.
    if (format && (isPictureSequence(*format) || !name.contains(numberField)))
        return format;
    if (name.contains(numberField) || namesFolder(name))
        return DeliveryFormat::PngSequence;
    return std::nullopt;
}

std::optional<VideoFileType> fileTypeForName(const QString &name, DeliveryFormat format)
{
    const QString extension = extensionOf(name);
    const VideoCodec codec = encoderCodecOf(format);
    for (const auto &[suffix, type] : {std::pair{QStringLiteral("mp4"), VideoFileType::Mp4},
                                       std::pair{QStringLiteral("mov"), VideoFileType::QuickTime},
                                       std::pair{QStringLiteral("mxf"), VideoFileType::Mxf},
                                       std::pair{QStringLiteral("mkv"), VideoFileType::Matroska}}) {
        // When fileTypeFits turns a container down for the codec, no file type is returned, which
        // leaves the format's usual file.
        if (extension == suffix && fileTypeFits(codec, type))
            return type;
    }
    return std::nullopt;
}

QString sequencePattern(const QString &name, const QString &baseName, DeliveryFormat format)
{
    if (name.contains(numberField))
        return name;
    const QStringList &extensions = formatFacts(format).extensions;
    const QString usual = u'.' + extensions.front();
    if (namesFolder(name))
        return QDir(name).filePath(baseName + QLatin1Char('_') + numberField + usual);
    const QString extension = extensionOf(name);
    // The user's own spelling is kept: "Roll.DPX", for a format that lists "dpx", becomes
    // "Roll_%05d.DPX".
    if (!extension.isEmpty() && extensions.contains(extension))
        return name.chopped(extension.size() + 1) + QLatin1Char('_') + numberField +
               name.right(extension.size() + 1);
    // "clip.mov", for a format whose usual extension is png, becomes "clip.mov_%05d.png".
    return name + QLatin1Char('_') + numberField + usual;
}

} // namespace quillaby
