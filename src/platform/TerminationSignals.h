#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quillaby {

// Turns the signals that ask a program to end (SIGTERM, SIGHUP, SIGINT) into a call on
// the event loop, where the program may still write files before it ends. The signal
// handler does nothing but write the signal's number into a pipe, which is all a handler
// may safely do; the loop reads it and calls `received`. One object at a time; the
// signals take their default action again once it goes.
class TerminationSignals : public QObject
{
public:
    explicit TerminationSignals(std::function<void(int signal)> received, QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    void readSignal();

    std::function<void(int)> m_received;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace quillaby
