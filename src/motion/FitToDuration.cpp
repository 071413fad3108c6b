#include "FitToDuration.h"

#include "MotionPlanner.h"

#include "model/EntityPosition.h"
#include "model/NumberForms.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace quillaby {

namespace {

// Halvings of the factor's interval: far more than a double can tell apart.
constexpr int searchSteps = 200;
// Doublings or halvings while looking for a factor on each side of the target.
constexpr int bracketSteps = 64;
// Positions are 16-bit: the gaps grow no further than leaves room for the roll's end
// (50 rows) and a pan control that holds it (50 more).
constexpr int highestV = std::numeric_limits<std::int16_t>::max();
constexpr int endRoom = 100;
// The gaps and pan controls the details name one by one; the rest are counted.
constexpr int listedGaps = 4;

std::vector<PanSpeed> movingPanSpeeds(const CreditsModel &model)
{
    std::vector<PanSpeed> speeds;
    for (int slot : visitedPanControls(model)) {
        const PanControl &pan = model.panControls[slot];
        if (pan.vel > 0)
            speeds.push_back({slot, pan.vel, pan.acc, pan.dec});
    }
    std::sort(speeds.begin(), speeds.end(), [&model](const PanSpeed &a, const PanSpeed &b) {
        return model.panControls[a.slot].v < model.panControls[b.slot].v;
    });
    return speeds;
}

// The speed times factor, its ramps divided by it so that they cover the rows they
// covered, rounded as the boxes show them.
PanSpeed scaled(const PanSpeed &speed, double factor)
{
    return {speed.slot, roundedSpeed(speed.vel * factor), roundedSeconds(speed.acc / factor),
            roundedSeconds(speed.dec / factor)};
}

PanSpeed atWholeRows(const PanSpeed &speed, int rows, const RollTiming &timing)
{
    const double vel = smoothSpeed(rows, timing).vel;
    PanSpeed whole = scaled(speed, vel / speed.vel);
    whole.vel = vel;
    return whole;
}

double rowsPerFrame(double vel, const RollTiming &timing)
{
    return vel * timing.unit.perModelRow / timing.framerate;
}

// Plans the roll of a working copy of the model with a fit's changes.
class Trial
{
public:
    Trial(const FitSource &source, const RollTiming &timing) : m_source(source), m_timing(timing) {}

    RollDuration duration(const FitResult &fit) const
    {
        CreditsModel model = m_source.model;
        applyFit(model, fit);
        return rollDuration(model, fit.modelHeight, m_timing);
    }

    int frames(const FitResult &fit) const { return duration(fit).frames; }

private:
    const FitSource &m_source;
    RollTiming m_timing;
};

// The factor of the speeds whose roll comes nearest to the target frames. Faster rolls
// have fewer frames; the count falls in steps, so the search keeps the best seen.
class FactorSearch
{
public:
    FactorSearch(const Trial &trial, FitResult fit, int targetFrames)
        : m_trial(trial), m_fit(std::move(fit)), m_target(targetFrames)
    {}

