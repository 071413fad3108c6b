#include "VerticalOffsetTool.h"

#include "OffsetForm.h"
#include "document/ProjectDocument.h"
#include "model/Prompter.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/editor/EditorHost.h"
#include "ui/editor/EditorPanel.h"

#include <QTabWidget>

namespace quillaby {

VerticalOffsetTool::VerticalOffsetTool(EditorHost &host, EditorPanel &editor, QWidget *parent,
                                       MoveEntities move)
    : m_host(host), m_editor(editor), m_parent(parent), m_move(std::move(move))
{}

void VerticalOffsetTool::open()
{
    OffsetForm form(
        m_host.help(), [this](const VerticalOffsetRequest &request) { return handleOffset(request); },
        m_parent);
    auto tab =
        static_cast<EntityKind>(std::clamp(m_editor.tabs()->currentIndex(), 0, EditorPanel::tabCount - 1));
    // The text-modes tab starts from the text fields' V.
    if (tab == EntityKind::TextMode)
        tab = EntityKind::TextField;
    form.startFrom(tab, m_editor.vBoxText(tab));
    m_host.dialogs().exec(form);
}

bool VerticalOffsetTool::handleOffset(const VerticalOffsetRequest &request)
{
    const VerticalOffsetPlan plan = planVerticalOffset(m_host.document().model(), request);
    if (plan.refusal) {
        m_host.prompter().warning(*plan.refusal);
        return false;
    }
    // The document's step recomposes the view and moves the rows; the tabs'
    // boxes then show the new positions of the entities they show.
    if (!plan.moves.empty()) {
        m_move(plan.moves);
        m_editor.showCurrentEntitiesAgain();
    }
    m_host.prompter().information(successMessage);
    return true;
}

} // namespace quillaby
