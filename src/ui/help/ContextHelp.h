#pragma once

#include <QObject>

class QWidget;

namespace quillaby {

class HelpViewer;

// F1 as context help: it opens the topic of the editor tab or the dialog that
// holds the keyboard focus, the one its Help button opens. Where the focus
// lies in no part with a topic, F1 does what it did before (Help Contents
// in the main window).
class ContextHelp : public QObject
{
    Q_OBJECT

public:
    // Watches the keys of the whole program; ends with parent.
    ContextHelp(HelpViewer &help, QObject *parent);
    ~ContextHelp() override;

    // The topic F1 opens while the focus is in the widget or any of its children.
    static void setTopic(QWidget *widget, int topic);
    // The topic for the focus in the widget: its own, or its nearest parent's; 0 for none.
    static int topicAt(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HelpViewer &m_help;
};

} // namespace quillaby
