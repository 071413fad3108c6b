#pragma once

#include "Edits.h"
#include "EntityRecord.h"
#include "TextModeList.h"
#include "model/CreditsModel.h"
#include "project/LoadProject.h"
#include "settings/NewProject.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <vector>

namespace quillaby {

// The project that is open: its model, the file it was read from or saved to,
// and the history of its changes. A project is started empty (newProject),
// read from a file (load) or given whole (open); each time the history starts
// anew and reset() tells the listeners to take the whole project up again.
// Every change after that is a step on the undo stack, so the project is
// modified exactly while the stack stands away from the point where the
// project was started, read or last saved (save).
//
// Listeners learn of a step through the signals: changed() once for each
// entity the step touched (after the whole step is in the model), then
// contentChanged(); settingsChanged() for the project settings, with what changed. Undoing and
// redoing a step announces it in the same way. The model can be read by
// anyone but changed only through the document.
//
// A new kind of change: a function in Edits.h works out from the model what
// each entity becomes and names the step ("Vertical Offset" shows as "Undo
// Vertical Offset"); apply() records the entities as they were and makes it
// one step. A change of the settings goes through changeSettings().
class ProjectDocument : public QObject
{
    Q_OBJECT

public:
    explicit ProjectDocument(QObject *parent = nullptr);
    ~ProjectDocument() override;

    const CreditsModel &model() const { return m_model; }
    // The text modes as the choices that offer them show them; in step with
    // the model before any signal of a step.
    TextModeList &textModeList() { return m_textModeList; }

    // Starts an empty new project from the defaults: the settings take the
    // defaults' values (the AVI background picture stays known), the project
    // has no file, is unmodified and untouched, and a new entity starts from
    // the defaults' editor values.
    void newProject(const NewProjectDefaults &defaults);
    // Reads the project file into a new project started from the defaults
    // (the reader's messages go to the prompter). A project that was read
    // replaces the open one, with the file as its path, unmodified and touched;
    // a load that fails leaves the open project as it was. loading() comes
    // before the file is read.
    LoadResult load(const QString &path, const NewProjectDefaults &defaults, Prompter &prompter);
    // Reads a copy of a project that was never saved (a recovery copy) as the project of the
    // file at path (empty for a project without one): the project replaces the open one with
    // that path, and is modified, as its changes are not in that file. A copy that cannot be
    // read leaves the open project as it was. No loading() comes before.
    LoadResult loadRecovered(const QString &copyPath, const QString &path, const NewProjectDefaults &defaults,
                             Prompter &prompter);
    // Writes the project file to path in one step (a failure leaves the file
    // that was there). Once written, path is the project's file, the project
    // is unmodified and saved() follows. Returns the reason of a failure.
    std::optional<QString> save(const QString &path);
    // The model, read from path (empty for none), becomes the open project,
    // touched when it has a file. The editor values stay those of the last new project.
    void open(CreditsModel model, const QString &path);

    // The project file; empty for a project never saved.
    QString path() const { return m_path; }
    bool isModified() const { return !m_history.isClean(); }
    // New and Save As are offered once the project was read from a file or
    // changed; a new project is untouched until its first change.
    bool isTouched() const { return m_touched; }
    // The values the editor's boxes take for a new entity in this project.
    const EditorDefaults &editorDefaults() const { return m_editorDefaults; }
    const QUndoStack &history() const { return m_history; }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // The texts that name the steps, as "Apply text field"; empty when there is none.
    QString undoText() const { return m_history.undoText(); }
    QString redoText() const { return m_history.redoText(); }
    void undo();
    void redo();

    // The editor's Apply: the record goes into the slot. "Apply <kind>".
    void storeEntity(int slot, const EntityRecord &record);
    // The editor's Delete. "Delete <kind>".
    void removeEntity(EntityKind kind, int slot);
    // An edit worked out from the model as it is (Edits.h) as one step;
    // false, and no step, when it changes nothing.
    bool apply(const Edit &edit);
    // Several entities in one step named text; no step for an empty list.
    void changeEntities(const QString &text, const std::vector<EntityChange> &changes);
    // A change of the project settings: change makes it on a copy of the
    // settings (ProjectSettings' choices) and returns true when anything
    // changed (false: no step); text names the step from the settings it led to.
    bool changeSettings(const std::function<bool(ProjectSettings &)> &change,
                        const std::function<QString(const ProjectSettings &)> &text);

Q_SIGNALS:
    // An entity was stored, removed or given back its former record.
    void changed(quillaby::EntityKind kind, int slot);
    // After the changed() signals of one step.
    void contentChanged();
    // The credits link was set, changed or dropped (also by undo and redo).
    void creditsLinkChanged();
    // The settings changed; what says which.
    void settingsChanged(quillaby::SettingChanges what);
    void modifiedChanged(bool modified);
    void touchedChanged(bool touched);
    void pathChanged();
    // A new project was started, or another one read or opened: everything may differ.
    void reset();
    // The file is about to be read; path is absolute and clean.
    void loading(const QString &path);
    // The project was written to path.
    void saved(const QString &path);

private:
    friend class EntitiesCommand;
    friend class SettingsCommand;

    struct EntityStates
    {
        EntityKind kind;
        int slot;
        std::optional<EntityRecord> before;
        std::optional<EntityRecord> after;
    };
    struct LinkStates
    {
        std::optional<CreditsLink> before;
        std::optional<CreditsLink> after;
    };
    void writeEntities(const std::vector<EntityStates> &entities, const std::optional<LinkStates> &link,
                       bool forward);
    void pushEntities(const QString &text, const std::vector<EntityChange> &changes,
                      std::optional<LinkStates> link);
    void writeSettings(const ProjectSettings &settings);
    void setPath(const QString &path);
    void setTouched(bool touched);

    CreditsModel m_model;
    TextModeList m_textModeList{m_model};
    QString m_path;
    QUndoStack m_history;
    bool m_touched = false;
    EditorDefaults m_editorDefaults;
};

// The name of a kind in the texts of steps: "text mode", "text field", "picture", "shape", "pan control".
QString entityNoun(EntityKind kind);

} // namespace quillaby
