#include "RollExport.h"

#include "DeliveryRoll.h"
#include "FrameAssembler.h"
#include "ScaledFrameAssembler.h"

#include "motion/MotionPlanner.h"
#include "render/Geometry.h"

#include <QElapsedTimer>
#include <optional>

namespace quillaby {

RollExport::RollExport(const CreditsModel &model, Composer &composer, Prompter &prompter,
                       ModelBackground background, RollFormat format)
    : m_model(model), m_composer(composer), m_prompter(prompter), m_background(background), m_format(format)
{}

double RollExport::frameRate() const
{
    return m_format.frameRate > 0 ? m_format.frameRate : quillaby::frameRate(m_model.settings);
}

ExportResult RollExport::run(FrameOutput &output, ExportProgress &progress)
{
    m_cancelRequested = false;
    progress.showTexts(initialProgressTexts());
    if (!m_format.frameSize.isEmpty())
        return runAtFrameSize(output, progress);

    const double stretch = outputStretch(m_model.settings);
    MotionPlanner planner(m_model, m_prompter);
    if (!planPositions(planner, stretch, progress))
        return noFrames();
    m_composer.compose(ComposeOptions::frames(stretch, m_background));
    progress.composed();
    FrameAssembler assembler(m_model.settings, m_background);
    return addFrames(
        planner.framePositions(),
        [&](std::int32_t position) -> const QImage & {
            return assembler.assembleFrame(m_composer.modelImage(), compositionRow(position, stretch));
        },
        output, progress);
}

ExportResult RollExport::runAtFrameSize(FrameOutput &output, ExportProgress &progress)
{
    // Tiles are composed as the frames reach them; the roll is planned in their rows.
    ScaledFrameAssembler assembler(m_model, m_format.frameSize, m_background);
    const std::vector<std::int32_t> positions = planOutputRows(
        m_model, m_prompter, m_format.frameSize, frameRate(), m_composer.lastResult().modelHeight, progress);
    if (positions.empty()) {
        m_prompter.warning(noFramesMessage());
        return noFrames();
    }
    progress.composed();
    return addFrames(
        positions, [&assembler](std::int32_t row) -> const QImage & { return assembler.assembleFrame(row); },
        output, progress);
}

bool RollExport::planPositions(MotionPlanner &planner, double stretch, ExportProgress &progress)
{
    planner.exportMode = true;
    // A roll cut short by a pan control that does not fit keeps the positions before it.
    planner.plan(frameRate(), stretch, m_composer.lastResult().modelHeight, progress);
    if (planner.positionCount() > 0)
        return true;
    m_prompter.warning(noFramesMessage());
    return false;
}

ExportResult RollExport::noFrames()
{
    ExportResult none;
    none.texts = initialProgressTexts();
    return none;
}

ExportResult RollExport::addFrames(const std::vector<std::int32_t> &positions, const FrameMaker &frameAt,
                                   FrameOutput &output, ExportProgress &progress)
{
    ExportResult run;
    run.positionCount = static_cast<std::int32_t>(positions.size());
    run.outcome = ExportOutcome::Completed;
    ProgressTextTracker tracker(run.positionCount, frameRate());
    std::optional<std::int32_t> assembledPosition;
    const QImage *frame = nullptr;
    QElapsedTimer clock;
    clock.start();

    for (std::int32_t playIndex = 0; playIndex < run.positionCount; ++playIndex) {
        const std::int32_t position = positions[static_cast<std::size_t>(playIndex)];
        const bool assemble = assembledPosition != position;
        if (assemble) {
            frame = &frameAt(position);
            assembledPosition = position;
            ++run.framesAssembled;
        }
        const bool added = output.addFrame(*frame, assemble);
        if (added)
            ++run.framesAdded;
        progress.showTexts(tracker.frameAdded(playIndex, clock.elapsed()));
        progress.keepResponsive();
        if (!added) {
            run.outcome = ExportOutcome::Failed;
            break;
        }
        if (m_cancelRequested) {
            run.outcome = ExportOutcome::Cancelled;
            break;
        }
    }
    run.texts = tracker.texts();
    return run;
}

CompositionResult RollExport::recomposeForView()
{
    return m_composer.compose(ComposeOptions::view());
}

QString noFramesMessage()
{
    return QStringLiteral("The pan controls give the roll no frame, so no video file is made.");
}

} // namespace quillaby
