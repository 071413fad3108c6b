#pragma once

#include "Dialogs.h"
#include "model/FileKinds.h"

namespace quillaby {

// The one file dialog of the program: it remembers the last file name it
// held, so that every file choice starts with the file chosen last in any of
// them. Each showing takes its title, filter and default extension from the
// kind of file asked for, with the first filter chosen.
class FileDialog
{
public:
    FileDialog(Dialogs &dialogs, QString initialName);

    // Shows the dialog starting at the remembered name; a chosen file becomes
    // the remembered name. Nothing when the user cancels.
    std::optional<FileChoice> open(FileKind kind);
    std::optional<FileChoice> save(FileKind kind);

    const QString &name() const { return m_name; }
    // For a command that starts the dialog at a file of its own.
    void setName(const QString &name) { m_name = name; }

private:
    FileDialogRequest request(FileKind kind) const;
    std::optional<FileChoice> remember(std::optional<FileChoice> choice);

    Dialogs &m_dialogs;
    QString m_name;
};

} // namespace quillaby
