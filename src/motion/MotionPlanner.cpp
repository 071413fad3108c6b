#include "MotionPlanner.h"

#include "Saturate.h"

#include "model/RowOrder.h"

#include <algorithm>
#include <cmath>

namespace quillaby {

namespace {

// Beyond the last content the roll runs on for this many rows, so that it ends clear of it.
constexpr std::int32_t runOut = 50;

// floor(y + 0.5): halves go towards positive infinity, also for rows above the model.
std::int32_t rowAt(double y)
{
    return saturatedInt32(std::floor(y + 0.5));
}

} // namespace

MotionPlanner::MotionPlanner(const CreditsModel &model, Prompter &prompter, RowUnit unit)
    : m_model(model), m_prompter(prompter), m_unit(unit)
{}

bool MotionPlanner::plan(double framerate, [[maybe_unused]] double vStretchValue, int modelHeight,
                         PlanningProgress &progress)
{
    m_positions.clear();
    m_positions.reserve(maxPositions);
    m_stretches.clear();
    m_run = Run{m_model.settings.direction != Direction::Reverse,      modelHeight, m_unit.row(modelHeight),
                m_unit.row(static_cast<double>(modelHeight) + runOut), &progress,   -1};
    const bool planned = planRoll(framerate);
    m_run.progress = nullptr;
    return planned;
}

bool MotionPlanner::planRoll(double framerate)
{
    const bool normal = m_run.normal;
    const std::int32_t finalTarget = normal ? m_run.lastRow : m_unit.row(-runOut);
    const std::vector<int> visited = visitedPanControls(m_model);
    double startVel = 0;
    for (std::size_t i = 0; i < visited.size(); ++i) {
        const PanControl &pan = m_model.panControls[visited[i]];
        const PanControl *next = i + 1 < visited.size() ? &m_model.panControls[visited[i + 1]] : nullptr;
        const SegmentPlan plan = planSegment(pan, next, startVel, framerate, finalTarget, m_unit);
        if (plan.exceedsRange) {
            warnRangeExceeded(pan);
            return false;
        }
        emitSegment(normal, plan);
        startVel = plan.endVel;
    }
    return true;
}

void MotionPlanner::emitSegment(bool normal, const SegmentPlan &plan)
{
    const double distance = std::abs(static_cast<double>(plan.endV) - plan.startV);
    double a = plan.accLength;
    double d = plan.decLength;
    double velLength = plan.velLength;
    // Without constant frames the rolling speed is not defined by them; the
    // deceleration was planned from the pan control's own velocity, so it starts there.
    double constantStep = plan.velFrames > 0 ? velLength / plan.velFrames : plan.velocity;
    // The ramps were planned in whole rows; one phase takes up what rounding left of the distance.
    // Whole output rows a frame stay whole: without ramps, what is left is one closing step.
    double closingStep = 0;
    if (plan.decFrames > 0) {
        d = distance - velLength - a;
    } else if (plan.accFrames > 0) {
        a = distance - velLength;
    } else if (m_unit.wholeSpeeds && constantStep == std::round(constantStep)) {
        closingStep = distance - velLength;
    } else {
        velLength = distance;
        constantStep = plan.velFrames > 0 ? velLength / plan.velFrames : plan.velocity;
    }

    const double alpha = a > 0 ? AccUnit(a, plan.startVel, plan.accFrames) : 0;
    const double beta = d > 0 ? AccUnit(d, constantStep, plan.decFrames) : 0;
    const double sigma = normal ? 1 : -1;
    double y = plan.startV;

    // Every pause frame stores the same row, so once one is discarded all the rest would be too.
    for (std::int32_t i = 1; i <= plan.pauseFrames; ++i) {
        if (!storePosition(rowAt(y)))
            break;
    }
    if (!plan.moves())
        return;
    // A full list takes no more positions, so a phase stops there.
    for (std::int32_t i = 1; i <= plan.accFrames && !isFull(); ++i) {
        y = sigma * (plan.startVel + (i - 0.5) * alpha) + y;
        storePosition(rowAt(y));
    }
    const auto first = static_cast<std::int32_t>(m_positions.size());
    for (std::int32_t i = 1; i <= plan.velFrames && !isFull(); ++i) {
        y = sigma * constantStep + y;
        storePosition(rowAt(y));
    }
    if (const auto count = static_cast<std::int32_t>(m_positions.size()) - first; count > 0)
        m_stretches.push_back({first, count, constantStep});
    if (closingStep > 0 && !isFull()) {
        y = sigma * closingStep + y;
        storePosition(rowAt(y));
    }
    for (std::int32_t i = 1; i <= plan.decFrames && !isFull(); ++i) {
        y = sigma * (constantStep + (i - 0.5) * beta) + y;
        storePosition(rowAt(y));
    }
}

bool MotionPlanner::storePosition(std::int32_t v)
{
    const bool kept = !isFull() && v <= m_run.lastRow && (exportMode || !beforeSimulationStart(v));
    if (kept)
        m_positions.push_back(v);
    reportProgress(v);
    m_run.progress->keepResponsive();
    return kept;
}

bool MotionPlanner::beforeSimulationStart(std::int32_t v) const
{
    return m_run.normal ? v < simStartPosition : v > simStartPosition;
}

void MotionPlanner::reportProgress(std::int32_t v)
{
    const std::int64_t height = m_run.heightRow;
    int percent = 100;
    if (height > 0) {
        const std::int64_t covered = m_run.normal ? v : height - v;
        percent = static_cast<int>(
            std::clamp(std::floor(static_cast<double>(covered * 100) / height + 0.5), 0.0, 100.0));
    }
    if (percent > m_run.shownPercent) {
        m_run.shownPercent = percent;
        m_run.progress->progress(percent);
    }
}

void MotionPlanner::warnRangeExceeded(const PanControl &pan)
{
    m_prompter.warning(QStringLiteral("The acceleration and/or deceleration values of pan control '") +
                       QString::number(pan.v) +
                       QStringLiteral("' exceed the available range of that pan control. The frames "
                                      "generation is therefore interrupted."));
}

std::int32_t compositionRow(std::int32_t position, double vStretchValue)
{
    return saturatedInt32(std::floor(position * vStretchValue + 0.5));
}

std::vector<int> visitedPanControls(const CreditsModel &model)
{
    std::vector<int> visited;
    for (int slot : orderedSlots(model, EntityKind::PanControl)) {
        if (model.isShown(EntityKind::PanControl, slot))
            visited.push_back(slot);
    }
    if (model.settings.direction == Direction::Reverse)
        std::reverse(visited.begin(), visited.end());
    return visited;
}

} // namespace quillaby
