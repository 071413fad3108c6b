#pragma once

#include "motion/MotionPlanner.h"

#include <QObject>
#include <cstdint>

class QTimer;

namespace quillaby {

class CreditsModel;
class Prompter;
class SimulationFrame;
class SimulationHost;

// The timer interval of a simulation at a frame rate: the frame period in
// whole milliseconds, halves up (40 at 25, 33 at 29.97, 42 at 23.976).
int simulationInterval(double frameRate);

// Plays the roll in the view: plans it from the view's position at the frame
// rate of the video format, composes the model once without page guides and
// moves the view one planned position per tick of the timer Timer1. At the
// end, or when the user ends it, the view is composed again for editing and
// goes back to where the simulation started.
//
// Ticks come at the frame period (a precise timer); a late tick shows the
// next position, never several at once, so a busy machine plays slower
// rather than jumping.
class Simulation : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Idle,
        // The roll is being planned: the start button is disabled.
        Planning,
        // Timer1 runs and the button reads "End simulation".
        Playing,
        // The stop sequence: the view is composed for editing again.
        Ending
    };

    Simulation(const CreditsModel &model, Prompter &prompter, SimulationHost &host, SimulationFrame &frame,
               QObject *parent);
    ~Simulation() override;

    // The click of Command5: starts a simulation, or ends the running one.
    void startOrEnd();
    // The Timer event of Timer1: shows the next position, or ends the simulation.
    void showNextPosition();

    State state() const { return m_state; }
    // From the start of planning to the end of the stop sequence; Apply and Delete do nothing meanwhile.
    bool isActive() const { return m_state != State::Idle; }
    // The view shows the roll as the video would: no page guides, the AVI background picture.
    bool isPlaying() const { return m_state == State::Playing; }

    const QTimer &timer() const { return *m_timer; }
    // The planned positions of the last start, and how many of them were shown so far.
    const std::vector<std::int32_t> &framePositions() const { return m_planner.framePositions(); }
    int playIndex() const { return m_playIndex; }
    // The view position the simulation started from and returns to.
    int startPosition() const { return m_planner.simStartPosition; }

private:
    // Why a simulation cannot start now; empty when it can.
    QString refusal() const;
    void start();
    void abandonPlanning();
    void nothingToSimulate();
    void play(double frameRate);
    void stop();
    bool insideRoll(std::int32_t position) const;
    void setBusy(bool busy);
    void enableButton();
    void setState(State state);

    const CreditsModel &m_model;
    Prompter &m_prompter;
    SimulationHost &m_host;
    SimulationFrame &m_frame;
    MotionPlanner m_planner;
    QTimer *m_timer;
    State m_state = State::Idle;
    int m_playIndex = 0;
    // The direction the roll was planned in; a change of the setting waits for the next start.
    bool m_reverse = false;
    bool m_busyCursor = false;
    // The start button had the keyboard focus when planning disabled it.
    bool m_buttonHadFocus = false;
};

} // namespace quillaby
