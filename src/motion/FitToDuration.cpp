#include "FitToDuration.h"

#include "MotionPlanner.h"
#include "RollSpeed.h"

#include <cmath>

namespace quillaby {

namespace {

// Halvings of the factor's interval: far more than a double can tell apart.
constexpr int searchSteps = 200;
// Doublings or halvings while looking for a factor on each side of the target.
constexpr int bracketSteps = 64;

std::vector<PanSpeed> movingPanSpeeds(const CreditsModel &model)
{
    std::vector<PanSpeed> speeds;
    for (int slot : model.liveSlots(EntityKind::PanControl)) {
        const PanControl &pan = model.panControls[slot];
        if (model.isShown(EntityKind::PanControl, slot) && pan.vel > 0)
            speeds.push_back({slot, pan.vel, pan.acc, pan.dec});
    }
    return speeds;
}

PanSpeed scaled(const PanSpeed &speed, double factor)
{
    return {speed.slot, speed.vel * factor, speed.acc / factor, speed.dec / factor};
}

// The speed nearest to vel that moves whole rows per frame, exactly, its ramps scaled alike.
PanSpeed judderFree(const PanSpeed &speed, double framerate, double stretch)
{
    const RollSpeed roll = rollSpeed(speed.vel, framerate, stretch);
    // A speed within the tolerance of whole rows is made whole, so that no row is lost over a long roll.
    double nearest = std::round(speed.vel / framerate) * framerate;
    if (!roll.smooth && !roll.nearest.empty()) {
        nearest = roll.nearest.front().vel;
        for (const SmoothSpeed &candidate : roll.nearest) {
            if (std::abs(candidate.vel - speed.vel) < std::abs(nearest - speed.vel))
                nearest = candidate.vel;
        }
    }
    PanSpeed smooth = scaled(speed, nearest / speed.vel);
    smooth.vel = nearest;
    return smooth;
}

// The slowest speed that moves whole rows per frame: the nearest to a crawl.
double slowestSmoothSpeed(double framerate, double stretch)
{
    const RollSpeed crawl = rollSpeed(1e-9, framerate, stretch);
    return crawl.nearest.empty() ? 0 : crawl.nearest.front().vel;
}

// Plans the roll of a working copy of the model with speeds changed.
class Trial
{
public:
    Trial(const CreditsModel &model, int modelHeight, double framerate, std::vector<PanSpeed> original)
        : m_model(model), m_modelHeight(modelHeight), m_original(std::move(original)), m_framerate(framerate)
    {}

    const std::vector<PanSpeed> &original() const { return m_original; }

    RollDuration run(const std::vector<PanSpeed> &speeds)
    {
        applyPanSpeeds(m_model, speeds);
        return rollDuration(m_model, m_framerate, m_modelHeight);
    }

    std::vector<PanSpeed> scaledBy(double factor) const
    {
        std::vector<PanSpeed> speeds;
        for (const PanSpeed &speed : m_original)
            speeds.push_back(scaled(speed, factor));
        return speeds;
    }

    int framesAt(double factor) { return run(scaledBy(factor)).frames; }

private:
    CreditsModel m_model;
    int m_modelHeight;
    std::vector<PanSpeed> m_original;
    double m_framerate;
};

// The factor whose roll comes nearest to the target frames. Faster rolls have
// fewer frames; the count falls in steps, so the search keeps the best seen.
class FactorSearch
{
public:
    FactorSearch(Trial &trial, double targetFrames) : m_trial(trial), m_target(targetFrames) {}

    double find(double guess)
    {
        double slow = guess, fast = guess;
        for (int step = 0; step < bracketSteps && frames(slow) < m_target; ++step)
            slow /= 2;
        for (int step = 0; step < bracketSteps && frames(fast) > m_target; ++step)
            fast *= 2;
        for (int step = 0; step < searchSteps && m_bestMiss > 0.5; ++step) {
            const double middle = (slow + fast) / 2;
            if (middle <= slow || middle >= fast)
                break;
            (frames(middle) > m_target ? slow : fast) = middle;
        }
        return m_best;
    }

private:
    int frames(double factor)
    {
        const int count = m_trial.framesAt(factor);
        const double miss = std::abs(count - m_target);
        if (miss < m_bestMiss) {
            m_bestMiss = miss;
            m_best = factor;
        }
        return count;
    }

