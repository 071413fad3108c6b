#include "VideoCommand.h"

#include "ExportRun.h"
#include "VideoExportDialog.h"
#include "model/FileKinds.h"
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

FileKind fileKindOf(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::ProRes4444:
        return FileKind::QuickTimeVideo;
    case VideoCodec::PngSequence:
        return FileKind::PngPictures;
    default:
        return FileKind::Mp4Video;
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
    const QString name = fixedFileName(fileKindOf(codec), chosenName, filterIndex);
    if (codec == VideoCodec::PngSequence)
        return pngSequencePattern(name, QFileInfo(name).completeBaseName());
    return name;
}

VideoCommand::VideoCommand(const CreditsModel &model, Composer &composer, Prompter &prompter,
                           Dialogs &dialogs, FileDialog &fileDialog, FileCommands &fileCommands,
                           OutputWindow &window)
    : m_model(model), m_composer(composer), m_prompter(prompter), m_dialogs(dialogs),
      m_fileDialog(fileDialog), m_fileCommands(fileCommands), m_window(window)
{}

void VideoCommand::exportVideo()
{
    if (m_progressWindow)
        return;
    if (m_model.panControls.liveCount() == 0) {
        m_prompter.warning(noPanControlForVideoMessage());
        return;
    }
    if (!m_fileCommands.maybeSave() || !chooseOptions())
        return;
    if (const std::optional<QString> target = chooseTarget())
        runExport(*target);
}

bool VideoCommand::chooseOptions()
{
    VideoExportDialog dialog(m_options, m_model, m_window.outputParent());
    if (m_dialogs.exec(dialog) != QDialog::Accepted)
        return false;
    m_options = dialog.options();
    return true;
}

// What the export writes; nothing when the user cancels or keeps an existing file.
std::optional<QString> VideoCommand::chooseTarget()
{
    const std::optional<FileChoice> choice = m_fileDialog.save(fileKindOf(m_options.codec));
    if (!choice)
        return std::nullopt;
    const QString target = videoTargetName(choice->path, choice->filterIndex, m_options.codec);
    const QString existing = firstFile(target, m_options.codec);
    if (QFileInfo::exists(existing)) {
        if (m_prompter.ask(replaceFileQuestion(existing)) != Answer::Yes)
            return std::nullopt;
        // Frames of a sequence are replaced one by one as they are written.
        if (m_options.codec != VideoCodec::PngSequence)
            QFile::remove(existing);
    }
    return target;
}

void VideoCommand::runExport(const QString &target)
{
    VideoExport exporter(m_model, m_composer, m_prompter, m_options);
    ExportProgressWindow progress(
        target, [&exporter] { exporter.cancel(); }, m_prompter, m_window.outputParent(),
        progressTexts(m_options.codec));
    runWithProgress(m_window, exporter, progress, m_progressWindow, target);
}

} // namespace quillaby
