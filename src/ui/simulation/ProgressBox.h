#pragma once

#include <QFrame>

namespace quillaby {

// The simulation's progress bar (picProgress): white, with a blue box from
// the left edge over a share of its width that grows while the roll is
// planned and is full while it plays. A sunken border sets it off from the tab.
class ProgressBox : public QFrame
{
    Q_OBJECT

public:
    explicit ProgressBox(QWidget *parent);

    // Blue from the left over percent (0 to 100) of the width; 0 clears the bar.
    void fill(int percent);
    int percent() const { return m_percent; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_percent = 0;
};

} // namespace quillaby
