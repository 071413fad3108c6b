#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace quillaby {

// How a key moves the view.
enum class ViewStep
{
    RowsUp,
    RowsDown,
    ScreenUp,
    ScreenDown,
    Top,
    Bottom,
};

// Up and Down move the view by this many rows.
inline constexpr int keyStepRows = 20;

// The step of a key over a widget that scrolls the view: Up and Down, Page Up
// and Page Down, Home and End (Ctrl may be held with Home and End), each with
// `required` held as well (Qt::NoModifier over the view itself). None for
// any other key or other modifiers.
std::optional<ViewStep> viewStepOfKey(int key, Qt::KeyboardModifiers modifiers,
                                      Qt::KeyboardModifier required = Qt::NoModifier);

// The scroll position after a step: 20 rows or a view's height (viewHeight
// rows) up or down, or the ends of the scroll range; held to minimum..maximum.
int steppedScrollPosition(int position, ViewStep step, int viewHeight, int minimum, int maximum);

// The keys that scroll the view: over the views without a modifier, over
// other widgets (the entity lists) with one, so that their own keys keep
// moving through their rows.
class ViewKeyScroll : public QObject
{
    Q_OBJECT

public:
    using ScrollBy = std::function<void(ViewStep step)>;

    ViewKeyScroll(ScrollBy scrollBy, QObject *parent);

    // The keys scroll the view while the widget has the focus and `required` is held.
    void addScroller(QWidget *widget, Qt::KeyboardModifier required);

    // The modifier the lists take, for the guide and the tooltips.
    static constexpr Qt::KeyboardModifier listModifier = Qt::AltModifier;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ScrollBy m_scrollBy;
};

} // namespace quillaby
