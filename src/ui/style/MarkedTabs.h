#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace quillaby {

// A tab bar that marks its current tab clearly while it has the keyboard
// focus (the style's own mark is faint).
class MarkedTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit MarkedTabBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A tab control with a MarkedTabBar. Its pane and tabs are drawn in the
// colour of a button face, so the text on them takes a colour that reads on
// that face, whatever background the window around it has.
class MarkedTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit MarkedTabWidget(QWidget *parent = nullptr);
};

} // namespace quillaby
