#pragma once

#include "Delivery.h"
#include "ProjectSettings.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quillaby {

// The sizes, rates and formats a delivery offers, with the words that name them in
// project files and on the renderer's command line. A new size, rate or format is a
// row in one of these tables.

const std::vector<VideoSize> &videoSizes();
// The size of a key, in any letter case; none for any other word.
std::optional<VideoSize> videoSizeOfKey(const QString &key);

// The rates a size offers: the DVD frame keeps the rate of the project's video format;
// the other sizes offer 25, 29.97, 23.976 and 24 frames a second and, for HD and 4K sports
// and television, 50 and 59.94.
std::vector<VideoRate> videoRatesFor(const VideoSize &size, const ProjectSettings &settings);
// The rate of a key, or of its exact fraction ("30000/1001").
std::optional<VideoRate> videoRateOfKey(const QString &key);

// The frame rate of the video format exactly, as video files state it: 25/1 for PAL,
// 30000/1001 for NTSC (29.97) and 24000/1001 for NTSC film rate (23.976).
RateFraction exactFrameRate(const ProjectSettings &settings);
// The rate of the project's video format.
VideoRate projectVideoRate(const ProjectSettings &settings);

// What a format is, apart from how it is encoded (VideoCodecs.h).
struct DeliveryFormatFacts
{
    DeliveryFormat format;
    // The word of project files and of the renderer's --codec: "h264", "dnxhr-hq", ...
    QString key;
    // The file extensions it is written under, without the dot, the usual one first.
    QStringList extensions;
    bool sequence;   // one picture file a frame
    bool alpha;      // carries a transparent background
    bool rateFactor; // its quality is a constant rate factor (crf)
};

const DeliveryFormatFacts &formatFacts(DeliveryFormat format);

// "h264", "prores4444", "png", ...
QString formatKey(DeliveryFormat format);
// The format of a key, in any letter case.
std::optional<DeliveryFormat> formatOfKey(const QString &key);
// Every key, in the order of deliveryFormats().
QStringList formatKeys();
// Every format, in the order the Export Video dialog lists them.
const std::vector<DeliveryFormat> &deliveryFormats();
bool formatCarriesAlpha(DeliveryFormat format);
bool isPictureSequence(DeliveryFormat format);
// What a format writes: its usual extension ("mxf"), or for a picture sequence the
// pattern of its file names ("%05d.dpx").
QString deliveryFileName(DeliveryFormat format);

// The project's delivery, or the one a project without it has: the DVD frame at the
// rate of its video format, H.264 at the default quality, opaque.
Delivery deliveryOf(const ProjectSettings &settings);
// The rate the delivery is made at.
VideoRate deliveryRate(const Delivery &delivery, const ProjectSettings &settings);
// The name of the step that changes the project's delivery: "Change Delivery".
QString deliveryStepText();

// Whether a delivery may be interlaced: 1920 × 1080 at 25 or 29.97 frames a second, or the
// DVD frame of PAL or NTSC (not at film rate), in H.264 or ProRes.
bool offersInterlace(const Delivery &delivery, const ProjectSettings &settings);
// Interlaced, and offered so.
bool isInterlaced(const Delivery &delivery, const ProjectSettings &settings);
// The fields a second of an interlaced delivery, the frames a second of any other: the rate
// its roll is planned at.
double plannedRate(const Delivery &delivery, const ProjectSettings &settings);

// The delivery with the size changed, keeping its rate where the size offers it.
Delivery withSize(Delivery delivery, const VideoSize &size);

} // namespace quillaby
