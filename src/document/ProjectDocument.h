#pragma once

#include "EntityRecord.h"
#include "model/CreditsModel.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <vector>

namespace quillaby {

// One entity of a change: what the slot of the kind holds afterwards, none
// when the entity goes.
struct EntityChange
{
    EntityKind kind = EntityKind::TextMode;
    int slot = 0;
    std::optional<EntityRecord> after;
};

// The project that is open: its model, the file it was read from or saved to,
// and the history of its changes. Every change of a project after it was
// started or read is a step on the undo stack, so the project is modified
// exactly while the stack stands away from the point where the project was
// started, read or last saved.
//
// Listeners learn of a step through the signals: changed() once for each
// entity the step touched (after the whole step is in the model), then
// contentChanged(); settingsChanged() for the project settings. Undoing and
// redoing a step announces it in the same way.
//
// A new kind of change: gather what each entity becomes in EntityChange
// values and hand them to changeEntities() with the text that names the step
// ("Vertical Offset" shows as "Undo Vertical Offset"); the document records
// the entities as they were and makes it one step. A change of the settings
// goes through changeSettings().
class ProjectDocument : public QObject
{
    Q_OBJECT

public:
    explicit ProjectDocument(QObject *parent = nullptr);
    ~ProjectDocument() override;

    const CreditsModel &model() const { return m_model; }
    // Writing through this is for starting and reading a project (followed by
    // startHistory) and for the composer's drawn picture sizes; edits are steps.
    CreditsModel &model() { return m_model; }

    // The project file; empty for a project never saved.
    QString path() const { return m_path; }
    bool isModified() const { return !m_history.isClean(); }
    const QUndoStack &history() const { return m_history; }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // The texts that name the steps, as "Apply text field"; empty when there is none.
    QString undoText() const { return m_history.undoText(); }
    QString redoText() const { return m_history.redoText(); }
    void undo();
    void redo();

    // The model was started anew or read from path (empty for a new project):
    // the history is forgotten and the project is unmodified.
    void startHistory(const QString &path);
    // The project was written to path: it becomes the project's file and the
    // project is unmodified from here.
    void markSaved(const QString &path);

    // The editor's Apply: the record goes into the slot. "Apply <kind>".
    void storeEntity(int slot, const EntityRecord &record);
    // The editor's Delete. "Delete <kind>".
    void removeEntity(EntityKind kind, int slot);
    // Shows every hidden text field, picture, shape and pan control as one
    // step, "Unhide All"; false (and no step) when none was hidden.
    bool unhideAll();
    // Several entities in one step named text; no step for an empty list.
    void changeEntities(const QString &text, const std::vector<EntityChange> &changes);
    // A change of the project settings: change makes it on the model and
    // returns true when anything changed (false: no step); text names the
    // step from the settings it led to.
    bool changeSettings(const std::function<bool(CreditsModel &)> &change,
                        const std::function<QString(const ProjectSettings &)> &text);

Q_SIGNALS:
    // An entity was stored, removed or given back its former record.
    void changed(quillaby::EntityKind kind, int slot);
    // After the changed() signals of one step.
    void contentChanged();
    void settingsChanged();
    void modifiedChanged(bool modified);
    void pathChanged();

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
    void writeEntities(const std::vector<EntityStates> &entities, bool forward);
    void writeSettings(const ProjectSettings &settings);
    void setPath(const QString &path);

    CreditsModel m_model;
    QString m_path;
    QUndoStack m_history;
};

// The name of a kind in the texts of steps: "text mode", "text field", "picture", "shape", "pan control".
QString entityNoun(EntityKind kind);

} // namespace quillaby
