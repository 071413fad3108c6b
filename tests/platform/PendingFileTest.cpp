#include "platform/PendingFile.h"
#include "FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

QStringList everythingIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(PendingFile, ReplacesTheTargetOnlyWhenCommitted)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("roll.mp4"));
    ASSERT_TRUE(writeFileBytes(target, "earlier"));
    {
        // Two at once in one folder: each its own hidden name beside the target.
        PendingFile first(target);
        PendingFile second(target);
        ASSERT_EQ(first.create(), std::nullopt);
        ASSERT_EQ(second.create(), std::nullopt);
        EXPECT_NE(first.temporaryPath(), second.temporaryPath());
        for (const PendingFile *pending : {&first, &second}) {
            EXPECT_EQ(QFileInfo(pending->temporaryPath()).absolutePath(), QFileInfo(target).absolutePath());
            EXPECT_TRUE(
                QFileInfo(pending->temporaryPath()).fileName().startsWith(QStringLiteral(".roll.mp4.")));
        }
        ASSERT_TRUE(writeFileBytes(first.temporaryPath(), "abandoned"));
        first.discard();
        EXPECT_EQ(readFileBytes(target), "earlier");
        ASSERT_TRUE(writeFileBytes(second.temporaryPath(), "new"));
        EXPECT_EQ(second.commit(), std::nullopt);
    }
    EXPECT_EQ(readFileBytes(target), "new");
    EXPECT_EQ(everythingIn(folder.path()), QStringList{QStringLiteral("roll.mp4")});

    {
        // Going away uncommitted is a discard.
        PendingFile pending(target);
        ASSERT_EQ(pending.create(), std::nullopt);
        ASSERT_TRUE(writeFileBytes(pending.temporaryPath(), "half"));
    }
    EXPECT_EQ(readFileBytes(target), "new");
    EXPECT_EQ(everythingIn(folder.path()), QStringList{QStringLiteral("roll.mp4")});

    PendingFile nowhere(folder.filePath(QStringLiteral("no folder/roll.mp4")));
    EXPECT_TRUE(nowhere.create().has_value());
}

TEST(PendingFolder, MovesEveryFileInPlaceOnlyWhenCommitted)
{
    QTemporaryDir folder;
    const QString frames = folder.filePath(QStringLiteral("frames"));
    ASSERT_TRUE(QDir().mkpath(frames));
    const QString first = QDir(frames).filePath(QStringLiteral("roll_00001.png"));
    ASSERT_TRUE(writeFileBytes(first, "earlier"));
    {
        PendingFolder pending(frames);
        ASSERT_EQ(pending.create(), std::nullopt);
        ASSERT_TRUE(writeFileBytes(pending.temporaryPathOf(QStringLiteral("roll_00001.png")), "abandoned"));
    }
    EXPECT_EQ(everythingIn(frames), QStringList{QStringLiteral("roll_00001.png")});
    EXPECT_EQ(readFileBytes(first), "earlier");

    PendingFolder pending(folder.filePath(QStringLiteral("frames")));
    ASSERT_EQ(pending.create(), std::nullopt);
    ASSERT_TRUE(writeFileBytes(pending.temporaryPathOf(QStringLiteral("roll_00001.png")), "one"));
    ASSERT_TRUE(writeFileBytes(pending.temporaryPathOf(QStringLiteral("roll_00002.png")), "two"));
    EXPECT_EQ(readFileBytes(first), "earlier");
    EXPECT_EQ(pending.commit(), std::nullopt);
    EXPECT_EQ(everythingIn(frames),
              (QStringList{QStringLiteral("roll_00001.png"), QStringLiteral("roll_00002.png")}));
    EXPECT_EQ(readFileBytes(first), "one");

    // A folder that is not there yet is made.
    PendingFolder fresh(folder.filePath(QStringLiteral("new/frames")));
    EXPECT_EQ(fresh.create(), std::nullopt);
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("new/frames"))).isDir());
}

} // namespace
