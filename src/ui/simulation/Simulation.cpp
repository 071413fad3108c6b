#include "Simulation.h"

#include "ProgressBox.h"
#include "SimulationFrame.h"
#include "SimulationHost.h"
#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "model/RowOrder.h"
#include "render/Geometry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quillaby {

namespace {

// Planning lets the window repaint the bar and take input this often.
constexpr qint64 eventPeriodMs = 15;
// The roll runs on past the last content by this many rows.
constexpr std::int32_t runOut = 50;

// The planner fills the bar under the start button and keeps the window alive.
class BarProgress : public PlanningProgress
{
public:
    explicit BarProgress(ProgressBox &bar) : m_bar(bar) { m_sinceEvents.start(); }

    void progress(int percent) override { m_bar.fill(percent); }
    void keepResponsive() override
    {
        if (m_sinceEvents.elapsed() < eventPeriodMs)
            return;
        QCoreApplication::processEvents();
        m_sinceEvents.restart();
    }

private:
    ProgressBox &m_bar;
    QElapsedTimer m_sinceEvents;
};

bool hasShownPanControl(const CreditsModel &model)
{
    const std::vector<int> slots = orderedSlots(model, EntityKind::PanControl);
    return std::any_of(slots.begin(), slots.end(),
                       [&model](int slot) { return model.isShown(EntityKind::PanControl, slot); });
}

} // namespace

int simulationInterval(double frameRate)
{
    return static_cast<int>(std::floor(1000 / frameRate + 0.5));
}

Simulation::Simulation(const CreditsModel &model, Prompter &prompter, SimulationHost &host,
                       SimulationFrame &frame, QObject *parent)
    : QObject(parent), m_model(model), m_prompter(prompter), m_host(host), m_frame(frame),
      m_planner(model, prompter), m_timer(new QTimer(this))
{
    m_planner.exportMode = false;
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // A coarse timer may fire 5 % of the interval off; the roll would stutter.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &Simulation::showNextPosition);
    connect(&m_frame, &SimulationFrame::clicked, this, &Simulation::startOrEnd);
}

Simulation::~Simulation()
{
    setBusy(false);
}

void Simulation::startOrEnd()
{
    if (m_state == State::Playing) {
        stop();
        return;
    }
    if (m_state == State::Idle)
        start();
}

QString Simulation::refusal() const
{
    if (m_host.isEditing())
        return QStringLiteral("Ongoing editing must be finished before it can be simulated.");
    if (m_host.modelHeight() == 0)
        return QStringLiteral("There are no contents to be simulated.");
    if (!hasShownPanControl(m_model))
        return QStringLiteral("At least one unhidden pan control needs to be specified before a "
                              "simulation can be performed.");
    return QString();
}

void Simulation::start()
{
    if (const QString refused = refusal(); !refused.isEmpty()) {
        m_prompter.warning(refused);
        return;
    }
    setState(State::Planning);
    m_planner.simStartPosition = m_host.viewPosition();
    setBusy(true);
    m_buttonHadFocus = m_frame.button()->hasFocus();
    m_frame.button()->setEnabled(false);
    m_host.setSeparateScrollBarEnabled(false);
    QCoreApplication::processEvents();

    // The view may have moved while the events ran: the roll starts where it is now.
    m_planner.simStartPosition = m_host.viewPosition();
    m_reverse = m_model.settings.direction == Direction::Reverse;
    const double rate = frameRate(m_model.settings);
    BarProgress progress(*m_frame.progress());
    if (!m_planner.plan(rate, 1.0, m_host.modelHeight(), progress)) {
        abandonPlanning();
        return;
    }
    if (m_planner.positionCount() == 0) {
        nothingToSimulate();
        return;
    }
    play(rate);
}

// The planner has shown why it stopped.
void Simulation::abandonPlanning()
{
    m_frame.progress()->fill(0);
    enableButton();
    m_host.setSeparateScrollBarEnabled(true);
    setBusy(false);
    setState(State::Idle);
}

void Simulation::nothingToSimulate()
{
    setBusy(false);
    m_frame.progress()->fill(0);
    m_prompter.warning(QStringLiteral("Current position is beyond the scope of the last pan control, thus "
                                      "there is nothing to simulate."));
    m_frame.showPlaying(false);
    enableButton();
    m_host.setSeparateScrollBarEnabled(true);
    setState(State::Idle);
    m_host.moveView(m_planner.simStartPosition);
}

void Simulation::play(double frameRate)
{
    // The look of the roll from the first position on: no page guides, the AVI background.
    setState(State::Playing);
    m_host.redraw();
    m_frame.progress()->fill(100);
    enableButton();
    m_frame.showPlaying(true);
    m_playIndex = 0;
    m_timer->setInterval(simulationInterval(frameRate));
    m_timer->start();
}

void Simulation::showNextPosition()
{
    if (m_state != State::Playing)
        return;
    if (m_playIndex < m_planner.positionCount()) {
        const std::int32_t position = m_planner.framePositions()[static_cast<std::size_t>(m_playIndex)];
        if (insideRoll(position)) {
            m_host.moveView(position);
            ++m_playIndex;
            return;
        }
    }
    stop();
}

bool Simulation::insideRoll(std::int32_t position) const
{
    if (m_reverse)
        return position >= 0;
    return static_cast<std::int64_t>(position) <= std::int64_t{m_host.modelHeight()} + runOut;
}

void Simulation::stop()
{
    m_timer->stop();
    setState(State::Ending);
    QCoreApplication::processEvents();
    m_host.redraw();
    m_frame.progress()->fill(0);
    m_host.setSeparateScrollBarEnabled(true);
    m_frame.showPlaying(false);
    m_host.moveView(m_planner.simStartPosition);
    setBusy(false);
    setState(State::Idle);
}

// Disabled while planning, the button lost the focus it had: it takes it
// back, so that the next Space ends the roll instead of typing elsewhere.
void Simulation::enableButton()
{
    m_frame.button()->setEnabled(true);
    if (std::exchange(m_buttonHadFocus, false))
        m_frame.button()->setFocus(Qt::OtherFocusReason);
}

void Simulation::setState(State state)
{
    const bool wasActive = isActive();
    m_state = state;
    if (isActive() != wasActive)
        m_host.simulationActiveChanged();
}

void Simulation::setBusy(bool busy)
{
    if (busy == m_busyCursor)
        return;
    m_busyCursor = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace quillaby
