#pragma once

#include "PlanningProgress.h"
#include "RowUnit.h"
#include "SegmentPlan.h"

#include "model/CreditsModel.h"
#include "model/Prompter.h"

#include <cstdint>
#include <vector>

namespace quillaby {

// A run of frames that move by the same planned step: the constant phase of a segment.
struct ConstantStretch
{
    // The index of its first position, and how many follow.
    std::int32_t first = 0;
    std::int32_t count = 0;
    // The planned rows a frame.
    double step = 0;
};

// Turns the pan controls of the model into the frame positions of a roll: one
// row per video frame, the row at the top edge of that frame.
//
// The rows are those of its unit (RowUnit.h). In model rows, the positions are
// model rows whatever the output's vertical stretch; an output with stretch s
// takes a frame at compositionRow(position, s) of its stretched composition.
// In output rows, they are the rows at which the output's frames start.
//
// The pan controls are visited in the order of their list rows, from the last
// row to the first when the roll direction is reverse; hidden ones take no part.
class MotionPlanner
{
public:
    // The list holds at most this many positions: 20 minutes at 25 frames per second.
    static constexpr int maxPositions = 30000;

    MotionPlanner(const CreditsModel &model, Prompter &prompter, RowUnit unit = RowUnit::modelRows());

    // True for the exports (and the command-line renderer), false for the
    // simulation, which keeps only the positions from simStartPosition on.
    bool exportMode = true;
    // The view's top row when the simulation started, in the planner's rows; read
    // only without exportMode.
    std::int32_t simStartPosition = 0;

    // Plans the roll from the start, replacing the positions of the last run.
    // framerate: frames per second; modelHeight: L as left by the last composition.
    // vStretchValue is the stretch of the output the roll is for; it does not
    // change the positions (see compositionRow). False when planning stopped at a
    // pan control whose acceleration and deceleration do not fit its distance; the
    // warning has then been shown and the positions of the earlier segments stay.
    bool plan(double framerate, double vStretchValue, int modelHeight, PlanningProgress &progress);

    const std::vector<std::int32_t> &framePositions() const { return m_positions; }
    std::int32_t positionCount() const { return static_cast<std::int32_t>(m_positions.size()); }
    // The constant phases of the last run, in order, as far as their positions were kept.
    const std::vector<ConstantStretch> &constantStretches() const { return m_stretches; }

private:
    // What one run plans for.
    struct Run
    {
        bool normal = true;
        // L, and the rows of L and of the roll's last row (L + 50) in the planner's rows.
        std::int32_t modelHeight = 0;
        std::int32_t heightRow = 0;
        std::int32_t lastRow = 0;
        PlanningProgress *progress = nullptr;
        int shownPercent = -1;
    };

    bool planRoll(double framerate);
    // Stores the positions of one segment, in order.
    void emitSegment(bool normal, const SegmentPlan &plan);
    // Keeps or discards one position and reports progress; true when kept.
    bool storePosition(std::int32_t v);
    void reportProgress(std::int32_t v);
    bool isFull() const { return positionCount() >= maxPositions; }
    bool beforeSimulationStart(std::int32_t v) const;
    void warnRangeExceeded(const PanControl &pan);

    const CreditsModel &m_model;
    Prompter &m_prompter;
    RowUnit m_unit;
    std::vector<std::int32_t> m_positions;
    std::vector<ConstantStretch> m_stretches;
    Run m_run;
};

// The slots of the shown pan controls in the order the roll visits them: their list
// order, from the last row to the first when the roll direction is reverse.
std::vector<int> visitedPanControls(const CreditsModel &model);

// The row of a composition drawn with vertical stretch vStretchValue at which
// the frame of a planned position starts: floor(position * s + 0.5).
std::int32_t compositionRow(std::int32_t position, double vStretchValue);

} // namespace quillaby
