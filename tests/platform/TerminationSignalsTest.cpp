#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// Waits, letting the event loop run, until the condition holds or two seconds passed.
bool waitFor(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(2000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Each signal that asks the program to end arrives on the event loop, the program still running.
TEST(TerminationSignals, EachEndingSignalArrivesOnTheEventLoop)
{
    std::vector<int> received;
    {
        const TerminationSignals ending([&received](int signal) { received.push_back(signal); });
        for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
            ASSERT_EQ(std::raise(signal), 0);
            EXPECT_TRUE(waitFor([&] { return !received.empty() && received.back() == signal; }))
                << "signal " << signal;
        }
    }
    EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGHUP, SIGINT}));
    // Gone, the object leaves the signals to their default action.
    struct sigaction action = {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

} // namespace
