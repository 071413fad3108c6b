/*
 * Turns the renderer's arguments into one of three results: a RenderOptions value to run, a text
 * to print (help, version) or a RenderUsageError. parseRenderCommandLine registers every option of
 * the Options struct on a QCommandLineParser. It answers help, version and a project-less
 * --list-presets first, then checks the single project, the file-naming options and stdout
 * sharing. It then passes a RenderOptions value through importOptions, fitOptions, videoOptions
 * and sizeAndRate in that order; each returns a changed copy or the first usage error, which ends
 * parsing. RenderOptions::deliveryFor runs later, once the project's delivery and the presets are
 * known, and applies this run's preset, size, rate, format, crf and flags on top, reporting
 * conflicts as a message.
 */
#include "RenderOptions.h"

#include "import/CreditsImport.h"
#include "model/DeliveryChoices.h"
#include "motion/RollDuration.h"
#include "output/VideoTarget.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace quillaby {

namespace {

// View positions are model rows, 16-bit values like every V.
constexpr int lowestPosition = -32768;
// With lowestPosition the bounds are inclusive and match a signed 16-bit row, so --position 32767
// is taken and 40000 is a usage error.
constexpr int highestPosition = 32767;

// The heading that parser.helpText() puts above the options list; its exit statuses must agree
// with what runRender and the caller of parseRenderCommandLine return.
QString programDescription()
{
    return QStringLiteral("Renders a Quillaby credits project (.qby) without a window.\n"
                          "The outputs are made in the order of the options below; the first that "
                          "fails ends the run.\n"
                          "Exit status: 0 done, 1 a project or file failed, 2 wrong usage.");
}

// One QCommandLineOption per switch, built anew for each parse. The parser is asked about these
// members through isSet and value, so each must also be listed in addTo. The helpers below refer
// to options by member, and messages use names().constLast(), the long name.
struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and exits.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Shows the version and exits.")};
    // Takes a value (FILE), so parser.value gives the path; importOptions leaves importFile empty
    // when the option is absent.
    QCommandLineOption import{
        QStringLiteral("import"),
        QStringLiteral(
            "Adds the credits of a workbook (.xlsx, .ods), a CSV or a TSV file (columns heading, role "
            "and name, named by its header row) to the project before making the outputs: each "
            "section a heading and two text fields of roles and names, in the text modes Heading, "
            "Role and Name (made when the project has none)."),
        QStringLiteral("FILE")};
    // Only meaningful with --import; importOptions refuses it alone and also refuses an empty
    // name.
    QCommandLineOption sheet{QStringLiteral("sheet"),
                             QStringLiteral("With --import of a workbook: the sheet to import, by its name "
                                            "(default: the first)."),
                             QStringLiteral("NAME")};
    // A plain switch, read into updateCredits without any tie to --import.
    QCommandLineOption updateCredits{
        QStringLiteral("update-credits"),
        QStringLiteral("Reads the spreadsheet the project's credits are linked to (by an import) again and "
                       "replaces those credits, moving what lies below them by the difference in height.")};
    QCommandLineOption importStart{QStringLiteral("import-start"),
                                   QStringLiteral("The row (V) of the first imported text field (default: a "
                                                  "gap below the project's content)."),
                                   QStringLiteral("V")};
    // The default value means parser.value returns the default gap text even when --import-gap is
    // absent, while isSet stays false; importOptions relies on this to parse the gap
    // unconditionally.
    QCommandLineOption importGap{QStringLiteral("import-gap"),
                                 QStringLiteral("The rows between imported sections (default 40)."),
                                 QStringLiteral("ROWS"), QString::number(ImportOptions::defaultGap)};
    QCommandLineOption fitDuration{
        QStringLiteral("fit-duration"),
        QStringLiteral(
            "Before making the outputs, makes the roll last SECONDS (or MM:SS.FFF) to the frame at the "
            "delivery's size and rate (--size, --rate): the speeds of the moving pan controls scaled by "
            "one factor (their ramps alike, pauses kept), each to whole rows per frame, and the time "
            "left over put where --fit-by says. The duration reached is told on stderr."),
        QStringLiteral("SECONDS")};
    // Exclusive with --fit-exact; fitOptions turns the text into a FitBy through fitByOfKey.
    QCommandLineOption fitBy{
        QStringLiteral("fit-by"),
        QStringLiteral("Where --fit-duration puts the time that whole rows per frame leave over: gaps "
                       "(default; the blank gaps between credit blocks grow in proportion), hold (a rest "
                       "at the end), or speed (exact fractional speeds instead of whole rows, which may "
                       "judder)."),
        QStringLiteral("HOW")};
    QCommandLineOption fitExact{QStringLiteral("fit-exact"), QStringLiteral("The same as --fit-by speed.")};
    QCommandLineOption info{
        QStringLiteral("info"),
        QStringLiteral("Prints the project's geometry, the AVI's roll, entity counts, the delivery (its "
                       "size, rate, format, roll and the speeds that move its frames by whole rows) and the "
                       "speed of each pan control in the delivery's rows per frame as JSON.")};
    QCommandLineOption positions{
        QStringLiteral("positions"),
        QStringLiteral("Prints the roll's frame positions (model rows), one per line.")};
    QCommandLineOption panBmp{QStringLiteral("pan-bmp"),
                              QStringLiteral("Writes the whole model as one tall BMP picture."),
                              QStringLiteral("FILE")};
    QCommandLineOption frameBmp{QStringLiteral("frame-bmp"),
                                QStringLiteral("Writes the frame at --position as a BMP file."),
                                QStringLiteral("FILE")};
    // The default "0" makes parsePosition always receive text, so an absent --position yields row
    // 0 and never an error.
    QCommandLineOption position{QStringLiteral("position"),
                                QStringLiteral("The view position of --frame-bmp: the model row at the top "
                                               "of the view (default 0)."),
                                QStringLiteral("ROW"), QStringLiteral("0")};
    QCommandLineOption outlinePdf{
        QStringLiteral("outline-pdf"),
        QStringLiteral("Writes the printed outline as a PDF file: black outlines on A4 pages, as many as the "
                       "model needs."),
        QStringLiteral("FILE")};
    QCommandLineOption avi{QStringLiteral("avi"),
                           QStringLiteral("Writes the roll as an AVI file (Microsoft Video 1), with a "
                                          "progress line on stderr."),
                           QStringLiteral("FILE")};
    // The value "-" is the only spelling that means stdout; sharesStandardOutput and the job
    // compare against exactly that string.
    QCommandLineOption rawVideo{
        QStringLiteral("raw-video"),
        QStringLiteral("Writes the frames of the AVI file uncompressed, as raw bgr24 video (720 x 576 "
                       "for PAL, 720 x 480 for NTSC; top row first, frame after frame), to FILE or, for "
                       "'-', to stdout: ... --raw-video - show.qby | ffmpeg -f rawvideo -pix_fmt bgr24 "
                       "-s 720x576 -r 25 -i - show.mp4"),
        QStringLiteral("FILE")};
    QCommandLineOption video{
        QStringLiteral("video"),
        QStringLiteral("Writes the roll as the project's delivery says (by default the DVD frame at the rate "
                       "of its video format), at the exact frame rate, with a progress line on stderr: "
                       "FILE.mp4 as H.264, FILE.mov as ProRes 4444, FILE.mxf as DNxHR HQ, FILE.mkv as FFV1, "
                       "and as a picture sequence (one picture per frame) a name ending in .png, .tif, .dpx "
                       "or .exr (roll.dpx: roll_00001.dpx, ...), a name with %05d for the frame number "
                       "(roll_%05d.png) or a folder (frames/: frames/<project>_00001.png, ...). With --codec "
                       "or --preset the extension chooses between the files the format goes in (.mov for "
                       "HEVC or DNxHR)."),
        QStringLiteral("FILE")};
    // The description is assembled from formatKeys() when Options is constructed, so the help
    // always lists the keys that formatOfKey accepts.
    QCommandLineOption codec{QStringLiteral("codec"),
                             QStringLiteral("The format of --video: ") +
                                 formatKeys().join(QStringLiteral(", ")) + QStringLiteral("."),
                             QStringLiteral("CODEC")};
    // Range checked in videoOptions against Delivery::lowestCrf..highestCrf; whether the final
    // format uses a rate factor is only known in deliveryFor.
    QCommandLineOption crf{
        QStringLiteral("crf"),
        QStringLiteral("The quality of H.264 and HEVC video: the constant rate factor from 0 "
                       "(lossless) to 51 (default: the delivery's, 18 unless the project "
                       "says; lower is better and larger)."),
        QStringLiteral("N")};
    QCommandLineOption transparent{
        QStringLiteral("transparent"),
        QStringLiteral("ProRes 4444, FFV1, PNG, TIFF and EXR: the page background transparent and everything "
                       "on it opaque, "
                       "to lay the roll over other pictures. Without it the frames show the AVI background "
                       "as the AVI file does.")};
    QCommandLineOption interlaced{
        QStringLiteral("interlaced"),
        QStringLiteral("Interlaced video for broadcast: two fields a frame, each sampled at its own time, "
                       "the upper first (the lower for the NTSC DVD frame); 1920x1080 or DVD at 25 or 29.97 "
                       "frames a second, h264 or ProRes.")};
    // Shared by three outputs; sizeAndRate refuses it when none of --video, --info or
    // --fit-duration is given.
    QCommandLineOption size{
        QStringLiteral("size"),
        QStringLiteral(
            "The frame size of the delivery for this run (--video, --info, --fit-duration): DVD (the "
            "720 x 576 or 720 x 480 frame of the project's format), 1280x720, 1920x1080 or "
            "3840x2160 (square pixels, a 4:3 project in the middle of the 16:9 frame). Default: the "
            "project's delivery, else DVD. Every size composes the page at its own resolution and "
            "plans the roll in its own rows."),
        QStringLiteral("SIZE")};
    QCommandLineOption rate{
        QStringLiteral("rate"),
        QStringLiteral("Frames per second of the delivery for this run at 1280x720 and larger: 25, 29.97, "
                       "23.976, 50 or 59.94 (also as 30000/1001, 24000/1001, 60000/1001; default: the "
                       "delivery's, else the rate of the project's video format)."),
        QStringLiteral("RATE")};
    QCommandLineOption preset{
        QStringLiteral("preset"),
        QStringLiteral("Starts from the delivery preset of this name (in quotes; see "
                       "--list-presets) instead of the project's delivery, for --video, "
                       "--info and --fit-duration; the other options change it further."),
        QStringLiteral("NAME")};
    QCommandLineOption listPresets{
        QStringLiteral("list-presets"),
        QStringLiteral("Prints the delivery presets, the user's own from the "
                       "settings file included, one a line: the name, a tab and "
                       "what it writes (mxf, or %05d.dpx for a picture sequence).")};
    QCommandLineOption save{QStringLiteral("save"), QStringLiteral("Writes the loaded project to FILE."),
                            QStringLiteral("FILE")};
    // An empty value is caught by optionWithoutFile; when absent the value is empty and the
    // program's own settings are meant.
    QCommandLineOption settings{QStringLiteral("settings"),
                                QStringLiteral("Takes the new-project defaults from this settings file "
                                               "(default: the program's own). It is only read."),
                                QStringLiteral("FILE")};

