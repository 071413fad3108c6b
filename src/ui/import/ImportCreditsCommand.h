#pragma once

#include "import/CreditsImport.h"

class QWidget;

namespace quillaby {

class Composer;
class Dialogs;
class FileDialog;
class Prompter;
class ProjectDocument;

// File > "Import &Credits...": chooses a CSV or TSV file, reads it (one that
// cannot be read gets a warning and changes nothing), shows the Import Credits
// dialog and adds what it planned to the project as one step
// (importCreditsEdit). The status line then tells what was added.
class ImportCreditsCommand
{
public:
    ImportCreditsCommand(ProjectDocument &document, const Composer &composer, Prompter &prompter,
                         Dialogs &dialogs, FileDialog &fileDialog, QWidget *parent);

    // Returns the status text after an import, empty when nothing was imported.
    QString importCredits();

private:
    ProjectDocument &m_document;
    const Composer &m_composer;
    Prompter &m_prompter;
    Dialogs &m_dialogs;
    FileDialog &m_fileDialog;
    QWidget *m_parent;
};

// "   Credits imported from '<path>': 6 text fields from row 1340 to 2210."
QString creditsImportedStatusText(const QString &path, const ImportPlan &plan);

} // namespace quillaby
