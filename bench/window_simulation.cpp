// The simulation of the demo roll played in the real main window, in real time.
// For every tick of Timer1 it records the time since the previous tick and the
// time the tick's work took (moving the scroll bar, the band copy, painting the
// view), then reports:
//   positions_shown / positions_planned   every planned position should be shown;
//   nominal_ms, interval_median_ms, interval_p99_ms   the ticks' pace against the
//       frame period (target: p99 within 10 % of nominal on an idle machine);
//   work_median_ms, work_p99_ms, work_max_ms   the work of one tick on the wall
//       clock (target: under 5 ms); cpu_work_median_ms, cpu_work_max_ms   the same
//       in this thread's processor time, which a busy machine does not inflate;
//   late_ticks   ticks that came more than 10 % of a period late;
//   end_ms   the tick that ends the roll, which composes the model for editing again.
// One iteration is one whole playback (the demo roll takes about half a minute).
// The roll is played twice: with the plain view, and with the AVI background
// picture, which the view lays the model over while the roll plays.
#include "NoHelp.h"
#include "OffscreenMain.h"
#include "PrintingPrompter.h"
#include "Statistics.h"
#include "ui/ButtonNames.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/main/MainForm.h"
#include "ui/simulation/Simulation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>

using namespace quillaby;

namespace {

// The processor time of this thread, which a busy machine does not inflate.
qint64 threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double milliseconds(qint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e6;
}

// The start and end of every tick of the simulation's timer, on the wall clock
// and in processor time. The timer's event starts a tick; a slot connected
// after the simulation's own ends it.
class TickClock : public QObject
{
public:
    explicit TickClock(QTimer &timer) : m_timer(timer)
    {
        m_clock.start();
        timer.installEventFilter(this);
        connect(&timer, &QTimer::timeout, this, [this] {
            m_ends.push_back(m_clock.nsecsElapsed());
            m_processorEnds.push_back(threadNanoseconds());
        });
    }

    // Milliseconds between successive ticks.
    std::vector<double> intervals() const
    {
        std::vector<double> result;
        for (std::size_t i = 1; i < m_starts.size(); ++i)
            result.push_back(milliseconds(m_starts[i] - m_starts[i - 1]));
        return result;
    }
    // Milliseconds each tick took, on the wall clock; the last tick ends the roll.
    std::vector<double> work() const { return durations(m_starts, m_ends); }
    // The same in processor time.
    std::vector<double> processorWork() const { return durations(m_processorStarts, m_processorEnds); }
    double totalSeconds() const
    {
        return m_ends.empty() ? 0 : milliseconds(m_ends.back() - m_starts.front()) / 1000;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_timer && event->type() == QEvent::Timer) {
            m_starts.push_back(m_clock.nsecsElapsed());
            m_processorStarts.push_back(threadNanoseconds());
        }
        return false;
    }

private:
    static std::vector<double> durations(const std::vector<qint64> &starts, const std::vector<qint64> &ends)
    {
        std::vector<double> result;
        for (std::size_t i = 0; i < std::min(starts.size(), ends.size()); ++i)
            result.push_back(milliseconds(ends[i] - starts[i]));
        return result;
    }

    QTimer &m_timer;
    QElapsedTimer m_clock;
    std::vector<qint64> m_starts;
    std::vector<qint64> m_ends;
    std::vector<qint64> m_processorStarts;
    std::vector<qint64> m_processorEnds;
};

double largest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void playDemo(benchmark::State &state, bool aviBackgroundPicture)
{
    QTemporaryDir folder;
    PrintingPrompter prompter;
    QtDialogs dialogs;
    NoHelp help;
    MainForm form({prompter, dialogs, help, folder.filePath(QStringLiteral("Quillaby.ini"))});
    form.show();
    form.openCommandLine(
        {QStringLiteral("quillaby"), QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby")});
    if (aviBackgroundPicture) {
        const QString path = QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/banner.bmp");
        const QImage picture(path);
        form.document().changeSettings(
            [&](ProjectSettings &settings) { return settings.specifyAviBackground(path, picture); },
            [](const ProjectSettings &) { return QStringLiteral("AVI Background Picture"); });
    }
    auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *start = form.findChild<QPushButton *>(buttonNames::simulation);
    if (form.composer().lastResult().modelHeight == 0 || !timer || !start) {
        state.SkipWithError("the demo project cannot be played");
        return;
    }

    for (auto _ : state) {
        form.setScrollPosition(0);
        TickClock clock(*timer);
        QEventLoop loop;
        QObject::connect(timer, &QTimer::timeout, &loop, [&loop, timer] {
            if (!timer->isActive())
                loop.quit();
        });
        start->click();
        if (timer->isActive())
            loop.exec();
        state.SetIterationTime(clock.totalSeconds());

        const Simulation &simulation = form.simulation();
        const double nominal = simulation.timer().interval();
        std::vector<double> work = clock.work();
        std::vector<double> processorWork = clock.processorWork();
        const double end = work.empty() ? 0 : work.back();
        // The positions' ticks; the last one ends the roll.
        if (!work.empty()) {
            work.pop_back();
            processorWork.pop_back();
        }
        const std::vector<double> intervals = clock.intervals();
        state.counters["positions_planned"] = static_cast<double>(simulation.framePositions().size());
        state.counters["positions_shown"] = simulation.playIndex();
        state.counters["nominal_ms"] = nominal;
        state.counters["interval_median_ms"] = percentile(intervals, 0.5);
        state.counters["interval_p99_ms"] = percentile(intervals, 0.99);
        state.counters["late_ticks"] =
            static_cast<double>(std::count_if(intervals.begin(), intervals.end(), [nominal](double interval) {
                return interval > nominal * 1.1;
            }));
        state.counters["work_median_ms"] = percentile(work, 0.5);
        state.counters["work_p99_ms"] = percentile(work, 0.99);
        state.counters["work_max_ms"] = largest(work);
        state.counters["cpu_work_median_ms"] = percentile(processorWork, 0.5);
        state.counters["cpu_work_max_ms"] = largest(processorWork);
        state.counters["end_ms"] = end;
    }
}

void playDemoPlain(benchmark::State &state)
{
    playDemo(state, false);
}
BENCHMARK(playDemoPlain)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

void playDemoOverAviBackground(benchmark::State &state)
{
    playDemo(state, true);
}
BENCHMARK(playDemoOverAviBackground)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks<QApplication>(argc, argv);
}
