#pragma once

#include <QString>
#include <QStringList>

namespace quillaby {

class ProjectDocument;
class ProjectSession;
class EditorPanel;
class FileDialog;
class Prompter;
class ProjectWindow;
class RecentFiles;

// The File menu's project commands and the question about unsaved changes.
class FileCommands
{
public:
    FileCommands(ProjectDocument &document, ProjectSession &session, EditorPanel &editor, Prompter &prompter,
                 FileDialog &fileDialog, RecentFiles &recentFiles, ProjectWindow &window);

    // Offers to save before a command that would drop the project: true when
    // the command may go on. Ongoing editing is cancelled first, if the user
    // agrees; unsaved changes are saved, dropped or kept as the user answers.
    // A save that does not take place (cancelled, refused or failed) stops the
    // command, so that the changes are never lost.
    bool maybeSave();

    void newProject();
    void open();
    void openRecent(int index);
    // True when the project was written. A project open read-only is saved as with Save As.
    bool save();
    bool saveAs();
    void exit();
    // Files dropped on a view: the first one is opened.
    void openDropped(const QStringList &files);

private:
    bool refuseWhileEditing();
    bool confirmReplace(const QString &path);
    bool writeTo(const QString &path);

    ProjectDocument &m_document;
    ProjectSession &m_session;
    EditorPanel &m_editor;
    Prompter &m_prompter;
    FileDialog &m_fileDialog;
    RecentFiles &m_recentFiles;
    ProjectWindow &m_window;
};

// The texts of the File commands.
QString cancelEditingQuestion(); // "Cancel ongoing editing?"
QString
saveChangesQuestion(); // "The contents has changed." + line break + "Do you want to save the changes?"
QString editingBlocksSaveMessage(); // "Ongoing editing must be finished before it can be saved."
QString noDroppedFileMessage();

} // namespace quillaby