    // Every member must appear here; an option left out would make parse report it as unknown and
    // isSet return false for it.
    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({help,      version,     import,      sheet,       updateCredits, importStart,
                           importGap, fitDuration, fitBy,       fitExact,    info,          positions,
                           panBmp,    frameBmp,    position,    outlinePdf,  avi,           rawVideo,
                           video,     codec,       crf,         transparent, interlaced,    size,
                           rate,      preset,      listPresets, save,        settings});
    }

    // The first option that names a file but was given an empty name.
    std::optional<QString> optionWithoutFile(const QCommandLineParser &parser) const
    {
        // Only options whose value names a file are checked. For "--avi=" the value is empty and
        // the result is "avi", giving "--avi needs a file name."; the first in this list wins when
        // several are empty.
        for (const QCommandLineOption *option :
             {&import, &panBmp, &frameBmp, &outlinePdf, &avi, &rawVideo, &video, &save, &settings}) {
            if (parser.isSet(*option) && parser.value(*option).isEmpty())
                return option->names().constLast();
        }
        return std::nullopt;
    }

    // Raw video on stdout leaves no room there for the printed outputs.
    bool sharesStandardOutput(const QCommandLineParser &parser) const
    {
        // Compares the value exactly, so "--raw-video ./-" writes a file named "-" and is not
        // refused.
        return parser.value(rawVideo) == QStringLiteral("-") &&
               (parser.isSet(info) || parser.isSet(positions));
    }
};

