#include "ProjectDocument.h"

#include "DocumentCommands.h"

#include <array>

namespace quillaby {

namespace {

// The hidden entities of a table, each as it becomes once shown.
template <typename Table>
void addHidden(const Table &table, EntityKind kind, std::vector<EntityChange> &changes)
{
    for (int slot : table.liveSlots()) {
        if (!table[slot].hide)
            continue;
        auto shown = table[slot];
        shown.hide = false;
        changes.push_back({kind, slot, EntityRecord(std::move(shown))});
    }
}

} // namespace

ProjectDocument::ProjectDocument(QObject *parent) : QObject(parent)
{
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { Q_EMIT modifiedChanged(!clean); });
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

void ProjectDocument::startHistory(const QString &path)
{
    // Clearing returns the stack to its clean state.
    m_history.clear();
    setPath(path);
}

void ProjectDocument::markSaved(const QString &path)
{
    m_history.setClean();
    setPath(path);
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
    if (m_model.isLive(kind, slot))
        changeEntities(QStringLiteral("Delete ") + entityNoun(kind), {{kind, slot, std::nullopt}});
}

bool ProjectDocument::unhideAll()
{
    std::vector<EntityChange> changes;
    addHidden(m_model.textFields, EntityKind::TextField, changes);
    addHidden(m_model.pictures, EntityKind::Picture, changes);
    addHidden(m_model.shapes, EntityKind::Shape, changes);
    addHidden(m_model.panControls, EntityKind::PanControl, changes);
    changeEntities(QStringLiteral("Unhide All"), changes);
    return !changes.empty();
}

void ProjectDocument::changeEntities(const QString &text, const std::vector<EntityChange> &changes)
{
    if (changes.empty())
        return;
    std::vector<EntityStates> entities;
    entities.reserve(changes.size());
    for (const EntityChange &change : changes)
        entities.push_back(
            {change.kind, change.slot, recordAt(m_model, change.kind, change.slot), change.after});
    m_history.push(new EntitiesCommand(*this, text, std::move(entities)));
}

bool ProjectDocument::changeSettings(const std::function<bool(CreditsModel &)> &change,
                                     const std::function<QString(const ProjectSettings &)> &text)
{
    const ProjectSettings before = m_model.settings;
    if (!change(m_model))
        return false;
    ProjectSettings after = m_model.settings;
    m_model.settings = before;
    const QString name = text(after);
    m_history.push(new SettingsCommand(*this, name, before, std::move(after)));
    return true;
}

void ProjectDocument::writeEntities(const std::vector<EntityStates> &entities, bool forward)
{
    for (const EntityStates &entity : entities)
        writeRecord(m_model, entity.kind, entity.slot, forward ? entity.after : entity.before);
    for (const EntityStates &entity : entities)
        Q_EMIT changed(entity.kind, entity.slot);
    Q_EMIT contentChanged();
}

void ProjectDocument::writeSettings(const ProjectSettings &settings)
{
    m_model.settings = settings;
    Q_EMIT settingsChanged();
}

QString entityNoun(EntityKind kind)
{
    static const std::array<QString, 5> nouns{QStringLiteral("text mode"), QStringLiteral("text field"),
                                              QStringLiteral("picture"), QStringLiteral("shape"),
                                              QStringLiteral("pan control")};
    return nouns[static_cast<std::size_t>(kindIndex(kind))];
}

} // namespace quillaby
