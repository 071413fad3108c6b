#pragma once

#include "PlacedPosition.h"
#include "document/PictureBoxes.h"
#include "model/EntityKind.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTabWidget;
class QWidget;

namespace quillaby {

class EditorHost;
struct EditorDefaults;

// The tabbed editor below the view, as the main window uses it.
// Its five tabs, in this order: text modes, text fields, pictures, shapes, pan controls.
class EditorPanel
{
public:
    static constexpr int tabCount = 5;
    static constexpr int picturesTab = 2;

    virtual ~EditorPanel() = default;

    // The tab control; the main window places it and follows its current tab.
    virtual QTabWidget *tabs() = 0;

    // True while any tab is in the edit state (its Cancel button is enabled).
    virtual bool isEditing() const = 0;
    // Cancel on every tab, as their Cancel buttons do.
    virtual void cancelEditing() = 0;

    // The steps of a new project, in the order the window calls them:
    // the boxes take the settings file's values,
    virtual void applyNewProjectDefaults(const EditorDefaults &defaults) = 0;
    // every tab forgets the entity it showed,
    virtual void forgetCurrentEntities() = 0;
    // the text-mode choice and the five lists are built again from the model.
    // Also called after a project was read.
    virtual void rebuildLists() = 0;
    // After a project was opened: each list that has rows selects its first.
    virtual void selectFirstRows() = 0;

    // Tools > Unhide All.
    virtual void unhideAll() = 0;
    // After an undo or redo, the entities of the step: one is selected and
    // shown on its tab, which comes to the front, as after an Apply; with
    // several each tab shows its entity again.
    virtual void showChanges(const std::vector<EntitySlot> &entities) = 0;
    // After a step that moved entities behind the tabs' backs (the vertical
    // offset): each tab that is not editing shows its entity again as it now is.
    virtual void showCurrentEntitiesAgain() = 0;

    // For the parts of the window that work with the editor's boxes (placing
    // by mouse, the picture tools, the simulation). Writing a box's text from
    // outside counts as a change of that box.

    // The entity a tab shows: 0 for a new entity, or none.
    virtual int currentSlot(EntityKind kind) const = 0;
    // Selects the entity's row on its tab and shows the entity as a click on
    // the row does, also while that tab edits (its changes are then lost).
    virtual void selectEntity(EntityKind kind, int slot) = 0;
    // Placing by mouse on tabs 0 to 3: the values go into the tab's position
    // boxes (those it has), and its "set by mouse" button is enabled or not.
    virtual void showPlacedPosition(int tab, const PlacedPosition &position) = 0;
    virtual void setPlaceByMouseEnabled(int tab, bool enabled) = 0;
    // The text of a kind's V box as it stands; empty for text modes, which have none.
    virtual QString vBoxText(EntityKind kind) const = 0;
    // The crop area of the picture the Pictures tab edits; setting it puts the tab into the edit state.
    virtual CropArea pictureCropArea() const = 0;
    virtual void setPictureCropArea(const CropArea &area) = 0;
    // The Pictures tab's transparent colour, none for " X"; setting it puts the tab into the edit state.
    virtual std::optional<Colour> pictureTransparentColour() const = 0;
    virtual void setPictureTransparentColour(std::optional<Colour> colour) = 0;
    // Puts the simulation's controls beside the pan-control list, whose tab
    // takes them over; in the keyboard order they follow the list.
    virtual void addSimulationControls(QWidget *controls) = 0;
    // The video format or the aspect ratio changed (the Pan controls tab shows speeds in
    // rows per frame of the output).
    virtual void outputFormatChanged() = 0;
};

// Makes the editor the program uses, with its tab control a child of parent.
using EditorFactory = std::function<std::unique_ptr<EditorPanel>(EditorHost &host, QWidget *parent)>;
std::unique_ptr<EditorPanel> createEditorPanel(EditorHost &host, QWidget *parent);

} // namespace quillaby
