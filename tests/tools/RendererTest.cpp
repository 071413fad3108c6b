#include "FileBytes.h"
#include "QtPrinters.h"
#include "RendererFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace quillaby::testing;

namespace {

TEST_F(RendererTest, WrongUsageEndsWithStatus2)
{
    const QStringList cases[] = {
        {},
        {QStringLiteral("--bogus"), demo},
        {demo, demo},
        {QStringLiteral("--position"), QStringLiteral("abc"), demo},
        {QStringLiteral("--position"), QStringLiteral("40000"), demo},
        {QStringLiteral("--pan-bmp"), QString(), demo},
        {demo, QStringLiteral("--frame-bmp")},
        {QStringLiteral("--avi"), QString(), demo},
        {QStringLiteral("--raw-video"), QStringLiteral("-"), QStringLiteral("--info"), demo},
        {QStringLiteral("--positions"), QStringLiteral("--raw-video=-"), demo},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.contains(QStringLiteral("quillaby-render: ")));
    }
}

TEST_F(RendererTest, HelpAndVersion)
{
    for (const QString &option : {QStringLiteral("-h"), QStringLiteral("--help")}) {
        const RunResult help = run({option});
        EXPECT_EQ(help.exitCode, 0);
        for (const char *text : {"--info", "--positions", "--pan-bmp", "--frame-bmp", "--position", "--avi",
                                 "--raw-video", "--save", "--settings", "--version"})
            EXPECT_TRUE(help.out.contains(text)) << text;
    }
    const RunResult version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("quillaby-render 1.")) << version.out.toStdString();
}

