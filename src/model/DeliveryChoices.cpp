/*
 * Holds the fixed tables of delivery sizes, rates and formats, each built once on first use, and
 * the lookups from project-file and command-line keys into them. Rates, interlacing and planned
 * rates are derived from a Delivery together with the project settings. A DVD frame always follows
 * the project's video format, and other sizes use the rate the delivery stores, falling back to
 * the project's.
 */
#include "DeliveryChoices.h"

#include <algorithm>

namespace quillaby {

namespace {

const std::vector<VideoRate> &allRates()
{
    // Each row is the key, the exact fraction and the rate the planner uses. The first row, 25, is
    // projectVideoRate's fallback.
    static const std::vector<VideoRate> rates{
        {QStringLiteral("25"), {25, 1}, 25},
        {QStringLiteral("29.97"), {30000, 1001}, 29.97},
        {QStringLiteral("23.976"), {24000, 1001}, 23.976},
        {QStringLiteral("24"), {24, 1}, 24},
        {QStringLiteral("50"), {50, 1}, 50},
        {QStringLiteral("59.94"), {60000, 1001}, 59.94},
    };
    return rates;
}

QString fractionText(const RateFraction &fraction)
{
    // Gives the form video files state, such as "30000/1001", which videoRateOfKey also accepts.
    return QStringLiteral("%1/%2").arg(fraction.numerator).arg(fraction.denominator);
}

// In the order the Export Video dialog lists them: the first formats first, as the
// dialog has always offered them, then the others by family.
const std::vector<DeliveryFormatFacts> &formatTable()
{
    using F = DeliveryFormat;
    // Each row is the format, key and extensions, then sequence, alpha and rateFactor. Only H.264
    // and HEVC take a crf, and only ProRes 4444, FFV1 and the PNG, TIFF and EXR sequences carry
    // alpha.
    static const std::vector<DeliveryFormatFacts> table{
        {F::H264, QStringLiteral("h264"), {QStringLiteral("mp4")}, false, false, true},
        {F::ProRes4444, QStringLiteral("prores4444"), {QStringLiteral("mov")}, false, true, false},
        {F::PngSequence, QStringLiteral("png"), {QStringLiteral("png")}, true, true, false},
        {F::Hevc, QStringLiteral("hevc"), {QStringLiteral("mp4"), QStringLiteral("mov")}, false, false, true},
        {F::ProRes422, QStringLiteral("prores422"), {QStringLiteral("mov")}, false, false, false},
        {F::ProRes422Hq, QStringLiteral("prores422hq"), {QStringLiteral("mov")}, false, false, false},
        {F::DnxhrLb,
         QStringLiteral("dnxhr-lb"),
         {QStringLiteral("mxf"), QStringLiteral("mov")},
         false,
         false,
         false},
        {F::DnxhrSq,
         QStringLiteral("dnxhr-sq"),
         {QStringLiteral("mxf"), QStringLiteral("mov")},
         false,
         false,
         false},
        {F::DnxhrHq,
         QStringLiteral("dnxhr-hq"),
         {QStringLiteral("mxf"), QStringLiteral("mov")},
         false,
         false,
         false},
        {F::DnxhrHqx,
         QStringLiteral("dnxhr-hqx"),
         {QStringLiteral("mxf"), QStringLiteral("mov")},
         false,
         false,
         false},
        {F::Dnxhr444,
         QStringLiteral("dnxhr-444"),
         {QStringLiteral("mxf"), QStringLiteral("mov")},
         false,
         false,
         false},
        {F::Ffv1, QStringLiteral("ffv1"), {QStringLiteral("mkv")}, false, true, false},
        {F::TiffSequence,
         QStringLiteral("tiff"),
         {QStringLiteral("tif"), QStringLiteral("tiff")},
         true,
         true,
         false},
        {F::DpxSequence, QStringLiteral("dpx"), {QStringLiteral("dpx")}, true, false, false},
        {F::ExrSequence, QStringLiteral("exr"), {QStringLiteral("exr")}, true, true, false},
    };
    return table;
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
        // The match ignores case, so "dvd" and "1920X1080" both find their rows.
        return size.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    if (found == sizes.end())
        return std::nullopt;
    return *found;
}

std::vector<VideoRate> videoRatesFor(const VideoSize &size, const ProjectSettings &settings)
{
    // A DVD frame offers only the one rate its project's format sets.
    if (size.isDvd())
        return {projectVideoRate(settings)};
    return allRates();
}

std::optional<VideoRate> videoRateOfKey(const QString &key)
{
    for (const VideoRate &rate : allRates()) {
        // The match is case-sensitive against both forms, so "29.97" and "30000/1001" find the
        // same row, as does "25/1" for 25.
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
    // PAL, and any other format, takes 25 frames a second.
    default:
        return {25, 1};
    }
}

VideoRate projectVideoRate(const ProjectSettings &settings)
{
    const RateFraction exact = exactFrameRate(settings);
    // Each fraction that exactFrameRate returns is a row of allRates, so the loop finds it.
    for (const VideoRate &rate : allRates()) {
        if (rate.exact == exact)
            return rate;
    }
    return allRates().front();
}

const DeliveryFormatFacts &formatFacts(DeliveryFormat format)
{
    const auto &table = formatTable();
    const auto found = std::find_if(table.begin(), table.end(), [format](const DeliveryFormatFacts &facts) {
        return facts.format == format;
    });
    // An unlisted format falls back to the H.264 row rather than failing.
    return found == table.end() ? table.front() : *found;
}

QString formatKey(DeliveryFormat format)
{
    return formatFacts(format).key;
}

std::optional<DeliveryFormat> formatOfKey(const QString &key)
{
    for (const DeliveryFormatFacts &facts : formatTable()) {
        if (facts.key.compare(key, Qt::CaseInsensitive) == 0)
            return facts.format;
    }
    return std::nullopt;
}

QStringList formatKeys()
{
    QStringList keys;
    for (const DeliveryFormatFacts &facts : formatTable())
        keys << facts.key;
    return keys;
}

const std::vector<DeliveryFormat> &deliveryFormats()
{
    static const std::vector<DeliveryFormat> formats = [] {
        std::vector<DeliveryFormat> all;
        for (const DeliveryFormatFacts &facts : formatTable())
            all.push_back(facts.format);
        return all;
    }();
    return formats;
}

bool formatCarriesAlpha(DeliveryFormat format)
{
    return formatFacts(format).alpha;
}

bool isPictureSequence(DeliveryFormat format)
{
    return formatFacts(format).sequence;
}

QString deliveryFileName(DeliveryFormat format)
{
    const DeliveryFormatFacts &facts = formatFacts(format);
    const QString extension = facts.extensions.front();
    // A sequence gets a printf-style pattern numbering frames with five padded digits, such as
    // "%05d.png"; TIFF uses its first extension, giving "%05d.tif". Other formats give only the
    // extension, so HEVC gives "mp4".
    return facts.sequence ? QStringLiteral("%05d.") + extension : extension;
}

bool Delivery::hasAlpha() const
{
    // Transparent H.264 has no alpha, since its row does not carry it.
    return transparent && formatCarriesAlpha(format);
}

Delivery deliveryOf(const ProjectSettings &settings)
{
    // The default Delivery is the DVD frame with no stored rate, H.264 at crf 18, opaque and
    // progressive.
    return settings.delivery.value_or(Delivery{});
}

VideoRate deliveryRate(const Delivery &delivery, const ProjectSettings &settings)
{
    // A DVD frame ignores any stored rate.
    if (delivery.size.isDvd() || !delivery.rate)
        return projectVideoRate(settings);
    return *delivery.rate;
}

QString deliveryStepText()
{
    return QStringLiteral("Change Delivery");
}

bool offersInterlace(const Delivery &delivery, const ProjectSettings &settings)
{
    const bool videoFormat =
        delivery.format == DeliveryFormat::H264 || delivery.format == DeliveryFormat::ProRes422 ||
        delivery.format == DeliveryFormat::ProRes422Hq || delivery.format == DeliveryFormat::ProRes4444;
    const QString rate = deliveryRate(delivery, settings).key;
    const bool televisionRate = rate == QStringLiteral("25") || rate == QStringLiteral("29.97");
    const bool televisionSize = delivery.size.isDvd() || delivery.size.frame == QSize(1920, 1080);
    // For example, a DVD frame in an NTSC film project has the key "23.976" and fails, as does
    // 1920 × 1080 at 50 or any picture sequence.
    return videoFormat && televisionRate && televisionSize;
}

bool isInterlaced(const Delivery &delivery, const ProjectSettings &settings)
{
    return delivery.interlaced && offersInterlace(delivery, settings);
}

double plannedRate(const Delivery &delivery, const ProjectSettings &settings)
{
    const double frames = deliveryRate(delivery, settings).perSecond;
    // Interlaced 25 is planned at 50 fields a second, and 29.97 at 59.94.
    return isInterlaced(delivery, settings) ? 2 * frames : frames;
}

Delivery withSize(Delivery delivery, const VideoSize &size)
{
    delivery.size = size;
    // Dropping the rate lets the DVD frame follow the project. Other sizes keep the stored rate,
    // which videoRatesFor offers for every non-DVD size.
    if (size.isDvd())
        delivery.rate.reset();
    return delivery;
}

} // namespace quillaby
