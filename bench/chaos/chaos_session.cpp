// The window of the crash run. "edit" opens the project and edits it through the editor's
// boxes and buttons (and Edit > Undo) every 50 to 150 ms, with a recovery copy every
// interval; each step and each copy is logged with the time and a hash of the whole
// project, until the process is killed. "check" starts the window as after a crash,
// restores the copy it is offered, reports what it got, then leaves as after "don't save".
//
//   chaos_session edit  <project> <state folder> <interval ms> <log>
//   chaos_session check <project> <state folder> <report>

#include "../NoHelp.h"
#include "document/ProjectSession.h"
#include "project/ProjectWriter.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace quillaby;

namespace {

// Questions of the recovery are restored; any other is cancelled and counted.
class ScriptedPrompter : public Prompter
{
public:
    void tell(const Message &message) override { messages << message.text; }
    Answer ask(const Question &question) override
    {
        questions << question.text;
        return question.buttons == Buttons::RestoreDiscardLater ? Answer::Restore : Answer::Cancel;
    }
    QStringList messages;
    QStringList questions;
};

QByteArray stateHash(const MainForm &form, const QString &project)
{
    return QCryptographicHash::hash(projectFileBytes(form.model(), project), QCryptographicHash::Sha1)
        .toHex();
}

// One line, straight to the file: a kill right after loses nothing written before it.
void logLine(int fd, const QByteArray &kind, const QByteArray &hash)
{
    const QByteArray line =
        kind + ' ' + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' ' + hash + '\n';
    [[maybe_unused]] const ssize_t written = ::write(fd, line.constData(), static_cast<size_t>(line.size()));
}

template <typename Widget> Widget *child(MainForm &form, const char *name)
{
    return form.findChild<Widget *>(QLatin1String(name));
}

// One editing step as a user makes it: a new pan control, a text field moved, or Undo.
void editStep(MainForm &form, int step)
{
    auto *tabs = child<QTabWidget>(form, "SSTab1");
    switch (step % 5) {
    case 0:
    case 3: {
        tabs->setCurrentIndex(4);
        child<QPushButton>(form, "cmdNew_4")->click();
        child<QLineEdit>(form, "txtV4")->setText(QString::number(3000 + step * 7));
        child<QLineEdit>(form, "txtPause")->setText(QStringLiteral("1"));
        child<QLineEdit>(form, "txtVel")->setText(QStringLiteral("40"));
        child<QPushButton>(form, "cmdApply_4")->click();
        break;
    }
    case 1:
    case 4: {
        tabs->setCurrentIndex(1);
        auto *rows = child<QListWidget>(form, "List1_1");
        if (rows->count() == 0)
            return;
        rows->setCurrentRow(step % rows->count());
        auto *v = child<QLineEdit>(form, "txtV1");
        v->setText(QString::number(v->text().toInt() + 1 + step % 3));
        child<QPushButton>(form, "cmdApply_1")->click();
        break;
    }
    default:
        form.undo();
    }
}

int edit(MainForm &form, const QString &project, const QString &logPath)
{
    const int fd =
        ::open(QFile::encodeName(logPath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    if (fd < 0)
        return 2;
    QObject::connect(&form.session(), &ProjectSession::copyWritten, &form,
                     [&form, fd, project] { logLine(fd, "copy", stateHash(form, project)); });
    form.openCommandLine({QStringLiteral("chaos_session"), project});
    logLine(fd, "step", stateHash(form, project));
    int step = 0;
    QTimer editing;
    QObject::connect(&editing, &QTimer::timeout, &form, [&] {
        editStep(form, step++);
        logLine(fd, "step", stateHash(form, project));
        editing.start(50 + QRandomGenerator::global()->bounded(100));
    });
    editing.start(100);
    return QApplication::exec();
}

int check(MainForm &form, ScriptedPrompter &prompter, const QString &project, const QString &reportPath)
{
    form.openCommandLine({QStringLiteral("chaos_session")});
    QFile report(reportPath);
    if (!report.open(QIODevice::WriteOnly))
        return 2;
    const QByteArray hash = stateHash(form, project);
    report.write("path " + form.document().path().toUtf8() + "\nmodified " +
                 QByteArray::number(form.document().isModified()) + "\nhash " + hash + "\nquestions " +
                 QByteArray::number(prompter.questions.size()) + "\nmessages " +
                 QByteArray::number(prompter.messages.size()) + '\n');
    for (const QString &text : prompter.questions + prompter.messages)
        report.write("said " + text.simplified().toUtf8() + '\n');
    // As after "don't save": the copy goes.
    form.session().closeCleanly();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillaby"));
    const QStringList arguments = QApplication::arguments();
    const bool editing = arguments.value(1) == QStringLiteral("edit") && arguments.size() == 6;
    if (!editing && !(arguments.value(1) == QStringLiteral("check") && arguments.size() == 5)) {
        std::fprintf(stderr, "usage: chaos_session edit|check <project> <state folder> ...\n");
        return 2;
    }
    ScriptedPrompter prompter;
    QtDialogs dialogs;
    NoHelp help;
    const QString project = arguments[2];
    MainFormServices services{prompter, dialogs, help, arguments[3] + QStringLiteral("/Quillaby.ini")};
    services.stateFolder = arguments[3];
    if (editing)
        services.autosaveInterval = std::chrono::milliseconds(arguments[4].toInt());
    MainForm form(services);
    form.show();
    return editing ? edit(form, project, arguments[5]) : check(form, prompter, project, arguments[4]);
}
