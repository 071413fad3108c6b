#include "project/RecoveryStore.h"

#include "FileBytes.h"
#include "RecordingPrompter.h"
#include "project/LoadProject.h"
#include "project/ProjectWriter.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::readFileBytes;
using quillaby::testing::RecordingPrompter;

namespace {

class RecoveryStoreTest : public ::testing::Test
{
protected:
    QString projectPath() const { return m_projects.filePath(QStringLiteral("credits/show.qby")); }

    QTemporaryDir m_projects;
    QTemporaryDir m_state;
    RecoveryStore m_store{QDir(m_state.path()).filePath(QStringLiteral("recovery"))};
};

// The copy lies in another folder than the project: a picture beside the project, named
// relative to it in the project's own file, reads back from the copy as the same file.
TEST_F(RecoveryStoreTest, ACopyReadsBackWithTheSamePictures)
{
    ASSERT_TRUE(QDir(m_projects.path()).mkpath(QStringLiteral("credits/pictures")));
    const QString logo = m_projects.filePath(QStringLiteral("credits/pictures/logo.bmp"));
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(logo, "BMP"));
    CreditsModel model;
    Picture picture;
    picture.v = 40;
    picture.filename = logo;
    picture.inUse = true;
    model.pictures.store(1, picture);

    std::unique_ptr<RecoveryEntry> entry = m_store.createEntry();
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->write(model, projectPath()), std::nullopt);
    EXPECT_EQ(entry->projectPath(), projectPath());
    EXPECT_FALSE(QDir(m_projects.filePath(QStringLiteral("credits"))).exists(QStringLiteral("show.qby")));

    CreditsModel read;
    RecordingPrompter prompter;
    const NewProjectDefaults defaults;
    ASSERT_TRUE(loadProject(entry->copyPath(), read, {defaults, prompter}).loaded);
    EXPECT_TRUE(prompter.empty()) << prompter.texts().front().toStdString();
    EXPECT_EQ(read.pictures[1].filename, logo);
    EXPECT_TRUE(read.pictures[1].hasImage());
    EXPECT_EQ(projectFileBytes(read, projectPath()), projectFileBytes(model, projectPath()));
}

// Only the entries of programs that no longer run are left; each is held while it is offered.
TEST_F(RecoveryStoreTest, EntriesOfProgramsThatRunAreNotLeft)
{
    CreditsModel model;
    std::unique_ptr<RecoveryEntry> running = m_store.createEntry();
    ASSERT_TRUE(running);
    ASSERT_EQ(running->write(model, projectPath()), std::nullopt);
    EXPECT_TRUE(m_store.leftEntries().empty()) << "its program still holds it";

    std::unique_ptr<RecoveryEntry> unsaved = m_store.createEntry();
    ASSERT_EQ(unsaved->write(model, QString()), std::nullopt);
    const QString unsavedId = unsaved->id();
    unsaved.reset();
    running.reset();
    std::vector<std::unique_ptr<RecoveryEntry>> left = m_store.leftEntries();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(m_store.leftEntries().empty()) << "held by whoever offers them";
    const auto unsavedEntry =
        std::find_if(left.begin(), left.end(), [&](const auto &entry) { return entry->id() == unsavedId; });
    ASSERT_NE(unsavedEntry, left.end());
    EXPECT_TRUE((*unsavedEntry)->projectPath().isEmpty());
    EXPECT_GE(left.front()->copyTime(), left.back()->copyTime()) << "newest first";

    for (const auto &entry : left)
        entry->remove();
    left.clear();
    EXPECT_EQ(QDir(m_store.folder()).entryList(QDir::Files), QStringList{}) << "nothing stays behind";
}

// A folder that cannot be made holds no entry, and says so by giving none.
TEST_F(RecoveryStoreTest, AFolderThatCannotBeMadeGivesNoEntry)
{
    const QString file = m_state.filePath(QStringLiteral("plain-file"));
    ASSERT_TRUE(quillaby::testing::writeFileBytes(file, "x"));
    const RecoveryStore blocked(QDir(file).filePath(QStringLiteral("recovery")));
    EXPECT_FALSE(blocked.createEntry());
    EXPECT_TRUE(blocked.leftEntries().empty());
}

} // namespace
