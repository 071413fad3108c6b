#pragma once

#include "model/EntityKind.h"

#include <QListWidget>
#include <vector>

namespace quillaby {

class CreditsModel;

// One of the editor's five lists (List1): a row per entity of a kind, in the
// fixed-pitch list font, each row carrying its entity's slot. Rows stand in
// the order of the entities everywhere: by their text without regard to
// letter case, rows of equal text by slot. At most one row is selected (highlighted);
// Qt's current row may stand on a row without selecting it and means nothing here.
// Enter on a row asks for its entity in the view; a frame shows the focus.
class EntityList : public QListWidget
{
    Q_OBJECT

public:
    EntityList(EntityKind kind, QWidget *parent = nullptr);

    EntityKind kind() const { return m_kind; }

    // The row of the entity in the slot, at its place in the order.
    void addRow(const CreditsModel &model, int slot);
    // Empties the list and fills it from the model; hidden meanwhile, so that it
    // is not redrawn for every row. No row is selected afterwards.
    void rebuild(const CreditsModel &model);
    // Removes the first row that carries the slot.
    void removeSlot(int slot);

    // The slot of the selected row; -1 when no row is selected.
    int selectedSlot() const;
    // Selects the first row that carries the slot; false (and no change) when there is none.
    bool selectSlot(int slot);
    // The position of the selected row; -1 when none.
    int selectedPosition() const;
    // Selects the row at the position; a position outside the list selects none.
    void setSelectedPosition(int position);
    int slotAt(int position) const;
    int positionOf(int slot) const;
    // The slots of the rows in list order.
    std::vector<int> rowSlots() const;

Q_SIGNALS:
    // Enter on a row: its entity is to come into view, as a double-click brings it.
    void revealRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    EntityKind m_kind;
};

// The font of the lists: "Courier New" 8.25 pt, or a fixed-pitch font that stands in for it.
QFont listFont();

} // namespace quillaby
