#pragma once

#include "model/VerticalOffset.h"

#include <QDialog>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace quillaby {

class HelpViewer;

// The vertical offset tool: which kinds move (Include), from which V (First
// V), how far down the model (Range) and by how much (Offset). &Apply hands
// the request to the window and leaves the dialog open for more; &Close ends it.
class OffsetForm : public QDialog
{
    Q_OBJECT

public:
    static inline const QString caption = QStringLiteral(" Quillaby - Vertical Offset Tool");

    // apply: carries the request out; false when one of its checks refused it.
    OffsetForm(HelpViewer &help, std::function<bool(const VerticalOffsetRequest &)> apply, QWidget *parent);

    // The start by the editor's tab: its kind is included (text modes count
    // as texts), and First V is the number in that kind's V box.
    void startFrom(EntityKind tab, const QString &vBoxText);

    VerticalOffsetRequest request() const;

private:
    QWidget *includeColumn();
    QWidget *rangeColumn();
    void checkAll(bool checked);

    std::function<bool(const VerticalOffsetRequest &)> m_apply;
    std::array<QCheckBox *, 4> m_kinds{};
    QLineEdit *m_fromV;
    QButtonGroup *m_range = nullptr;
    QLineEdit *m_toV;
    QLineEdit *m_offset;
};

} // namespace quillaby
