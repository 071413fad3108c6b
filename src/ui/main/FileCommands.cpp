#include "FileCommands.h"

#include "ProjectWindow.h"
#include "document/ProjectDocument.h"
#include "document/ProjectSession.h"
#include "model/FileKinds.h"
#include "model/Prompter.h"
#include "model/ReplaceFileQuestion.h"
#include "project/ProjectWriter.h"
#include "settings/RecentFiles.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/editor/EditorPanel.h"

#include <QFileInfo>

namespace quillaby {

FileCommands::FileCommands(ProjectDocument &document, ProjectSession &session, EditorPanel &editor,
                           Prompter &prompter, FileDialog &fileDialog, RecentFiles &recentFiles,
                           ProjectWindow &window)
    : m_document(document), m_session(session), m_editor(editor), m_prompter(prompter),
      m_fileDialog(fileDialog), m_recentFiles(recentFiles), m_window(window)
{}

bool FileCommands::maybeSave()
{
    if (m_editor.isEditing()) {
        if (m_prompter.ask({MessageIcon::Question, Buttons::YesNo, cancelEditingQuestion()}) != Answer::Yes)
            return false;
        m_editor.cancelEditing();
    }
    if (!m_document.isModified())
        return true;
    switch (m_prompter.ask({MessageIcon::Warning, Buttons::YesNoCancel, saveChangesQuestion()})) {
    case Answer::No:
        return true;
    case Answer::Yes:
        return save();
    default:
        return false;
    }
}

void FileCommands::newProject()
{
    if (maybeSave())
        m_window.startNewProject();
}

void FileCommands::open()
{
    if (!maybeSave())
        return;
    if (const std::optional<FileChoice> choice = m_fileDialog.open(FileKind::Project))
        m_window.openProject(choice->path);
}

void FileCommands::openRecent(int index)
{
    if (index < 0 || index >= RecentFiles::count)
        return;
    const QString path = m_recentFiles.entries()[static_cast<std::size_t>(index)];
    if (!path.isEmpty() && maybeSave())
        m_window.openProject(path);
}

bool FileCommands::save()
{
    if (refuseWhileEditing())
        return false;
    // Another program has the file of a read-only project open: it goes to a file of its own.
    if (m_document.path().isEmpty() || m_session.isReadOnly())
        return saveAs();
    return writeTo(m_document.path());
}

bool FileCommands::saveAs()
{
    if (refuseWhileEditing())
        return false;
    const std::optional<FileChoice> choice = m_fileDialog.save(FileKind::Project);
    if (!choice)
        return false;
    const QString path = fixedFileName(FileKind::Project, choice->path, choice->filterIndex);
    // A file that another program has open is never replaced under it.
    if (!m_session.claimForSave(path, m_prompter))
        return false;
    if ((QFileInfo::exists(path) && !confirmReplace(path)) || !writeTo(path)) {
        m_session.dropClaim();
        return false;
    }
    return true;
}

void FileCommands::exit()
{
    if (maybeSave())
        m_window.closeWithoutAsking();
}

void FileCommands::openDropped(const QStringList &files)
{
    if (files.isEmpty()) {
        m_prompter.tell({MessageIcon::NoIcon, noDroppedFileMessage()});
        return;
    }
    if (maybeSave())
        m_window.openProject(files.constFirst());
}

bool FileCommands::refuseWhileEditing()
{
    if (!m_editor.isEditing())
        return false;
    m_prompter.warning(editingBlocksSaveMessage());
    return true;
}

bool FileCommands::confirmReplace(const QString &path)
{
    const Question question = replaceFileQuestion(path);
    return m_prompter.ask(question) == Answer::Yes;
}

// The file is replaced in one step, so a failed write leaves the old file
// and the project as they were, still modified.
bool FileCommands::writeTo(const QString &path)
{
    if (const std::optional<QString> failure = m_document.save(path)) {
        m_prompter.warning(projectNotSavedMessage(path, *failure));
        return false;
    }
    return true;
}

QString cancelEditingQuestion()
{
    return QStringLiteral("Cancel ongoing editing?");
}

QString saveChangesQuestion()
{
    return QStringLiteral("The contents has changed.\nDo you want to save the changes?");
}

QString editingBlocksSaveMessage()
{
    return QStringLiteral("Ongoing editing must be finished before it can be saved.");
}

QString noDroppedFileMessage()
{
    return QStringLiteral("The dropped data holds no file.");
}

} // namespace quillaby
