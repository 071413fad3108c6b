#include "AviCommand.h"

#include "ExportRun.h"
#include "model/FileKinds.h"
#include "model/ReplaceFileQuestion.h"
#include "output/AviCommandTexts.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/main/FileCommands.h"

#include <QFile>
#include <QFileInfo>

namespace quillaby {

AviCommand::AviCommand(const CreditsModel &model, Composer &composer, Prompter &prompter,
                       FileDialog &fileDialog, FileCommands &fileCommands, OutputWindow &window)
    : m_model(model), m_composer(composer), m_prompter(prompter), m_fileDialog(fileDialog),
      m_fileCommands(fileCommands), m_window(window)
{}

void AviCommand::makeAvi()
{
    // The main window takes no input while an export runs; this also holds
    // against a second start from somewhere else.
    if (m_progressWindow)
        return;
    if (m_model.panControls.liveCount() == 0) {
        m_prompter.warning(noPanControlMessage());
        return;
    }
    if (!m_fileCommands.maybeSave())
        return;
    if (const std::optional<QString> fileName = chooseFile())
        runExport(*fileName);
}

// The file the export writes; nothing when the user cancels or keeps an existing file.
std::optional<QString> AviCommand::chooseFile()
{
    const std::optional<FileChoice> choice = m_fileDialog.saveUnnamed(FileKind::Avi);
    if (!choice)
        return std::nullopt;
    const QString fileName = fixedFileName(FileKind::Avi, choice->path, choice->filterIndex);
    if (QFileInfo::exists(fileName)) {
        if (m_prompter.ask(replaceFileQuestion(fileName)) != Answer::Yes)
            return std::nullopt;
        // A file that cannot be removed makes the writer fail, which it reports.
        QFile::remove(fileName);
    }
    return fileName;
}

void AviCommand::runExport(const QString &fileName)
{
    AviExport exporter(m_model, m_composer, m_prompter, m_options);
    ExportProgressWindow progress(
        fileName, [&exporter] { exporter.cancel(); }, m_prompter, m_window.outputParent());
    runWithProgress(m_window, exporter, progress, m_progressWindow, fileName);
}

} // namespace quillaby
