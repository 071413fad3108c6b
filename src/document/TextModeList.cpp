/*
 * Keeps a sorted Qt list model of the project's text modes in step with the CreditsModel it reads.
 * rebuild fills it from scratch inside a model reset. textModeChanged works out whether a slot's
 * row must be added, removed, moved for a new id or only refreshed. It then issues the matching Qt
 * insert, remove or move notifications, so views keep their selection. sortedRow alone decides
 * positions, both when building and when moving.
 */
#include "TextModeList.h"

#include "model/RowOrder.h"

namespace quillaby {

namespace {

bool comesBefore(const QString &id, int slot, const QString &otherId, int otherSlot)
{
    // Ties between equal ids go to the lower slot, so every entry has one fixed place even when
    // ids repeat.
    const int order = compareRowTexts(id, otherId);
    return order < 0 || (order == 0 && slot < otherSlot);
}

} // namespace

TextModeList::TextModeList(const CreditsModel &model, QObject *parent)
    : QAbstractListModel(parent), m_model(model)
{
    rebuild();
}

int TextModeList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant TextModeList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry &entry = m_entries[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return entry.id;
    if (role == slotRole)
        return entry.slot;
    return {};
}

int TextModeList::slotAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_entries[static_cast<std::size_t>(row)].slot : -1;
}

int TextModeList::rowOf(int slot) const
{
    for (std::size_t row = 0; row < m_entries.size(); ++row) {
        if (m_entries[row].slot == slot)
            return static_cast<int>(row);
    }
    return -1;
}

void TextModeList::textModeChanged(int slot)
{
    const int row = rowOf(slot);
    // A slot that is no longer live loses its row; a dead slot that never had a row needs nothing.
    if (!m_model.textModes.isLive(slot)) {
        if (row >= 0)
            remove(row);
        return;
    }
    const QString &id = m_model.textModes[slot].id;
    if (row < 0) {
        add({id, slot});
    } else if (m_entries[static_cast<std::size_t>(row)].id != id) {
        rename(row, id);
        Q_EMIT renamed(slot);
    } else {
        // The same row, for the choices that follow any change of a text mode.
        Q_EMIT dataChanged(index(row), index(row));
    }
}

void TextModeList::rebuild()
{
    beginResetModel();
    m_entries.clear();
    for (int slot : m_model.liveSlots(EntityKind::TextMode)) {
        const Entry entry{m_model.textModes[slot].id, slot};
        // Each entry goes in at its sorted place among those already inserted, so the result is
        // sorted whatever order liveSlots gives.
        m_entries.insert(m_entries.begin() + sortedRow(entry), entry);
    }
    endResetModel();
}

int TextModeList::sortedRow(const Entry &entry, int leftOut) const
{
    int row = 0;
    for (int other = 0; other < rowCount(); ++other) {
        const Entry &before = m_entries[static_cast<std::size_t>(other)];
        if (other != leftOut && comesBefore(before.id, before.slot, entry.id, entry.slot))
            ++row;
    }
    return row;
}

void TextModeList::add(const Entry &entry)
{
    const int row = sortedRow(entry);
    beginInsertRows(QModelIndex(), row, row);
    m_entries.insert(m_entries.begin() + row, entry);
    endInsertRows();
}

void TextModeList::remove(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
}

// The row moves to the place of its new id, so that a choice that shows it keeps showing it.
void TextModeList::rename(int row, const QString &id)
{
    const Entry entry{id, m_entries[static_cast<std::size_t>(row)].slot};
    // Leaving the old row out gives the index the entry takes after removal. With ids a, b, c, d
    // and b renamed to cz, only a and c come before it, so to is 2 and Qt is told 3 (before d in
    // the old numbering). Erase then insert yields a, c, cz, d.
    const int to = sortedRow(entry, row);
    if (to != row) {
        // Qt counts the destination among the rows before the move.
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), to > row ? to + 1 : to);
        m_entries.erase(m_entries.begin() + row);
        m_entries.insert(m_entries.begin() + to, entry);
        endMoveRows();
    } else {
        m_entries[static_cast<std::size_t>(row)] = entry;
    }
    Q_EMIT dataChanged(index(to), index(to));
}

} // namespace quillaby