// Trims first, so " 12 " gives 12; toInt fails on empty text, fractions such as "1.5" or trailing
// letters. Both bounds are inclusive.
std::optional<int> parseWhole(const QString &text, int lowest, int highest)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// The codec, quality and background of --video, or what is wrong with them.
std::variant<RenderOptions, RenderUsageError> videoOptions(const QCommandLineParser &parser,
                                                           const Options &options, RenderOptions result)
{
    // Dependent options are checked before anything else, so "--crf 99" without --video reports
    // the missing --video rather than the range.
    const bool hasVideo = parser.isSet(options.video);
    for (const QCommandLineOption *option :
         {&options.codec, &options.crf, &options.transparent, &options.interlaced}) {
        if (parser.isSet(*option) && !hasVideo)
            return RenderUsageError{
                QStringLiteral("--%1 goes with --video.").arg(option->names().constLast())};
    }
    if (!hasVideo)
        return result;
    result.video = parser.value(options.video);
    if (parser.isSet(options.codec)) {
        // An unknown key leaves format empty and becomes the usage error listing the valid keys.
        result.format = formatOfKey(parser.value(options.codec));
        if (!result.format)
            return RenderUsageError{
                QStringLiteral("--codec is %1.").arg(formatKeys().join(QStringLiteral(", ")))};
    } else if (!parser.isSet(options.preset)) {
        // Otherwise the file name decides: "roll.mov" gives a format, "roll" without an extension,
        // pattern or folder gives none and the error asks for --codec.
        result.format = formatForVideoName(result.video);
        if (!result.format)
            return RenderUsageError{QStringLiteral("The name of --video does not say the format (.mp4, .mov, "
                                                   ".mxf, .mkv, .png, .tif, .dpx, .exr, %05d or a folder); "
                                                   "give --codec.")};
    }
    if (parser.isSet(options.crf)) {
        result.crf = parseWhole(parser.value(options.crf), Delivery::lowestCrf, Delivery::highestCrf);
        if (!result.crf)
            return RenderUsageError{QStringLiteral("--crf needs a whole number from %1 to %2.")
                                        .arg(Delivery::lowestCrf)
                                        .arg(Delivery::highestCrf)};
    }
    // Set only from the switches here; deliveryFor only ever turns these on, never off, so a
    // delivery already transparent stays so.
    result.transparent = parser.isSet(options.transparent);
    result.interlaced = parser.isSet(options.interlaced);
    return result;
}

