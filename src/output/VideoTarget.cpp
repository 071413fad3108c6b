#include "VideoTarget.h"

#include <QDir>
#include <QFileInfo>

namespace quillaby {

namespace {

const QString numberField = QStringLiteral("%05d");
const QString pngExtension = QStringLiteral(".png");

} // namespace

bool namesFolder(const QString &name)
{
    return name.endsWith(QLatin1Char('/')) || QFileInfo(name).isDir();
}

std::optional<DeliveryFormat> formatForVideoName(const QString &name)
{
    if (name.contains(numberField) || name.endsWith(pngExtension, Qt::CaseInsensitive) || namesFolder(name))
        return DeliveryFormat::PngSequence;
    if (name.endsWith(QStringLiteral(".mp4"), Qt::CaseInsensitive))
        return DeliveryFormat::H264;
    if (name.endsWith(QStringLiteral(".mov"), Qt::CaseInsensitive))
        return DeliveryFormat::ProRes4444;
    return std::nullopt;
}

QString pngSequencePattern(const QString &name, const QString &baseName)
{
    if (name.contains(numberField))
        return name;
    if (namesFolder(name))
        return QDir(name).filePath(baseName + QLatin1Char('_') + numberField + pngExtension);
    const QString stem =
        name.endsWith(pngExtension, Qt::CaseInsensitive) ? name.chopped(pngExtension.size()) : name;
    return stem + QLatin1Char('_') + numberField + pngExtension;
}

} // namespace quillaby
