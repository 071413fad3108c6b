#pragma once

#include "Dialogs.h"
#include "model/FileKinds.h"

#include <functional>

namespace quillaby {

// The one file dialog of the program: it remembers the last file name it
// held, so that every file choice starts with the file chosen last in any of
// them. Each showing takes its title, filter and default extension from the
// kind of file asked for, with the first filter chosen.
//
// Where there is no name to start with, the dialog starts in the folder of the
// open project, or in the user's home folder while the project has no file. So
// does the first showing when a project was opened without the dialog (from
// the command line, the recent files or a drop): the folder of the name it
// starts with is the project's, not the program's.
class FileDialog
{
public:
    // projectPath: the open project's file; empty while it has none.
    FileDialog(Dialogs &dialogs, QString initialName, std::function<QString()> projectPath = {});

    // Shows the dialog starting at the remembered name; a chosen file becomes
    // the remembered name. Nothing when the user cancels.
    std::optional<FileChoice> open(FileKind kind);
    std::optional<FileChoice> save(FileKind kind);
    // The same with an empty file name, in the project's folder (startFolder).
    std::optional<FileChoice> openUnnamed(FileKind kind);
    std::optional<FileChoice> saveUnnamed(FileKind kind);

    const QString &name() const { return m_name; }
    // For a command that starts the dialog at a file of its own.
    void setName(const QString &name) { m_name = name; }

    // The open project's folder, or the home folder while the project has no file.
    QString startFolder() const;

private:
    FileDialogRequest request(FileKind kind) const;
    FileDialogRequest unnamedRequest(FileKind kind) const;
    static FileDialogRequest saving(FileDialogRequest request, FileKind kind);
    std::optional<FileChoice> remember(std::optional<FileChoice> choice);

    Dialogs &m_dialogs;
    QString m_initialName;
    QString m_name;
    std::function<QString()> m_projectPath;
};

} // namespace quillaby
