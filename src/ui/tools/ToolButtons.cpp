/*
 * Builds the Apply, Close (or Cancel) and Help button row shared by the tool dialogs, and wires
 * Close and Help. Apply's action is left to each dialog. toolHeading makes the bold labels the
 * dialogs use as headings.
 */
#include "ToolButtons.h"

#include "platform/desktop/HelpViewer.h"
#include "ui/help/ContextHelp.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quillaby {

namespace {

QPushButton *toolButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

ToolButtons createToolButtons(QDialog *dialog, const QString &closeCaption, HelpViewer &help, int helpTopic)
{
    ToolButtons made;
    made.apply = toolButton(QStringLiteral("cmdApply"), QStringLiteral("&Apply"), dialog);
    // The close button is named cmdCancel whatever its caption.
    QPushButton *close = toolButton(QStringLiteral("cmdCancel"), closeCaption, dialog);
    QPushButton *helpButton = toolButton(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), dialog);
    made.close = close;
    made.help = helpButton;
    made.row = new QHBoxLayout;
    made.row->addStretch(1);
    for (QPushButton *button : {made.apply, close, helpButton})
        made.row->addWidget(button);
    // Closing rejects the dialog, as Esc does.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    // The help viewer is captured by reference, so it must outlive the dialog.
    QObject::connect(helpButton, &QPushButton::clicked, dialog,
                     [&help, helpTopic] { help.showTopic(helpTopic); });
    // F1 opens the same topic.
    ContextHelp::setTopic(dialog, helpTopic);
    return made;
}

QLabel *toolHeading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace quillaby
