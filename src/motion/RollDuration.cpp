#include "RollDuration.h"

#include "PlanningProgress.h"

#include <QRegularExpression>
#include <cmath>

namespace quillaby {

namespace {

// Keeps the planner's warning instead of showing it.
class KeepingPrompter : public Prompter
{
public:
    void tell(const Message &message) override { warning = message.text; }
    Answer ask(const Question &) override { return Answer::No; }

    std::optional<QString> warning;
};

int pauseFramesOf(const CreditsModel &model, double framerate)
{
    long long frames = 0;
    for (int slot : model.liveSlots(EntityKind::PanControl)) {
        if (model.isShown(EntityKind::PanControl, slot))
            frames += static_cast<long long>(std::floor(framerate * model.panControls[slot].pause + 0.5));
    }
    return static_cast<int>(std::clamp<long long>(frames, 0, MotionPlanner::maxPositions));
}

} // namespace

RollPlan planRoll(const CreditsModel &model, int modelHeight, const RollTiming &timing)
{
    KeepingPrompter prompter;
    MotionPlanner planner(model, prompter, timing.unit);
    planner.exportMode = true;
    SilentProgress progress;
    const bool planned = planner.plan(timing.framerate, timing.unit.perModelRow, modelHeight, progress);
    RollPlan plan{planner.framePositions(), planner.constantStretches(), std::nullopt};
    if (!planned)
        plan.stopped = prompter.warning.value_or(QString());
    return plan;
}

RollDuration rollDuration(const CreditsModel &model, int modelHeight, const RollTiming &timing)
{
    const RollPlan plan = planRoll(model, modelHeight, timing);
    RollDuration duration;
    duration.frames = static_cast<int>(plan.positions.size());
    duration.seconds = duration.frames / timing.framerate;
    duration.pauseFrames = pauseFramesOf(model, timing.framerate);
    duration.stopped = plan.stopped;
    return duration;
}

std::optional<double> parseDuration(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*(?:(\\d{1,4}):)?(\\d+(?:[.,]\\d*)?|[.,]\\d+)\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double seconds = match.captured(2).replace(u',', u'.').toDouble();
    if (match.captured(1).isEmpty())
        return seconds;
    if (seconds >= 60)
        return std::nullopt;
    return match.captured(1).toInt() * 60 + seconds;
}

QString durationText(double seconds)
{
    return QString::number(seconds, 'f', 2);
}

} // namespace quillaby
