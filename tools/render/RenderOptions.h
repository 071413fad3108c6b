#pragma once

#include "model/Delivery.h"
#include "model/DeliveryPresets.h"
#include "motion/FitToDuration.h"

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
    // The roll made to last this many seconds, before any output, in the way asked for.
    std::optional<double> fitDuration;
    FitBy fitBy = FitBy::Gaps;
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
    // The roll through the FFmpeg libraries, in any format of a delivery.
    QString video;
    // Prints the delivery presets, one a line, and does nothing else.
    bool listPresets = false;
    // A delivery preset by name that this run starts from instead of the project's delivery.
    QString preset;
    // What this run changes of the project's delivery (--video, --info and --fit-duration
    // follow it); none keeps the project's.
    std::optional<DeliveryFormat> format;
    std::optional<int> crf;
    bool transparent = false;
    bool interlaced = false;
    std::optional<VideoSize> size;
    std::optional<VideoRate> rate;
    QString save;

    // The project's delivery (or the preset's, among the presets given) with what this run
    // changes of it; the message when the result has no meaning (an unknown preset, a rate
    // for the DVD frame, which keeps the project's, a quality or a transparency the format
    // does not have).
    std::variant<Delivery, QString>
    deliveryFor(const Delivery &project, const std::vector<DeliveryPreset> &presets = builtInPresets()) const;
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

// Tells on stderr that the command line cannot be carried out as given, with the hint to --help.
void printWrongUsage(const QString &message);

} // namespace quillaby