    double find(double guess)
    {
        double slow = guess, fast = guess;
        for (int step = 0; step < bracketSteps && frames(slow) < m_target; ++step)
            slow /= 2;
        for (int step = 0; step < bracketSteps && frames(fast) > m_target; ++step)
            fast *= 2;
        for (int step = 0; step < searchSteps && m_bestMiss > 0; ++step) {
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
        m_fit.after.clear();
        for (const PanSpeed &speed : m_fit.before)
            m_fit.after.push_back(scaled(speed, factor));
        const int count = m_trial.frames(m_fit);
        const int miss = std::abs(count - m_target);
        if (miss < m_bestMiss) {
            m_bestMiss = miss;
            m_best = factor;
        }
        return count;
    }

    const Trial &m_trial;
    FitResult m_fit;
    int m_target;
    double m_best = 1;
    int m_bestMiss = std::numeric_limits<int>::max();
};

// Speeds of whole rows a frame whose roll is no longer than the target and comes nearest to
// it: each the whole number of rows just below or just above its velocity times the
// factor. All start above (faster still if the roll is too long even so); then, one at a
// time, the one whose step down leaves the roll nearest to the target, while it fits.
std::vector<PanSpeed> wholeRowSpeeds(const Trial &trial, FitResult fit, double factor)
{
    const auto rowsAt = [&fit](const PanSpeed &speed, double f) {
        return rowsPerFrame(speed.vel * f, fit.timing);
    };
    const auto speedsAbove = [&](double f) {
        std::vector<PanSpeed> speeds;
        for (const PanSpeed &speed : fit.before) {
            const int rows = std::max(1, static_cast<int>(std::ceil(rowsAt(speed, f) - wholeRowsTolerance)));
            speeds.push_back(atWholeRows(speed, rows, fit.timing));
        }
        return speeds;
    };
    fit.after = speedsAbove(factor);
    for (int step = 0; step < bracketSteps && trial.frames(fit) > fit.targetFrames; ++step) {
        factor *= 1.1;
        fit.after = speedsAbove(factor);
    }
    std::vector<bool> below(fit.before.size(), false);
    for (;;) {
        std::optional<std::size_t> best;
        int bestFrames = -1;
        std::vector<PanSpeed> tried = fit.after;
        for (std::size_t i = 0; i < fit.before.size(); ++i) {
            const int lower =
                static_cast<int>(std::floor(rowsAt(fit.before[i], factor) + wholeRowsTolerance));
            const int now = wholeRowsPerFrame(rowsPerFrame(fit.after[i].vel, fit.timing)).value_or(1);
            if (below[i] || lower < 1 || lower >= now)
                continue;
            fit.after = tried;
            fit.after[i] = atWholeRows(fit.before[i], lower, fit.timing);
            const int frames = trial.frames(fit);
            if (frames <= fit.targetFrames && frames > bestFrames) {
                best = i;
                bestFrames = frames;
            }
        }
        fit.after = tried;
        if (!best)
            return fit.after;
        below[*best] = true;
        fit.after[*best] = atWholeRows(
            fit.before[*best],
            static_cast<int>(std::floor(rowsAt(fit.before[*best], factor) + wholeRowsTolerance)), fit.timing);
    }
}

// The rows between consecutive pan controls that the roll travels through with a
// velocity: an opening at a row inside one (its lower end included) makes the roll longer.
struct MovingRange
{
    int from = 0;
    int to = 0;

