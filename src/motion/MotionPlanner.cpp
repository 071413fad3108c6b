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

MotionPlanner::MotionPlanner(const CreditsModel &model, Prompter &prompter)
    : m_model(model), m_prompter(prompter)
{}

bool MotionPlanner::MainFrameGen2(double framerate, [[maybe_unused]] double vStretchValue, int modelHeight,
                                  PlanningProgress &progress)
{
    m_positions.clear();
    m_positions.reserve(maxPositions);
    m_rows = orderedSlots(m_model, EntityKind::PanControl);
    m_run = Run{m_model.settings.direction != Direction::Reverse, modelHeight, &progress, -1};
    const bool planned = planRoll(framerate);
    m_run.progress = nullptr;
    return planned;
}

bool MotionPlanner::planRoll(double framerate)
{
    const bool normal = m_run.normal;
    const std::int32_t finalTarget = normal ? m_run.modelHeight + runOut : -runOut;
    const int rowCount = static_cast<int>(m_rows.size());
    int listIndex = 0;
    int slot = nextShownPanControl(normal, listIndex);
    double startVel = 0;
    while (listIndex < rowCount) {
        const PanControl &pan = m_model.panControls[slot];
        int nextIndex = listIndex + 1;
        const int nextSlot = nextShownPanControl(normal, nextIndex);
        const PanControl *next = nextIndex < rowCount ? &m_model.panControls[nextSlot] : nullptr;
        const SegmentPlan plan = planSegment(pan, next, startVel, framerate, finalTarget);
        if (plan.exceedsRange) {
            warnRangeExceeded(pan);
            return false;
        }
        FrameGen2(normal, plan);
        startVel = plan.endVel;
        listIndex = nextIndex;
        slot = nextSlot;
    }
    return true;
}

int MotionPlanner::nextShownPanControl(bool normal, int &listIndex) const
{
    const int rowCount = static_cast<int>(m_rows.size());
    for (; listIndex < rowCount; ++listIndex) {
        const int slot = m_rows[normal ? listIndex : rowCount - 1 - listIndex];
        if (m_model.isShown(EntityKind::PanControl, slot))
            return slot;
    }
    return 0;
}

void MotionPlanner::FrameGen2(bool normal, const SegmentPlan &plan)
{
    const double distance = std::abs(static_cast<double>(plan.endV) - plan.startV);
    double a = plan.accLength;
    double d = plan.decLength;
    double velLength = plan.velLength;
    // The ramps were planned in whole pixels; one phase takes up what rounding left of the distance.
    if (plan.decFrames > 0)
        d = distance - velLength - a;
    else if (plan.accFrames <= 0)
        velLength = distance;
    else
        a = distance - velLength;

    const double alpha = a > 0 ? AccUnit(a, plan.startVel, plan.accFrames) : 0;
    // Without constant frames the rolling speed is not defined by them; the
    // deceleration was planned from the pan control's own velocity, so it starts there.
    const double constantStep = plan.velFrames > 0 ? velLength / plan.velFrames : plan.velocity;
    const double beta = d > 0 ? AccUnit(d, constantStep, plan.decFrames) : 0;
    const double sigma = normal ? 1 : -1;
    double y = plan.startV;

    // Every pause frame stores the same row, so once one is discarded all the rest would be too.
    for (std::int32_t i = 1; i <= plan.pauseFrames; ++i) {
        if (!StoreFrame(rowAt(y)))
            break;
    }
    if (!plan.moves())
        return;
    // A full list takes no more positions, so a phase stops there.
    for (std::int32_t i = 1; i <= plan.accFrames && !isFull(); ++i) {
        y = sigma * (plan.startVel + (i - 0.5) * alpha) + y;
        StoreFrame(rowAt(y));
    }
    for (std::int32_t i = 1; i <= plan.velFrames && !isFull(); ++i) {
        y = sigma * constantStep + y;
        StoreFrame(rowAt(y));
    }
    for (std::int32_t i = 1; i <= plan.decFrames && !isFull(); ++i) {
        y = sigma * (constantStep + (i - 0.5) * beta) + y;
        StoreFrame(rowAt(y));
    }
}

bool MotionPlanner::StoreFrame(std::int32_t v)
{
    const bool kept = !isFull() && static_cast<std::int64_t>(v) <= std::int64_t{m_run.modelHeight} + runOut &&
                      (exportMode || !beforeSimulationStart(v));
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
    const std::int64_t height = m_run.modelHeight;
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

} // namespace quillaby
