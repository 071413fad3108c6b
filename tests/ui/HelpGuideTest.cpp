/*
 * Checks the compiled help file of the guide against itself and against its project source. A
 * HelpCollection opened on the .qch in the build folder serves each HTML page through its help
 * engine. Regular expressions scan the page text for link and picture targets, titles, headings
 * and anchors. An XML stream reader reads the .qhp project in the source guide folder for the refs
 * of its sections and keywords. The fixture's SetUp stops each test when the collection did not
 * open, so the test bodies can assume an engine that holds the pages.
 */
#include "ui/help/HelpCollection.h"

#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace quillaby::testing {
namespace {

const QString guideFile = QStringLiteral(QUILLABY_BINARY_DIR "/Quillaby.qch");
const QString guideSource = QStringLiteral(QUILLABY_SOURCE_DIR "/docs/guide");

// The bytes the engine gives for the URL are decoded as UTF-8; the tests below treat an empty
// result as a page the help file does not hold.
QString pageText(const HelpCollection &guide, const QUrl &url)
{
    return QString::fromUtf8(guide.engine().fileData(url));
}

// The values of the attribute in the page: every href="…" or src="…".
QStringList attributeValues(const QString &text, const QString &attribute)
{
    // The attribute name goes into the pattern as it stands, and capture 1 is everything between
    // the double quotes. For "href" and the text <a href="a.html#b"> the value is a.html#b;
    // single-quoted or unquoted values are not found.
    const QRegularExpression pattern(attribute + QStringLiteral("=\"([^\"]*)\""));
    QStringList values;
    for (const auto &match : pattern.globalMatch(text))
        values.append(match.captured(1));
    return values;
}

bool hasAnchor(const QString &text, const QString &anchor)
{
    // The closing quote is part of the match, so the anchor "intro" does not match
    // id="introduction"; both the id and the older name form count.
    return text.contains(QStringLiteral("id=\"") + anchor + QLatin1Char('"')) ||
           text.contains(QStringLiteral("name=\"") + anchor + QLatin1Char('"'));
}

// The refs of the sections and keywords of the help project.
QStringList projectRefs(const QString &element)
{
    // The project is read from the source tree, not from the compiled file, so these refs are what
    // the project asks for. A failed open is recorded as a test failure, but the function goes on.
    QFile project(guideSource + QStringLiteral("/quillaby.qhp"));
    EXPECT_TRUE(project.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&project);
    QStringList refs;
    while (!reader.atEnd()) {
        // The element name is compared exactly; an element with no ref attribute adds an empty
        // string to the list.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            refs.append(reader.attributes().value(QStringLiteral("ref")).toString());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return refs;
}

class Guide : public ::testing::Test
{
protected:
    // An ASSERT in SetUp ends the test before its body runs, printing the collection's own error
    // text.
    void SetUp() override { ASSERT_TRUE(guide.isOpen()) << guide.error().toStdString(); }

    QList<QUrl> pages() const
    {
        // Lists every file ending in "html" under the namespace read from the .qch itself, with an
        // empty filter.
        return guide.engine().files(QHelpEngineCore::namespaceName(guideFile), QString(),
                                    QStringLiteral("html"));
    }

    // Constructed anew for each test, before SetUp checks it.
    HelpCollection guide{guideFile};
};

TEST_F(Guide, EveryLinkAndPictureOfEveryPageIsInTheHelpFile)
{
    // A floor on the page count keeps the loop below from passing with nothing to check when the
    // file holds few or no pages.
    ASSERT_GE(pages().size(), 18);
    for (const QUrl &page : pages()) {
        const QString text = pageText(guide, page);
        QStringList targets = attributeValues(text, QStringLiteral("href"));
        targets += attributeValues(text, QStringLiteral("src"));
        for (const QString &target : targets) {
            // Relative targets resolve against the page's qthelp URL. External links such as http
            // or mailto keep their own scheme and are skipped.
            const QUrl url = page.resolved(QUrl(target));
            if (url.scheme() != QLatin1String("qthelp"))
                continue;
            QUrl file = url;
            // The file is fetched without its fragment, and the fragment is then looked up in that
            // file's text. For example, "shapes.html#hatch" fetches shapes.html and looks for
            // id="hatch" or name="hatch" in it.
            file.setFragment(QString());
            const QByteArray data = guide.engine().fileData(file);
            EXPECT_FALSE(data.isEmpty())
                << page.fileName().toStdString() << " links to " << target.toStdString();
            if (url.hasFragment()) {
                EXPECT_TRUE(hasAnchor(QString::fromUtf8(data), url.fragment()))
                    << page.fileName().toStdString() << " links to " << target.toStdString();
            }
        }
    }
}

TEST_F(Guide, EveryPageHasItsTitleAsHeadingAndStandsInTheContents)
{
    const QStringList sections = projectRefs(QStringLiteral("section"));
    const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    const QRegularExpression heading(QStringLiteral("<h1>([^<]*)</h1>"));
    for (const QUrl &page : pages()) {
        const QString text = pageText(guide, page);
        const QString name = page.fileName();
        // Both patterns take the first match. A page with neither a title nor an h1 would give two
        // empty captures that compare equal, which is why the next line also requires a non-empty
        // title.
        EXPECT_EQ(title.match(text).captured(1), heading.match(text).captured(1)) << name.toStdString();
        EXPECT_FALSE(title.match(text).captured(1).isEmpty()) << name.toStdString();
        // Section refs must equal the bare file name, so a ref carrying a folder or a fragment
        // does not count here.
        EXPECT_TRUE(sections.contains(name)) << name.toStdString() << " is not in the contents";
    }
    const QStringList sources = QDir(guideSource).entryList({QStringLiteral("*.html")}, QDir::Files);
    // Compares only the counts: an HTML source the project leaves out of its file list makes the
    // help file hold fewer pages than the folder.
    EXPECT_EQ(sources.size(), pages().size()) << "every page of the guide goes into the help file";
}

TEST_F(Guide, EveryKeywordLeadsToAPage)
{
    for (const QString &ref : projectRefs(QStringLiteral("keyword"))) {
        const QUrl target(ref);
        const QString anchor = target.fragment();
        // The ref's path goes through the collection's pageUrl without its fragment; the fragment
        // is checked on the fetched text.
        const QString text = pageText(guide, guide.pageUrl(target.path()));
        EXPECT_FALSE(text.isEmpty()) << ref.toStdString();
        if (!anchor.isEmpty()) {
            EXPECT_TRUE(hasAnchor(text, anchor)) << ref.toStdString();
        }
    }
}

} // namespace
} // namespace quillaby::testing
