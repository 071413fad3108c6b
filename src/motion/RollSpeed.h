#pragma once

#include "RowUnit.h"

#include <vector>

namespace quillaby {

// The frames a roll is planned for: how many a second, and the rows they count in.
struct RollTiming
{
    double framerate = 25;
    RowUnit unit;
};

// A speed that moves every frame of the output by the same whole number of rows.
struct SmoothSpeed
{
    double vel = 0;       // pixels (model rows) per second, to a thousandth (roundedSpeed)
    int rowsPerFrame = 0; // output rows per frame
};

// How the constant speed of a pan control lands on the frames of an output planned in
// its own rows (RowUnit.h). Each frame starts at a whole row, so the frames move evenly
// exactly when the speed is a whole number of rows a frame: vel × ky / frame rate,
// within wholeRowsTolerance, which the planner then moves exactly. At 1920 × 1080 and
// 25 frames a second a 16:9 page takes 2.25 rows a model row: 11.111 px/s are 1 row a
// frame, 22.222 px/s 2 rows, and 70 px/s (6.3 rows) judder.
struct RollSpeed
{
    // Output rows per frame; 0 for a pan control that only rests.
    double rowsPerFrame = 0;
    // Every frame moves by the same whole number of output rows, or none.
    bool smooth = true;
    // When not smooth: the nearest speeds that are, the slower first; none below one row.
    std::vector<SmoothSpeed> nearest;
};

RollSpeed rollSpeed(double vel, const RollTiming &timing);

// The speed that moves `rows` output rows a frame.
SmoothSpeed smoothSpeed(int rows, const RollTiming &timing);
// The smooth speeds of 1, 2, ... `count` rows a frame.
std::vector<SmoothSpeed> smoothSpeeds(int count, const RollTiming &timing);

// A speed to a thousandth of a pixel a second, and a time to a thousandth of a second:
// what the boxes and the list show well, and near enough that a whole number of rows
// a frame stays whole.
double roundedSpeed(double vel);
double roundedSeconds(double seconds);

} // namespace quillaby
