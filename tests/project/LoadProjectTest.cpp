/*
 * Tests loadProject, which reads a project file into a CreditsModel through LoadServices built
 * from new-project defaults and a recording prompter. SetUp writes a settings file into a
 * temporary folder and derives the defaults from it. load() always passes the fixture's one model,
 * so later loads in a test see what earlier ones left. The tests check that a good file replaces
 * the model entirely and that a failed load reports one message and leaves an empty new project
 * with the settings file's values. They also check that the settings file keeps its bytes and that
 * a few status texts read as expected.
 */
#include "project/LoadProject.h"

#include "FileBytes.h"
#include "QtPrinters.h"
#include "RecordingPrompter.h"
#include "project/ProjectWriter.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::readFileBytes;
using quillaby::testing::RecordingPrompter;

namespace {

// Resolves a fixture name against the folder given by the QUILLABY_TEST_FIXTURES build definition.
QString fixture(const char *name)
{
    return QDir(QStringLiteral(QUILLABY_TEST_FIXTURES)).filePath(QString::fromLatin1(name));
}

class LoadProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The new-project defaults of this settings file: NTSC, widescreen, red.
        m_settings.write(QStringLiteral("format"), QStringLiteral("2"), QString());
        m_settings.write(QStringLiteral("background"), QStringLiteral("3"), QString());
        m_settings.write(QStringLiteral("font"), QStringLiteral("Arial"), QString());
        // One recent file is already listed, so the first test can check that loading a project
        // does not add to it.
        m_settings.write(QStringLiteral("files"), QStringLiteral("/credits/older.qby|||"), QString());
        // Read only after the writes, so that the defaults carry these values.
        m_defaults = readNewProjectDefaults(m_settings);
    }

    // Every load in a test goes into the same m_model, which lets the merge and failure tests see
    // what an earlier load left behind.
    LoadResult load(const QString &path) { return loadProject(path, m_model, m_services); }

    // A project with one entity of each kind, written next to the settings file.
    QString writeSample(const char *name)
    {
        // Stores one entity of each kind in slot 1, with the text field pointing at text mode slot
        // 1, so a read must resolve that reference; NtscFilm differs from the settings file's
        // default, so a loaded format is visible.
        CreditsModel model;
        model.settings.format = VideoFormat::NtscFilm;
        TextMode mode;
        mode.id = QStringLiteral("Title");
        model.textModes.store(1, mode);
        TextField field;
        field.textmode = 1;
        model.textFields.store(1, field);
        model.pictures.store(1, Picture{});
        model.shapes.store(1, Shape{});
        model.panControls.store(1, PanControl{});
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value; a failed write still returns the path.
        EXPECT_EQ(writeProject(model, path), std::nullopt);
        return path;
    }

    // After a failed load the model holds no entity of any kind and has the settings file's format
    // and background, not the failed file's.
    void expectEmptyNewProject() const
    {
        for (EntityKind kind : allEntityKinds)
            EXPECT_EQ(m_model.liveCount(kind), 0);
        EXPECT_EQ(m_model.settings.format, VideoFormat::Ntsc);
        EXPECT_EQ(m_model.settings.background, Background::Red);
    }

    QTemporaryDir m_dir;
    // Members are built in declaration order: the settings file needs m_dir, and m_services needs
    // m_defaults and m_prompter, all declared above it.
    SettingsFile m_settings{m_dir.filePath(QStringLiteral("Quillaby.ini"))};
    RecordingPrompter m_prompter;
    NewProjectDefaults m_defaults;
    LoadServices m_services{m_defaults, m_prompter};
    CreditsModel m_model;
};

TEST_F(LoadProjectTest, LoadReadsTheProjectAndWritesNoSettings)
{
    const QString path = writeSample("show.qby");
    const QByteArray settingsBefore = readFileBytes(m_settings.path());
    const LoadResult result = load(path);

    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.path, path);
    EXPECT_TRUE(m_prompter.empty());
    EXPECT_EQ(m_model.settings.format, VideoFormat::NtscFilm);
    EXPECT_EQ(m_model.settings.background, Background::Blue); // as the file says
    for (EntityKind kind : allEntityKinds)
        EXPECT_EQ(m_model.liveCount(kind), 1);
    // Neither a missing key added nor the project among the recent files.
    EXPECT_EQ(readFileBytes(m_settings.path()), settingsBefore);
    EXPECT_EQ(m_settings.read(QStringLiteral("files"), QString()), QStringLiteral("/credits/older.qby|||"));
}

TEST_F(LoadProjectTest, ProjectIsNeverMergedIntoTheOneBefore)
{
    // The first load fills every kind; the fixture has no text modes, so a text mode left over
    // from first.qby would show as a live count of 1.
    load(writeSample("first.qby"));
    const LoadResult result = load(fixture("missing-containers.qby"));
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(m_model.textModes.liveCount(), 0);
    EXPECT_EQ(m_model.panControls.liveCount(), 1);
}

TEST_F(LoadProjectTest, FailedLoadLeavesTheEmptyNewProject)
{
    // Each bad file is loaded after a good one, so the failure must also clear what the good load
    // stored; clearing the prompter leaves only the failed load's message to count.
    for (const char *name : {"not-xml.qby", "version-2.qby", "unknown-textmode.qby"}) {
        load(writeSample("before.qby"));
        m_prompter.clear();

        const LoadResult result = load(fixture(name));

        EXPECT_FALSE(result.loaded) << name;
        EXPECT_EQ(m_prompter.entries().size(), 1u) << name;
        expectEmptyNewProject();
    }
}

TEST_F(LoadProjectTest, CorruptFileStartsANewProjectAgain)
{
    load(fixture("unknown-textmode.qby"));
    // An unresolved text mode reference is reported with the Error icon.
    EXPECT_EQ(m_prompter.entries()[0].icon, MessageIcon::Error);
    // The file chose format 3 before the failure; the new project has the settings file's format.
    expectEmptyNewProject();
}

TEST_F(LoadProjectTest, SettingOutOfRangeKeepsTheNewProjectDefault)
{
    ASSERT_TRUE(load(fixture("values.qby")).loaded); // format 7
    // Format 7 has no VideoFormat, so the new-project default from the settings file stays.
    EXPECT_EQ(m_model.settings.format, VideoFormat::Ntsc);
}

TEST_F(LoadProjectTest, RelativePathIsLoadedAsAFullPath)
{
    const QString path = writeSample("show.qby");
    // The relative form depends on the working folder; the result must still carry the absolute
    // path that was written.
    const QString relative = QDir::current().relativeFilePath(path);
    const LoadResult result = load(relative);
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.path, path);
}

TEST(StatusTexts, BeginWithThreeBlanks)
{
    EXPECT_EQ(loadingStatusText(QStringLiteral("/c/a.qby")),
              QStringLiteral("   Loading of file '/c/a.qby' ongoing..."));
    EXPECT_EQ(loadCancelledStatusText(QStringLiteral("/c/a.qby")),
              QStringLiteral("   Loading of file '/c/a.qby' cancelled."));
    EXPECT_EQ(loadedStatusText(QStringLiteral("/c/a.qby")), QStringLiteral("   File '/c/a.qby' loaded."));
    // Unlike the three load texts, the saved text puts the bare path first, with no quotes.
    EXPECT_EQ(projectSavedStatusText(QStringLiteral("/c/a.qby")), QStringLiteral("   /c/a.qby saved."));
}

} // namespace
