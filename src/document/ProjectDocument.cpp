/*
 * Holds the open project's CreditsModel and routes every change through a QUndoStack. Edits and
 * settings changes become commands that call back into writeEntities or writeSettings, which write
 * the model and emit the change signals. Opening, loading or creating a project replaces the
 * model, rebuilds the text mode list and clears the history; saving marks the stack clean. The
 * stack's clean state drives modifiedChanged, and leaving it also sets the touched flag, which
 * only open resets.
 */
#include "ProjectDocument.h"

#include "DocumentCommands.h"
#include "project/ProjectWriter.h"

#include <array>

namespace quillaby {

ProjectDocument::ProjectDocument(QObject *parent) : QObject(parent)
{
    // Leaving the clean state sets touched, and returning to it never clears touched; modified
    // follows the stack both ways.
    connect(&m_history, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (!clean)
            setTouched(true);
        Q_EMIT modifiedChanged(!clean);
    });
}

ProjectDocument::~ProjectDocument()
{
    // The stack clears itself when it goes, after the document: nobody hears of that.
    m_history.blockSignals(true);
}

void ProjectDocument::undo()
{
    m_history.undo();
}

void ProjectDocument::redo()
{
    m_history.redo();
}

void ProjectDocument::newProject(const NewProjectDefaults &defaults)
{
    CreditsModel model;
    // The new model starts from the current settings, so they carry from project to project.
    model.settings = m_model.settings;
    startNewProject(model, defaults);
    m_editorDefaults = defaults.editor;
    open(std::move(model), QString());
}

LoadResult ProjectDocument::load(const QString &path, const NewProjectDefaults &defaults, Prompter &prompter)
{
    const QString file = projectFilePath(path);
    // loading is emitted before the file is read, even when the load then fails.
    Q_EMIT loading(file);
    CreditsModel model;
    model.settings = m_model.settings;
    const LoadResult result = loadProject(file, model, {defaults, prompter});
    if (result.loaded) {
        m_editorDefaults = defaults.editor;
        open(std::move(model), result.path);
    }
    return result;
}

LoadResult ProjectDocument::loadRecovered(const QString &copyPath, const QString &path,
                                          const NewProjectDefaults &defaults, Prompter &prompter)
{
    CreditsModel model;
    model.settings = m_model.settings;
    const LoadResult result = loadProject(copyPath, model, {defaults, prompter});
    if (result.loaded) {
        m_editorDefaults = defaults.editor;
        // The project takes the original path rather than the copy's, so saving writes there; an
        // empty path leaves it untitled.
        open(std::move(model), path.isEmpty() ? QString() : projectFilePath(path));
        // No state of the history matches a file: the project stays modified until it is saved.
        m_history.resetClean();
    }
    return result;
}

std::optional<QString> ProjectDocument::save(const QString &path)
{
    // On a write failure the history and path stay as they were, and the message is returned.
    if (std::optional<QString> failure = writeProject(m_model, path))
        return failure;
    // From here, this state of the history matches the file.
    m_history.setClean();
    setPath(path);
    Q_EMIT saved(path);
    return std::nullopt;
}

void ProjectDocument::open(CreditsModel model, const QString &path)
{
    m_model = std::move(model);
    m_textModeList.rebuild();
    // Clearing returns the stack to its clean state.
    m_history.clear();
    setPath(path);
    // A new project without a path starts untouched; a loaded one counts as touched.
    setTouched(!path.isEmpty());
    Q_EMIT reset();
}

void ProjectDocument::setTouched(bool touched)
{
    if (touched == m_touched)
        return;
    m_touched = touched;
    Q_EMIT touchedChanged(touched);
}

void ProjectDocument::setPath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    Q_EMIT pathChanged();
}

void ProjectDocument::storeEntity(int slot, const EntityRecord &record)
{
    const EntityKind kind = kindOf(record);
    changeEntities(QStringLiteral("Apply ") + entityNoun(kind), {{kind, slot, record}});
}

void ProjectDocument::removeEntity(EntityKind kind, int slot)
{
    // Deleting a free slot makes no step.
    if (m_model.isLive(kind, slot))
        changeEntities(QStringLiteral("Delete ") + entityNoun(kind), {{kind, slot, std::nullopt}});
}

bool ProjectDocument::apply(const Edit &edit)
{
    std::optional<LinkStates> link;
    // The link counts only when the edit carries one that differs; an edit without a link never
    // clears the project's link.
    if (edit.link && edit.link != m_model.creditsLink)
        link = LinkStates{m_model.creditsLink, edit.link};
    // With nothing to change, nothing is pushed and false is returned.
    if (edit.changes.empty() && !link)
        return false;
    pushEntities(edit.text, edit.changes, link);
    return true;
}

void ProjectDocument::changeEntities(const QString &text, const std::vector<EntityChange> &changes)
{
    if (!changes.empty())
        pushEntities(text, changes, std::nullopt);
}

void ProjectDocument::pushEntities(const QString &text, const std::vector<EntityChange> &changes,
                                   std::optional<LinkStates> link)
{
    std::vector<EntityStates> entities;
    entities.reserve(changes.size());
    for (const EntityChange &change : changes)
        entities.push_back(
            {change.kind, change.slot, recordAt(m_model, change.kind, change.slot), change.after});
    m_history.push(new EntitiesCommand(*this, text, std::move(entities), std::move(link)));
}

bool ProjectDocument::changeSettings(const std::function<bool(ProjectSettings &)> &change,
                                     const std::function<QString(const ProjectSettings &)> &text)
{
    ProjectSettings after = m_model.settings;
    // A false return from change leaves the history untouched.
    if (!change(after))
        return false;
    const QString name = text(after);
    m_history.push(new SettingsCommand(*this, name, m_model.settings, std::move(after)));
    return true;
}

void ProjectDocument::writeEntities(const std::vector<EntityStates> &entities,
                                    const std::optional<LinkStates> &link, bool forward)
{
    // The link is set before the records, so the handlers of the signals below see both.
    if (link)
        m_model.creditsLink = forward ? link->after : link->before;
    for (const EntityStates &entity : entities)
        writeRecord(m_model, entity.kind, entity.slot, forward ? entity.after : entity.before);
    // All records are written before any listener hears of them, so the text mode list and the
    // changed handlers see the whole step.
    for (const EntityStates &entity : entities) {
        if (entity.kind == EntityKind::TextMode)
            m_textModeList.textModeChanged(entity.slot);
    }
    for (const EntityStates &entity : entities)
        Q_EMIT changed(entity.kind, entity.slot);
    if (link)
        Q_EMIT creditsLinkChanged();
    Q_EMIT contentChanged();
}

void ProjectDocument::writeSettings(const ProjectSettings &settings)
{
    // The difference is worked out against the old settings before they are overwritten.
    const SettingChanges what = changedSettings(m_model.settings, settings);
    m_model.settings = settings;
    Q_EMIT settingsChanged(what);
}

QString entityNoun(EntityKind kind)
{
    static const std::array<QString, 5> nouns{QStringLiteral("text mode"), QStringLiteral("text field"),
                                              QStringLiteral("picture"), QStringLiteral("shape"),
                                              QStringLiteral("pan control")};
    // Indexed through kindIndex, so the nouns must follow EntityKind order.
    return nouns[static_cast<std::size_t>(kindIndex(kind))];
}

} // namespace quillaby
