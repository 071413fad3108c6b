#pragma once

#include <QLabel>

namespace quillaby {

// A framed label that opens something when clicked (the colour labels, the
// crop and transparency labels). It takes the focus in the keyboard order (a
// frame shows it), Space or Enter counts as a click, and assistive
// technology sees a button with a press action.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    ClickableLabel(const QString &name, QWidget *parent = nullptr);

    // What a click does, also for assistive technology.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quillaby
