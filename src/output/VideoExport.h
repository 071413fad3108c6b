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
// AVI's do. The file is made at the first frame, under a temporary name beside the
// target, and takes the target's name only when the whole roll is in it: after a
// failure (told through the prompter as it arises) or a cancel nothing of it is left,
// and a file that had the target's name stays exactly as it was.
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

// The file whose presence stands for an earlier video of the target's name: the
// video file, or the first frame of a PNG sequence.
QString firstFileOf(const QString &target, VideoCodec codec);

// "The video file '<name>' cannot be made." and the reason on a line of its own.
QString videoNotMadeMessage(const QString &name, const QString &reason);
// "The video file '<name>' cannot be written, so it is not made." and the reason.
QString videoFrameNotWrittenMessage(const QString &name, const QString &reason);
// "The video file '<name>' cannot be completed." and the reason.
QString videoNotCompletedMessage(const QString &name, const QString &reason);
// "   The video file '<name>' is successfully saved."
QString videoSavedStatusText(const QString &name);
// The status line after a cancel: no file was made, and an earlier file of the name
// (earlierFileKept) is left as it was.
QString videoCancelledStatusText(const QString &name, bool earlierFileKept);
// The status line after a failure, with its reason.
QString videoFailedStatusText(const QString &name, const QString &reason, bool earlierFileKept);

} // namespace quillaby