// Used twice: sizeAndRate when --size DVD is given on the line, deliveryFor when the DVD size
// comes from the project or the preset instead.
QString rateForDvdMessage()
{
    return QStringLiteral("DVD video keeps the rate of the project's video format: "
                          "--rate needs --size 1280x720, 1920x1080 or 3840x2160.");
}

// The frame size and rate of --video, --info and --fit-duration, or what is wrong with them.
std::variant<RenderOptions, RenderUsageError> sizeAndRate(const QCommandLineParser &parser,
                                                          const Options &options, RenderOptions result)
{
    // Checked before parsing, so a bad --size alone reports the missing companion option, not the
    // bad value.
    for (const QCommandLineOption *option : {&options.size, &options.rate}) {
        if (parser.isSet(*option) && !parser.isSet(options.video) && !parser.isSet(options.info) &&
            !parser.isSet(options.fitDuration))
            return RenderUsageError{QStringLiteral("--%1 goes with --video, --info or --fit-duration.")
                                        .arg(option->names().constLast())};
    }
    if (parser.isSet(options.size)) {
        result.size = videoSizeOfKey(parser.value(options.size));
        if (!result.size)
            return RenderUsageError{QStringLiteral("--size is DVD, 1280x720, 1920x1080 or 3840x2160.")};
    }
    if (parser.isSet(options.rate)) {
        // Only catches the case where --size comes before in this same call and is DVD; without
        // --size the check waits for deliveryFor.
        if (result.size && result.size->isDvd())
            return RenderUsageError{rateForDvdMessage()};
        result.rate = videoRateOfKey(parser.value(options.rate));
        if (!result.rate)
            return RenderUsageError{QStringLiteral("--rate is 25, 29.97, 23.976, 50 or 59.94.")};
    }
    return result;
}

