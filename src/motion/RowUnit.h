#pragma once

#include "Saturate.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace quillaby {

// Speeds whose rows per frame lie within this of a whole number count as whole.
inline constexpr double wholeRowsTolerance = 0.01;

// The whole number of rows a frame that a speed of rowsPerFrame moves, when it lies
// within wholeRowsTolerance of one (at least one row); none otherwise.
inline std::optional<int> wholeRowsPerFrame(double rowsPerFrame)
{
    const double whole = std::round(rowsPerFrame);
    if (!(whole >= 1) || !(std::abs(rowsPerFrame - whole) <= wholeRowsTolerance) || whole > 1e9)
        return std::nullopt;
    return static_cast<int>(whole);
}

// The rows a roll is planned in.
//
// Model rows: the positions are rows of the model, as the AVI, the frame BMP and the
// simulation take them; an output with a vertical stretch cuts its frames where the
// stretched composition has the row.
//
// Output rows: the rows of a frame composed at its own resolution, ky of them to a
// model row. Every v, the roll's end, the speeds and the ramps are counted in them
// (the model's value times ky), so each frame starts exactly at its planned row; and
// a speed within wholeRowsTolerance of a whole number of rows a frame moves exactly
// that many, so that the user's rounded speeds roll as evenly as the exact ones.
struct RowUnit
{
    double perModelRow = 1;
    bool wholeSpeeds = false;

    static RowUnit modelRows() { return {}; }
    static RowUnit outputRows(double ky) { return {ky, true}; }

    // The row of a model row: floor(row × ky + 0.5); the row itself in model rows.
    std::int32_t row(double modelRow) const
    {
        return saturatedInt32(std::floor(modelRow * perModelRow + 0.5));
    }

    // A speed of vel model rows a second in rows a frame.
    double perFrame(double vel, double framerate) const
    {
        const double rows = vel * perModelRow / framerate;
        if (wholeSpeeds) {
            if (const std::optional<int> whole = wholeRowsPerFrame(rows))
                return *whole;
        }
        return rows;
    }
};

} // namespace quillaby
