#pragma once

#include <QString>

namespace quillaby {

// How the core talks to the user. The core never shows a window: it hands
// messages and questions to a Prompter. The desktop program answers with
// message boxes, the renderer writes to stderr, tests script the answers.

enum class MessageIcon
{
    Information,
    Warning,
    Error,
    Question,
    // A plain box: the replace question of Save As, a drop that carries no file.
    NoIcon
};
enum class Buttons
{
    Ok,
    YesNo,
    YesNoCancel,
    // The offer of a recovered copy: "Restore" (the default), "Discard", "Later" (Esc).
    RestoreDiscardLater,
    // A project another program has open: "Open Read-Only", "Cancel" (the default, Esc).
    ReadOnlyCancel
};
enum class Answer
{
    Ok,
    Yes,
    No,
    Cancel,
    Restore,
    Discard,
    Later,
    ReadOnly
};

inline const QString programTitle = QStringLiteral("Quillaby");

struct Message
{
    MessageIcon icon = MessageIcon::Information;
    QString text;
    QString title = programTitle;
};

struct Question
{
    MessageIcon icon = MessageIcon::Question;
    Buttons buttons = Buttons::YesNo;
    QString text;
    QString title = programTitle;
};

class Prompter
{
public:
    virtual ~Prompter() = default;

    virtual void tell(const Message &message) = 0;
    virtual Answer ask(const Question &question) = 0;

    void information(const QString &text) { tell({MessageIcon::Information, text}); }
    void warning(const QString &text) { tell({MessageIcon::Warning, text}); }
    void error(const QString &text) { tell({MessageIcon::Error, text}); }
};

} // namespace quillaby
