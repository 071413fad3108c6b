#pragma once

#include "ExportProgress.h"
#include "RollExport.h"

#include "model/CreditsModel.h"
#include "model/Delivery.h"
#include "model/Prompter.h"
#include "platform/VideoWriter.h"
#include "render/Composer.h"

#include <QString>

namespace quillaby {

// A roll in the format a delivery says (VideoGeometry.h), in the file its name asks for
// where the format offers a choice (VideoTarget.h):
// the page composed at the delivery's own frame size (the DVD frame too), the roll
// planned in its output rows at its rate (RollExport), written through the FFmpeg
// libraries. Without transparency the frames show the AVI background picture as the
// AVI's do. The file is made at the first frame; a failure is told through the prompter
// as it arises, and the frames written before a failure or a cancel stay in a complete
// file.
class VideoExport
{
public:
    VideoExport(const CreditsModel &model, Composer &composer, Prompter &prompter, const Delivery &delivery);

    // target: the file, or for a picture sequence the pattern of the frame names
    // (sequencePattern).
    ExportResult run(const QString &target, ExportProgress &progress);

    void cancel() { m_roll.cancel(); }

private:
    const CreditsModel &m_model;
    Prompter &m_prompter;
    Delivery m_delivery;
    RollExport m_roll;
};

// "The video file '<name>' cannot be made." and the reason on a line of its own.
QString videoNotMadeMessage(const QString &name, const QString &reason);
// "The video file '<name>' cannot be written, so it ends before this frame." and the reason.
QString videoFrameNotWrittenMessage(const QString &name, const QString &reason);
// "The video file '<name>' cannot be completed." and the reason.
QString videoNotCompletedMessage(const QString &name, const QString &reason);
// "   The video file '<name>' is successfully saved."
QString videoSavedStatusText(const QString &name);

} // namespace quillaby
