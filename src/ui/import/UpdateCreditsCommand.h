#pragma once

#include <QString>

namespace quillaby {

class Prompter;
class ProjectDocument;

// File > "Update Credits from Spreadsheet": reads the linked list again and
// replaces the linked text fields as one step (updateCreditsEdit); a list
// that cannot be read or does not fit gets a warning and changes nothing.
// The summary of the rows added, removed and changed is shown.
class UpdateCreditsCommand
{
public:
    UpdateCreditsCommand(ProjectDocument &document, Prompter &prompter);

    // Returns the status text after an update, empty when nothing changed.
    QString updateCredits();

private:
    ProjectDocument &m_document;
    Prompter &m_prompter;
};

} // namespace quillaby
