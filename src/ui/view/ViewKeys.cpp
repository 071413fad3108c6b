#include "ViewKeys.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace quillaby {

namespace {

constexpr auto requiredProperty = "quillabyViewKeyModifier";

std::optional<ViewStep> plainStep(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return ViewStep::RowsUp;
    case Qt::Key_Down:
        return ViewStep::RowsDown;
    case Qt::Key_PageUp:
        return ViewStep::ScreenUp;
    case Qt::Key_PageDown:
        return ViewStep::ScreenDown;
    case Qt::Key_Home:
        return ViewStep::Top;
    case Qt::Key_End:
        return ViewStep::Bottom;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<ViewStep> viewStepOfKey(int key, Qt::KeyboardModifiers modifiers, Qt::KeyboardModifier required)
{
    // The keypad's own keys count as the others.
    modifiers &= ~Qt::KeypadModifier;
    if (required != Qt::NoModifier) {
        if (!(modifiers & required))
            return std::nullopt;
        modifiers &= ~required;
    }
    const std::optional<ViewStep> step = plainStep(key);
    if (!step || modifiers == Qt::NoModifier)
        return step;
    const bool toAnEnd = *step == ViewStep::Top || *step == ViewStep::Bottom;
    return toAnEnd && modifiers == Qt::ControlModifier ? step : std::nullopt;
}

int steppedScrollPosition(int position, ViewStep step, int viewHeight, int minimum, int maximum)
{
    long long moved = position;
    switch (step) {
    case ViewStep::RowsUp:
        moved -= keyStepRows;
        break;
    case ViewStep::RowsDown:
        moved += keyStepRows;
        break;
    case ViewStep::ScreenUp:
        moved -= viewHeight;
        break;
    case ViewStep::ScreenDown:
        moved += viewHeight;
        break;
    case ViewStep::Top:
        moved = minimum;
        break;
    case ViewStep::Bottom:
        moved = maximum;
        break;
    }
    return static_cast<int>(std::clamp<long long>(moved, minimum, maximum));
}

ViewKeyScroll::ViewKeyScroll(ScrollBy scrollBy, QObject *parent)
    : QObject(parent), m_scrollBy(std::move(scrollBy))
{}

void ViewKeyScroll::addScroller(QWidget *widget, Qt::KeyboardModifier required)
{
    widget->setProperty(requiredProperty, static_cast<int>(required));
    widget->installEventFilter(this);
}

bool ViewKeyScroll::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const auto required = static_cast<Qt::KeyboardModifier>(watched->property(requiredProperty).toInt());
    const std::optional<ViewStep> step = viewStepOfKey(key->key(), key->modifiers(), required);
    if (!step)
        return false;
    // Claimed before any shortcut of the window can take the key.
    key->accept();
    if (type == QEvent::KeyPress)
        m_scrollBy(*step);
    return true;
}

} // namespace quillaby