// The manual page describes every option that --help lists, so that a new
// option cannot go out undocumented.
TEST_F(RendererTest, TheManualPageDescribesEveryOption)
{
    const RunResult help = run({QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    const QByteArray page =
        readFileBytes(QStringLiteral(QUILLABY_SOURCE_DIR "/data/man/quillaby-render.1.in"));
    ASSERT_FALSE(page.isEmpty());
    const QRegularExpression longOption(QStringLiteral("^\\s+(?:-\\w, )?--([\\w-]+)"),
                                        QRegularExpression::MultilineOption);
    const QString pageText = QString::fromUtf8(page);
    int options = 0;
    for (const QRegularExpressionMatch &match : longOption.globalMatch(QString::fromUtf8(help.out))) {
        ++options;
        // The page's source escapes hyphens (\-\-pan\-bmp) and sets option names in bold (.B, .BI, .BR).
        const QString inPage =
            QString(QStringLiteral("--") + match.captured(1)).replace(u'-', QStringLiteral("\\-"));
        const QRegularExpression entry(QStringLiteral("^\\.B\\S* (.* )?") +
                                           QRegularExpression::escape(inPage) + QStringLiteral("(\\s|\"|$)"),
                                       QRegularExpression::MultilineOption);
        EXPECT_TRUE(entry.match(pageText).hasMatch()) << match.captured(1).toStdString();
    }
    EXPECT_GE(options, 11);
}

TEST_F(RendererTest, InfoAndPositionsOfTheDemo)
{
    const RunResult result = run({QStringLiteral("--positions"), QStringLiteral("--info"), demo});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.messages().isEmpty()) << result.err.toStdString();

    // The JSON object comes first, whatever the order of the options.
    const qsizetype end = result.out.indexOf("\n}\n") + 3;
    const QJsonObject info = QJsonDocument::fromJson(result.out.left(end)).object();
    ASSERT_FALSE(info.isEmpty()) << result.out.left(400).toStdString();
    const std::pair<const char *, double> expected[] = {
        {"format", 1},        {"ratio", 2},        {"background", 1}, {"direction", 1}, {"frameWidth", 720},
        {"frameHeight", 576}, {"viewHeight", 480}, {"frameRate", 25}, {"stretch", 1.2}, {"modelTop", 130},
        {"textModes", 8},     {"textFields", 12},  {"pictures", 2},   {"shapes", 6},    {"panControls", 3},
    };
    for (const auto &[key, value] : expected)
        EXPECT_DOUBLE_EQ(info.value(QLatin1String(key)).toDouble(-1), value) << key;
    EXPECT_GT(info.value(QStringLiteral("modelHeight")).toInt(), 1250);

    const QList<QByteArray> lines = result.out.mid(end).split('\n');
    ASSERT_GT(lines.size(), 200);
    ASSERT_TRUE(lines.last().isEmpty());
    const int count = static_cast<int>(lines.size()) - 1;
    EXPECT_EQ(info.value(QStringLiteral("positionCount")).toInt(), count);
    EXPECT_DOUBLE_EQ(info.value(QStringLiteral("durationSeconds")).toDouble(), count / 25.0);
    // Three seconds at rest on the first row, five on the last pan control.
    for (int i = 0; i < 75; ++i)
        EXPECT_EQ(lines[i], "0") << i;
    for (int i = count - 125; i < count; ++i)
        EXPECT_EQ(lines[i], "1250") << i;
    for (int i = 1; i < count; ++i)
        ASSERT_LE(lines[i - 1].toInt(), lines[i].toInt()) << i;
}

TEST_F(RendererTest, PicturesAndSavedProjectOfTheDemo)
{
    const QString pan = pathOf(QStringLiteral("pan.bmp"));
    const QString frame = pathOf(QStringLiteral("frame.bmp"));
    const QString early = pathOf(QStringLiteral("early.bmp"));
    const QString saved = pathOf(QStringLiteral("saved.qby"));
    const RunResult result =
        run({QStringLiteral("--pan-bmp"), pan, QStringLiteral("--frame-bmp"), frame,
             QStringLiteral("--position"), QStringLiteral("600"), QStringLiteral("--save"), saved, demo});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.messages().isEmpty()) << result.err.toStdString();

    const int modelHeight = info(demo).value(QStringLiteral("modelHeight")).toInt();
    EXPECT_EQ(QImageReader(pan).size(), QSize(720, modelHeight + 20));
    EXPECT_EQ(QFileInfo(pan).size(), 54 + 2160LL * (modelHeight + 20));
    EXPECT_EQ(QImageReader(frame).size(), QSize(720, 576));
    EXPECT_EQ(QFileInfo(frame).size(), 1'244'214);
    EXPECT_EQ(info(saved), info(demo));

    // A position above the model (a reverse roll's end) is a frame of background.
    ASSERT_EQ(run({QStringLiteral("--frame-bmp"), early, QStringLiteral("--position=-600"), demo}).exitCode,
              0);
    QImage black(720, 576, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(QImage(early).convertToFormat(QImage::Format_RGB32), black);
}

// On a plain machine (no runtime folder, no display) the renderer prints its own
// messages only: nothing of Qt's on stderr, for a run that works and for one that warns.
TEST_F(RendererTest, PrintsOnlyItsOwnMessages)
{
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const RunResult quiet = run({QStringLiteral("--frame-bmp"), pathOf(QStringLiteral("frame.bmp")), demo});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    EXPECT_TRUE(quiet.err.isEmpty()) << quiet.err.toStdString();

    const RunResult warned =
        run({QStringLiteral("--frame-bmp"), pathOf(QStringLiteral("no folder/frame.bmp")), demo});
    EXPECT_EQ(warned.exitCode, 1);
    EXPECT_FALSE(warned.messages().isEmpty());
    EXPECT_TRUE(warned.err.startsWith(QStringLiteral("error: "))) << warned.err.toStdString();
    EXPECT_FALSE(warned.err.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << warned.err.toStdString();
}

TEST_F(RendererTest, AProjectThatDoesNotLoadEndsWithStatus1)
{
    const QString broken = writtenProject(QStringLiteral("broken.qby"), "this is not a project");
    const QString pan = pathOf(QStringLiteral("pan.bmp"));
    const RunResult result = run({QStringLiteral("--pan-bmp"), pan, QStringLiteral("--info"), broken});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(result.messages(),
              QStringList{QStringLiteral("warning: The file '") + broken +
                          QStringLiteral("' cannot be loaded as it is not a valid Quillaby "
                                         "project file.")});
    EXPECT_FALSE(QFile::exists(pan));

    EXPECT_EQ(run({pathOf(QStringLiteral("no such project.qby"))}).exitCode, 1);
}

TEST_F(RendererTest, AMissingPictureIsAWarningOnly)
{
    const QString project = writtenProject(
        QStringLiteral("picture.qby"),
        projectWith("<pictures><picture v=\"10\" h=\"0\"><filename>gone.bmp</filename></picture></pictures>"
                    "<pancontrols><pancontrol v=\"0\"><vel>100</vel></pancontrol></pancontrols>"));
    const RunResult result = run({QStringLiteral("--info"), project});
    EXPECT_EQ(result.exitCode, 0);
    ASSERT_EQ(result.messages().size(), 1);
    EXPECT_TRUE(result.messages()[0].startsWith(
        QStringLiteral("warning: The picture file '") + pathOf(QStringLiteral("gone.bmp")) +
        QStringLiteral("' cannot be read and is therefore ignored.")));
}

TEST_F(RendererTest, ATargetThatCannotBeWrittenEndsTheRunWithStatus1)
{
    const QString nowhere = pathOf(QStringLiteral("no folder/out.bmp"));
    const QString saved = pathOf(QStringLiteral("saved.qby"));
    const RunResult failedPan =
        run({QStringLiteral("--pan-bmp"), nowhere, QStringLiteral("--save"), saved, demo});
    EXPECT_EQ(failedPan.exitCode, 1);
    ASSERT_EQ(failedPan.messages().size(), 1);
    EXPECT_TRUE(failedPan.messages()[0].startsWith(QStringLiteral("error: The bitmap file '") + nowhere +
                                                   QStringLiteral("' cannot be stored.")));
    EXPECT_FALSE(QFile::exists(saved)) << "the outputs after a failed one are not made";

    const RunResult failedFrame = run({QStringLiteral("--frame-bmp"), nowhere, demo});
    EXPECT_EQ(failedFrame.exitCode, 1);
    EXPECT_EQ(failedFrame.messages().size(), 1);

    const QString nowhereProject = pathOf(QStringLiteral("no folder/saved.qby"));
    const RunResult failedSave = run({QStringLiteral("--save"), nowhereProject, demo});
    EXPECT_EQ(failedSave.exitCode, 1);
    ASSERT_EQ(failedSave.messages().size(), 1);
    EXPECT_TRUE(failedSave.messages()[0].startsWith(QStringLiteral("error: The file '") + nowhereProject +
                                                    QStringLiteral("' cannot be saved.")));
}

TEST_F(RendererTest, AProjectWithoutContentHasNoPictureToStore)
{
    const QString project = writtenProject(QStringLiteral("empty.qby"),
                                           projectWith("<pancontrols><pancontrol v=\"0\" /></pancontrols>"));
    EXPECT_EQ(info(project).value(QStringLiteral("modelHeight")).toInt(), 0);
    const QString pan = pathOf(QStringLiteral("pan.bmp"));
    const RunResult result = run({QStringLiteral("--pan-bmp"), pan, project});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.messages(), QStringList{QStringLiteral(
                                     "error: The model shows nothing, so there is no picture to store.")});
    EXPECT_FALSE(QFile::exists(pan));
}

// Loading a project adds missing keys and the recent files to the settings
// file; the renderer reads the defaults but leaves every settings file as it was.
TEST_F(RendererTest, SettingsFilesGiveTheDefaultsAndAreNeverChanged)
{
    const QString project = writtenProject(QStringLiteral("bare.qby"),
                                           projectWith("<pancontrols><pancontrol v=\"0\" /></pancontrols>"));
    const QByteArray settings = "[Quillaby Settings]\nformat=2\nratio=1\n";

    const QString chosen = writtenProject(QStringLiteral("chosen.ini"), settings);
    const QJsonObject fromChosen = info(project, {QStringLiteral("--settings"), chosen});
    EXPECT_EQ(fromChosen.value(QStringLiteral("format")).toInt(), 2);
    EXPECT_EQ(fromChosen.value(QStringLiteral("ratio")).toInt(), 1);
    EXPECT_EQ(readFileBytes(chosen), settings);

    const QString own = writtenProject(QStringLiteral("Quillaby.ini"), settings);
    EXPECT_EQ(info(project).value(QStringLiteral("format")).toInt(), 2);
    EXPECT_EQ(readFileBytes(own), settings);

    QFile::remove(own);
    EXPECT_EQ(info(project).value(QStringLiteral("format")).toInt(), 1);
    EXPECT_FALSE(QFile::exists(own));

    const RunResult missing =
        run({QStringLiteral("--settings"), pathOf(QStringLiteral("none.ini")), project});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.messages().size(), 1);
}

