// A project that loads is composed for the view, its roll planned, composed
// for the output and three of its frames assembled (first, middle, last),
// as the renderer's outputs do; the outline is measured as for printing.

#include "FuzzSupport.h"

#include "motion/MotionPlanner.h"
#include "output/FrameAssembler.h"
#include "render/Composer.h"
#include "render/Geometry.h"

using namespace quillaby;
using namespace quillaby::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CreditsModel model;
    if (!loadProjectFile(inputFile(data, size, QStringLiteral("input.qby")), model))
        return 0;

    Composer composer(model);
    const CompositionResult view = composer.compose(ComposeOptions::view());
    composer.compose(ComposeOptions::outline(nullptr));

    SilentPrompter prompter;
    MotionPlanner planner(model, prompter);
    planner.exportMode = true;
    SilentProgress progress;
    const double stretch = outputStretch(model.settings);
    planner.plan(frameRate(model.settings), stretch, view.modelHeight, progress);

    composer.compose(ComposeOptions::frames(stretch));
    FrameAssembler assembler(model.settings);
    const std::vector<std::int32_t> &positions = planner.framePositions();
    if (positions.empty())
        return 0;
    for (const std::size_t index : {std::size_t{0}, positions.size() / 2, positions.size() - 1}) {
        const QImage &frame =
            assembler.assembleFrame(composer.modelImage(), compositionRow(positions[index], stretch));
        if (frame.width() != 720 || frame.height() != frameHeight(model.settings))
            fail("a frame of the wrong size");
    }
    return 0;
}
