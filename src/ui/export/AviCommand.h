#pragma once

#include "output/AviExport.h"

namespace quillaby {

class ExportProgressWindow;
class FileCommands;
class FileDialog;
class OutputWindow;

// "Make AV&I...": refuses a roll without pan controls, asks about unsaved
// changes, chooses the file (".AVI" added under the AVI filter, the replace
// question), then runs the export with the "Make AVI" progress window while
// the main window takes no input, and brings the view back as it was.
class AviCommand
{
public:
    AviCommand(const CreditsModel &model, Composer &composer, Prompter &prompter, FileDialog &fileDialog,
               FileCommands &fileCommands, OutputWindow &window);

    void makeAvi();

    // The progress window while an export runs; null otherwise.
    ExportProgressWindow *progressWindow() const { return m_progressWindow; }
    // Where the temporary frame file goes, and the AVI segment size.
    void setExportOptions(const AviExportOptions &options) { m_options = options; }

private:
    std::optional<QString> chooseFile();
    void runExport(const QString &fileName);

    const CreditsModel &m_model;
    Composer &m_composer;
    Prompter &m_prompter;
    FileDialog &m_fileDialog;
    FileCommands &m_fileCommands;
    OutputWindow &m_window;
    AviExportOptions m_options;
    ExportProgressWindow *m_progressWindow = nullptr;
};

} // namespace quillaby
