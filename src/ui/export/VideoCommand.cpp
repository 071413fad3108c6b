/*
 * Drives Export Video from the menu command to the finished file. exportVideo checks in turn that
 * no export runs, that pan controls exist, that unsaved changes are settled and that the Export
 * Video dialog is accepted. It then asks for the target and hands it to runExport. The dialog's
 * delivery goes to the project only through the m_chooseDelivery callback, and exportVideo reads
 * the delivery back from the model settings, not from the dialog. Presets are read from and saved
 * to the settings file through UserPresets, and runWithProgress sets m_progressWindow for the
 * length of the export.
 */
#include "VideoCommand.h"

#include "ExportRun.h"
#include "PresetNameDialog.h"
#include "VideoExportDialog.h"
#include "model/DeliveryChoices.h"
#include "model/FileKinds.h"
#include "model/ReplaceFileQuestion.h"
#include "output/VideoExport.h"
#include "output/VideoGeometry.h"
#include "output/VideoTarget.h"
#include "platform/VideoWriter.h"
#include "settings/UserPresets.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/main/FileCommands.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillaby {

namespace {

// Maps a delivery format to the file kind offered by the save dialog. Formats without a case here,
// such as the ProRes ones, fall to QuickTime video.
FileKind fileKindOf(DeliveryFormat format)
{
    switch (format) {
    case DeliveryFormat::H264:
        return FileKind::Mp4Video;
    case DeliveryFormat::Hevc:
        return FileKind::HevcVideo;
    case DeliveryFormat::DnxhrLb:
    case DeliveryFormat::DnxhrSq:
    case DeliveryFormat::DnxhrHq:
    case DeliveryFormat::DnxhrHqx:
    case DeliveryFormat::Dnxhr444:
        return FileKind::MxfVideo;
    case DeliveryFormat::Ffv1:
        return FileKind::MatroskaVideo;
    case DeliveryFormat::PngSequence:
        return FileKind::PngPictures;
    case DeliveryFormat::TiffSequence:
        return FileKind::TiffPictures;
    case DeliveryFormat::DpxSequence:
        return FileKind::DpxPictures;
    case DeliveryFormat::ExrSequence:
        return FileKind::ExrPictures;
    default:
        return FileKind::QuickTimeVideo;
    }
}

ProgressWindowTexts progressTexts(DeliveryFormat format)
{
    // Only the text of the cancel question is set here; the rest of Question keeps its defaults.
    Question cancel;
    cancel.text = QStringLiteral("Do you want to cancel the export of the video?");
    return {QStringLiteral("Export Video"), videoFormatCaption(format), cancel};
}

} // namespace

QString noPanControlForVideoMessage()
{
    return QStringLiteral("At least one pan control needs to be specified before a video can be made.");
}

QString presetNotSavedMessage(const QString &name, const QString &path)
{
    // %1 and %2 take the name and the path, and %3 takes the preset limit
    // UserPresets::largestCount.
    return QCoreApplication::translate("VideoCommand",
                                       "The preset '%1' cannot be kept in the settings file '%2': a built-in "
                                       "preset has that name, the file cannot be written or it holds %3 "
                                       "presets already.")
        .arg(name, path)
        .arg(UserPresets::largestCount);
}

QString videoTargetName(const QString &chosenName, int filterIndex, DeliveryFormat format)
{
    const QString name = fixedFileName(fileKindOf(format), chosenName, filterIndex);
    // For a picture sequence, the name is turned into a frame pattern built from its complete base
    // name.
    if (isPictureSequence(format))
        return sequencePattern(name, QFileInfo(name).completeBaseName(), format);
    return name;
}

VideoCommand::VideoCommand(const CreditsModel &model, Composer &composer, Prompter &prompter,
                           Dialogs &dialogs, FileDialog &fileDialog, FileCommands &fileCommands,
                           OutputWindow &window, ChooseDelivery chooseDelivery, SettingsFile &settings)
    : m_model(model), m_composer(composer), m_prompter(prompter), m_dialogs(dialogs),
      m_fileDialog(fileDialog), m_fileCommands(fileCommands), m_window(window),
      m_chooseDelivery(std::move(chooseDelivery)), m_settings(settings)
{}

void VideoCommand::exportVideo()
{
    // While an export runs, m_progressWindow is set, so the command does nothing and a second
    // export cannot start over the first.
    if (m_progressWindow)
        return;
    // The roll is refused before any dialog, so no save question or file choice is spent on a roll
    // that cannot be exported.
    if (m_model.panControls.liveCount() == 0) {
        m_prompter.warning(noPanControlForVideoMessage());
        return;
    }
    // maybeSave runs first, so a cancel at the unsaved-changes question ends the command before
    // the Export Video dialog shows.
    if (!m_fileCommands.maybeSave() || !chooseDelivery())
        return;
    // Read after chooseDelivery, so this is whatever the project settings hold once the chosen
    // delivery has been passed on.
    const Delivery delivery = deliveryOf(m_model.settings);
    if (const std::optional<QString> target = chooseTarget(delivery))
        runExport(*target, delivery);
}

bool VideoCommand::chooseDelivery()
{
    // Presets are read from the settings file each time the dialog opens, combined with the
    // built-in ones by allPresets. The save callback lets the dialog add presets while it is open.
    VideoExportDialog dialog(m_model, m_window.outputParent(), allPresets(UserPresets(m_settings).read()),
                             [this](const Delivery &delivery) { return savePreset(delivery); });
    if (m_dialogs.exec(dialog) != QDialog::Accepted)
        return false;
    // Only a changed delivery is passed to m_chooseDelivery, so accepting the dialog unchanged
    // makes no project step.
    if (const Delivery chosen = dialog.delivery(); chosen != deliveryOf(m_model.settings))
        m_chooseDelivery(chosen);
    return true;
}

std::optional<DeliveryPreset> VideoCommand::savePreset(const Delivery &delivery)
{
    PresetNameDialog ask(QString(), m_window.outputParent());
    // A cancel or an empty name ends the save without writing anything, and the dialog keeps its
    // presets.
    if (m_dialogs.exec(ask) != QDialog::Accepted || ask.name().isEmpty())
        return std::nullopt;
    const DeliveryPreset preset{ask.name(), delivery};
    // A name already held by a built-in preset is refused before anything is written. A failed
    // write gives the same warning.
    if (presetNamed(preset.name, builtInPresets()) || !UserPresets(m_settings).save(preset)) {
        m_prompter.warning(presetNotSavedMessage(preset.name, m_settings.path()));
        return std::nullopt;
    }
    return preset;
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
    // The progress window's cancel reaches exporter.cancel() through a reference. Both objects
    // live on this stack frame until runWithProgress returns.
    VideoExport exporter(m_model, m_composer, m_prompter, delivery);
    ExportProgressWindow progress(
        target, [&exporter] { exporter.cancel(); }, m_prompter, m_window.outputParent(),
        progressTexts(delivery.format));
    // runWithProgress points m_progressWindow at progress during the run and sets it back to null
    // afterwards; exportVideo's first check relies on this.
    runWithProgress(m_window, exporter, progress, m_progressWindow, target);
}

} // namespace quillaby
