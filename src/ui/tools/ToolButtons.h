#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace quillaby {

class HelpViewer;

// The button row at the bottom of the tool dialogs: &Apply (the default
// button; its action is the dialog's), the button that closes the dialog as
// rejected (as Esc does) and &Help, which opens the tool's help topic.
struct ToolButtons
{
    QHBoxLayout *row = nullptr;
    QPushButton *apply = nullptr;
};
ToolButtons createToolButtons(QDialog *dialog, const QString &closeCaption, HelpViewer &help, int helpTopic);

// A column heading of a tool dialog, in bold.
QLabel *toolHeading(const QString &text, QWidget *parent);

} // namespace quillaby
