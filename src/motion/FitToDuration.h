#pragma once

#include "RollDuration.h"

#include "model/CreditsModel.h"

#include <QString>
#include <variant>
#include <vector>

namespace quillaby {

// What the roll is to last, and whether every speed must move whole rows per frame.
struct FitRequest
{
    double targetSeconds = 0;
    bool wholeRowsPerFrame = true;
    // The project's output: frames per second and vertical stretch s.
    double framerate = 25;
    double stretch = 1;
};

// The speed of one pan control: what Fit changes.
struct PanSpeed
{
    int slot = 0;
    double vel = 0;
    double acc = 0;
    double dec = 0;

    bool operator==(const PanSpeed &) const = default;
};

// A fitted roll: the speeds before and after, and how long the roll lasts with them.
struct FitResult
{
    std::vector<PanSpeed> before;
    std::vector<PanSpeed> after;
    // The common factor of the velocities (before rounding to whole rows).
    double factor = 1;
    RollDuration duration;
    double targetSeconds = 0;
    double framerate = 25;
    bool wholeRowsPerFrame = false;
    // Whole rows per frame: the slowest judder-free speed of the format, and whether a
    // pan control had to go up to it.
    double slowestSmoothSpeed = 0;
    bool atSlowestSmoothSpeed = false;

    // "The roll lasts 89.96 s; the nearest judder-free roll." or "The roll lasts 90.00 s.", and
    // when the roll misses the target by more than a frame, "That is 25.52 s shorter than 90.00 s.",
    // or, when no judder-free speed is slow enough, "That is 70.72 s shorter than 90.00 s: no
    // judder-free speed is slower than 125 px/s in this format."
    QString summary() const;
};

// Speeds the roll up or slows it down to last the target: the velocity of
// every shown pan control that moves is multiplied by one common factor, and
// its acceleration and deceleration times divided by it, so that every ramp
// keeps its shape and covers the same rows; pauses stay. The factor is searched
// with the planner itself until the roll lasts the target to within one frame.
// With wholeRowsPerFrame each velocity then goes to the nearest speed that moves
// whole output rows per frame (RollSpeed.h), its ramps scaled alike, and the
// roll lasts what those speeds give. Fails with the message for the user; the
// model is only read.
std::variant<FitResult, QString> fitRollToDuration(const CreditsModel &model, int modelHeight,
                                                   const FitRequest &request);

// The pan control with the speed's velocity, acceleration and deceleration.
PanControl withSpeed(PanControl pan, const PanSpeed &speed);

// Writes the speeds into their pan controls of a model that is not the
// project's (the fit's own trials); the project takes them as one step
// (fitPanSpeedsEdit, document/Edits.h).
void applyPanSpeeds(CreditsModel &model, const std::vector<PanSpeed> &speeds);

} // namespace quillaby
