#include "platform/ProgramFolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// A program folder inside a throwaway folder, with or without the installed
// data folder that an install puts beside it.
class ProgramLayout
{
public:
    explicit ProgramLayout(bool withInstalledData)
    {
        QDir(m_root.path()).mkpath(QStringLiteral("prefix/bin"));
        if (withInstalledData)
            QDir(programFolder()).mkpath(QStringLiteral(QUILLABY_DATA_FROM_PROGRAM_FOLDER));
    }
    QString programFolder() const { return m_root.filePath(QStringLiteral("prefix/bin")); }
    QString installedDataFolder() const
    {
        return QDir::cleanPath(
            QDir(programFolder()).filePath(QStringLiteral(QUILLABY_DATA_FROM_PROGRAM_FOLDER)));
    }

private:
    QTemporaryDir m_root;
};

TEST(ProgramFolders, InstalledDataLiesInShareOfTheSamePrefix)
{
    EXPECT_EQ(QStringLiteral(QUILLABY_DATA_FROM_PROGRAM_FOLDER), QStringLiteral("../share/quillaby"));
}

TEST(ProgramFolders, ABuildFolderKeepsEverythingBesideTheProgram)
{
    const ProgramLayout layout(false);
    const ProgramFolders folders(layout.programFolder());
    EXPECT_FALSE(folders.installed());
    EXPECT_EQ(folders.dataFolder(), layout.programFolder());
    EXPECT_EQ(folders.helpFile(), layout.programFolder() + QStringLiteral("/Quillaby.qch"));
    EXPECT_EQ(folders.projectFolder(), layout.programFolder());
}

TEST(ProgramFolders, AnInstalledProgramFindsHelpAndDemoInItsDataFolder)
{
    const ProgramLayout layout(true);
    const ProgramFolders folders(layout.programFolder());
    EXPECT_TRUE(folders.installed());
    EXPECT_EQ(folders.dataFolder(), layout.installedDataFolder());
    EXPECT_EQ(folders.helpFile(), layout.installedDataFolder() + QStringLiteral("/Quillaby.qch"));
    EXPECT_EQ(folders.projectFolder(), layout.installedDataFolder() + QStringLiteral("/demo"));
}

TEST(ProgramFolders, TheRunningTestIsNotInstalled)
{
    const ProgramFolders folders = ProgramFolders::ofRunningProgram();
    EXPECT_FALSE(folders.installed());
    EXPECT_EQ(folders.helpFile(), QStringLiteral(QUILLABY_BINARY_DIR "/tests/Quillaby.qch"));
}

} // namespace