// View position range for --frame-bmp; e.g. "-40" is a valid row above the model's top.
std::optional<int> parsePosition(const QString &text)
{
    return parseWhole(text, lowestPosition, highestPosition);
}

// The file, row and gap of --import, or what is wrong with them.
std::variant<RenderOptions, RenderUsageError> importOptions(const QCommandLineParser &parser,
                                                            const Options &options, RenderOptions result)
{
    // As in videoOptions, a dependent option without --import fails first.
    const bool hasImport = parser.isSet(options.import);
    for (const QCommandLineOption *option : {&options.sheet, &options.importStart, &options.importGap}) {
        if (parser.isSet(*option) && !hasImport)
            return RenderUsageError{
                QStringLiteral("--%1 goes with --import.").arg(option->names().constLast())};
    }
    // Empty when --import is absent; the job treats an empty path as no import.
    result.importFile = parser.value(options.import);
    result.updateCredits = parser.isSet(options.updateCredits);
    result.importSheet = parser.value(options.sheet);
    // "--sheet=" passes the parser but would mean the first sheet, so it is refused explicitly.
    if (parser.isSet(options.sheet) && result.importSheet.isEmpty())
        return RenderUsageError{QStringLiteral("--sheet needs the name of a sheet.")};
    if (parser.isSet(options.importStart)) {
        // Upper bound from ImportOptions::largestStart; a negative row is refused here.
        result.importStart = parseWhole(parser.value(options.importStart), 0, ImportOptions::largestStart);
        if (!result.importStart)
            return RenderUsageError{QStringLiteral("--import-start needs a whole number from 0 to %1.")
                                        .arg(ImportOptions::largestStart)};
    }
    // Always parsed because of the option's default, e.g. no --import-gap gives defaultGap and
    // "--import-gap -5" is refused.
    const std::optional<int> gap = parseWhole(parser.value(options.importGap), 0, ImportOptions::largestGap);
    if (!gap)
        return RenderUsageError{
            QStringLiteral("--import-gap needs a whole number from 0 to %1.").arg(ImportOptions::largestGap)};
    result.importGap = *gap;
    return result;
}

// Built from the build's QUILLABY_VERSION macros; returned as a RenderTextRequest and printed
// without loading anything.
QString versionText()
{
    return QStringLiteral("quillaby-render %1.%2.%3\n")
        .arg(QUILLABY_VERSION_MAJOR)
        .arg(QUILLABY_VERSION_MINOR)
        .arg(QUILLABY_VERSION_PATCH);
}

