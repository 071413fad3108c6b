#pragma once

#include "ChangeTracking.h"
#include "PlacedPosition.h"
#include "document/EntityRecord.h"
#include "model/EntityKind.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace quillaby {

class ColourLabel;
class EditorHost;
class EntityList;
struct EditorDefaults;

// What the tabs of the editor share.
struct EditorContext
{
    EditorHost &host;
    ChangeTracking tracking;
};

// One tab of the editor: the list of one kind of entity, the boxes that show
// one entity, and the buttons New, Apply, Delete, Cancel and Help. The tab
// knows whether it is in the edit state and says so (editStateChanged); the
// list and the buttons follow it, so that the tab edits exactly while its
// Cancel button is enabled. currentSlot is the entity the boxes show (0: a
// new entity, or none); rowAtNew the row that was selected when New was last
// pressed, and Cancel of the new entity goes back to the entity of that row,
// wherever it stands.
//
// The kinds add their boxes and say how the boxes show, check and store an
// entity. Apply and Delete are steps of the project's document; the list
// follows the document's changes of its kind, whoever made them.
class EditorTab : public QObject
{
    Q_OBJECT

public:
    EditorTab(EntityKind kind, EditorContext &context);
    ~EditorTab() override;

    EntityKind kind() const { return m_kind; }
    int index() const { return kindIndex(m_kind); }
    QWidget *page() const { return m_page; }
    EntityList *list() const { return m_list; }
    int currentSlot() const { return m_currentSlot; }
    int rowAtNew() const { return m_rowAtNew; }
    bool isEditing() const { return m_editing; }

    // Into or out of the edit state: the list, New and Delete are enabled
    // outside it, Apply and Cancel in it.
    void setEditState(bool on);
    void newEntity();
    void cancel();
    void apply();
    void remove();
    void showHelp();

    // Selects the row of the slot and shows its entity, as a click on the row does.
    void selectAndShow(int slot);
    // Selects the first row, when there is one, and shows its entity.
    void selectFirstRow();
    // The tab stands on no entity and remembers no row of New.
    void forgetCurrentEntity();
    // Outside the edit state, shows the current entity again from its record; when it is
    // gone, the entity of the row that took its place.
    void showCurrentAgain();
    // After an undo or redo of a step on the entity in the slot: its row is
    // selected and shown; an entity that went leaves the row that Delete would.
    void showChange(int slot);

    // Placing by mouse: writes the values into the position boxes the tab has,
    // as typing would; enables or disables the "set by mouse" button.
    void showPlacedPosition(const PlacedPosition &position);
    void setPlaceByMouseEnabled(bool enabled);
    // The text of the tab's V box; empty when it has none.
    virtual QString vBoxText() const;

    // Builds the list again from the model, no row selected.
    virtual void rebuildList();
    // The boxes that a new entity keeps take the values of a new project.
    virtual void applyDefaults(const EditorDefaults &defaults);

Q_SIGNALS:
    void editStateChanged(bool editing);

protected:
    const CreditsModel &model() const;
    EditorHost &host() const { return m_context.host; }
    ChangeTracking &tracking() const { return m_context.tracking; }

    // Building the page: rows of boxes below the list, a control beside the
    // list, and at the end the keyboard order of the boxes (list first, the
    // buttons last).
    void addBoxRow(QHBoxLayout *row);
    void addBesideList(QWidget *control);
    void setBoxOrder(const std::vector<QWidget *> &boxes);
    // The "set by mouse" button (name and tooltip) and the position boxes a
    // click or drag in the view fills; the boxes a tab lacks stay null.
    struct PlacementBoxes
    {
        QLineEdit *v = nullptr;
        QLineEdit *h = nullptr;
        QLineEdit *h2 = nullptr;
        QLineEdit *width = nullptr;
        QLineEdit *height = nullptr;
    };
    QPushButton *placeByMouseButton(const QString &name, const QString &tip, const PlacementBoxes &boxes);

    // A change of a box starts the edit state when the tab shows a new entity
    // or when differs() says the box no longer shows the stored value.
    void watch(QLineEdit *box, std::function<bool()> differs);
    void watch(QComboBox *choice, std::function<bool()> differs);
    void watch(QAbstractButton *box, std::function<bool()> differs);
    void watch(QButtonGroup *options, std::function<bool()> differs);
    // A Hide box starts the edit state on every change, without comparing.
    void watchHide(QCheckBox *hide);
    void boxChanged(const std::function<bool()> &differs);
    // The colour dialog of a colour label: a colour other than the label's,
    // or any colour for a new entity, starts the edit state and goes into the label.
    void chooseLabelColour(ColourLabel *label);

    // Show(slot): fills the boxes from the record in the slot; 0 or less
    // prepares them for a new entity (Apply disabled). Callers pause tracking.
    void show(int slot);
    virtual void showEntity(int slot) = 0;
    virtual void prepareNewEntity() = 0;

    // Apply: the message of the first failed check, or nothing.
    virtual std::optional<QString> refusal() const = 0;
    // The record Apply stores, from the boxes.
    virtual EntityRecord recordToStore() = 0;
    // Delete: the message that refuses it, or nothing.
    virtual std::optional<QString> deleteRefusal() const;
    // Double-click: the model row to bring into view, or nothing.
    virtual std::optional<int> viewTarget() const;

private:
    void buildPage();
    // The entity the boxes show changed: the view's outline follows.
    void setCurrentSlot(int slot);
    void enableControls(bool editing);
    void connectControls();
    // A click on a row: the selected row's entity becomes current and is shown.
    void rowSelected();
    void showSelectedRow();
    void bringIntoView();
    // The document changed the entity in the slot: its row follows.
    void entityChanged(int slot);
    // Selects the row at the position, or the last one, and shows its entity; none in an empty list.
    void selectNear(int position);

    EntityKind m_kind;
    EditorContext &m_context;
    QWidget *m_page = nullptr;
    EntityList *m_list = nullptr;
    QHBoxLayout *m_listRow = nullptr;
    QVBoxLayout *m_boxRows = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_placeByMouse = nullptr;
    PlacementBoxes m_placementBoxes;
    bool m_editing = false;
    int m_currentSlot = 0;
    int m_rowAtNew = 0;
    // The entity that was current when New was last pressed, 0 for none: Cancel returns to it.
    int m_slotAtNew = 0;
    // Where the row of the last changed entity stood, -1 when it had none.
    int m_changedRowPosition = -1;
    // Where the row of the current entity stood when a step last changed it.
    int m_currentRowPosition = -1;
};

} // namespace quillaby