    Trial &m_trial;
    double m_target;
    double m_best = 1;
    double m_bestMiss = INFINITY;
};

std::optional<QString> requestRefusal(const RollDuration &current, double framerate, double targetSeconds,
                                      bool hasMovingPanControl)
{
    if (current.stopped)
        return *current.stopped;
    if (!hasMovingPanControl)
        return QStringLiteral("The roll has no shown pan control with a velocity: there is nothing to fit.");
    const double longest = MotionPlanner::maxPositions / framerate;
    if (!(targetSeconds <= longest))
        return QStringLiteral("A roll lasts at most %1 s at this frame rate (%2 frames).")
            .arg(durationText(longest))
            .arg(MotionPlanner::maxPositions);
    if (!(targetSeconds * framerate > current.pauseFrames))
        return QStringLiteral("The pauses alone last %1 s: the roll cannot be made as short as %2 s.")
            .arg(durationText(current.pauseFrames / framerate), durationText(targetSeconds));
    return std::nullopt;
}

} // namespace

QString FitResult::summary() const
{
    QString text = QStringLiteral("The roll lasts %1 s").arg(durationText(duration.seconds));
    if (wholeRowsPerFrame)
        text += QStringLiteral("; the nearest judder-free roll");
    text += u'.';
    const double difference = duration.seconds - targetSeconds;
    // Beyond a frame (rounded to the hundredths shown).
    if (!(std::abs(difference) > 1 / framerate + 0.005))
        return text;
    text += QStringLiteral(" That is %1 s %2 than %3 s")
                .arg(durationText(std::abs(difference)),
                     difference < 0 ? QStringLiteral("shorter") : QStringLiteral("longer"),
                     durationText(targetSeconds));
    if (difference < 0 && wholeRowsPerFrame && atSlowestSmoothSpeed)
        text += QStringLiteral(": no judder-free speed is slower than %1 px/s in this format")
                    .arg(QString::number(slowestSmoothSpeed, 'g', 6));
    return text + u'.';
}

std::variant<FitResult, QString> fitRollToDuration(const CreditsModel &model, int modelHeight,
                                                   const FitRequest &request)
{
    const double framerate = request.framerate;
    Trial trial(model, modelHeight, framerate, movingPanSpeeds(model));
    const RollDuration current = rollDuration(model, framerate, modelHeight);
    if (auto refusal = requestRefusal(current, framerate, request.targetSeconds, !trial.original().empty()))
        return *refusal;

    const double targetFrames = request.targetSeconds * framerate;
    // Pauses stay; the moving frames shrink with the factor.
    const double guess =
        (current.frames - current.pauseFrames) / std::max(1.0, targetFrames - current.pauseFrames);
    FactorSearch search(trial, targetFrames);
    FitResult result;
    result.factor = search.find(guess > 0 ? guess : 1);
    result.before = trial.original();
    result.after = trial.scaledBy(result.factor);
    if (request.wholeRowsPerFrame) {
        result.slowestSmoothSpeed = slowestSmoothSpeed(framerate, request.stretch);
        for (PanSpeed &speed : result.after) {
            speed = judderFree(speed, framerate, request.stretch);
            result.atSlowestSmoothSpeed =
                result.atSlowestSmoothSpeed || speed.vel <= result.slowestSmoothSpeed * (1 + 1e-9);
        }
    }
    result.duration = trial.run(result.after);
    if (result.duration.stopped)
        return *result.duration.stopped;
    result.targetSeconds = request.targetSeconds;
    result.framerate = framerate;
    result.wholeRowsPerFrame = request.wholeRowsPerFrame;
    return result;
}

PanControl withSpeed(PanControl pan, const PanSpeed &speed)
{
    pan.vel = speed.vel;
    pan.acc = speed.acc;
    pan.dec = speed.dec;
    return pan;
}

void applyPanSpeeds(CreditsModel &model, const std::vector<PanSpeed> &speeds)
{
    for (const PanSpeed &speed : speeds)
        model.panControls[speed.slot] = withSpeed(model.panControls[speed.slot], speed);
}

} // namespace quillaby
