#include "VideoCommand.h"

#include "ExportRun.h"
#include "VideoExportDialog.h"
#include "model/DeliveryChoices.h"
#include "model/FileKinds.h"
#include "model/ReplaceFileQuestion.h"
#include "output/VideoExport.h"
#include "output/VideoGeometry.h"
#include "output/VideoTarget.h"
#include "platform/VideoWriter.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/main/FileCommands.h"

#include <QFileInfo>

namespace quillaby {

namespace {

FileKind fileKindOf(DeliveryFormat format)
{
    switch (format) {
    case DeliveryFormat::ProRes4444:
        return FileKind::QuickTimeVideo;
    case DeliveryFormat::PngSequence:
        return FileKind::PngPictures;
    default:
        return FileKind::Mp4Video;
    }
}

ProgressWindowTexts progressTexts(DeliveryFormat format)
{
    Question cancel;
    cancel.text = QStringLiteral("Do you want to cancel the export of the video?");
    return {QStringLiteral("Export Video"), videoFormatCaption(format), cancel};
}

} // namespace

QString noPanControlForVideoMessage()
{
    return QStringLiteral("At least one pan control needs to be specified before a video can be made.");
}

QString videoTargetName(const QString &chosenName, int filterIndex, DeliveryFormat format)
{
    const QString name = fixedFileName(fileKindOf(format), chosenName, filterIndex);
    if (format == DeliveryFormat::PngSequence)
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
    if (m_progressWindow)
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
    const std::optional<FileChoice> choice = m_fileDialog.saveUnnamed(fileKindOf(delivery.format));
    if (!choice)
        return std::nullopt;
    const QString target = videoTargetName(choice->path, choice->filterIndex, delivery.format);
    // The export replaces the file only once the new one is complete.
    const QString existing = firstFileOf(target, encoderCodecOf(delivery.format));
    if (QFileInfo::exists(existing) && m_prompter.ask(replaceFileQuestion(existing)) != Answer::Yes)
        return std::nullopt;
    return target;
}

void VideoCommand::runExport(const QString &target, const Delivery &delivery)
{
    VideoExport exporter(m_model, m_composer, m_prompter, delivery);
    ExportProgressWindow progress(
        target, [&exporter] { exporter.cancel(); }, m_prompter, m_window.outputParent(),
        progressTexts(delivery.format));
    runWithProgress(m_window, exporter, progress, m_progressWindow, target);
}

} // namespace quillaby
