#pragma once

#include "ui/editor/EditorPanel.h"

#include <array>

class QWidget;

namespace quillaby::testing {

// The tab control with its five tabs and empty pages, for window tests that
// are about the window rather than the editor. Nothing ever edits, so every
// operation but the tab control itself does nothing.
class PlaceholderEditor : public EditorPanel
{
public:
    explicit PlaceholderEditor(QWidget *parent);

    QTabWidget *tabs() override { return m_tabs; }
    bool isEditing() const override { return false; }
    void cancelEditing() override {}
    void applyNewProjectDefaults(const EditorDefaults &) override {}
    void forgetCurrentEntities() override {}
    void rebuildLists() override {}
    void selectFirstRows() override {}
    void unhideAll() override {}
    void showChanges(const std::vector<EntitySlot> &) override {}
    void showCurrentEntitiesAgain() override {}
    int currentSlot(EntityKind) const override { return 0; }
    void selectEntity(EntityKind, int) override {}
    void showPlacedPosition(int, const PlacedPosition &) override {}
    void setPlaceByMouseEnabled(int, bool) override {}
    QString vBoxText(EntityKind) const override { return {}; }
    CropArea pictureCropArea() const override { return {}; }
    void setPictureCropArea(const CropArea &) override {}
    std::optional<Colour> pictureTransparentColour() const override { return std::nullopt; }
    void setPictureTransparentColour(std::optional<Colour>) override {}
    void addSimulationControls(QWidget *controls) override;
    void outputFormatChanged() override {}

    // The page of a tab ("tabPage_<index>").
    QWidget *page(int tab) const { return m_pages[static_cast<std::size_t>(tab)]; }

private:
    QTabWidget *m_tabs;
    std::array<QWidget *, tabCount> m_pages{};
};

} // namespace quillaby::testing
