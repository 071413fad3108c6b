#include "TextModeChoice.h"

#include "ChoiceBox.h"
#include "document/TextModeList.h"

#include <QComboBox>

namespace quillaby {

TextModeChoice::TextModeChoice(QComboBox &box, TextModeList &list, ChangeTracking &tracking, QObject *parent)
    : QObject(parent), m_box(box), m_list(list), m_tracking(tracking)
{
    m_box.setModel(&m_list);
    // Connected after the box's own handling, so that these see what Qt made of a change.
    connect(&m_list, &QAbstractItemModel::rowsAboutToBeInserted, this, &TextModeChoice::listChanging);
    connect(&m_list, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first) { listChanged(first); });
    connect(&m_list, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first) {
        listChanging();
        m_removedSlot = m_list.slotAt(first);
    });
    connect(&m_list, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first) { rowsRemoved(first); });
    connect(&m_list, &QAbstractItemModel::rowsAboutToBeMoved, this, &TextModeChoice::listChanging);
    connect(&m_list, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &changed) {
        // A rename's move comes first and pauses; a change in place pauses here.
        if (!m_pause)
            listChanging();
        listChanged(changed.row());
    });
    connect(&m_list, &QAbstractItemModel::modelAboutToBeReset, this, &TextModeChoice::listChanging);
    connect(&m_list, &QAbstractItemModel::modelReset, this, &TextModeChoice::listRebuilt);
}

void TextModeChoice::listChanging()
{
    if (!m_pause) {
        m_slotBefore = selectedData(m_box);
        m_pause.emplace(m_tracking);
    }
}

void TextModeChoice::listChanged(int row)
{
    if (m_slotBefore < 0)
        m_box.setCurrentIndex(row);
    m_pause.reset();
}

void TextModeChoice::rowsRemoved(int)
{
    if (m_slotBefore == m_removedSlot)
        m_box.setCurrentIndex(-1);
    m_pause.reset();
}

void TextModeChoice::listRebuilt()
{
    m_box.setCurrentIndex(m_box.count() > 0 ? 0 : -1);
    m_pause.reset();
}

} // namespace quillaby
