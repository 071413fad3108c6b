/*
 * Tests the conversion between a picture's absolute path and the name stored for it in a project
 * file, counted from the project file's folder. storedPictureName writes backslash-separated
 * names, relative to that folder where the two paths share a beginning. picturePathFromStored
 * turns a stored name back into a slash path and accepts either separator. The parameterized cases
 * check both directions, and every stored case must also read back to the path it came from.
 */
#include "project/PictureNames.h"

#include "QtPrinters.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// Its folder, /credits/film, is the one every relative name is counted from.
const QString project = QStringLiteral("/credits/film/show.qby");

struct NameCase
{
    const char *path;
    const char *stored;
};

class StoredNames : public ::testing::TestWithParam<NameCase>
{};

TEST_P(StoredNames, WrittenRelativeWherePossibleAndReadBack)
{
    const QString path = QString::fromUtf8(GetParam().path);
    EXPECT_EQ(storedPictureName(project, path), QString::fromUtf8(GetParam().stored));
    // Reading back what was just stored must give the original path, including where the stored
    // name is not relative.
    EXPECT_EQ(picturePathFromStored(project, storedPictureName(project, path)), path);
}

// A colon inside a folder name and non-Latin characters pass through unchanged; only the
// separators turn into backslashes.
INSTANTIATE_TEST_SUITE_P(Cases, StoredNames,
                         ::testing::Values(NameCase{"/credits/film/logo.bmp", "logo.bmp"},
                                           NameCase{"/credits/film/pics/a.bmp", "pics\\a.bmp"},
                                           NameCase{"/credits/b.bmp", "..\\b.bmp"},
                                           NameCase{"/other/x.bmp", "..\\..\\other\\x.bmp"},
                                           // Letter case counts: Film is another folder than film here.
                                           NameCase{"/credits/Film/logo.bmp", "..\\Film\\logo.bmp"},
                                           NameCase{"/credits/film/a:b/c.bmp", "a:b\\c.bmp"},
                                           NameCase{"/credits/film/caf\u00E9 \u20AC.bmp",
                                                    "caf\u00E9 \u20AC.bmp"},
                                           // Going up from here would climb above the top
                                           // folder and read back as no name at all.
                                           NameCase{"/../../x.bmp", "\\..\\..\\x.bmp"},
                                           NameCase{"/credits/../../x.bmp", "\\credits\\..\\..\\x.bmp"}));

struct ReadCase
{
    const char *stored;
    const char *path;
};

class ReadNames : public ::testing::TestWithParam<ReadCase>
{};

TEST_P(ReadNames, StoredNameToPath)
{
    EXPECT_EQ(picturePathFromStored(project, QString::fromUtf8(GetParam().stored)),
              QString::fromUtf8(GetParam().path));
}

// Forward slashes are accepted on reading; from /credits/film two levels up reach the top folder,
// giving /x.bmp, while three or more climb above it and, like an empty name, give an empty path.
INSTANTIATE_TEST_SUITE_P(Cases, ReadNames,
                         ::testing::Values(ReadCase{"pics/a.bmp", "/credits/film/pics/a.bmp"},
                                           ReadCase{"..\\..\\x.bmp", "/x.bmp"},
                                           ReadCase{"\\pictures\\x.bmp", "/pictures/x.bmp"},
                                           ReadCase{"C:\\Credits\\x.bmp", "C:/Credits/x.bmp"},
                                           // Above the top folder leads nowhere.
                                           ReadCase{"..\\..\\..\\x.bmp", ""},
                                           ReadCase{"..\\..\\..\\..\\..\\x.bmp", ""}, ReadCase{"", ""}));

// A relative or empty picture path shares no beginning with the project's folder and is stored as
// given; paths on different drives only get their separators turned into backslashes.
TEST(PictureNames, PathsWithoutACommonBeginningAreStoredUnchanged)
{
    EXPECT_EQ(storedPictureName(project, QStringLiteral("logo.bmp")), QStringLiteral("logo.bmp"));
    EXPECT_EQ(storedPictureName(project, QString()), QString());
    EXPECT_EQ(storedPictureName(QStringLiteral("C:/a/show.qby"), QStringLiteral("D:/x.bmp")),
              QStringLiteral("D:\\x.bmp"));
}

// A project named without a folder is counted from the current folder, so a picture below it is
// stored relative and read back absolute.
TEST(PictureNames, RelativeProjectPathCountsFromTheCurrentFolder)
{
    const QString stored = storedPictureName(QStringLiteral("show.qby"), QDir::currentPath() + "/pics/a.bmp");
    EXPECT_EQ(stored, QStringLiteral("pics\\a.bmp"));
    EXPECT_EQ(picturePathFromStored(QStringLiteral("show.qby"), stored), QDir::currentPath() + "/pics/a.bmp");
}

} // namespace
