#pragma once

#include <QWidget>

namespace quillaby {

// The pre-generation bar of the "Make AVI" window: white until the export
// starts, then filled black over its whole width, with blue growing from the
// left while the roll is planned; full blue once the model is composed.
class PreGenerationBar : public QWidget
{
    Q_OBJECT

public:
    explicit PreGenerationBar(QWidget *parent);

    // Black over the whole width: the export has started.
    void start();
    // Blue from the left over percent (0 to 100) of the width.
    void setPercent(int percent);
    int percent() const { return m_percent; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_started = false;
    int m_percent = 0;
};

} // namespace quillaby
