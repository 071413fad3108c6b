#pragma once

#include "BlankGaps.h"
#include "RollDuration.h"
#include "RollSpeed.h"

#include "model/CreditsModel.h"
#include "model/RowSpan.h"
#include "model/VerticalOffset.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace quillaby {

// Where a fit puts the time that speeds of whole rows a frame leave over.
enum class FitBy
{
    Gaps,  // the blank gaps between credit blocks grow in proportion
    Hold,  // a rest at the end of the roll
    Speed, // no time is left over: exact fractional speeds, which may judder
};

// "gaps", "hold", "speed": the words of the renderer's --fit-by.
QString fitByKey(FitBy by);
std::optional<FitBy> fitByOfKey(const QString &key);

// What the roll is to last, and how.
struct FitRequest
{
    // Gaps of this many blank rows or fewer (between a heading and its names, say) stay.
    static constexpr int defaultGapThreshold = 30;

    double targetSeconds = 0;
    FitBy by = FitBy::Gaps;
    // The delivery's frames: their rate and rows (RowUnit::outputRows).
    RollTiming timing;
    int gapThreshold = defaultGapThreshold;
};

// What a fit starts from: the model, its L and the rows of its shown content, as the
// view's composition measured them (CompositionResult::contentRows).
struct FitSource
{
    const CreditsModel &model;
    int modelHeight = 0;
    std::vector<RowSpan> content;
};

// The speed of one pan control: what a fit changes of it.
struct PanSpeed
{
    int slot = 0;
    double vel = 0;
    double acc = 0;
    double dec = 0;

    bool operator==(const PanSpeed &) const = default;
};

// A blank gap and the rows it grows by.
struct GapGrowth
{
    BlankGap gap;
    int rows = 0;
};

// A rest at the end of the roll: on the pan control the roll ends at when that one
// only rests, or on a new pan control, in a free slot, where the roll ends.
struct EndHold
{
    int slot = 0;
    bool added = false;
    int v = 0;
    // The pan control's pause afterwards, and the frames it rests longer.
    double pause = 0;
    int frames = 0;
};

// A fitted roll: what changes, and how long the roll lasts then.
struct FitResult
{
    FitBy by = FitBy::Gaps;
    // Each shown moving pan control's speed before and after, in list order. The values
    // are rounded as the boxes show them (roundedSpeed, roundedSeconds).
    std::vector<PanSpeed> before;
    std::vector<PanSpeed> after;
    // FitBy::Gaps: how much each gap grows, and the moves of the entities below them.
    std::vector<GapGrowth> gaps;
    std::vector<EntityMove> moves;
    std::optional<EndHold> hold;
    // L of the fitted model.
    int modelHeight = 0;
    RollDuration duration;
    int targetFrames = 0;
    double targetSeconds = 0;
    RollTiming timing;
    int gapThreshold = FitRequest::defaultGapThreshold;

    // "The roll lasts 60.00 s (1500 frames)." and, when it misses the target by more than
    // a frame, "That is 1.20 s shorter than 60.00 s."
    QString summary() const;
    // What changes, a line each: the speed of each pan control (named by its row in
    // model, the model fitted) in rows a frame, how much the gaps grow, the rest at the end.
    QStringList details(const CreditsModel &model) const;
};

// Makes the roll last the target to the frame, as planned in the delivery's rows.
//
// The velocity of every shown pan control that moves is multiplied by one common
// factor, and its acceleration and deceleration times divided by it, so that every
// ramp keeps its shape and covers the same rows; pauses stay. The factor is searched
// with the planner itself. FitBy::Speed keeps the speeds so scaled: the roll lasts the
// target to within a frame, and the speeds may judder. Otherwise each speed goes to
// whole rows a frame, the roll no longer than the target and as near to it as such
// speeds come, and the frames left over go into the gaps (as far as whole model rows
// reach; the rest into a hold) or into a hold at the end. The model is only read; the
// message for the user when the roll cannot be fitted.
std::variant<FitResult, QString> fitRollToDuration(const FitSource &source, const FitRequest &request);

// The pan control with the speed's velocity, acceleration and deceleration.
PanControl withSpeed(PanControl pan, const PanSpeed &speed);

// Makes the fit's changes on a model that is not the project's (the fit's own trials);
// the project takes them as one step (fitRollEdit, document/Edits.h).
void applyFit(CreditsModel &model, const FitResult &fit);

} // namespace quillaby
