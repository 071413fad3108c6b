#pragma once

#include "document/ProjectDocument.h"
#include "import/CreditsImport.h"

#include <functional>

class QWidget;

namespace quillaby {

class Composer;
class Dialogs;
class FileDialog;
class Prompter;

// File > "Import &Credits...": chooses a CSV or TSV file, reads it (one that
// cannot be read gets a warning and changes nothing), shows the Import Credits
// dialog and hands what it planned to commit, which adds it as one step
// (importCreditsEdit). The
// status line then tells what was added.
class ImportCreditsCommand
{
public:
    using Commit = std::function<void(const ImportPlan &plan)>;

    ImportCreditsCommand(const CreditsModel &model, const Composer &composer, Prompter &prompter,
                         Dialogs &dialogs, FileDialog &fileDialog, QWidget *parent, Commit commit);

    // Returns the status text after an import, empty when nothing was imported.
    QString importCredits();

private:
    const CreditsModel &m_model;
    const Composer &m_composer;
    Prompter &m_prompter;
    Dialogs &m_dialogs;
    FileDialog &m_fileDialog;
    QWidget *m_parent;
    Commit m_commit;
};

// "   Credits imported from '<path>': 6 text fields from row 1340 to 2210."
QString creditsImportedStatusText(const QString &path, const ImportPlan &plan);

} // namespace quillaby