// A run makes nothing in the temporary folder, so a killed one leaves nothing there.
TEST_F(RendererTest, ARunMakesNothingInTheTemporaryFolder)
{
    // A plain file for the temporary folder: nothing can be made inside it.
    environment.insert(QStringLiteral("TMPDIR"), writtenProject(QStringLiteral("tmp"), "not a folder"));
    const RunResult result =
        run({QStringLiteral("--info"), QStringLiteral("--pan-bmp"), pathOf(QStringLiteral("pan.bmp")),
             QStringLiteral("--save"), pathOf(QStringLiteral("saved.qby")), demo});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.messages().isEmpty()) << result.err.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("pan.bmp"), QStringLiteral("saved.qby"), QStringLiteral("tmp")}));
}

TEST_F(RendererTest, TheProgramsOwnSettingsFileIsLeftAsItWas)
{
    environment.remove(QStringLiteral("QUILLABY_SETTINGS"));
    const QString own = QStringLiteral(QUILLABY_BINARY_DIR "/Quillaby.ini");
    const bool existed = QFile::exists(own);
    const QByteArray before = readFileBytes(own);
    ASSERT_EQ(run({QStringLiteral("--info"), demo}).exitCode, 0);
    EXPECT_EQ(QFile::exists(own), existed);
    EXPECT_EQ(readFileBytes(own), before);
}

} // namespace
