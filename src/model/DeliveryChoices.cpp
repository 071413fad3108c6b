#include "DeliveryChoices.h"

#include <algorithm>

namespace quillaby {

namespace {

const std::vector<VideoRate> &allRates()
{
    static const std::vector<VideoRate> rates{
        {QStringLiteral("25"), {25, 1}, 25},
        {QStringLiteral("29.97"), {30000, 1001}, 29.97},
        {QStringLiteral("23.976"), {24000, 1001}, 23.976},
        {QStringLiteral("50"), {50, 1}, 50},
        {QStringLiteral("59.94"), {60000, 1001}, 59.94},
    };
    return rates;
}

QString fractionText(const RateFraction &fraction)
{
    return QStringLiteral("%1/%2").arg(fraction.numerator).arg(fraction.denominator);
}

struct FormatKey
{
    DeliveryFormat format;
    QString key;
};

const std::vector<FormatKey> &formatKeys()
{
    static const std::vector<FormatKey> keys{
        {DeliveryFormat::H264, QStringLiteral("h264")},
        {DeliveryFormat::ProRes4444, QStringLiteral("prores4444")},
        {DeliveryFormat::PngSequence, QStringLiteral("png")},
    };
    return keys;
}

} // namespace

const std::vector<VideoSize> &videoSizes()
{
    static const std::vector<VideoSize> sizes{
        {QStringLiteral("DVD"), QSize()},
        {QStringLiteral("1280x720"), QSize(1280, 720)},
        {QStringLiteral("1920x1080"), QSize(1920, 1080)},
        {QStringLiteral("3840x2160"), QSize(3840, 2160)},
    };
    return sizes;
}

std::optional<VideoSize> videoSizeOfKey(const QString &key)
{
    const auto &sizes = videoSizes();
    const auto found = std::find_if(sizes.begin(), sizes.end(), [&key](const VideoSize &size) {
        return size.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    if (found == sizes.end())
        return std::nullopt;
    return *found;
}

std::vector<VideoRate> videoRatesFor(const VideoSize &size, const ProjectSettings &settings)
{
    if (size.isDvd())
        return {projectVideoRate(settings)};
    return allRates();
}

std::optional<VideoRate> videoRateOfKey(const QString &key)
{
    for (const VideoRate &rate : allRates()) {
        if (rate.key == key || fractionText(rate.exact) == key)
            return rate;
    }
    return std::nullopt;
}

RateFraction exactFrameRate(const ProjectSettings &settings)
{
    switch (settings.format) {
    case VideoFormat::Ntsc:
        return {30000, 1001};
    case VideoFormat::NtscFilm:
        return {24000, 1001};
    default:
        return {25, 1};
    }
}

VideoRate projectVideoRate(const ProjectSettings &settings)
{
    const RateFraction exact = exactFrameRate(settings);
    for (const VideoRate &rate : allRates()) {
        if (rate.exact == exact)
            return rate;
    }
    return allRates().front();
}

QString formatKey(DeliveryFormat format)
{
    for (const FormatKey &entry : formatKeys()) {
        if (entry.format == format)
            return entry.key;
    }
    return formatKeys().front().key;
}

std::optional<DeliveryFormat> formatOfKey(const QString &key)
{
    for (const FormatKey &entry : formatKeys()) {
        if (entry.key == key)
            return entry.format;
    }
    return std::nullopt;
}

const std::vector<DeliveryFormat> &deliveryFormats()
{
    static const std::vector<DeliveryFormat> formats = [] {
        std::vector<DeliveryFormat> all;
        for (const FormatKey &entry : formatKeys())
            all.push_back(entry.format);
        return all;
    }();
    return formats;
}

Delivery deliveryOf(const ProjectSettings &settings)
{
    return settings.delivery.value_or(Delivery{});
}

VideoRate deliveryRate(const Delivery &delivery, const ProjectSettings &settings)
{
    if (delivery.size.isDvd() || !delivery.rate)
        return projectVideoRate(settings);
    return *delivery.rate;
}

QString deliveryStepText()
{
    return QStringLiteral("Change Delivery");
}

Delivery withSize(Delivery delivery, const VideoSize &size)
{
    delivery.size = size;
    if (size.isDvd())
        delivery.rate.reset();
    return delivery;
}

} // namespace quillaby
