#pragma once

#include "model/CreditsModel.h"

#include <QString>
#include <optional>

namespace quillaby {

// How long the roll of the model lasts, planned as the outputs plan it.
struct RollDuration
{
    int frames = 0;
    double seconds = 0;
    // The frames the roll rests at pan controls.
    int pauseFrames = 0;
    // The planner's warning when it stopped at a pan control whose acceleration
    // and deceleration do not fit; the frames are then those planned before it.
    std::optional<QString> stopped;
};

// framerate: frames per second; modelHeight: L as the last composition left it.
RollDuration rollDuration(const CreditsModel &model, double framerate, int modelHeight);

// A duration as the user gives it: seconds ("90", "89.5", "89,5") or minutes
// and seconds ("1:30", "01:29.960"). None for anything else or a negative value.
std::optional<double> parseDuration(const QString &text);

// Seconds with two decimals: "89.96".
QString durationText(double seconds);

} // namespace quillaby
