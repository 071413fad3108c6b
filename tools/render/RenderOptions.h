#pragma once

#include "output/VideoFrameFormats.h"
#include "platform/VideoWriter.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace quillaby {

// What one run of quillaby-render is asked to do. The outputs are made in
// the order of the fields.
struct RenderOptions
{
    QString projectPath;
    // The settings file with the new-project defaults; empty for the program's own.
    QString settingsPath;
    // Credits from a workbook (.xlsx, .ods), a CSV or a TSV file, added to the project before any output.
    QString importFile;
    // The sheet of a workbook to import; empty for the first.
    QString importSheet;
    // The linked credits are read again and replace the ones in the project.
    bool updateCredits = false;
    // The row of the imported credits; none: below the project's content.
    std::optional<int> importStart;
    int importGap = 40;
    // The roll made to last this many seconds, before any output.
    std::optional<double> fitDuration;
    // Speeds that need not move whole rows per frame: the roll lasts the target to within a frame.
    bool fitExact = false;
    bool info = false;
    bool positions = false;
    QString panBmp;
    QString frameBmp;
    // The view position of the frame BMP: the model row at the top of the view.
    int position = 0;
    // The printed outline as a PDF file.
    QString outlinePdf;
    // The roll as an AVI file, and as raw bgr24 video ("-": the standard output).
    QString avi;
    QString rawVideo;
    // The roll through the FFmpeg libraries: H.264, ProRes 4444 or a PNG sequence.
    QString video;
    VideoCodec codec = VideoCodec::H264;
    int crf = 18;
    bool transparent = false;
    // The frame size and rate of --video, and of the rows per frame --info lists.
    VideoSize size = videoSizes().front();
    std::optional<VideoRate> rate;
    QString save;
};

// The command line asked for the help or the version text: print it, exit 0.
struct RenderTextRequest
{
    QString text;
};

// The command line is wrong: print the message, exit 2.
struct RenderUsageError
{
    QString message;
};

using ParsedCommandLine = std::variant<RenderOptions, RenderTextRequest, RenderUsageError>;

// The program's arguments, the program name first.
ParsedCommandLine parseRenderCommandLine(const QStringList &arguments);

} // namespace quillaby
