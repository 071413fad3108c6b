/*
 * Builds the tab control SSTab1 with one empty page per tab, named tabPage_<index> and given the
 * editor's captions; simulation controls go onto the last page.
 */
#include "PlaceholderEditor.h"

#include "ui/editor/TabCaptions.h"

#include <QTabWidget>

namespace quillaby::testing {

PlaceholderEditor::PlaceholderEditor(QWidget *parent) : m_tabs(new QTabWidget(parent))
{
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    for (int tab = 0; tab < tabCount; ++tab) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("tabPage_%1").arg(tab));
        m_tabs->addTab(page, editorTabCaptions[static_cast<std::size_t>(tab)]);
        m_pages[static_cast<std::size_t>(tab)] = page;
    }
}

void PlaceholderEditor::addSimulationControls(QWidget *controls)
{
    controls->setParent(page(tabCount - 1));
}

} // namespace quillaby::testing
