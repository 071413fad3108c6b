/*
 * Undo commands that write state back through ProjectDocument. Entity commands pass one state list
 * to writeEntities with a direction flag, and settings commands swap whole before and after
 * snapshots.
 */
#include "DocumentCommands.h"

namespace quillaby {

EntitiesCommand::EntitiesCommand(ProjectDocument &document, const QString &text,
                                 std::vector<ProjectDocument::EntityStates> entities,
                                 std::optional<ProjectDocument::LinkStates> link)
    : QUndoCommand(text), m_document(document), m_entities(std::move(entities)), m_link(std::move(link))
{}

void EntitiesCommand::redo()
{
    // True picks each entity's after state and the link's after value.
    m_document.writeEntities(m_entities, m_link, true);
}

void EntitiesCommand::undo()
{
    // False writes the before states, restoring each slot as recordAt found it when the command
    // was pushed.
    m_document.writeEntities(m_entities, m_link, false);
}

SettingsCommand::SettingsCommand(ProjectDocument &document, const QString &text, ProjectSettings before,
                                 ProjectSettings after)
    : QUndoCommand(text), m_document(document), m_before(std::move(before)), m_after(std::move(after))
{}

void SettingsCommand::redo()
{
    m_document.writeSettings(m_after);
}

void SettingsCommand::undo()
{
    m_document.writeSettings(m_before);
}

} // namespace quillaby
