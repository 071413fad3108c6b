#pragma once

#include "EditorPanel.h"
#include "EditorTab.h"

#include <array>
#include <memory>

namespace quillaby {

class PanControlTab;
class PictureTab;
class ShapeTab;
class TextFieldTab;
class TextModeTab;

// The tabbed editor with its five tabs. changeTracking is on once
// the editor is built; the tabs switch it off while they fill their boxes and lists.
class Editor : public EditorPanel
{
public:
    Editor(EditorHost &host, QWidget *parent);
    ~Editor() override;

    QTabWidget *tabs() override { return m_tabs; }
    bool isEditing() const override;
    void cancelEditing() override;
    void applyNewProjectDefaults(const EditorDefaults &defaults) override;
    void forgetCurrentEntities() override;
    void rebuildLists() override;
    void selectFirstRows() override;
    void unhideAll() override;
    void showChanges(const std::vector<EntitySlot> &entities) override;
    void showCurrentEntitiesAgain() override;

    int currentSlot(EntityKind kind) const override;
    void selectEntity(EntityKind kind, int slot) override;
    void showPlacedPosition(int tab, const PlacedPosition &position) override;
    void setPlaceByMouseEnabled(int tab, bool enabled) override;
    QString vBoxText(EntityKind kind) const override;
    CropArea pictureCropArea() const override;
    void setPictureCropArea(const CropArea &area) override;
    std::optional<Colour> pictureTransparentColour() const override;
    void setPictureTransparentColour(std::optional<Colour> colour) override;
    void addSimulationControls(QWidget *controls) override;
    void outputFormatChanged() override;

    EditorTab &tab(EntityKind kind) const { return *m_tabList[static_cast<std::size_t>(kindIndex(kind))]; }

private:
    EditorHost &m_host;
    EditorContext m_context;
    QTabWidget *m_tabs;
    std::unique_ptr<TextFieldTab> m_textFields;
    std::unique_ptr<TextModeTab> m_textModes;
    std::unique_ptr<PictureTab> m_pictures;
    std::unique_ptr<ShapeTab> m_shapes;
    std::unique_ptr<PanControlTab> m_panControls;
    std::array<EditorTab *, tabCount> m_tabList{};
};

} // namespace quillaby
