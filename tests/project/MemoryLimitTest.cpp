// Project files read in a child process whose address space is limited to a
// little more than it maps already, as on a machine short of memory.

#include "platform/XmlDocument.h"
#include "project/ProjectReader.h"

#include "AddressSpaceLimit.h"
#include "FileBytes.h"
#include "RecordingPrompter.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#ifdef Q_OS_LINUX

using namespace quillaby;
using namespace quillaby::testing;

namespace {

constexpr rlim_t headroom = 200 * 1024 * 1024;

// Reads the project under the limit and ends the child process: its exit
// status is the outcome, its messages go to the standard error.
[[noreturn]] void readUnderTheLimit(const QString &path)
{
    if (!limitAddressSpaceToHeadroom(headroom))
        std::_Exit(100);
    CreditsModel model;
    RecordingPrompter prompter;
    const ReadOutcome outcome = readProject(path, model, prompter);
    const bool empty = model.textModes.liveCount() == 0 && model.textFields.liveCount() == 0;
    QStringList line{empty ? QStringLiteral("model empty") : QStringLiteral("model holds entities")};
    for (const QString &text : prompter.texts())
        line.append(text);
    std::fprintf(stderr, "%s\n", line.join(QStringLiteral(" / ")).toLocal8Bit().constData());
    std::_Exit(static_cast<int>(outcome));
}

class MemoryLimitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!addressSpaceCanBeLimited())
            GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit";
        // A fresh process for the child rather than a fork of this one and its threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    QString pathOf(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
};

const QString notValid = QStringLiteral("is not a valid Quillaby project file");

// Reading a file once reserved the largest size a project may have, 256 MB,
// whatever the file held.
TEST_F(MemoryLimitTest, AProjectLoadsWithLittleMemoryLeft)
{
    const QString path =
        QDir(QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo")).filePath(QStringLiteral("demo.qby"));
    EXPECT_EXIT(readUnderTheLimit(path), ::testing::ExitedWithCode(static_cast<int>(ReadOutcome::Read)),
                "model holds entities");
}

TEST_F(MemoryLimitTest, AFileLargerThanTheMemoryLeftIsNotValid)
{
    const QString path = pathOf("large.qby");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(headroom + 20 * 1024 * 1024)); // sparse: costs no disk space
    file.close();
    EXPECT_EXIT(readUnderTheLimit(path), ::testing::ExitedWithCode(static_cast<int>(ReadOutcome::NotValid)),
                notValid.toStdString());
}

// The file fits and parses, but one of its texts does not fit as a string.
TEST_F(MemoryLimitTest, ATextTooLongForTheMemoryLeftLeavesNothingOfTheFile)
{
    const QByteArray text(70 * 1024 * 1024, 'x');
    const QString path = pathOf("long-text.qby");
    ASSERT_TRUE(
        writeFileBytes(path, "<QUILLABY version=\"1\"><format>2</format><textmodes><textmode id=\"t\">"
                             "<font>Arial</font></textmode></textmodes><textfields><textfield v=\"1\">"
                             "<textmode>t</textmode><text>" +
                                 text + "</text></textfield></textfields></QUILLABY>"));
    EXPECT_EXIT(readUnderTheLimit(path),
                ::testing::ExitedWithCode(static_cast<int>(ReadOutcome::OutOfMemory)),
                "model empty / .*" + notValid.toStdString());
}

} // namespace

#endif
