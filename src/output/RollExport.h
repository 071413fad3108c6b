#pragma once

#include "ExportProgress.h"

#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "motion/MotionPlanner.h"
#include "render/Composer.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

namespace quillaby {

// Where the frames of a roll go, one call per planned position, in order.
class FrameOutput
{
public:
    virtual ~FrameOutput() = default;

    // frame: the frame of the position. assembled: true when it was assembled
    // for this position, false when it repeats the frame before (the roll rests).
    // False when the output failed and takes no more frames; it has told the
    // user why.
    virtual bool addFrame(const QImage &frame, bool assembled) = 0;
};

// How a video export ended.
enum class ExportOutcome
{
    Completed, // every planned frame is stored
    Cancelled, // stopped by cancel(); the frames before are stored
    Failed,    // stopped by a failure, which the user has been told
    NoFrames,  // planning gave no position: nothing was written
};

// The frames of a roll: their size and their rate.
struct RollFormat
{
    // Empty: the DVD frame of the project's format, cut out of the model image
    // (FrameAssembler), the roll planned in model rows, as for the AVI. Otherwise a
    // frame composed at that size (ScaledFrameAssembler), the roll planned in its rows.
    QSize frameSize;
    // Frames a second the roll is planned at; 0 for the project's video format's rate.
    double frameRate = 0;
};

// What an export did. The frame loop fills in the run; the export that made
// the file adds its status text and the composition it ends with.
struct ExportResult
{
    ExportOutcome outcome = ExportOutcome::NoFrames;
    std::int32_t positionCount = 0; // planned
    std::int32_t framesAdded = 0;   // handed to the output and taken by it
    std::int32_t framesAssembled = 0;
    ProgressTexts texts; // as last shown
    // "   The ... file '<name>' is successfully saved." when completed; empty otherwise.
    QString statusText;
    // When cancelled or failed: what the status line says of the export and what
    // became of its file.
    QString endText;
    // The composition for the view (page guides on, no stretch) that every export
    // ends with; the window applies it and restores its view position.
    CompositionResult viewComposition;

    bool saved() const { return outcome == ExportOutcome::Completed; }
};

// The part of a video export that does not depend on the file it makes: plan
// the roll at the frame rate of the project's video format (or the rate of the
// format asked for), compose the model once with the output stretch (or in
// tiles at the frame size asked for, the roll planned in the rows of that size),
// and hand one frame per planned position to an output, assembling it only when
// the position differs from the one before.
// Progress goes to an ExportProgress; a cancel() is read after
// every frame. With a Transparent background the composition and the frames
// are transparent where the model is bare (FrameAssembler).
class RollExport
{
public:
    RollExport(const CreditsModel &model, Composer &composer, Prompter &prompter,
               ModelBackground background = ModelBackground::Colour, RollFormat format = {});

    // The roll is planned with the modelHeight of the composer's last
    // composition, which must be up to date (the view's). No position at all
    // gives NoFrames after a warning. A cancel during planning or composing
    // takes effect after the first frame.
    ExportResult run(FrameOutput &output, ExportProgress &progress);

    // Asks the running export to stop after the frame it is adding.
    void cancel() { m_cancelRequested = true; }
    bool cancelRequested() const { return m_cancelRequested; }

    // The composition every export ends with: for the view, page guides on,
    // no stretch.
    CompositionResult recomposeForView();

private:
    // The frame of a planned position, assembled now.
    using FrameMaker = std::function<const QImage &(std::int32_t position)>;

    double frameRate() const;
    // The frames of an output composed at its own size, planned in its rows.
    ExportResult runAtFrameSize(FrameOutput &output, ExportProgress &progress);
    // False, after the warning, when the roll has no frame.
    bool planPositions(MotionPlanner &planner, double stretch, ExportProgress &progress);
    static ExportResult noFrames();
    ExportResult addFrames(const std::vector<std::int32_t> &positions, const FrameMaker &frameAt,
                           FrameOutput &output, ExportProgress &progress);

    const CreditsModel &m_model;
    Composer &m_composer;
    Prompter &m_prompter;
    ModelBackground m_background;
    RollFormat m_format;
    bool m_cancelRequested = false;
};

// "The pan controls give the roll no frame, so no video file is made."
QString noFramesMessage();

} // namespace quillaby