// The target of --fit-duration, or what is wrong with it.
std::variant<RenderOptions, RenderUsageError> fitOptions(const QCommandLineParser &parser,
                                                         const Options &options, RenderOptions result)
{
    // --fit-by or --fit-exact without --fit-duration fails before the duration is looked at.
    for (const QCommandLineOption *option : {&options.fitBy, &options.fitExact}) {
        if (parser.isSet(*option) && !parser.isSet(options.fitDuration))
            return RenderUsageError{
                QStringLiteral("--%1 goes with --fit-duration.").arg(option->names().constLast())};
    }
    if (!parser.isSet(options.fitDuration))
        return result;
    result.fitDuration = parseDuration(parser.value(options.fitDuration));
    // Refuses an unparsable text, zero and negatives; a NaN is also refused because every
    // comparison with it is false.
    if (!result.fitDuration || !(*result.fitDuration > 0))
        return RenderUsageError{
            QStringLiteral("--fit-duration needs seconds (90, 89.5) or minutes and seconds "
                           "(1:30, 01:29.960) above 0.")};
    // Both together are refused even when --fit-by already says speed.
    if (parser.isSet(options.fitExact) && parser.isSet(options.fitBy))
        return RenderUsageError{QStringLiteral("Give --fit-by or --fit-exact, not both.")};
    // Without either switch fitBy keeps the RenderOptions default.
    if (parser.isSet(options.fitExact))
        result.fitBy = FitBy::Speed;
    if (parser.isSet(options.fitBy)) {
        const std::optional<FitBy> by = fitByOfKey(parser.value(options.fitBy));
        if (!by)
            return RenderUsageError{QStringLiteral("--fit-by is gaps, hold or speed.")};
        result.fitBy = *by;
    }
    return result;
}

} // namespace

// Order matters: preset replaces the project's delivery as base, then size, then rate, then format
// and flags, and the crf and transparency checks run last against the final format. Example: a PAL
// DVD project with --size 1920x1080 --rate 50 gets the HD size first, so the DVD rate check
// passes. With only --rate and no --size, the project's own DVD size makes it fail.
std::variant<Delivery, QString> RenderOptions::deliveryFor(const Delivery &project,
                                                           const std::vector<DeliveryPreset> &presets) const
{
    Delivery base = project;
    if (!preset.isEmpty()) {
        // An unknown name is a message, not a usage error, since the presets include the user's
        // own from the settings file and are only known at run time.
        const std::optional<DeliveryPreset> named = presetNamed(preset, presets);
        if (!named)
            return QStringLiteral("No delivery preset is named '%1'; --list-presets lists them.").arg(preset);
        base = named->delivery;
    }
    // withSize adapts the base to the new size; without --size the base's size stays.
    Delivery delivery = size ? withSize(base, *size) : base;
    if (rate) {
        if (delivery.size.isDvd())
            return rateForDvdMessage();
        delivery.rate = rate;
    }
    if (format)
        delivery.format = *format;
    if (crf)
        delivery.crf = *crf;
    if (transparent)
        delivery.transparent = true;
    if (interlaced)
        delivery.interlaced = true;
    // Checked after format may have changed: --crf 20 with a preset whose format is ProRes fails,
    // while the same --crf with --codec h264 passes.
    if (crf && !formatFacts(delivery.format).rateFactor)
        return QStringLiteral("--crf is for H.264 and HEVC video only.");
    // The message names the final format by its key, e.g. "h264 has no alpha channel".
    if (transparent && !formatCarriesAlpha(delivery.format))
        return QStringLiteral(
                   "%1 has no alpha channel: --transparent needs prores4444, ffv1, png, tiff or exr.")
            .arg(formatKey(delivery.format));
    return delivery;
}

// Converts through the local 8-bit encoding so the console shows the message; the second line
// points to the help.
void printWrongUsage(const QString &message)
{
    std::fprintf(stderr, "quillaby-render: %s\nTry 'quillaby-render --help'.\n",
                 message.toLocal8Bit().constData());
}