    bool lengthenedBy(const BlankGap &gap) const { return from < gap.bottom && gap.bottom <= to; }
};

std::vector<MovingRange> movingRanges(const CreditsModel &model, int modelHeight)
{
    const std::vector<int> visited = visitedPanControls(model);
    const bool normal = model.settings.direction != Direction::Reverse;
    const int end = normal ? modelHeight + 50 : -50;
    std::vector<MovingRange> ranges;
    for (std::size_t i = 0; i < visited.size(); ++i) {
        const PanControl &pan = model.panControls[visited[i]];
        const int to = i + 1 < visited.size() ? model.panControls[visited[i + 1]].v : end;
        if (pan.vel > 0)
            ranges.push_back({std::min<int>(pan.v, to), std::max<int>(pan.v, to)});
    }
    return ranges;
}

// The gaps whose growth makes the roll longer.
std::vector<BlankGap> growableGaps(const FitSource &source, int threshold)
{
    const std::vector<MovingRange> ranges = movingRanges(source.model, source.modelHeight);
    std::vector<BlankGap> gaps;
    for (const BlankGap &gap : blankGaps(source.content, threshold)) {
        if (std::any_of(ranges.begin(), ranges.end(),
                        [&gap](const MovingRange &range) { return range.lengthenedBy(gap); }))
            gaps.push_back(gap);
    }
    return gaps;
}

// `total` rows shared among the gaps in proportion to their heights, whole rows each
// (the largest remainders get the rows that are left).
std::vector<int> sharesOf(const std::vector<BlankGap> &gaps, int total)
{
    const long long heights = std::accumulate(
        gaps.begin(), gaps.end(), 0LL, [](long long sum, const BlankGap &gap) { return sum + gap.height(); });
    std::vector<int> shares;
    std::vector<std::pair<long long, std::size_t>> remainders;
    int given = 0;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const long long scaled = static_cast<long long>(total) * gaps[i].height();
        shares.push_back(static_cast<int>(scaled / heights));
        remainders.emplace_back(scaled % heights, i);
        given += shares.back();
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (std::size_t i = 0; given < total && i < remainders.size(); ++i, ++given)
        ++shares[remainders[i].second];
    return shares;
}

// The fit with the gaps grown by `total` rows in all.
FitResult withGrowth(const FitSource &source, FitResult fit, const std::vector<BlankGap> &gaps, int total)
{
    const std::vector<int> shares = sharesOf(gaps, total);
    fit.gaps.clear();
    std::vector<RowOpening> openings;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        fit.gaps.push_back({gaps[i], shares[i]});
        if (shares[i] > 0)
            openings.push_back({gaps[i].bottom, shares[i]});
    }
    fit.moves = openRows(source.model, openings);
    fit.modelHeight = source.modelHeight + total;
    return fit;
}

// The gaps grown as far as the roll stays no longer than the target.
FitResult grownGaps(const FitSource &source, const Trial &trial, const FitResult &fit, int threshold)
{
    const std::vector<BlankGap> gaps = growableGaps(source, threshold);
    const int largest = highestV - endRoom - source.modelHeight;
    if (gaps.empty() || largest <= 0)
        return fit;
    const auto fits = [&](int total) {
        return trial.frames(withGrowth(source, fit, gaps, total)) <= fit.targetFrames;
    };
    int low = 0;
    int high = 1;
    while (high <= largest && fits(high)) {
        low = high;
        high *= 2;
    }
    high = std::min(high, largest + 1);
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return withGrowth(source, fit, gaps, low);
}

QString noRoomToHoldMessage()
{
    return QStringLiteral("The roll's end needs a pan control to rest on, and the project has %1 pan "
                          "controls already.")
        .arg(CreditsModel::PanControlTable::capacity);
}

// The rest that makes the roll `frames` frames longer at its end: the pan control the
// roll ends at rests longer when it only rests; otherwise a new one rests where the roll ends.
std::variant<EndHold, QString> endHold(const CreditsModel &fitted, int modelHeight, int frames,
                                       const RollTiming &timing)
{
    const std::vector<int> visited = visitedPanControls(fitted);
    if (!visited.empty() && !(fitted.panControls[visited.back()].vel > 0)) {
        const PanControl &last = fitted.panControls[visited.back()];
        const double rested = std::floor(timing.framerate * last.pause + 0.5);
        return EndHold{visited.back(), false, last.v, roundedSeconds((rested + frames) / timing.framerate),
                       frames};
    }
    const std::optional<int> slot = fitted.panControls.freeSlot();
    if (!slot)
        return noRoomToHoldMessage();
    const bool normal = fitted.settings.direction != Direction::Reverse;
    return EndHold{*slot, true, normal ? modelHeight + 50 : -50, roundedSeconds(frames / timing.framerate),
                   frames};
}

// Puts `frames` frames of rest at the roll's end. Resting longer on the last pan control
// can change how the roll comes into it (it now slows down to rest), so the rest is
// made good against the planned roll.
std::optional<QString> holdEnd(const FitSource &source, const Trial &trial, FitResult &fit, int frames)
{
    CreditsModel fitted = source.model;
    applyFit(fitted, fit);
    const int modelHeight = fit.modelHeight;
    constexpr int corrections = 3;
    for (int step = 0; step < corrections && frames > 0; ++step) {
        auto hold = endHold(fitted, modelHeight, frames, fit.timing);
        if (const auto *refusal = std::get_if<QString>(&hold))
            return *refusal;
        fit.hold = std::get<EndHold>(hold);
        fit.modelHeight = fit.hold->added ? std::max(modelHeight, fit.hold->v) : modelHeight;
        const int missing = fit.targetFrames - trial.frames(fit);
        if (missing == 0)
            break;
        frames += missing;
    }
    return std::nullopt;
}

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

// "Pan control at row 800: 110 → 44.444 px/s, 4 rows a frame."
QString speedLine(const CreditsModel &model, const PanSpeed &before, const PanSpeed &after,
                  const RollTiming &timing)
{
    const double rows = rowsPerFrame(after.vel, timing);
    const std::optional<int> whole = wholeRowsPerFrame(rows);
    const QString rowsText = whole ? QStringLiteral("%1 %2 a frame")
                                         .arg(*whole)
                                         .arg(*whole == 1 ? QStringLiteral("row") : QStringLiteral("rows"))
                                   : QStringLiteral("%1 rows a frame (may judder)").arg(realText(rows, 4));
    return QStringLiteral("Pan control at row %1: %2 → %3 px/s, %4.")
        .arg(model.panControls[before.slot].v)
        .arg(realText(before.vel, 15), realText(after.vel, 15), rowsText);
}

// "The gaps grow by 86 rows: at row 540 by 12, at row 830 by 20, and 3 more."
QString gapsLine(const std::vector<GapGrowth> &gaps)
{
    QStringList grown;
    int total = 0;
    for (const GapGrowth &growth : gaps) {
        total += growth.rows;
        if (growth.rows > 0 && grown.size() < listedGaps)
            grown << QStringLiteral("at row %1 by %2").arg(growth.gap.top).arg(growth.rows);
    }
    const auto growing =
        std::count_if(gaps.begin(), gaps.end(), [](const GapGrowth &g) { return g.rows > 0; });
    QString text =
        QStringLiteral("The gaps grow by %1 rows: %2").arg(total).arg(grown.join(QStringLiteral(", ")));
    if (growing > listedGaps)
        text += QStringLiteral(", and %1 more").arg(growing - listedGaps);
    return text + u'.';
}

QString holdLine(const EndHold &hold, double framerate)
{
    const QString rest = QStringLiteral("A rest of %1 s (%2 %3)")
                             .arg(durationText(hold.frames / framerate))
                             .arg(hold.frames)
                             .arg(hold.frames == 1 ? QStringLiteral("frame") : QStringLiteral("frames"));
    if (hold.added)
        return rest + QStringLiteral(" at the end, on a new pan control at row %1.").arg(hold.v);
    return rest + QStringLiteral(" more at the end, on the pan control at row %1.").arg(hold.v);
}

} // namespace

