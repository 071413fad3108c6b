#include "Editor.h"

#include "EditorHost.h"
#include "EditorTexts.h"
#include "PanControlTab.h"
#include "PictureTab.h"
#include "ShapeTab.h"
#include "TabCaptions.h"
#include "TextFieldTab.h"
#include "TextModeTab.h"
#include "document/ProjectDocument.h"
#include "model/Prompter.h"
#include "ui/help/ContextHelp.h"
#include "ui/style/MarkedTabs.h"

#include <QTabWidget>

namespace quillaby {

Editor::Editor(EditorHost &host, QWidget *parent)
    : m_host(host), m_context{host, {}}, m_tabs(new MarkedTabWidget(parent)),
      m_textFields(std::make_unique<TextFieldTab>(m_context)),
      m_textModes(std::make_unique<TextModeTab>(m_context)),
      m_pictures(std::make_unique<PictureTab>(m_context)), m_shapes(std::make_unique<ShapeTab>(m_context)),
      m_panControls(std::make_unique<PanControlTab>(m_context)), m_tabList{m_textModes.get(),
                                                                           m_textFields.get(),
                                                                           m_pictures.get(), m_shapes.get(),
                                                                           m_panControls.get()}
{
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setAccessibleName(QObject::tr("Editor"));
    m_tabs->tabBar()->setAccessibleName(QObject::tr("Editor tabs"));
    for (EditorTab *tab : m_tabList)
        m_tabs->addTab(tab->page(), editorTabCaptions[static_cast<std::size_t>(tab->index())]);
    // F1 on the tabs themselves opens the current tab's topic, as inside a tab.
    const auto followTopic = [this](int index) {
        if (index >= 0 && index < tabCount)
            ContextHelp::setTopic(m_tabs, helpTopic(m_tabList[static_cast<std::size_t>(index)]->kind()));
    };
    QObject::connect(m_tabs, &QTabWidget::currentChanged, m_tabs, followTopic);
    followTopic(m_tabs->currentIndex());
    m_context.tracking.setOn(true);
}

Editor::~Editor() = default;

bool Editor::isEditing() const
{
    for (const EditorTab *tab : m_tabList) {
        if (tab->isEditing())
            return true;
    }
    return false;
}

void Editor::cancelEditing()
{
    for (EditorTab *tab : m_tabList)
        tab->cancel();
}

void Editor::applyNewProjectDefaults(const EditorDefaults &defaults)
{
    for (EditorTab *tab : m_tabList)
        tab->applyDefaults(defaults);
}

void Editor::forgetCurrentEntities()
{
    for (EditorTab *tab : m_tabList)
        tab->forgetCurrentEntity();
}

void Editor::rebuildLists()
{
    for (EditorTab *tab : m_tabList)
        tab->rebuildList();
}

void Editor::selectFirstRows()
{
    for (EditorTab *tab : m_tabList)
        tab->selectFirstRow();
}

// Shows every hidden text field, picture, shape and pan control. The text
// field, picture and shape tabs cancel their editing to show their entities
// without the Hide tick; the pan-control tab keeps an edit, but outside one
// it shows its pan control again so that its Hide box tells the truth.
void Editor::unhideAll()
{
    if (!m_host.document().apply(unhideAllEdit(m_host.document().model()))) {
        m_host.prompter().information(nothingHiddenMessage());
        return;
    }
    m_context.tracking.setOn(true);
    const std::array<EditorTab *, 3> showingHide{m_textFields.get(), m_pictures.get(), m_shapes.get()};
    for (EditorTab *tab : showingHide)
        tab->cancel();
    m_panControls->showCurrentAgain();
    m_host.prompter().information(unhiddenMessage());
}

// A step of one entity shows it on its tab, brought to the front; a step of
// several shows each tab's entity again as it now is.
void Editor::showChanges(const std::vector<EntitySlot> &entities)
{
    if (entities.size() == 1) {
        EditorTab &changed = tab(entities.front().kind);
        m_tabs->setCurrentWidget(changed.page());
        changed.showChange(entities.front().slot);
        return;
    }
    showCurrentEntitiesAgain();
}

void Editor::showCurrentEntitiesAgain()
{
    for (EditorTab *each : m_tabList)
        each->showCurrentAgain();
}

int Editor::currentSlot(EntityKind kind) const
{
    return tab(kind).currentSlot();
}

void Editor::selectEntity(EntityKind kind, int slot)
{
    tab(kind).selectAndShow(slot);
}

void Editor::showPlacedPosition(int tab, const PlacedPosition &position)
{
    if (tab >= 0 && tab < tabCount)
        m_tabList[static_cast<std::size_t>(tab)]->showPlacedPosition(position);
}

void Editor::setPlaceByMouseEnabled(int tab, bool enabled)
{
    if (tab >= 0 && tab < tabCount)
        m_tabList[static_cast<std::size_t>(tab)]->setPlaceByMouseEnabled(enabled);
}

QString Editor::vBoxText(EntityKind kind) const
{
    return tab(kind).vBoxText();
}

CropArea Editor::pictureCropArea() const
{
    return m_pictures->cropArea();
}

void Editor::setPictureCropArea(const CropArea &area)
{
    m_pictures->setCropArea(area);
}

std::optional<Colour> Editor::pictureTransparentColour() const
{
    return m_pictures->transparentColour();
}

void Editor::setPictureTransparentColour(std::optional<Colour> colour)
{
    m_pictures->setTransparentColour(colour);
}

void Editor::addSimulationControls(QWidget *controls)
{
    m_panControls->addSimulationControls(controls);
}

void Editor::outputFormatChanged()
{
    m_panControls->outputFormatChanged();
}

std::unique_ptr<EditorPanel> createEditorPanel(EditorHost &host, QWidget *parent)
{
    return std::make_unique<Editor>(host, parent);
}

} // namespace quillaby
