#include "VideoCommand.h"

#include "ExportRun.h"
#include "VideoExportDialog.h"
#include "model/DeliveryChoices.h"
#include "model/ReplaceFileQuestion.h"
#include "output/VideoTarget.h"
#include "platform/VideoWriter.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/main/FileCommands.h"

#include <QFile>
#include <QFileInfo>

namespace quillaby {

namespace {

struct SaveDialogFormat
{
    QString filter;
    QString extension;
};

SaveDialogFormat saveDialogFormat(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::ProRes4444:
        return {QStringLiteral("QuickTime Movies (*.mov)|*.mov|All Files (*.*)|*.*"), QStringLiteral("mov")};
    case VideoCodec::PngSequence:
        return {QStringLiteral("PNG Pictures (*.png)|*.png|All Files (*.*)|*.*"), QStringLiteral("png")};
    default:
        return {QStringLiteral("MP4 Videos (*.mp4)|*.mp4|All Files (*.*)|*.*"), QStringLiteral("mp4")};
    }
}

ProgressWindowTexts progressTexts(VideoCodec codec)
{
    Question cancel;
    cancel.text = QStringLiteral("Do you want to cancel the export of the video?");
    return {QStringLiteral("Export Video"), videoFormatCaption(codec), cancel};
}

// The file whose presence asks the replace question: the video, or the first frame.
QString firstFile(const QString &target, VideoCodec codec)
{
    return codec == VideoCodec::PngSequence ? pngSequenceFileName(target, 1) : target;
}

} // namespace

QString noPanControlForVideoMessage()
{
    return QStringLiteral("At least one pan control needs to be specified before a video can be made.");
}

QString videoTargetName(const QString &chosenName, int filterIndex, VideoCodec codec)
{
    const QString extension = QLatin1Char('.') + saveDialogFormat(codec).extension;
    QString name = chosenName;
    if (filterIndex == 0 && !name.endsWith(extension, Qt::CaseInsensitive))
        name += extension;
    if (codec == VideoCodec::PngSequence)
        return pngSequencePattern(name, QFileInfo(name).completeBaseName());
    return name;
}

VideoCommand::VideoCommand(const CreditsModel &model, Composer &composer, Prompter &prompter,
                           Dialogs &dialogs, FileDialog &fileDialog, FileCommands &fileCommands,
                           OutputWindow &window, ChooseDelivery chooseDelivery)
    : m_model(model), m_composer(composer), m_prompter(prompter), m_dialogs(dialogs),
      m_fileDialog(fileDialog), m_fileCommands(fileCommands), m_window(window),
      m_chooseDelivery(std::move(chooseDelivery))
{}

void VideoCommand::exportVideo()
{
    if (m_progressForm)
        return;
    if (m_model.panControls.liveCount() == 0) {
        m_prompter.warning(noPanControlForVideoMessage());
        return;
    }
    if (!m_fileCommands.maybeSave() || !chooseDelivery())
        return;
    const Delivery delivery = deliveryOf(m_model.settings);
    if (const std::optional<QString> target = chooseTarget(delivery))
        runExport(*target, delivery);
}

bool VideoCommand::chooseDelivery()
{
    VideoExportDialog dialog(m_model, m_window.outputParent());
    if (m_dialogs.exec(dialog) != QDialog::Accepted)
        return false;
    if (const Delivery chosen = dialog.delivery(); chosen != deliveryOf(m_model.settings))
        m_chooseDelivery(chosen);
    return true;
}

// What the export writes; nothing when the user cancels or keeps an existing file.
std::optional<QString> VideoCommand::chooseTarget(const Delivery &delivery)
{
    const SaveDialogFormat format = saveDialogFormat(delivery.codec);
    const std::optional<FileChoice> choice =
        m_fileDialog.save(QStringLiteral("Name of Video File"), format.filter, 0, format.extension);
    if (!choice)
        return std::nullopt;
    const QString target = videoTargetName(choice->path, choice->filterIndex, delivery.codec);
    const QString existing = firstFile(target, delivery.codec);
    if (QFileInfo::exists(existing)) {
        if (m_prompter.ask(replaceFileQuestion(existing)) != Answer::Yes)
            return std::nullopt;
        // Frames of a sequence are replaced one by one as they are written.
        if (delivery.codec != VideoCodec::PngSequence)
            QFile::remove(existing);
    }
    return target;
}

void VideoCommand::runExport(const QString &target, const Delivery &delivery)
{
    VideoExport exporter(m_model, m_composer, m_prompter, delivery);
    AviProgressForm progress(
        target, [&exporter] { exporter.ProgressBreak(); }, m_prompter, m_window.outputParent(),
        progressTexts(delivery.codec));
    runWithProgress(m_window, exporter, progress, m_progressForm, target);
}

} // namespace quillaby
