#include "platform/IniFile.h"

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "QtPrinters.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace quillaby;

namespace {

const QString section = QStringLiteral("Quillaby Settings");

class IniFileTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("Quillaby.ini")); }

    void writeBytes(const QByteArray &bytes) const
    {
        ASSERT_TRUE(quillaby::testing::writeFileBytes(path(), bytes));
    }
    QByteArray bytes() const { return quillaby::testing::readFileBytes(path()); }

    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, MissingFileReadsDefaultsAndIsNotCreatedByReading)
{
    const IniFile ini(path());
    EXPECT_EQ(ini.read(section, QStringLiteral("format"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IniFileTest, ReadsWithoutRegardToLetterCaseAndTrimsValues)
{
    writeBytes("[quillaby SETTINGS]\n  Format =  3  \nempty=\n;ratio=1\n[Other]\nratio=1\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.read(section, QStringLiteral("FORMAT"), QStringLiteral("1")), QStringLiteral("3"));
    // An empty value, a comment and a key of another section all give the default.
    EXPECT_EQ(ini.read(section, QStringLiteral("empty"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(ini.read(section, QStringLiteral("ratio"), QStringLiteral("2")), QStringLiteral("2"));
}

TEST_F(IniFileTest, FirstOfTwoEqualKeysCounts)
{
    writeBytes("[Quillaby Settings]\nsize=10\nSIZE=20\n");
    EXPECT_EQ(IniFile(path()).read(section, QStringLiteral("size"), QString()), QStringLiteral("10"));
}

TEST_F(IniFileTest, LongValueIsReadCut)
{
    const QByteArray value(600, 'x');
    writeBytes("[Quillaby Settings]\nfiles=" + value + "\n");
    EXPECT_EQ(IniFile(path()).read(section, QStringLiteral("files"), QString()).size(),
              IniFile::maxValueLength);
}

TEST_F(IniFileTest, ValuesAreUtf8AndLinesInAnEightBitCodePageStillRead)
{
    writeBytes("[Quillaby Settings]\nfont=Caf\xC3\xA9\nother=Caf\xE9\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.read(section, QStringLiteral("font"), QString()), QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(ini.read(section, QStringLiteral("other"), QString()), QStringLiteral("Caf\u00E9"));
}

TEST_F(IniFileTest, WritingAKeyKeepsEveryOtherByteOfTheFile)
{
    const QByteArray before = "\xEF\xBB\xBF; my settings\r\n[Other]\r\nsize=5\r\n\r\n[Quillaby Settings]\r\n"
                              "size=10\r\n; a comment\r\nfont=Caf\xE9\r\n\r\n[Last]\r\nx=1";
    writeBytes(before);
    IniFile ini(path());

    ASSERT_TRUE(ini.write(section, QStringLiteral("SIZE"), QStringLiteral("12"), QStringLiteral("14")));
    QByteArray expected = before;
    expected.replace("\r\nsize=10\r\n", "\r\nSIZE=12\r\n");
    EXPECT_EQ(bytes(), expected);

    // A new key goes after the section's last line, before the blank line that ends it.
    ASSERT_TRUE(ini.write(section, QStringLiteral("layer"), QStringLiteral("2"), QStringLiteral("1")));
    expected.replace("font=Caf\xE9\r\n", "font=Caf\xE9\r\nlayer=2\r\n");
    EXPECT_EQ(bytes(), expected);

    // The default removes the key; the rest stays.
    ASSERT_TRUE(ini.write(section, QStringLiteral("layer"), QStringLiteral("1"), QStringLiteral("1")));
    expected.replace("layer=2\r\n", "");
    EXPECT_EQ(bytes(), expected);
}

TEST_F(IniFileTest, NewSectionIsAddedAtTheEnd)
{
    writeBytes("[Other]\nx=1");
    IniFile ini(path());
    ASSERT_TRUE(ini.write(section, QStringLiteral("files"), QStringLiteral("a|||"), QString()));
    EXPECT_EQ(bytes(), QByteArray("[Other]\nx=1\n[Quillaby Settings]\nfiles=a|||\n"));
    EXPECT_EQ(ini.read(QStringLiteral("other"), QStringLiteral("x"), QString()), QStringLiteral("1"));
}

TEST_F(IniFileTest, WritingTheDefaultRemovesEveryLineOfTheKey)
{
    writeBytes("[Quillaby Settings]\nsize=10\nfont=A\nsize=20\n");
    IniFile ini(path());
    ASSERT_TRUE(ini.write(section, QStringLiteral("size"), QStringLiteral("14"), QStringLiteral("14")));
    EXPECT_EQ(bytes(), QByteArray("[Quillaby Settings]\nfont=A\n"));
    EXPECT_EQ(ini.read(section, QStringLiteral("size"), QStringLiteral("14")), QStringLiteral("14"));
}

TEST_F(IniFileTest, RemovingFromAMissingFileCreatesNothing)
{
    IniFile ini(path());
    EXPECT_TRUE(ini.write(section, QStringLiteral("size"), QStringLiteral("14"), QStringLiteral("14")));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IniFileTest, ReadCreatingAddsOnlyMissingOrEmptyKeys)
{
    writeBytes("[Quillaby Settings]\nformat=2\nratio=\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readCreating(section, QStringLiteral("format"), QStringLiteral("1")), QStringLiteral("2"));
    EXPECT_EQ(ini.readCreating(section, QStringLiteral("ratio"), QStringLiteral("2")), QStringLiteral("2"));
    EXPECT_EQ(ini.readCreating(section, QStringLiteral("background"), QStringLiteral("2")),
              QStringLiteral("2"));
    EXPECT_EQ(bytes(), QByteArray("[Quillaby Settings]\nformat=2\nratio=2\nbackground=2\n"));
}

TEST_F(IniFileTest, AValueOnMoreThanOneLineIsNotWritten)
{
    writeBytes("[Quillaby Settings]\nfiles=a|||\n");
    IniFile ini(path());
    EXPECT_FALSE(
        ini.write(section, QStringLiteral("files"), QStringLiteral("b\n[Other]\nx=1|||"), QString()));
    EXPECT_EQ(bytes(), QByteArray("[Quillaby Settings]\nfiles=a|||\n"));
}

TEST_F(IniFileTest, FileThatCannotBeWrittenLosesTheWriteQuietly)
{
    // A folder that cannot exist: its parent is a plain file.
    writeBytes("not a folder");
    IniFile ini(QDir(path()).filePath(QStringLiteral("Quillaby.ini")));
    EXPECT_FALSE(ini.write(section, QStringLiteral("size"), QStringLiteral("12"), QStringLiteral("14")));
    EXPECT_EQ(ini.readCreating(section, QStringLiteral("size"), QStringLiteral("14")), QStringLiteral("14"));
    EXPECT_EQ(bytes(), QByteArray("not a folder"));
}

TEST_F(IniFileTest, SomethingThatIsNotAPlainFileIsNeverReplaced)
{
    ASSERT_TRUE(QDir().mkpath(path()));
    IniFile ini(path());
    EXPECT_FALSE(ini.write(section, QStringLiteral("size"), QStringLiteral("12"), QStringLiteral("14")));
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(IniFileTest, WritesLeaveNoTemporaryFilesBehind)
{
    IniFile ini(path());
    for (int i = 0; i < 5; ++i)
        ini.write(section, QStringLiteral("key%1").arg(i), QStringLiteral("v"), QString());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Quillaby.ini")});
}

TEST_F(IniFileTest, AFileInMemorySeesItsOwnWritesAndNeverTouchesTheFile)
{
    const QByteArray before("[Quillaby Settings]\nformat=2\nfiles=a|||\n");
    writeBytes(before);
    IniFile ini = IniFile::inMemory(path(), bytes());
    EXPECT_EQ(ini.read(section, QStringLiteral("format"), QStringLiteral("1")), QStringLiteral("2"));
    EXPECT_TRUE(ini.write(section, QStringLiteral("format"), QStringLiteral("3"), QStringLiteral("1")));
    EXPECT_TRUE(ini.write(section, QStringLiteral("files"), QString(), QString()));
    EXPECT_EQ(ini.readCreating(section, QStringLiteral("ratio"), QStringLiteral("2")), QStringLiteral("2"));
    EXPECT_EQ(ini.read(section, QStringLiteral("format"), QStringLiteral("1")), QStringLiteral("3"));
    EXPECT_EQ(ini.read(section, QStringLiteral("files"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(ini.read(section, QStringLiteral("ratio"), QStringLiteral("1")), QStringLiteral("2"));
    EXPECT_EQ(bytes(), before);

    const QString missing = m_dir.filePath(QStringLiteral("missing/Quillaby.ini"));
    IniFile empty = IniFile::inMemory(missing, QByteArray());
    EXPECT_TRUE(empty.write(section, QStringLiteral("format"), QStringLiteral("3"), QStringLiteral("1")));
    EXPECT_EQ(empty.read(section, QStringLiteral("format"), QStringLiteral("1")), QStringLiteral("3"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList(QStringLiteral("Quillaby.ini")));
}

#ifdef Q_OS_LINUX
// A full disk: the file keeps its bytes, and the settings file tells the user once for
// a run of failed writes, naming the file and the reason; a write that works ends the run.
TEST_F(IniFileTest, AFullDiskKeepsTheFileAndIsToldOncePerRunOfFailures)
{
    writeBytes("[Quillaby Settings]\r\nfont=Arial\r\n");
    const QByteArray before = bytes();
    SettingsFile settings(path());
    std::vector<QString> told;
    settings.setFailureReport([&told](const QString &message) { told.push_back(message); });
    {
        quillaby::testing::FileSizeLimit limit(8);
        ASSERT_TRUE(limit.active());
        settings.write(QStringLiteral("font"), QStringLiteral("Times New Roman"), QString());
        settings.write(QStringLiteral("size"), QStringLiteral("24"), QString());
        EXPECT_EQ(settings.readCreating(QStringLiteral("color"), QStringLiteral("0")), QStringLiteral("0"));
    }
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Quillaby.ini")});
    // The whole file goes in one write, which the limit cuts short.
    ASSERT_EQ(told,
              std::vector<QString>{settingsNotWrittenMessage(path(), QStringLiteral("the disk is full"))});
    EXPECT_EQ(told.front(),
              QStringLiteral("The settings file '") + path() +
                  QStringLiteral("' cannot be written, so the change is lost.\n(the disk is full)"));

    settings.write(QStringLiteral("size"), QStringLiteral("24"), QString());
    EXPECT_EQ(settings.read(QStringLiteral("size"), QString()), QStringLiteral("24"));
    {
        quillaby::testing::FileSizeLimit limit(8);
        settings.write(QStringLiteral("size"), QStringLiteral("36"), QString());
    }
    EXPECT_EQ(told.size(), 2u);
}
#endif

} // namespace
