#include "PdfTools.h"
#include "QtPrinters.h"
#include "RendererFixture.h"

namespace quillaby::testing {
namespace {

// Red and green shapes from the top to row 4600, over three A4 pages, the middle one empty.
const QByteArray tallProject = projectWith(
    "<background>2</background><shapes>"
    "<shape v=\"100\" h=\"100\"><width>400</width><height>300</height><type>1</type><fillstyle>0</fillstyle>"
    "<fillcolor>255</fillcolor><bordercolor>255</bordercolor></shape>"
    "<shape v=\"4500\" h=\"200\"><width>300</width><height>100</height><type>2</type><fillstyle>0</fillstyle>"
    "<fillcolor>65280</fillcolor><bordercolor>65280</bordercolor></shape>"
    "</shapes>");

TEST_F(RendererTest, OutlinePdfCoversTheWholeModelInBlack)
{
    if (!havePdfTools())
        GTEST_SKIP() << "pdfinfo and pdftoppm are not on PATH";
    const QString project = writtenProject(QStringLiteral("tall.qby"), tallProject);
    const QString pdf = pathOf(QStringLiteral("outline.pdf"));
    const RunResult result = run({QStringLiteral("--outline-pdf"), pdf, project});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.messages().isEmpty());

    ASSERT_EQ(pdfPageCount(pdf), 3);
    for (int page = 1; page <= 3; ++page) {
        const QImage drawn = pdfPage(pdf, page, 40);
        ASSERT_FALSE(drawn.isNull()) << page;
        EXPECT_TRUE(onlyGreys(drawn)) << "colour on page " << page;
        bool ink = false;
        for (int y = 0; y < drawn.height() && !ink; ++y) {
            for (int x = 0; x < drawn.width() && !ink; ++x)
                ink = qGray(drawn.pixel(x, y)) < 200;
        }
        EXPECT_EQ(ink, page != 2) << "page " << page;
    }
}

TEST_F(RendererTest, OutlinePdfFailuresEndWithStatus1)
{
    const QString empty = writtenProject(QStringLiteral("empty.qby"), projectWith(""));
    RunResult result = run({QStringLiteral("--outline-pdf"), pathOf(QStringLiteral("empty.pdf")), empty});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.messages(), QStringList{QStringLiteral(
                                     "error: The model shows nothing, so there is no outline to print.")});

    const QString project = writtenProject(QStringLiteral("tall.qby"), tallProject);
    const QString nowhere = pathOf(QStringLiteral("missing/outline.pdf"));
    result = run({QStringLiteral("--outline-pdf"), nowhere, project});
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(result.messages().size(), 1);
    EXPECT_TRUE(result.messages()[0].startsWith(QStringLiteral("error: The PDF file '") + nowhere))
        << result.messages()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(nowhere));

    result = run({QStringLiteral("--outline-pdf"), QString(), project});
    EXPECT_EQ(result.exitCode, 2);
}

} // namespace
} // namespace quillaby::testing
