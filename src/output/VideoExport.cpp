#include "VideoExport.h"

#include "DeliveryRoll.h"
#include "VideoGeometry.h"
#include "VideoTarget.h"

#include "model/DeliveryChoices.h"
#include "platform/VideoCodecs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillaby {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("quillaby::VideoExport", text);
}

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
                m_failure = *failure;
                m_prompter.warning(videoNotMadeMessage(m_target, *failure));
                return false;
            }
        }
        if (std::optional<QString> failure = m_writer.addFrame(frame, !assembled)) {
            m_failure = *failure;
            m_prompter.warning(videoFrameNotWrittenMessage(m_target, *failure));
            return false;
        }
        return true;
    }

    // Why the last frame was refused.
    const QString &failure() const { return m_failure; }

private:
    VideoWriter &m_writer;
    const QString &m_target;
    const VideoStreamFormat &m_format;
    Prompter &m_prompter;
    QString m_failure;
    bool m_opened = false;
};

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
    const bool earlierFile = QFileInfo::exists(firstFileOf(target, format.codec));
    VideoWriter writer;
    VideoFrameOutput output(writer, target, format, m_prompter);
    ExportResult result;
    if (isInterlaced(m_delivery, m_model.settings)) {
        // Planned at the field rate: two positions a frame.
        FieldWeaver weaver(output, fieldOrderOf(m_delivery, m_model.settings));
        result = m_roll.run(weaver, progress);
        if (!weaver.finish() && result.outcome == ExportOutcome::Completed)
            result.outcome = ExportOutcome::Failed;
    } else {
        result = m_roll.run(output, progress);
    }
    QString failure = output.failure();
    if (result.outcome != ExportOutcome::Completed) {
        writer.discard();
        result.framesAdded = 0;
    } else if (std::optional<QString> closing = writer.close()) {
        m_prompter.warning(videoNotCompletedMessage(target, *closing));
        failure = *closing;
        result.outcome = ExportOutcome::Failed;
        result.framesAdded = 0;
    } else {
        result.framesAdded = writer.frameCount();
    }
    if (result.saved())
        result.statusText = videoSavedStatusText(target);
    else if (result.outcome == ExportOutcome::Cancelled)
        result.endText = videoCancelledStatusText(target, earlierFile);
    else if (result.outcome == ExportOutcome::Failed)
        result.endText = videoFailedStatusText(target, failure, earlierFile);
    result.viewComposition = m_roll.recomposeForView();
    return result;
}

QString firstFileOf(const QString &target, VideoCodec codec)
{
    return isPictureSequence(codec) ? pngSequenceFileName(target, 1) : target;
}

QString videoNotMadeMessage(const QString &name, const QString &reason)
{
    return QStringLiteral("The video file '%1' cannot be made.\n(%2)").arg(name, reason);
}

QString videoFrameNotWrittenMessage(const QString &name, const QString &reason)
{
    return tr("The video file '%1' cannot be written, so it is not made.\n(%2)").arg(name, reason);
}

QString videoNotCompletedMessage(const QString &name, const QString &reason)
{
    return QStringLiteral("The video file '%1' cannot be completed.\n(%2)").arg(name, reason);
}

QString videoSavedStatusText(const QString &name)
{
    return QStringLiteral("   The video file '%1' is successfully saved.").arg(name);
}

QString videoCancelledStatusText(const QString &name, bool earlierFileKept)
{
    return earlierFileKept
               ? tr("   The export was cancelled: '%1' is not written and keeps the earlier file.").arg(name)
               : tr("   The export was cancelled: no file '%1' is made.").arg(name);
}

QString videoFailedStatusText(const QString &name, const QString &reason, bool earlierFileKept)
{
    return earlierFileKept ? tr("   The video file '%1' is not written (%2): it keeps the earlier file.")
                                 .arg(name, reason)
                           : tr("   The video file '%1' is not made (%2).").arg(name, reason);
}

} // namespace quillaby
