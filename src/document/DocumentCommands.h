#pragma once

#include "ProjectDocument.h"

#include <QUndoCommand>

namespace quillaby {

// A step that sets entities: redo writes what they become, undo what they were.
class EntitiesCommand : public QUndoCommand
{
public:
    EntitiesCommand(ProjectDocument &document, const QString &text,
                    std::vector<ProjectDocument::EntityStates> entities,
                    std::optional<ProjectDocument::LinkStates> link = std::nullopt);

    void redo() override;
    void undo() override;

private:
    ProjectDocument &m_document;
    std::vector<ProjectDocument::EntityStates> m_entities;
    std::optional<ProjectDocument::LinkStates> m_link;
};

// A step that changes the project settings.
class SettingsCommand : public QUndoCommand
{
public:
    SettingsCommand(ProjectDocument &document, const QString &text, ProjectSettings before,
                    ProjectSettings after);

    void redo() override;
    void undo() override;

private:
    ProjectDocument &m_document;
    ProjectSettings m_before;
    ProjectSettings m_after;
};

} // namespace quillaby
