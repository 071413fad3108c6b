#include "settings/NewProject.h"

#include "FileBytes.h"
#include "QtPrinters.h"
#include "model/NumberForms.h"
#include "settings/SeparateWindowPreference.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillaby;

namespace {

class NewProjectTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("Quillaby.ini")); }

    void writeSettings(const QByteArray &keys) const
    {
        ASSERT_TRUE(quillaby::testing::writeFileBytes(path(), "[Quillaby Settings]\n" + keys));
    }
    QByteArray bytes() const { return quillaby::testing::readFileBytes(path()); }

    // The desktop program's new project: the settings file completed, the project started from it.
    EditorDefaults startFromSettings()
    {
        const NewProjectDefaults defaults = completeNewProjectDefaults(m_settings);
        startNewProject(m_model, defaults);
        return defaults.editor;
    }

    QTemporaryDir m_dir;
    SettingsFile m_settings{path()};
    CreditsModel m_model;
};

TEST_F(NewProjectTest, FirstStartCreatesEveryKeyWithItsDefaultInOrder)
{
    const EditorDefaults editor = startFromSettings();
    readSeparateWindow(m_settings);

    EXPECT_EQ(bytes(), QByteArray("[Quillaby Settings]\n"
                                  "version=1\nformat=1\nratio=2\nbackground=2\ndirection=1\n"
                                  "linespace=1\nfont=Times New Roman\nsize=14\nstyle=B\ncolor=65535\n"
                                  "alignment=1\nlayer=1\npiclayer=1\nshapelayer=1\ntype=1\nborderstyle=0\n"
                                  "borderwidth=1\nborderrounding=10\nbordercolor=0\nfillstyle=0\n"
                                  "fillcolor=16776960\npanpause=0\npanacc=1\npanvel=100\npandec=1\n"
                                  "separatewindow=0\n"));
    EXPECT_EQ(editor, EditorDefaults());
    EXPECT_EQ(m_model.settings.format, VideoFormat::Pal);
    EXPECT_EQ(m_model.settings.ratio, AspectRatio::SixteenNine);
    EXPECT_EQ(m_model.settings.background, Background::Blue);
    EXPECT_EQ(m_model.settings.direction, Direction::Normal);
}

TEST_F(NewProjectTest, LaterVersionReadsTheKeysThatExistAndAddsNone)
{
    writeSettings("version=2\nratio=1\nfont=Arial\n");
    const QByteArray before = bytes();
    const EditorDefaults editor = startFromSettings();
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(m_model.settings.ratio, AspectRatio::FourThree);
    EXPECT_EQ(editor.font, QStringLiteral("Arial"));
    EXPECT_EQ(editor.size, 14);
}

TEST_F(NewProjectTest, ReadingTheDefaultsAloneWritesNothing)
{
    writeSettings("ratio=1\nfont=Arial\n");
    const QByteArray before = bytes();
    const NewProjectDefaults defaults = readNewProjectDefaults(m_settings);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(defaults.ratio, AspectRatio::FourThree);
    EXPECT_EQ(defaults.format, VideoFormat::Pal);
    EXPECT_EQ(defaults.editor.font, QStringLiteral("Arial"));
    EXPECT_EQ(defaults.editor, completeNewProjectDefaults(m_settings).editor);
    EXPECT_NE(bytes(), before);
}

TEST_F(NewProjectTest, ProjectSettingsOutOfRangeStayAsTheyWere)
{
    m_model.settings.ratio = AspectRatio::FourThree;
    m_model.settings.format = VideoFormat::Ntsc;
    writeSettings("ratio=3\nformat=abc\nbackground=5.9\ndirection=2\n");
    startFromSettings();
    EXPECT_EQ(m_model.settings.ratio, AspectRatio::FourThree);
    EXPECT_EQ(m_model.settings.format, VideoFormat::Ntsc);
    EXPECT_EQ(m_model.settings.background, Background::White); // cut down
    EXPECT_EQ(m_model.settings.direction, Direction::Reverse);
}

TEST_F(NewProjectTest, EmptiesTheModelAndKeepsTheAviBackgroundPicturePath)
{
    m_model.textModes.store(1, {});
    m_model.panControls.store(3, {});
    m_model.settings.avibackground = QStringLiteral("/pictures/sky.bmp");
    m_model.settings.aviBackgroundMode = AviBackground::Picture;

    startFromSettings();

    for (EntityKind kind : allEntityKinds)
        EXPECT_EQ(m_model.liveCount(kind), 0);
    EXPECT_EQ(m_model.settings.aviBackgroundMode, AviBackground::SameAsColour);
    EXPECT_EQ(m_model.settings.avibackground, QStringLiteral("/pictures/sky.bmp"));
}

struct EditorKeyCase
{
    const char *line;
    void (*check)(const EditorDefaults &);
};

class EditorKeys : public NewProjectTest, public ::testing::WithParamInterface<EditorKeyCase>
{};

