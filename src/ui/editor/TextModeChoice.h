#pragma once

#include "ChangeTracking.h"

#include <QObject>
#include <optional>

class QComboBox;

namespace quillaby {

class TextModeList;

// The text-mode choice of the Text fields tab (cbxTextmodes) on the project's
// list of text modes. While the list changes the editor's tracking is paused,
// so that a changed choice is not taken as the user's. The choice keeps its
// entry; when the text mode it shows goes, it shows none (where Qt would pick
// a neighbour); a choice that shows none takes a text mode that is added or
// stored; a list built anew shows its first entry.
class TextModeChoice : public QObject
{
    Q_OBJECT

public:
    TextModeChoice(QComboBox &box, TextModeList &list, ChangeTracking &tracking, QObject *parent);

private:
    void listChanging();
    // The list changed at the row: the choice follows the rules above.
    void listChanged(int row);
    void rowsRemoved(int first);
    void listRebuilt();

    QComboBox &m_box;
    TextModeList &m_list;
    ChangeTracking &m_tracking;
    std::optional<TrackingPause> m_pause;
    // The slot the choice showed before the list changed, -1 for none.
    int m_slotBefore = -1;
    int m_removedSlot = -1;
};

} // namespace quillaby