// Returns the first problem found; checks run in a fixed order so the user sees one message per
// run.
ParsedCommandLine parseRenderCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(programDescription());
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project file (.qby)."));
    const Options options;
    options.addTo(parser);

    // Fails on unknown options and on options missing their value; errorText is Qt's own message.
    if (!parser.parse(arguments))
        return RenderUsageError{parser.errorText()};
    // Help and version win over every other check, even without a project.
    if (parser.isSet(options.help))
        return RenderTextRequest{parser.helpText()};
    if (parser.isSet(options.version))
        return RenderTextRequest{versionText()};

    const QStringList projects = parser.positionalArguments();
    // Listing presets needs no project; only the settings path is kept, since the user's presets
    // come from that file. With a project, --list-presets is kept as a flag further down and the
    // run goes on.
    if (parser.isSet(options.listPresets) && projects.isEmpty()) {
        RenderOptions listing;
        listing.listPresets = true;
        listing.settingsPath = parser.value(options.settings);
        return listing;
    }
    if (projects.size() != 1)
        return RenderUsageError{projects.isEmpty() ? QStringLiteral("No project file given.")
                                                   : QStringLiteral("Give one project file only.")};
    // Checked before the position and the option groups, so an empty file name is reported first.
    if (const std::optional<QString> option = options.optionWithoutFile(parser))
        return RenderUsageError{QStringLiteral("--%1 needs a file name.").arg(*option)};
    // Refused here, before loading, since both outputs would mix on the same stream.
    if (options.sharesStandardOutput(parser))
        return RenderUsageError{QStringLiteral("--raw-video - writes to stdout, which --info and --positions "
                                               "print to; write the video to a file instead.")};
    // Always parsed, using the option's "0" default when --position is absent.
    const std::optional<int> position = parsePosition(parser.value(options.position));
    if (!position)
        return RenderUsageError{QStringLiteral("--position needs a whole number from %1 to %2.")
                                    .arg(lowestPosition)
                                    .arg(highestPosition)};

    RenderOptions result;
    result.projectPath = projects.first();
    result.settingsPath = parser.value(options.settings);
    result.info = parser.isSet(options.info);
    result.positions = parser.isSet(options.positions);
    result.panBmp = parser.value(options.panBmp);
    result.frameBmp = parser.value(options.frameBmp);
    result.position = *position;
    result.outlinePdf = parser.value(options.outlinePdf);
    result.avi = parser.value(options.avi);
    result.rawVideo = parser.value(options.rawVideo);
    result.save = parser.value(options.save);
    result.preset = parser.value(options.preset);
    result.listPresets = parser.isSet(options.listPresets);
    // Whitespace-only names are refused too; deliveryFor treats an empty preset as none and would
    // quietly fall back to the project's delivery.
    if (parser.isSet(options.preset) && result.preset.trimmed().isEmpty())
        return RenderUsageError{QStringLiteral("--preset needs the name of a preset.")};
    // Each stage receives the previous stage's copy, so fields set earlier survive; the first
    // stage that fails ends the chain and its message is returned.
    auto withImport = importOptions(parser, options, result);
    if (auto *usage = std::get_if<RenderUsageError>(&withImport))
        return *usage;
    auto withFit = fitOptions(parser, options, std::get<RenderOptions>(withImport));
    if (auto *usage = std::get_if<RenderUsageError>(&withFit))
        return *usage;
    auto withVideo = videoOptions(parser, options, std::get<RenderOptions>(withFit));
    if (auto *usage = std::get_if<RenderUsageError>(&withVideo))
        return *usage;
    // Last because its check for a DVD --size against --rate needs nothing from the earlier
    // stages, and its messages only apply once the others pass.
    auto withSize = sizeAndRate(parser, options, std::get<RenderOptions>(withVideo));
    if (auto *usage = std::get_if<RenderUsageError>(&withSize))
        return *usage;
    return std::get<RenderOptions>(withSize);
}

} // namespace quillaby
