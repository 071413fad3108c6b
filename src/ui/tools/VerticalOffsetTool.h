#pragma once

#include "model/VerticalOffset.h"

#include <functional>

class QWidget;

namespace quillaby {

class EditorHost;
class EditorPanel;

// Tools > Vertical Offset...: the dialog, opened by the editor's tab, and
// the offset it asks for, carried out through the window.
class VerticalOffsetTool
{
public:
    static inline const QString successMessage =
        QStringLiteral("The offset operation has been successfully completed.");

    // Puts the moves into the project as one step; called only with moves.
    using MoveEntities = std::function<void(const std::vector<EntityMove> &moves)>;

    VerticalOffsetTool(EditorHost &host, EditorPanel &editor, QWidget *parent, MoveEntities move);

    // Shows the dialog modally until the user closes it.
    void open();
    // Apply of the dialog: true when the offset was carried out (possibly
    // moving nothing), false when a check refused it.
    bool handleOffset(const VerticalOffsetRequest &request);

private:
    EditorHost &m_host;
    EditorPanel &m_editor;
    QWidget *m_parent;
    MoveEntities m_move;
};

} // namespace quillaby
