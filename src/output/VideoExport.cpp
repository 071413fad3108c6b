#include "VideoExport.h"

#include "VideoGeometry.h"
#include "VideoTarget.h"

#include "model/DeliveryChoices.h"

namespace quillaby {

namespace {

// Opens the writer with the first frame, so that a roll without frames makes no file.
class VideoFrameOutput : public FrameOutput
{
public:
    VideoFrameOutput(VideoWriter &writer, const QString &target, const VideoStreamFormat &format,
                     Prompter &prompter)
        : m_writer(writer), m_target(target), m_format(format), m_prompter(prompter)
    {}

    bool addFrame(const QImage &frame, bool assembled) override
    {
        if (!m_opened) {
            m_opened = true;
            if (std::optional<QString> failure = m_writer.open(m_target, m_format)) {
                m_prompter.warning(videoNotMadeMessage(m_target, *failure));
                return false;
            }
        }
        if (std::optional<QString> failure = m_writer.addFrame(frame, !assembled)) {
            m_prompter.warning(videoFrameNotWrittenMessage(m_target, *failure));
            return false;
        }
        return true;
    }

private:
    VideoWriter &m_writer;
    const QString &m_target;
    const VideoStreamFormat &m_format;
    Prompter &m_prompter;
    bool m_opened = false;
};

ModelBackground backgroundOf(const Delivery &delivery)
{
    return delivery.hasAlpha() ? ModelBackground::Transparent : ModelBackground::Colour;
}

RollFormat rollFormatOf(const Delivery &delivery, const ProjectSettings &settings)
{
    return {frameSizeOf(delivery.size, settings), plannedRate(delivery, settings)};
}

} // namespace

VideoExport::VideoExport(const CreditsModel &model, Composer &composer, Prompter &prompter,
                         const Delivery &delivery)
    : m_model(model), m_prompter(prompter), m_delivery(delivery),
      m_roll(model, composer, prompter, backgroundOf(delivery), rollFormatOf(delivery, model.settings))
{}

ExportResult VideoExport::run(const QString &target, ExportProgress &progress)
{
    VideoStreamFormat format = videoFormatFor(m_model.settings, m_delivery);
    format.fileType = fileTypeForName(target, m_delivery.format);
    VideoWriter writer;
    VideoFrameOutput output(writer, target, format, m_prompter);
    ExportResult result;
    if (isInterlaced(m_delivery, m_model.settings)) {
        // Planned at the field rate: two positions a frame.
        FieldWeaver weaver(output, fieldOrderOf(m_delivery, m_model.settings));
        result = m_roll.run(weaver, progress);
        if (!weaver.finish() && result.outcome != ExportOutcome::Failed)
            result.outcome = ExportOutcome::Failed;
    } else {
        result = m_roll.run(output, progress);
    }
    if (std::optional<QString> failure = writer.close()) {
        m_prompter.warning(videoNotCompletedMessage(target, *failure));
        result.outcome = ExportOutcome::Failed;
        result.framesAdded = 0;
    } else {
        result.framesAdded = writer.frameCount();
    }
    if (result.saved())
        result.statusText = videoSavedStatusText(target);
    result.viewComposition = m_roll.recomposeForView();
    return result;
}

QString videoNotMadeMessage(const QString &name, const QString &reason)
{
    return QStringLiteral("The video file '%1' cannot be made.\n(%2)").arg(name, reason);
}

QString videoFrameNotWrittenMessage(const QString &name, const QString &reason)
{
    return QStringLiteral("The video file '%1' cannot be written, so it ends before this frame.\n(%2)")
        .arg(name, reason);
}

QString videoNotCompletedMessage(const QString &name, const QString &reason)
{
    return QStringLiteral("The video file '%1' cannot be completed.\n(%2)").arg(name, reason);
}

QString videoSavedStatusText(const QString &name)
{
    return QStringLiteral("   The video file '%1' is successfully saved.").arg(name);
}

} // namespace quillaby