TEST_P(EditorKeys, ValueFromTheSettingsFile)
{
    writeSettings(QByteArray(GetParam().line) + '\n');
    GetParam().check(startFromSettings());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorKeys,
    ::testing::Values(
        EditorKeyCase{
            "style=bu",
            [](const EditorDefaults &e) { EXPECT_FALSE(e.bold || e.italic || e.strikethru || e.underline); }},
        EditorKeyCase{"style=UB",
                      [](const EditorDefaults &e) {
                          EXPECT_TRUE(e.bold && e.underline);
                          EXPECT_FALSE(e.italic || e.strikethru);
                      }},
        EditorKeyCase{"size=-12", [](const EditorDefaults &e) { EXPECT_EQ(e.size, 12); }},
        EditorKeyCase{
            "linespace=1,5",
            [](const EditorDefaults &e) { EXPECT_EQ(panValueText(e.linespace), QStringLiteral("1.5")); }},
        EditorKeyCase{"panvel=-37.5", [](const EditorDefaults &e) { EXPECT_EQ(e.panvel, 37.5); }},
        EditorKeyCase{"color=yellow", [](const EditorDefaults &e) { EXPECT_EQ(e.color, 0); }},
        EditorKeyCase{"fillcolor=-255", [](const EditorDefaults &e) { EXPECT_EQ(e.fillcolor, 255); }},
        EditorKeyCase{"bordercolor=1E20", [](const EditorDefaults &e) { EXPECT_EQ(e.bordercolor, 0); }},
        EditorKeyCase{"alignment=2.7", [](const EditorDefaults &e) { EXPECT_EQ(e.alignment, 2); }},
        EditorKeyCase{"alignment=-1", [](const EditorDefaults &e) { EXPECT_EQ(e.alignment, std::nullopt); }},
        EditorKeyCase{"alignment=4", [](const EditorDefaults &e) { EXPECT_EQ(e.alignment, std::nullopt); }},
        EditorKeyCase{"layer=0", [](const EditorDefaults &e) { EXPECT_EQ(e.layer, 0); }},
        EditorKeyCase{"piclayer=3", [](const EditorDefaults &e) { EXPECT_EQ(e.piclayer, std::nullopt); }},
        EditorKeyCase{"shapelayer=2", [](const EditorDefaults &e) { EXPECT_EQ(e.shapelayer, 2); }},
        EditorKeyCase{"type=4", [](const EditorDefaults &e) { EXPECT_EQ(e.type, 4); }},
        EditorKeyCase{"type=0", [](const EditorDefaults &e) { EXPECT_EQ(e.type, std::nullopt); }},
        EditorKeyCase{"borderstyle=7",
                      [](const EditorDefaults &e) { EXPECT_EQ(e.borderstyle, std::nullopt); }},
        EditorKeyCase{"fillstyle=7", [](const EditorDefaults &e) { EXPECT_EQ(e.fillstyle, 7); }},
        EditorKeyCase{"font=  Arial Narrow  ",
                      [](const EditorDefaults &e) { EXPECT_EQ(e.font, QStringLiteral("Arial Narrow")); }}));

TEST(SeparateWindowPreference, ReadAsANumberAndAlwaysWritten)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.filePath(QStringLiteral("Quillaby.ini")));
    EXPECT_FALSE(readSeparateWindow(settings));
    writeSeparateWindow(settings, true);
    EXPECT_EQ(settings.read(QStringLiteral("separatewindow"), QString()), QStringLiteral("1"));
    EXPECT_TRUE(readSeparateWindow(settings));
    settings.write(QStringLiteral("separatewindow"), QStringLiteral("1,0"), QString());
    EXPECT_TRUE(readSeparateWindow(settings));
    settings.write(QStringLiteral("separatewindow"), QStringLiteral("2"), QString());
    EXPECT_FALSE(readSeparateWindow(settings));
    writeSeparateWindow(settings, false);
    EXPECT_EQ(settings.read(QStringLiteral("separatewindow"), QString()), QStringLiteral("0"));
}

TEST(SettingsLocation, ProgramFolderWhenWritableAndNotInstalledElseConfigurationFolder)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    const QString bin = dir.filePath(QStringLiteral("prefix/bin"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("prefix/bin")));
    struct Case
    {
        const char *why;
        QString programFolder;
        bool installed;
        QString settings;
    };
    const Case cases[] = {
        {"build folder", bin, false, bin + QStringLiteral("/Quillaby.ini")},
        {"folder that cannot be written", dir.filePath(QStringLiteral("missing")), false,
         config + QStringLiteral("/Quillaby.ini")},
        {"installed, folder writable all the same", bin, true, config + QStringLiteral("/Quillaby.ini")},
    };
    for (const Case &c : cases) {
        if (c.installed) {
            ASSERT_TRUE(QDir(bin).mkpath(QStringLiteral(QUILLABY_DATA_FROM_PROGRAM_FOLDER)));
        }
        EXPECT_EQ(SettingsFile::pathFor(ProgramFolders(c.programFolder), config), c.settings) << c.why;
    }
    EXPECT_TRUE(SettingsFile::defaultPath().endsWith(QStringLiteral("/Quillaby.ini")));
}

TEST(SettingsLocation, ConfigurationFolderIsCreatedWithTheFirstKey)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.filePath(QStringLiteral("config/quillaby/Quillaby.ini")));
    EXPECT_EQ(settings.readCreating(QStringLiteral("version"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_TRUE(QFile::exists(settings.path()));
}

} // namespace
