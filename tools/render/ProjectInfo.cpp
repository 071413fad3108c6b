#include "ProjectInfo.h"

#include "output/VideoGeometry.h"
#include "render/Geometry.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quillaby {

namespace {

QString fractionText(VideoFraction fraction)
{
    return QStringLiteral("%1/%2").arg(fraction.numerator).arg(fraction.denominator);
}

} // namespace

QByteArray projectInfoJson(const CreditsModel &model, const CompositionResult &composition,
                           std::int32_t positionCount)
{
    const ProjectSettings &settings = model.settings;
    QJsonObject info{
        {QStringLiteral("modelHeight"), composition.modelHeight},
        {QStringLiteral("modelTop"), composition.modelTop},
        {QStringLiteral("format"), settings.format},
        {QStringLiteral("ratio"), settings.ratio},
        {QStringLiteral("background"), settings.background},
        {QStringLiteral("aviBackgroundMode"), settings.aviBackgroundMode},
        {QStringLiteral("direction"), settings.direction},
        {QStringLiteral("frameWidth"), ModelWidth},
        {QStringLiteral("frameHeight"), FrameHeight(settings)},
        {QStringLiteral("viewHeight"), ViewHeight(settings)},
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
    };
    return QJsonDocument(info).toJson(QJsonDocument::Indented);
}

} // namespace quillaby
