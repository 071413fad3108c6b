#pragma once

#include "ExportProgress.h"
#include "RollExport.h"
#include "VideoFrameFormats.h"

#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "platform/VideoWriter.h"
#include "render/Composer.h"

#include <QString>

namespace quillaby {

struct VideoExportOptions
{
    VideoCodec codec = VideoCodec::H264;
    // H.264: the constant rate factor, 0 to 51.
    int crf = 18;
    // ProRes and PNG: the page background transparent, everything on it opaque. Without it
    // the frames are those of the AVI file, AVI background picture included.
    bool transparent = false;
    // The frame size and rate (VideoFrameFormats.h): the DVD frame of the project's
    // format at its rate, unless told otherwise.
    VideoSize size = videoSizes().front();
    std::optional<VideoRate> rate;
};

// A roll as H.264, ProRes 4444 or a PNG sequence: the frames of Make AVI (the same plan,
// composition, assembly and progress) written through the FFmpeg libraries at the exact
// frame rate of the video format (VideoGeometry.h); or, at an HD or 4K size, the same
// roll composed at that size with square pixels, at the rate asked for. The file is made at the first frame;
// a failure is told through the prompter as it arises, and the frames written before a
// failure or a cancel stay in a complete file.
class VideoExport
{
public:
    VideoExport(const CreditsModel &model, Composer &composer, Prompter &prompter,
                VideoExportOptions options);

    // target: the file, or for a PNG sequence the pattern of the frame names
    // (pngSequencePattern).
    ExportResult run(const QString &target, ExportProgress &progress);

    void cancel() { m_roll.cancel(); }

private:
    const CreditsModel &m_model;
    Prompter &m_prompter;
    VideoExportOptions m_options;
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
