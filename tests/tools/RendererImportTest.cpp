#include "FileBytes.h"
#include "RendererFixture.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

using namespace quillaby::testing;

namespace {

const QByteArray crewList = "Heading,Role,Name\n"
                            "CAST,,\n"
                            "\"\",Keeper of the Light,Morag Ellison\n"
                            ",The Harbour Master,\"Desmond \"\"Des\"\" Achterberg\"\n"
                            ",The Gulls,Themselves; Ravi Okonkwo-Hale\n"
                            ",,Philippa Strand\n"
                            "CREW,,\n"
                            ",Director,Jane Doe\n"
                            ",Director of Photography,John Smith\n";

const QByteArray emptyBlackProject =
    projectWith("<format>1</format><ratio>1</ratio><background>1</background>");

bool isBackground(QRgb pixel)
{
    return qRed(pixel) < 24 && qGreen(pixel) < 24 && qBlue(pixel) < 24;
}

bool hasInk(const QImage &image, int row, int fromColumn, int toColumn)
{
    for (int x = fromColumn; x < toColumn; ++x) {
        if (!isBackground(image.pixel(x, row)))
            return true;
    }
    return false;
}

// A line of text in the picture: rows with ink, and empty rows above it.
struct Band
{
    int top = 0;
    int bottom = 0; // the row below the band
    int emptyAbove = 0;
    QString sides; // "H" a heading across the middle, else "L" (a role) and "R" (a name)
};

QString sidesOf(const QImage &image, int top, int bottom)
{
    bool left = false, middle = false, right = false;
    for (int y = top; y < bottom; ++y) {
        left = left || hasInk(image, y, 0, 348);
        // Nothing in the gutter between the roles (ending at 348) and the names (from 372).
        middle = middle || hasInk(image, y, 352, 368);
        right = right || hasInk(image, y, 372, image.width());
    }
    if (middle)
        return QStringLiteral("H");
    return QString(left ? QStringLiteral("L") : QString()) + (right ? QStringLiteral("R") : QString());
}

std::vector<Band> bandsOf(const QImage &image)
{
    std::vector<Band> bands;
    int empty = 0;
    for (int y = 0; y < image.height();) {
        if (!hasInk(image, y, 0, image.width())) {
            ++empty;
            ++y;
            continue;
        }
        Band band{y, y, empty, {}};
        while (band.bottom < image.height() && hasInk(image, band.bottom, 0, image.width()))
            ++band.bottom;
        band.sides = sidesOf(image, band.top, band.bottom);
        bands.push_back(band);
        y = band.bottom;
        empty = 0;
    }
    return bands;
}

class RendererImportTest : public RendererTest
{};

// CSV -> project -> pan BMP: the roles end left of the middle, the names begin
// right of it, each role beside its name, and the sections lie a gap apart.
TEST_F(RendererImportTest, ASpreadsheetBecomesTwoColumnsOfCredits)
{
    const QString csv = pathOf(QStringLiteral("crew.csv"));
    ASSERT_TRUE(writeFileBytes(csv, crewList));
    const QString base = writtenProject(QStringLiteral("base.qby"), emptyBlackProject);
    const QString saved = pathOf(QStringLiteral("show.qby"));
    const QString pan = pathOf(QStringLiteral("pan.bmp"));
    const RunResult result = run({QStringLiteral("--import"), csv, QStringLiteral("--import-start"),
                                  QStringLiteral("50"), QStringLiteral("--import-gap"), QStringLiteral("60"),
                                  QStringLiteral("--save"), saved, QStringLiteral("--pan-bmp"), pan, base});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.messages().isEmpty()) << result.err.toStdString();

    const QJsonObject saidOfSaved = info(saved);
    EXPECT_EQ(saidOfSaved.value(QStringLiteral("textModes")).toInt(), 3);
    EXPECT_EQ(saidOfSaved.value(QStringLiteral("textFields")).toInt(), 6);
    EXPECT_EQ(saidOfSaved.value(QStringLiteral("modelTop")).toInt(), 50);
    const QByteArray project = readFileBytes(saved);
    EXPECT_TRUE(
        project.contains("<text>Morag Ellison|Desmond \"Des\" Achterberg|Themselves|Ravi Okonkwo-Hale|"
                         "Philippa Strand</text>"))
        << project.toStdString();
    EXPECT_TRUE(project.contains("<text>Keeper of the Light|The Harbour Master|The Gulls||</text>"));

    const QImage image = QImage(pan).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const std::vector<Band> bands = bandsOf(image);
    QStringList sides;
    for (const Band &band : bands)
        sides.append(band.sides);
    // Each role beside its first name; extra names alone on their rows.
    EXPECT_EQ(sides.join(u' '), QStringLiteral("H LR LR LR R R H LR LR"));
    ASSERT_EQ(bands.size(), 9u);

    // Half a gap below each heading, a whole gap between the sections: nothing overlaps.
    for (std::size_t heading : {std::size_t{0}, std::size_t{6}}) {
        EXPECT_GE(bands[heading + 1].emptyAbove, 30);
        EXPECT_LT(bands[heading + 1].emptyAbove, 60);
    }
    EXPECT_GE(bands[6].emptyAbove, 60);
    EXPECT_LT(bands[6].emptyAbove, 60 + 30);
    for (std::size_t line : {2, 3, 4, 5, 8})
        EXPECT_LT(bands[line].emptyAbove, 20) << line;
}

