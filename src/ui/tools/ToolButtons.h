#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace quillaby {

class HelpViewer;

// The button row at the bottom of the tool dialogs: &Apply (its action is the
// dialog's, and so is whether it is the default button), the button that closes
// the dialog as rejected (as Esc does) and &Help, which opens the tool's help topic.
struct ToolButtons
{
    QHBoxLayout *row = nullptr;
    QPushButton *apply = nullptr;
    QPushButton *close = nullptr;
    QPushButton *help = nullptr;
};
ToolButtons createToolButtons(QDialog *dialog, const QString &closeCaption, HelpViewer &help, int helpTopic);

// A column heading of a tool dialog, in bold.
QLabel *toolHeading(const QString &text, QWidget *parent);

} // namespace quillaby
