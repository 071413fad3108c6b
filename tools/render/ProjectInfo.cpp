#include "ProjectInfo.h"

#include "model/EnumTable.h"
#include "model/RowOrder.h"
#include "motion/RollSpeed.h"
#include "output/VideoGeometry.h"
#include "render/Geometry.h"
#include "render/OutputPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace quillaby {

namespace {

QString fractionText(VideoFraction fraction)
{
    return QStringLiteral("%1/%2").arg(fraction.numerator).arg(fraction.denominator);
}

// Speeds and rows to a thousandth, as the boxes take them.
double rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

QJsonObject speedJson(double vel, double rowsPerFrame)
{
    return {{QStringLiteral("vel"), rounded(vel)}, {QStringLiteral("rowsPerFrame"), rounded(rowsPerFrame)}};
}

// Output rows per model row: the stretch s of the DVD frame, ky of a larger frame.
double rowsPerModelRow(const ProjectSettings &settings, const VideoSize &size)
{
    return size.isDvd() ? outputStretch(settings) : OutputPage(settings, size.frame).ky();
}

// Each pan control in list order with its speed in output rows per frame, and when that
// makes the frames judder, the nearest speeds that move every frame alike.
QJsonArray panSpeeds(const CreditsModel &model, const InfoVideo &video)
{
    const double rate = video.rate ? video.rate->perSecond : frameRate(model.settings);
    const double stretch = rowsPerModelRow(model.settings, video.size);
    QJsonArray speeds;
    for (int slot : orderedSlots(model, EntityKind::PanControl)) {
        const PanControl &pan = model.panControls[slot];
        const RollSpeed speed = rollSpeed(pan.vel, rate, stretch);
        QJsonObject entry = speedJson(pan.vel, speed.rowsPerFrame);
        entry.insert(QStringLiteral("v"), pan.v);
        entry.insert(QStringLiteral("hidden"), pan.hide);
        entry.insert(QStringLiteral("smooth"), speed.smooth);
        QJsonArray nearest;
        for (const SmoothSpeed &smooth : speed.nearest)
            nearest.append(speedJson(smooth.vel, smooth.rowsPerFrame));
        entry.insert(QStringLiteral("smoothSpeeds"), nearest);
        speeds.append(entry);
    }
    return speeds;
}

} // namespace

QByteArray projectInfoJson(const CreditsModel &model, const CompositionResult &composition,
                           std::int32_t positionCount, const InfoVideo &video)
{
    const ProjectSettings &settings = model.settings;
    QJsonObject info{
        {QStringLiteral("modelHeight"), composition.modelHeight},
        {QStringLiteral("modelTop"), composition.modelTop},
        {QStringLiteral("format"), numberOf(settings.format)},
        {QStringLiteral("ratio"), numberOf(settings.ratio)},
        {QStringLiteral("background"), numberOf(settings.background)},
        {QStringLiteral("aviBackgroundMode"), numberOf(settings.aviBackgroundMode)},
        {QStringLiteral("direction"), numberOf(settings.direction)},
        {QStringLiteral("frameWidth"), modelWidth},
        {QStringLiteral("frameHeight"), frameHeight(settings)},
        {QStringLiteral("viewHeight"), viewHeight(settings)},
        {QStringLiteral("frameRate"), frameRate(settings)},
        {QStringLiteral("frameRateFraction"), fractionText(exactFrameRate(settings))},
        {QStringLiteral("pixelAspect"), fractionText(pixelAspect(settings))},
        {QStringLiteral("stretch"), outputStretch(settings)},
        {QStringLiteral("positionCount"), static_cast<int>(positionCount)},
        {QStringLiteral("durationSeconds"), positionCount / frameRate(settings)},
        {QStringLiteral("textModes"), model.liveCount(EntityKind::TextMode)},
        {QStringLiteral("textFields"), model.liveCount(EntityKind::TextField)},
        {QStringLiteral("pictures"), model.liveCount(EntityKind::Picture)},
        {QStringLiteral("shapes"), model.liveCount(EntityKind::Shape)},
        {QStringLiteral("panControls"), model.liveCount(EntityKind::PanControl)},
        {QStringLiteral("videoSize"), video.size.key},
        {QStringLiteral("videoRate"), (video.rate ? *video.rate : projectVideoRate(settings)).key},
        {QStringLiteral("videoRowsPerModelRow"), rowsPerModelRow(settings, video.size)},
        {QStringLiteral("panSpeeds"), panSpeeds(model, video)},
    };
    return QJsonDocument(info).toJson(QJsonDocument::Indented);
}

} // namespace quillaby
