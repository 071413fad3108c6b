#include "ContextHelp.h"

#include "platform/desktop/HelpViewer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quillaby {

namespace {

constexpr auto topicProperty = "quillabyHelpTopic";

bool isPlainF1(const QKeyEvent &key)
{
    return key.key() == Qt::Key_F1 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A key goes to the focus widget of its window (the window itself when none
// has the focus), and from there up to its parents, which are not asked here.
bool isFirstReceiver(QWidget &widget)
{
    const QWidget *focus = widget.window()->focusWidget();
    return focus ? focus == &widget : widget.isWindow();
}

} // namespace

ContextHelp::ContextHelp(HelpViewer &help, QObject *parent) : QObject(parent), m_help(help)
{
    QCoreApplication::instance()->installEventFilter(this);
}

ContextHelp::~ContextHelp()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void ContextHelp::setTopic(QWidget *widget, int topic)
{
    widget->setProperty(topicProperty, topic);
}

int ContextHelp::topicAt(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const int topic = widget->property(topicProperty).toInt();
        if (topic != 0)
            return topic;
    }
    return 0;
}

// The key reaches the focus widget first as a shortcut override (claimed here,
// so the menu's F1 stays quiet), then as a key press (which opens the topic).
bool ContextHelp::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    auto *focus = static_cast<QWidget *>(watched);
    if (!isPlainF1(*key) || !isFirstReceiver(*focus))
        return false;
    const int topic = topicAt(focus);
    if (topic == 0)
        return false;
    key->accept();
    if (type == QEvent::KeyPress)
        m_help.showTopic(topic);
    return true;
}

} // namespace quillaby
