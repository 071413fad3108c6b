#pragma once

#include "model/CreditsModel.h"

#include <QAbstractListModel>
#include <vector>

namespace quillaby {

// The text modes of the open project as a list for the choices that offer
// them: a row per text mode, its id as the text (Qt::DisplayRole) and its
// slot as slotRole, sorted by id without regard to letter case as the
// editor's lists sort their rows, equal ids by slot. The project's document
// keeps it in step with every step before it announces the step: a text mode
// that is added or removed inserts or removes its row, and one whose id
// changes moves to its new place (renamed() follows).
class TextModeList : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int slotRole = Qt::UserRole;

    explicit TextModeList(const CreditsModel &model, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int slotAt(int row) const;
    // The row of the text mode in the slot; -1 when it has none.
    int rowOf(int slot) const;

    // The text mode in the slot was stored, removed or given back its former record.
    void textModeChanged(int slot);
    // The whole project changed.
    void rebuild();

Q_SIGNALS:
    // The id of the text mode in the slot changed.
    void renamed(int slot);

private:
    struct Entry
    {
        QString id;
        int slot;
    };
    // The row an entry takes among the entries there are now, but for the row left out.
    int sortedRow(const Entry &entry, int leftOut = -1) const;
    void add(const Entry &entry);
    void remove(int row);
    void rename(int row, const QString &id);

    const CreditsModel &m_model;
    std::vector<Entry> m_entries;
};

} // namespace quillaby
