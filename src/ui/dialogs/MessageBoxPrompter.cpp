#include "MessageBoxPrompter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace quillaby {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::NoIcon:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        break;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RestoreDiscardLater:
    case Buttons::ReadOnlyCancel:
        return QMessageBox::NoButton;
    }
    return QMessageBox::Ok;
}

// The buttons with captions of their own, each with its answer; the first is the default.
struct NamedButton
{
    QString caption;
    QMessageBox::ButtonRole role;
    Answer answer;
};

std::vector<NamedButton> namedButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::RestoreDiscardLater:
        return {{QCoreApplication::translate("MessageBoxPrompter", "&Restore"), QMessageBox::AcceptRole,
                 Answer::Restore},
                {QCoreApplication::translate("MessageBoxPrompter", "&Discard"), QMessageBox::DestructiveRole,
                 Answer::Discard},
                {QCoreApplication::translate("MessageBoxPrompter", "&Later"), QMessageBox::RejectRole,
                 Answer::Later}};
    case Buttons::ReadOnlyCancel:
        return {{QCoreApplication::translate("MessageBoxPrompter", "Cancel"), QMessageBox::RejectRole,
                 Answer::Cancel},
                {QCoreApplication::translate("MessageBoxPrompter", "Open &Read-Only"),
                 QMessageBox::AcceptRole, Answer::ReadOnly}};
    default:
        return {};
    }
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

int showBox(MessageIcon icon, const QString &title, const QString &text, Buttons buttons)
{
    QMessageBox box(boxIcon(icon), title, text, boxButtons(buttons), QApplication::activeWindow());
    // Esc means No where there is no Cancel.
    if (buttons == Buttons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}

Answer askWithNamedButtons(const Question &question)
{
    QMessageBox box(boxIcon(question.icon), question.title, question.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const std::vector<NamedButton> named = namedButtons(question.buttons);
    std::vector<std::pair<QAbstractButton *, Answer>> answers;
    for (const NamedButton &each : named) {
        QPushButton *button = box.addButton(each.caption, each.role);
        answers.emplace_back(button, each.answer);
        if (each.role == QMessageBox::RejectRole)
            box.setEscapeButton(button);
    }
    box.setDefaultButton(static_cast<QPushButton *>(answers.front().first));
    box.exec();
    for (const auto &[button, answer] : answers) {
        if (box.clickedButton() == button)
            return answer;
    }
    // Closed some other way: as Esc.
    for (const NamedButton &each : named) {
        if (each.role == QMessageBox::RejectRole)
            return each.answer;
    }
    return Answer::Cancel;
}

} // namespace

void MessageBoxPrompter::tell(const Message &message)
{
    showBox(message.icon, message.title, message.text, Buttons::Ok);
}

Answer MessageBoxPrompter::ask(const Question &question)
{
    if (!namedButtons(question.buttons).empty())
        return askWithNamedButtons(question);
    return answerOf(showBox(question.icon, question.title, question.text, question.buttons));
}

} // namespace quillaby
