#pragma once

#include "MotionPlanner.h"
#include "RollSpeed.h"

#include "model/CreditsModel.h"

#include <QString>
#include <optional>
#include <vector>

namespace quillaby {

// The roll of a model as the outputs plan it, for a look at it without an output:
// the positions, the constant stretches and the planner's warning.
struct RollPlan
{
    std::vector<std::int32_t> positions;
    std::vector<ConstantStretch> stretches;
    // The planner's warning when it stopped at a pan control whose acceleration and
    // deceleration do not fit; the positions are then those planned before it.
    std::optional<QString> stopped;
};

// modelHeight: L as the last composition left it. Nothing is shown.
RollPlan planRoll(const CreditsModel &model, int modelHeight, const RollTiming &timing);

// How long the roll of the model lasts, planned as the outputs plan it.
struct RollDuration
{
    int frames = 0;
    double seconds = 0;
    // The frames the roll rests at pan controls.
    int pauseFrames = 0;
    // As in RollPlan.
    std::optional<QString> stopped;
};

RollDuration rollDuration(const CreditsModel &model, int modelHeight, const RollTiming &timing);

// A duration as the user gives it: seconds ("90", "89.5", "89,5") or minutes
// and seconds ("1:30", "01:29.960"). None for anything else or a negative value.
std::optional<double> parseDuration(const QString &text);

// Seconds with two decimals: "89.96".
QString durationText(double seconds);

} // namespace quillaby