TEST_F(RendererImportTest, CreditsGoBelowTheContentUnlessAStartIsGiven)
{
    const QString csv = pathOf(QStringLiteral("crew.csv"));
    ASSERT_TRUE(writeFileBytes(csv, crewList));
    const int demoHeight = info(demo).value(QStringLiteral("modelHeight")).toInt();
    const QJsonObject imported = info(demo, {QStringLiteral("--import"), csv});
    EXPECT_EQ(imported.value(QStringLiteral("textFields")).toInt(), 12 + 6);
    EXPECT_GT(imported.value(QStringLiteral("modelHeight")).toInt(), demoHeight + 40 + 200);
    EXPECT_EQ(imported.value(QStringLiteral("modelTop")).toInt(), 130);
}

TEST_F(RendererImportTest, AFileThatCannotBeImportedEndsTheRunAndWritesNothing)
{
    const QString broken = pathOf(QStringLiteral("broken.csv"));
    ASSERT_TRUE(writeFileBytes(broken, "Role,Name\nGrip,\"Ann One\nGaffer,Bob Two\n"));
    const QString saved = pathOf(QStringLiteral("show.qby"));
    const RunResult result = run({QStringLiteral("--import"), broken, QStringLiteral("--save"), saved, demo});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(
        result.messages(),
        QStringList{QStringLiteral("error: The file '%1' cannot be imported: row 2 opens a quote that is "
                                   "never closed.")
                        .arg(broken)});
    EXPECT_FALSE(QFileInfo::exists(saved));
}

const QString workbookFixtures = QStringLiteral(QUILLABY_SOURCE_DIR "/tests/import/fixtures/");

TEST_F(RendererImportTest, AWorkbooksSheetIsImportedByName)
{
    const QString base = writtenProject(QStringLiteral("base.qby"), emptyBlackProject);
    for (const QString &file : {QStringLiteral("crew.xlsx"), QStringLiteral("crew.ods")}) {
        SCOPED_TRACE(file.toStdString());
        const QString saved = pathOf(QStringLiteral("cast.qby"));
        const RunResult result =
            run({QStringLiteral("--import"), workbookFixtures + file, QStringLiteral("--sheet"),
                 QStringLiteral("Cast"), QStringLiteral("--save"), saved, base});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QByteArray project = readFileBytes(saved);
        EXPECT_TRUE(project.contains("<text>Keeper of the Light|The Gulls</text>")) << project.toStdString();
        EXPECT_TRUE(project.contains("<text>Morag Ellison|Themselves</text>"));

        const RunResult missing = run({QStringLiteral("--import"), workbookFixtures + file,
                                       QStringLiteral("--sheet"), QStringLiteral("Extras"),
                                       QStringLiteral("--save"), pathOf(QStringLiteral("none.qby")), base});
        EXPECT_EQ(missing.exitCode, 1);
        EXPECT_EQ(
            missing.messages(),
            QStringList{QStringLiteral("error: The file '%1' cannot be imported: it has no sheet 'Extras' "
                                       "(its sheets: 'Crew', 'Cast').")
                            .arg(workbookFixtures + file)});
        EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("none.qby"))));
    }
}

// An import links the project to its list; --update-credits reads it again later.
TEST_F(RendererImportTest, UpdateCreditsReplacesTheLinkedCreditsFromTheChangedList)
{
    const QString csv = pathOf(QStringLiteral("crew.csv"));
    ASSERT_TRUE(writeFileBytes(csv, crewList));
    const QString base = writtenProject(QStringLiteral("base.qby"), emptyBlackProject);
    const QString saved = pathOf(QStringLiteral("show.qby"));
    ASSERT_EQ(run({QStringLiteral("--import"), csv, QStringLiteral("--save"), saved, base}).exitCode, 0);
    EXPECT_TRUE(readFileBytes(saved).contains("<file>crew.csv</file>")) << readFileBytes(saved).toStdString();

    QByteArray changed = crewList;
    changed.replace("Jane Doe", "Jane Doe-Okafor");
    changed += ",Editor,Lin Park\n";
    ASSERT_TRUE(writeFileBytes(csv, changed));
    const QString updated = pathOf(QStringLiteral("updated.qby"));
    const RunResult result =
        run({QStringLiteral("--update-credits"), QStringLiteral("--save"), updated, saved});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.messages(), QStringList{QStringLiteral(
                                     "information: Credits updated from crew.csv: 1 row added, 0 removed, "
                                     "1 changed.")});
    const QByteArray project = readFileBytes(updated);
    EXPECT_TRUE(project.contains("<text>Jane Doe-Okafor|John Smith|Lin Park</text>"))
        << project.toStdString();
    EXPECT_EQ(info(updated).value(QStringLiteral("textFields")).toInt(), 6);

    const RunResult unlinked = run({QStringLiteral("--update-credits"), QStringLiteral("--save"),
                                    pathOf(QStringLiteral("none.qby")), base});
    EXPECT_EQ(unlinked.exitCode, 1);
    EXPECT_EQ(unlinked.messages(),
              QStringList{QStringLiteral(
                  "error: The project has no credits linked to a spreadsheet. Import credits first.")});
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("none.qby"))));
}

TEST_F(RendererImportTest, WrongImportOptionsEndWithStatus2)
{
    const QStringList cases[] = {
        {QStringLiteral("--import-start"), QStringLiteral("10"), demo},
        {QStringLiteral("--import-gap"), QStringLiteral("10"), demo},
        {QStringLiteral("--import"), QString(), demo},
        {QStringLiteral("--import"), QStringLiteral("a.csv"), QStringLiteral("--import-start"),
         QStringLiteral("20001"), demo},
        {QStringLiteral("--import"), QStringLiteral("a.csv"), QStringLiteral("--import-gap"),
         QStringLiteral("x"), demo},
        {QStringLiteral("--sheet"), QStringLiteral("Cast"), demo},
        {QStringLiteral("--import"), QStringLiteral("a.xlsx"), QStringLiteral("--sheet="), demo},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains(QStringLiteral("quillaby-render: ")));
    }
}

} // namespace
