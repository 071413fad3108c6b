/*
 * Builds the indented JSON for a project's info. It draws on the project settings, the
 * composition's extent, the motion plan's position count and the chosen delivery. One RollTiming,
 * derived from the delivery and the settings, is shared by the delivery block and the pan speeds,
 * so their rows per frame agree. Enum settings are written as numbers, and speeds and rows are
 * rounded to a thousandth.
 */
#include "ProjectInfo.h"

#include "model/DeliveryChoices.h"
#include "model/EnumTable.h"
#include "model/RowOrder.h"
#include "motion/RollDuration.h"
#include "motion/RollSpeed.h"
#include "output/VideoGeometry.h"
#include "render/Geometry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace quillaby {

namespace {

// The smooth speeds listed: 1 to this many rows a frame.
constexpr int listedSmoothSpeeds = 12;

// "numerator/denominator" of a frame rate or a pixel shape.
template <typename Fraction> QString fractionText(Fraction fraction)
{
    // For example, a fraction {25, 1} gives "25/1".
    return QStringLiteral("%1/%2").arg(fraction.numerator).arg(fraction.denominator);
}

// Speeds and rows to a thousandth, as the boxes take them.
double rounded(double value)
{
    // For example, 1.23456 becomes 1234.56, rounds to 1235 and gives back 1.235; std::round takes
    // halves away from zero.
    return std::round(value * 1000) / 1000;
}

QJsonObject speedJson(double vel, double rowsPerFrame)
{
    // vel is the project's own speed value; rowsPerFrame is in output rows.
    return {{QStringLiteral("vel"), rounded(vel)}, {QStringLiteral("rowsPerFrame"), rounded(rowsPerFrame)}};
}

QJsonObject smoothSpeedJson(const SmoothSpeed &speed)
{
    return speedJson(speed.vel, speed.rowsPerFrame);
}

// Each pan control in list order with its speed in output rows per frame, and when that
// makes the frames judder, the nearest speeds that move every frame alike.
QJsonArray panSpeeds(const CreditsModel &model, const RollTiming &timing)
{
    QJsonArray speeds;
    // Hidden pan controls are listed too, marked by hidden, so the array follows the full list
    // order.
    for (int slot : orderedSlots(model, EntityKind::PanControl)) {
        const PanControl &pan = model.panControls[slot];
        const RollSpeed speed = rollSpeed(pan.vel, timing);
        QJsonObject entry = speedJson(pan.vel, speed.rowsPerFrame);
        entry.insert(QStringLiteral("v"), pan.v);
        entry.insert(QStringLiteral("hidden"), pan.hide);
        entry.insert(QStringLiteral("smooth"), speed.smooth);
        QJsonArray nearest;
        // When rollSpeed gives no nearest speeds, smoothSpeeds is an empty array.
        for (const SmoothSpeed &smooth : speed.nearest)
            nearest.append(smoothSpeedJson(smooth));
        entry.insert(QStringLiteral("smoothSpeeds"), nearest);
        speeds.append(entry);
    }
    return speeds;
}

QJsonObject deliveryJson(const CreditsModel &model, const CompositionResult &composition,
                         const Delivery &delivery, const RollTiming &timing)
{
    QJsonArray even;
    // The even speeds do not depend on any pan control: one to listedSmoothSpeeds rows a frame at
    // this timing.
    for (const SmoothSpeed &speed : smoothSpeeds(listedSmoothSpeeds, timing))
        even.append(smoothSpeedJson(speed));
    // The roll's length comes from the composition's model height at the delivery's timing, apart
    // from the project-rate plan counted at the top level.
    const RollDuration roll = rollDuration(model, composition.modelHeight, timing);
    // The frame size is the delivery's size applied to the project settings, which can differ from
    // the model width written at the top level.
    const QSize frame = frameSizeOf(delivery.size, model.settings);
    return {
        {QStringLiteral("size"), delivery.size.key},
        {QStringLiteral("frameWidth"), frame.width()},
        {QStringLiteral("frameHeight"), frame.height()},
        {QStringLiteral("rate"), deliveryRate(delivery, model.settings).key},
        {QStringLiteral("format"), formatKey(delivery.format)},
        {QStringLiteral("crf"), delivery.crf},
        {QStringLiteral("transparent"), delivery.hasAlpha()},
        {QStringLiteral("rowsPerModelRow"), timing.unit.perModelRow},
        {QStringLiteral("positionCount"), roll.frames},
        {QStringLiteral("durationSeconds"), roll.seconds},
        {QStringLiteral("smoothSpeeds"), even},
    };
}

} // namespace

QByteArray projectInfoJson(const CreditsModel &model, const CompositionResult &composition,
                           std::int32_t positionCount, const Delivery &delivery)
{
    const ProjectSettings &settings = model.settings;
    const RollTiming timing = deliveryTiming(delivery, settings);
    // frameWidth is always the model width, while frameHeight and viewHeight follow the settings.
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
        {QStringLiteral("videoSize"), delivery.size.key},
        {QStringLiteral("videoRate"), deliveryRate(delivery, settings).key},
        {QStringLiteral("videoRowsPerModelRow"), timing.unit.perModelRow},
        {QStringLiteral("delivery"), deliveryJson(model, composition, delivery, timing)},
        {QStringLiteral("panSpeeds"), panSpeeds(model, timing)},
    };
    // Indented output keeps the JSON readable in a terminal.
    return QJsonDocument(info).toJson(QJsonDocument::Indented);
}

} // namespace quillaby