QString fitByKey(FitBy by)
{
    switch (by) {
    case FitBy::Hold:
        return QStringLiteral("hold");
    case FitBy::Speed:
        return QStringLiteral("speed");
    default:
        return QStringLiteral("gaps");
    }
}

std::optional<FitBy> fitByOfKey(const QString &key)
{
    for (FitBy by : {FitBy::Gaps, FitBy::Hold, FitBy::Speed}) {
        if (fitByKey(by) == key)
            return by;
    }
    return std::nullopt;
}

QString FitResult::summary() const
{
    const double framerate = timing.framerate;
    QString text = QStringLiteral("The roll lasts %1 s (%2 frames)")
                       .arg(durationText(duration.seconds))
                       .arg(duration.frames);
    if (by == FitBy::Speed)
        text += QStringLiteral("; its speeds may judder");
    text += u'.';
    const int difference = duration.frames - targetFrames;
    if (std::abs(difference) <= 1)
        return text;
    return text + QStringLiteral(" That is %1 s %2 than %3 s.")
                      .arg(durationText(std::abs(difference) / framerate),
                           difference < 0 ? QStringLiteral("shorter") : QStringLiteral("longer"),
                           durationText(targetSeconds));
}

QStringList FitResult::details(const CreditsModel &model) const
{
    QStringList lines;
    for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
        lines << speedLine(model, before[i], after[i], timing);
    const bool grown = std::any_of(gaps.begin(), gaps.end(), [](const GapGrowth &g) { return g.rows > 0; });
    if (grown)
        lines << gapsLine(gaps);
    else if (by == FitBy::Gaps && hold)
        lines << QStringLiteral("No blank gap taller than %1 rows lies where the roll moves on.")
                     .arg(gapThreshold);
    if (hold)
        lines << holdLine(*hold, timing.framerate);
    return lines;
}

