#include "EntityList.h"

#include "TabCaptions.h"
#include "model/EntityRows.h"
#include "model/RowOrder.h"
#include "ui/style/FocusMark.h"

#include <QKeyEvent>
#include <QPainter>

namespace quillaby {

namespace {

constexpr int slotRole = Qt::UserRole;
constexpr int sortKeyRole = Qt::UserRole + 1;

QListWidgetItem *rowItem(const QString &text, int slot)
{
    auto *item = new QListWidgetItem(text);
    item->setData(slotRole, slot);
    item->setData(sortKeyRole, rowSortKey(text));
    return item;
}

// True when the row of key and slot stands before the item.
bool standsBefore(const QString &key, int slot, const QListWidgetItem *item)
{
    const int order = QString::compare(key, item->data(sortKeyRole).toString(), Qt::CaseSensitive);
    return order < 0 || (order == 0 && slot < item->data(slotRole).toInt());
}

} // namespace

QFont listFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

EntityList::EntityList(EntityKind kind, QWidget *parent) : QListWidget(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("List1_%1").arg(static_cast<int>(kind)));
    setFont(listFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    repaintOnFocusChange(this, viewport());
    const int tab = static_cast<int>(kind);
    setAccessibleName(editorTabCaptions[static_cast<std::size_t>(tab)]);
    setAccessibleDescription(tr("Enter shows the selected entity in the view; Alt with the arrow keys, Page "
                                "Up, Page Down, Home and End scrolls the view."));
}

void EntityList::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(viewport());
        drawFocusMark(painter, *this, viewport()->rect());
    }
}

void EntityList::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && selectedPosition() >= 0) {
        Q_EMIT revealRequested();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void EntityList::addRow(const CreditsModel &model, int slot)
{
    QListWidgetItem *item = rowItem(entityRow(model, m_kind, slot), slot);
    const QString key = item->data(sortKeyRole).toString();
    // Binary search for the first row that the new one stands before.
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (standsBefore(key, slot, this->item(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    insertItem(low, item);
}

void EntityList::rebuild(const CreditsModel &model)
{
    const bool wasHidden = isHidden();
    hide();
    clear();
    for (int slot : orderedSlots(model, m_kind))
        addItem(rowItem(entityRow(model, m_kind, slot), slot));
    setSelectedPosition(-1);
    setHidden(wasHidden);
}

void EntityList::removeSlot(int slot)
{
    const int position = positionOf(slot);
    if (position >= 0)
        delete takeItem(position);
}

int EntityList::selectedSlot() const
{
    return slotAt(selectedPosition());
}

int EntityList::selectedPosition() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

bool EntityList::selectSlot(int slot)
{
    const int position = positionOf(slot);
    if (position < 0)
        return false;
    setSelectedPosition(position);
    return true;
}

void EntityList::setSelectedPosition(int position)
{
    if (position < 0 || position >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(position);
}

int EntityList::slotAt(int position) const
{
    const QListWidgetItem *row = item(position);
    return row ? row->data(slotRole).toInt() : -1;
}

int EntityList::positionOf(int slot) const
{
    for (int position = 0; position < count(); ++position) {
        if (slotAt(position) == slot)
            return position;
    }
    return -1;
}

std::vector<int> EntityList::rowSlots() const
{
    std::vector<int> result;
    result.reserve(static_cast<std::size_t>(count()));
    for (int position = 0; position < count(); ++position)
        result.push_back(slotAt(position));
    return result;
}

} // namespace quillaby
