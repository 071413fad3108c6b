#include "RenderOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace quillaby {

namespace {

// View positions are model rows, 16-bit values like every V.
constexpr int lowestPosition = -32768;
constexpr int highestPosition = 32767;

QString programDescription()
{
    return QStringLiteral("Renders a Quillaby credits project (.qby) without a window.\n"
                          "The outputs are made in the order of the options below; the first that "
                          "fails ends the run.\n"
                          "Exit status: 0 done, 1 a project or file failed, 2 wrong usage.");
}

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and exits.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Shows the version and exits.")};
    QCommandLineOption info{QStringLiteral("info"),
                            QStringLiteral("Prints the project's geometry, roll and entity counts as JSON.")};
    QCommandLineOption positions{
        QStringLiteral("positions"),
        QStringLiteral("Prints the roll's frame positions (model rows), one per line.")};
    QCommandLineOption panBmp{QStringLiteral("pan-bmp"),
                              QStringLiteral("Writes the whole model as one tall BMP picture."),
                              QStringLiteral("FILE")};
    QCommandLineOption frameBmp{QStringLiteral("frame-bmp"),
                                QStringLiteral("Writes the frame at --position as a BMP file."),
                                QStringLiteral("FILE")};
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
    QCommandLineOption rawVideo{
        QStringLiteral("raw-video"),
        QStringLiteral("Writes the frames of the AVI file uncompressed, as raw bgr24 video (720 x 576 "
                       "for PAL, 720 x 480 for NTSC; top row first, frame after frame), to FILE or, for "
                       "'-', to stdout: ... --raw-video - show.qby | ffmpeg -f rawvideo -pix_fmt bgr24 "
                       "-s 720x576 -r 25 -i - show.mp4"),
        QStringLiteral("FILE")};
    QCommandLineOption save{QStringLiteral("save"), QStringLiteral("Writes the loaded project to FILE."),
                            QStringLiteral("FILE")};
    QCommandLineOption settings{QStringLiteral("settings"),
                                QStringLiteral("Takes the new-project defaults from this settings file "
                                               "(default: the program's own). It is only read."),
                                QStringLiteral("FILE")};

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({help, version, info, positions, panBmp, frameBmp, position, outlinePdf, avi,
                           rawVideo, save, settings});
    }

    // The first option that names a file but was given an empty name.
    std::optional<QString> optionWithoutFile(const QCommandLineParser &parser) const
    {
        for (const QCommandLineOption *option :
             {&panBmp, &frameBmp, &outlinePdf, &avi, &rawVideo, &save, &settings}) {
            if (parser.isSet(*option) && parser.value(*option).isEmpty())
                return option->names().constLast();
        }
        return std::nullopt;
    }

    // Raw video on stdout leaves no room there for the printed outputs.
    bool sharesStandardOutput(const QCommandLineParser &parser) const
    {
        return parser.value(rawVideo) == QStringLiteral("-") &&
               (parser.isSet(info) || parser.isSet(positions));
    }
};

std::optional<int> parsePosition(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < lowestPosition || value > highestPosition)
        return std::nullopt;
    return value;
}

QString versionText()
{
    return QStringLiteral("quillaby-render %1.%2.%3\n")
        .arg(QUILLABY_VERSION_MAJOR)
        .arg(QUILLABY_VERSION_MINOR)
        .arg(QUILLABY_VERSION_PATCH);
}

} // namespace

ParsedCommandLine parseRenderCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(programDescription());
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project file (.qby)."));
    const Options options;
    options.addTo(parser);

    if (!parser.parse(arguments))
        return RenderUsageError{parser.errorText()};
    if (parser.isSet(options.help))
        return RenderTextRequest{parser.helpText()};
    if (parser.isSet(options.version))
        return RenderTextRequest{versionText()};

    const QStringList projects = parser.positionalArguments();
    if (projects.size() != 1)
        return RenderUsageError{projects.isEmpty() ? QStringLiteral("No project file given.")
                                                   : QStringLiteral("Give one project file only.")};
    if (const std::optional<QString> option = options.optionWithoutFile(parser))
        return RenderUsageError{QStringLiteral("--%1 needs a file name.").arg(*option)};
    if (options.sharesStandardOutput(parser))
        return RenderUsageError{QStringLiteral("--raw-video - writes to stdout, which --info and --positions "
                                               "print to; write the video to a file instead.")};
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
    return result;
}

} // namespace quillaby
