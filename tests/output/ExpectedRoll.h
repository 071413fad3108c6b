#pragma once

#include "RecordingPrompter.h"
#include "motion/MotionPlanner.h"
#include "motion/PlanningProgress.h"
#include "render/Composer.h"
#include "render/Geometry.h"

#include <QByteArray>
#include <QImage>
#include <vector>

namespace quillaby::testing {

// What a video export of a model must hold, worked out on a copy of the model:
// the positions planned at the format's frame rate, and each frame as the band
// of the composition with the output stretch that starts at the position's row,
// as bgr24 rows, top row first. For rolls whose frames lie inside the composition.
class ExpectedRoll
{
public:
    explicit ExpectedRoll(const CreditsModel &model)
        : m_model(model), m_stretch(outputStretch(model.settings))
    {
        Composer composer(m_model);
        const int modelHeight = composer.compose(ComposeOptions::view()).modelHeight;
        RecordingPrompter prompter;
        MotionPlanner planner(m_model, prompter);
        SilentProgress silent;
        planner.plan(frameRate(m_model.settings), m_stretch, modelHeight, silent);
        positions = planner.framePositions();
        composer.compose(ComposeOptions::frames(m_stretch));
        m_composition = composer.modelImage().convertToFormat(QImage::Format_BGR888);
    }

    int frameHeight() const { return quillaby::frameHeight(m_model.settings); }
    qsizetype frameBytes() const { return qsizetype{720} * frameHeight() * 3; }

    // The frame that shows the model from this position down.
    QByteArray frameAt(std::int32_t position) const
    {
        const int top = compositionRow(position, m_stretch);
        QByteArray bytes;
        bytes.reserve(frameBytes());
        for (int y = top; y < top + frameHeight(); ++y)
            bytes.append(reinterpret_cast<const char *>(m_composition.constScanLine(y)), 720 * 3);
        return bytes;
    }
    QByteArray frame(int index) const { return frameAt(positions[static_cast<std::size_t>(index)]); }

    std::vector<std::int32_t> positions;

private:
    CreditsModel m_model;
    double m_stretch;
    QImage m_composition;
};

} // namespace quillaby::testing
