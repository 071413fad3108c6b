#include "DeliveryPresets.h"

#include "DeliveryChoices.h"

#include <QStringList>
#include <algorithm>

namespace quillaby {

namespace {

Delivery deliveryOfParts(const QString &size, const QString &rate, DeliveryFormat format,
                         bool transparent = false, bool interlaced = false)
{
    Delivery delivery;
    delivery = withSize(delivery, videoSizeOfKey(size).value_or(VideoSize{}));
    if (!rate.isEmpty())
        delivery.rate = videoRateOfKey(rate);
    delivery.format = format;
    delivery.transparent = transparent;
    delivery.interlaced = interlaced;
    return delivery;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

constexpr qsizetype valueParts = 6;

// "transparent", "interlaced", both with a blank between, or nothing.
QString flagsOf(const Delivery &delivery)
{
    QStringList flags;
    if (delivery.transparent)
        flags << QStringLiteral("transparent");
    if (delivery.interlaced)
        flags << QStringLiteral("interlaced");
    return flags.join(QLatin1Char(' '));
}

} // namespace

const std::vector<DeliveryPreset> &builtInPresets()
{
    using F = DeliveryFormat;
    const QString fullHd = QStringLiteral("1920x1080");
    // No rate: the rate of the project's video format, as a web or editing copy keeps it.
    static const std::vector<DeliveryPreset> presets{
        {QStringLiteral("Web 1080p — H.264"), deliveryOfParts(fullHd, QString(), F::H264)},
        {QStringLiteral("Web UHD — HEVC"), deliveryOfParts(QStringLiteral("3840x2160"), QString(), F::Hevc)},
        {QStringLiteral("Editing 1080p — DNxHR HQ"), deliveryOfParts(fullHd, QString(), F::DnxhrHq)},
        {QStringLiteral("Broadcast 1080i25 — ProRes 422 HQ"),
         deliveryOfParts(fullHd, QStringLiteral("25"), F::ProRes422Hq, false, true)},
        {QStringLiteral("Compositing — ProRes 4444 with alpha"),
         deliveryOfParts(fullHd, QString(), F::ProRes4444, true)},
        {QStringLiteral("Finishing — DPX 10-bit"), deliveryOfParts(fullHd, QString(), F::DpxSequence)},
        {QStringLiteral("Archive — FFV1"), deliveryOfParts(fullHd, QString(), F::Ffv1)},
    };
    return presets;
}

std::vector<DeliveryPreset> allPresets(const std::vector<DeliveryPreset> &userPresets)
{
    std::vector<DeliveryPreset> presets = builtInPresets();
    for (const DeliveryPreset &preset : userPresets) {
        if (!presetNamed(preset.name, presets))
            presets.push_back(preset);
    }
    return presets;
}

std::optional<DeliveryPreset> presetNamed(const QString &name, const std::vector<DeliveryPreset> &presets)
{
    const QString wanted = name.trimmed();
    const auto found = std::find_if(presets.begin(), presets.end(), [&wanted](const DeliveryPreset &preset) {
        return sameName(preset.name, wanted);
    });
    if (found == presets.end())
        return std::nullopt;
    return *found;
}

std::optional<DeliveryPreset> presetOf(const Delivery &delivery, const std::vector<DeliveryPreset> &presets)
{
    const auto found =
        std::find_if(presets.begin(), presets.end(),
                     [&delivery](const DeliveryPreset &preset) { return preset.delivery == delivery; });
    if (found == presets.end())
        return std::nullopt;
    return *found;
}

QString presetListLine(const DeliveryPreset &preset)
{
    return preset.name + QLatin1Char('\t') + deliveryFileName(preset.delivery.format);
}

QString presetValue(const DeliveryPreset &preset)
{
    const Delivery &delivery = preset.delivery;
    return QStringList{preset.name,
                       delivery.size.key,
                       delivery.rate ? delivery.rate->key : QString(),
                       formatKey(delivery.format),
                       QString::number(delivery.crf),
                       flagsOf(delivery)}
        .join(QLatin1Char('|'));
}

std::optional<DeliveryPreset> presetOfValue(const QString &value)
{
    const QStringList parts = value.split(QLatin1Char('|'));
    if (parts.size() != valueParts || parts[0].trimmed().isEmpty())
        return std::nullopt;
    const std::optional<VideoSize> size = videoSizeOfKey(parts[1]);
    const std::optional<DeliveryFormat> format = formatOfKey(parts[3]);
    bool crfRead = false;
    const int crf = parts[4].toInt(&crfRead);
    if (!size || !format || !crfRead || crf < Delivery::lowestCrf || crf > Delivery::highestCrf)
        return std::nullopt;
    DeliveryPreset preset;
    preset.name = parts[0].trimmed();
    preset.delivery = withSize(Delivery{}, *size);
    if (!parts[2].isEmpty() && !size->isDvd()) {
        preset.delivery.rate = videoRateOfKey(parts[2]);
        if (!preset.delivery.rate)
            return std::nullopt;
    }
    preset.delivery.format = *format;
    preset.delivery.crf = crf;
    const QStringList flags = parts[5].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    preset.delivery.transparent = flags.contains(QStringLiteral("transparent"));
    preset.delivery.interlaced = flags.contains(QStringLiteral("interlaced"));
    return preset;
}

} // namespace quillaby