std::variant<FitResult, QString> fitRollToDuration(const FitSource &source, const FitRequest &request)
{
    const RollTiming &timing = request.timing;
    const double framerate = timing.framerate;
    const RollDuration current = rollDuration(source.model, source.modelHeight, timing);
    const std::vector<PanSpeed> moving = movingPanSpeeds(source.model);
    if (auto refusal = requestRefusal(current, framerate, request.targetSeconds, !moving.empty()))
        return *refusal;

    FitResult fit;
    fit.by = request.by;
    fit.before = moving;
    fit.modelHeight = source.modelHeight;
    fit.targetSeconds = request.targetSeconds;
    fit.targetFrames = static_cast<int>(std::floor(request.targetSeconds * framerate + 0.5));
    fit.timing = timing;
    fit.gapThreshold = request.gapThreshold;

    const Trial trial(source, timing);
    // Pauses stay; the moving frames shrink with the factor.
    const double guess = (current.frames - current.pauseFrames) /
                         std::max(1.0, static_cast<double>(fit.targetFrames - current.pauseFrames));
    const double factor = FactorSearch(trial, fit, fit.targetFrames).find(guess > 0 ? guess : 1);
    if (request.by == FitBy::Speed) {
        for (const PanSpeed &speed : fit.before)
            fit.after.push_back(scaled(speed, factor));
    } else {
        fit.after = wholeRowSpeeds(trial, fit, factor);
        if (request.by == FitBy::Gaps && trial.frames(fit) < fit.targetFrames)
            fit = grownGaps(source, trial, fit, request.gapThreshold);
        if (const int left = fit.targetFrames - trial.frames(fit); left > 0) {
            if (auto refusal = holdEnd(source, trial, fit, left))
                return *refusal;
        }
    }
    fit.duration = trial.duration(fit);
    if (fit.duration.stopped)
        return *fit.duration.stopped;
    return fit;
}

PanControl withSpeed(PanControl pan, const PanSpeed &speed)
{
    pan.vel = speed.vel;
    pan.acc = speed.acc;
    pan.dec = speed.dec;
    return pan;
}

void applyFit(CreditsModel &model, const FitResult &fit)
{
    for (const PanSpeed &speed : fit.after)
        model.panControls[speed.slot] = withSpeed(model.panControls[speed.slot], speed);
    for (const EntityMove &move : fit.moves) {
        switch (move.kind) {
        case EntityKind::TextField:
            model.textFields[move.slot].v = static_cast<std::int16_t>(move.v);
            break;
        case EntityKind::Picture:
            model.pictures[move.slot].v = static_cast<std::int16_t>(move.v);
            break;
        case EntityKind::Shape:
            model.shapes[move.slot].v = static_cast<std::int16_t>(move.v);
            break;
        default:
            model.panControls[move.slot].v = static_cast<std::int16_t>(move.v);
            break;
        }
    }
    if (fit.hold) {
        if (fit.hold->added) {
            PanControl rest;
            rest.v = static_cast<std::int16_t>(fit.hold->v);
            model.panControls.store(fit.hold->slot, rest);
        }
        model.panControls[fit.hold->slot].pause = fit.hold->pause;
    }
}

} // namespace quillaby
