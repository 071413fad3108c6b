#pragma once

#include <vector>

namespace quillaby {

// A speed that moves every frame of the output by the same whole number of rows.
struct SmoothSpeed
{
    double vel = 0;       // pixels (model rows) per second
    int rowsPerFrame = 0; // output rows per frame
};

// How the constant speed of a pan control lands on the frames of an output.
//
// The roll judders when consecutive frames move by different numbers of rows. The planner
// moves the view by vel / frame rate model rows a frame and stores whole model rows; an
// output with vertical stretch s starts each frame at the stored row times s, rounded. So
// every frame moves alike only when both the model rows per frame and the output rows per
// frame (vel × s / frame rate) are whole numbers. With s = 1 the two are one; with s = 1.2
// the model rows must come in fives (6 output rows), with s = 5/6 in sixes (5 output rows):
// 62.5 pixels a second at 25 frames a second and s = 1.2 are 3 output rows a frame, but
// 2.5 model rows, which the frames take as 3, 2, 3, 2, ... model rows: 4, 2, 4, 2 output rows.
struct RollSpeed
{
    // Output rows per frame: vel × s / frame rate; 0 for a pan control that only rests.
    double rowsPerFrame = 0;
    // Every frame moves by the same whole number of output rows (within 0.01), or none.
    bool smooth = true;
    // When not smooth: the nearest speeds that are, the slower first; none below the
    // slowest such speed.
    std::vector<SmoothSpeed> nearest;
};

// Speeds whose rows per frame lie within this of a whole number count as whole.
inline constexpr double wholeRowsTolerance = 0.01;

RollSpeed rollSpeed(double vel, double frameRate, double stretch);

} // namespace quillaby
