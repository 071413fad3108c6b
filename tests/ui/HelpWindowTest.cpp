/*
 * Drives the program's help window through CompiledHelp, built on the compiled guide and a
 * RecordingPrompter that collects messages instead of showing them. Tests call showTopic,
 * showContents and showSearch, then find the window's widgets by object name and type keys and
 * clicks with QTest. They wait with waitUntil for changes that land only once events run. TearDown
 * fails any test that leaves a message in the prompter. A second fixture makes the same help the
 * real editor window's help viewer, to check F1, the Help menu and the tabs' Help buttons. One
 * test covers a missing or unreadable help file.
 */
#include "ui/help/HelpWindow.h"
#include "EditorFixture.h"
#include "QtPrinters.h"
#include "RecordingPrompter.h"
#include "ui/help/CompiledHelp.h"
#include "ui/help/HelpBrowser.h"
#include "ui/help/HelpPageStyle.h"
#include "ui/help/HelpTopics.h"
#include "ui/view/ViewPicture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace quillaby::testing {
namespace {

// The same compiled guide that the guide tests inspect.
const QString guideFile = QStringLiteral(QUILLABY_BINARY_DIR "/Quillaby.qch");

// Lets events run until the condition holds or five seconds have passed.
bool waitUntil(const std::function<bool()> &condition)
{
    // Polls every 20 ms, about 250 times; the last check after the loop lets a condition met
    // during the final wait still count.
    for (int waited = 0; waited < 5000; waited += 20) {
        if (condition())
            return true;
        QTest::qWait(20);
    }
    return condition();
}

int helpWindowCount()
{
    int count = 0;
    // Only visible top-level HelpWindows count, so a second window, even briefly shown, makes the
    // count 2.
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<HelpWindow *>(widget) && widget->isVisible() ? 1 : 0;
    return count;
}

// The help of the program on the guide that the build compiled.
class Help : public ::testing::Test
{
protected:
    // gtest evaluates the streamed message only when the expectation fails, that is when the
    // prompter holds a message, so front() always has an element there.
    void TearDown() override { EXPECT_TRUE(prompter.empty()) << prompter.texts().front().toStdString(); }

    // help.window() is null when no window was made, as the missing-file test shows, so this
    // helper belongs only after a show command has succeeded.
    HelpWindow &window() const { return *help.window(); }
    template <typename Widget> Widget *part(const QString &name) const
    {
        // A missing widget is recorded as a failure naming it, and null is returned.
        auto *found = help.window()->findChild<Widget *>(name);
        EXPECT_NE(found, nullptr) << "no " << name.toStdString();
        return found;
    }
    // The file name of the page on show.
    QString page() const { return window().browser()->source().fileName(); }
    QString contentsSelection() const
    {
        // The display text of the contents tree's current item, which the tests compare with page
        // titles.
        return part<QTreeView>(QStringLiteral("helpContents"))->currentIndex().data().toString();
    }
    // The tests read tab 0 as the contents, 1 as the keyword index and 2 as the search.
    int panel() const { return part<QTabWidget>(QStringLiteral("helpPanels"))->currentIndex(); }
    void trigger(const QString &name) const
    {
        QAction *action = part<QAction>(name);
        // An ASSERT in a void helper returns from the helper only; the test goes on with the
        // failure recorded.
        ASSERT_TRUE(action->isEnabled()) << name.toStdString() << " is disabled";
        action->trigger();
    }

    // The keyword index has come and has the keyword selected.
    bool indexShows(const QString &keyword) const
    {
        auto *index = part<QListView>(QStringLiteral("helpIndex"));
        // The index fills and moves its selection once events run, so the check polls instead of
        // reading once.
        return waitUntil([&] { return index->currentIndex().data().toString() == keyword; });
    }

    // Types a search and presses Enter; returns the pages that the results name.
    QStringList search(const QString &words) const
    {
        auto *query =
            part<QHelpSearchQueryWidget>(QStringLiteral("helpSearchQuery"))->findChild<QLineEdit *>();
        auto *results =
            part<QHelpSearchResultWidget>(QStringLiteral("helpSearchResults"))->findChild<QTextBrowser *>();
        // Both are cleared so that results of an earlier search cannot satisfy the wait below.
        results->clear();
        query->clear();
        QTest::keyClicks(query, words);
        QTest::keyClick(query, Qt::Key_Return);
        QStringList pages;
        waitUntil([&] {
            // Static, so the pattern is compiled once across calls. The result links are reduced
            // to file names, and the list stays empty if no result comes within five seconds.
            static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
            pages.clear();
            for (const auto &match : link.globalMatch(results->toHtml()))
                pages.append(QUrl(match.captured(1)).fileName());
            return !pages.isEmpty();
        });
        return pages;
    }

    RecordingPrompter prompter;
    CompiledHelp help{guideFile, prompter};
};

TEST_F(Help, EveryTopicNumberOpensItsPageInOneWindow)
{
    // Topic numbers with the page and the title each must show. The last entry, 9999, expects the
    // front page, index.html.
    const struct
    {
        int topic;
        const char *page;
        const char *title;
    } topics[] = {
        {1320, "getting-started.html", "Getting Started"},
        {2100, "text-modes.html", "Text modes"},
        {2200, "text-fields.html", "Text fields"},
        {2300, "pictures.html", "Pictures"},
        {2310, "crop-tool.html", "Picture Crop Area tool"},
        {2320, "transparent-color.html", "Picture Transparent Color tool"},
        {2400, "shapes.html", "Shapes"},
        {2500, "pan-controls.html", "Pan controls"},
        {490, "vertical-offset.html", "Vertical Offset tool"},
        {9999, "index.html", "Quillaby Help"},
    };
    help.showTopic(2100);
    HelpWindow *first = help.window();
    ASSERT_NE(first, nullptr);
    // Without this attribute, a visible help window would keep the application alive after the
    // main window closes.
    EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose)) << "the help must not keep the program running";
    for (const auto &entry : topics) {
        const QString title = QString::fromLatin1(entry.title);
        help.showTopic(entry.topic);
        // Every topic reuses the window made by the first call instead of opening another.
        EXPECT_EQ(help.window(), first);
        EXPECT_EQ(page(), QString::fromLatin1(entry.page)) << entry.topic;
        // The front page, titled as the window, does not repeat its name.
        const QString caption = QStringLiteral("Quillaby Help");
        // "Text modes" gives "Quillaby Help - Text modes", while the front page, titled "Quillaby
        // Help", gives just "Quillaby Help".
        EXPECT_EQ(window().windowTitle(),
                  title == caption ? caption : caption + QStringLiteral(" - ") + title);
        // The contents tree selects the page's title only after events run, hence the wait.
        EXPECT_TRUE(waitUntil([&] { return contentsSelection() == title; })) << entry.topic;
        EXPECT_EQ(panel(), 0);
    }
    EXPECT_EQ(helpWindowCount(), 1);
}

TEST_F(Help, TheWindowNamesItsControlsAndOpensWithinTheScreen)
{
    help.showContents();
    EXPECT_EQ(unnamedControls(&window()), QStringList());
    const QRect available = window().screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window().geometry())) << window().width() << "x" << window().height();
}

// Under a dark colour scheme the pages take the scheme's colours; under a
// light one they keep their own light page, which any scheme shows alike.
TEST_F(Help, PagesReadOnADarkScheme)
{
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    // A light palette yields no extra style, so the pages keep their own styling.
    EXPECT_EQ(helpPageStyleFor(light), QString());

    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Link, QColor(0x60, 0xa0, 0xff));
    const QString style = helpPageStyleFor(dark);
    // The dark palette's base and text colours are written into the style as lowercase hex.
    EXPECT_TRUE(style.contains(QStringLiteral("background-color: #2a2a2a; color: #e0e0e0;")))
        << style.toStdString();

    help.showTopic(helpTopics::textModes);
    HelpBrowser *browser = window().browser();
    browser->setPalette(dark);
    // The page is loaded again so that it picks up the dark palette just set.
    browser->reload();
    QApplication::processEvents();
    const QImage shown = browser->viewport()->grab().toImage();
    // Most of the page is the scheme's base; its text is light on it.
    int base = 0;
    int lit = 0;
    // Every second pixel in both directions is sampled. sampled matches the loop's count: a height
    // of 5 visits rows 0, 2 and 4, and (5 + 1) / 2 is 3.
    for (int y = 0; y < shown.height(); y += 2) {
        for (int x = 0; x < shown.width(); x += 2) {
            const QColor pixel = shown.pixelColor(x, y);
            base += pixel == QColor(0x2a, 0x2a, 0x2a);
            lit += pixel.lightness() > 160;
        }
    }
    const int sampled = ((shown.height() + 1) / 2) * ((shown.width() + 1) / 2);
    // For a 400 × 300 viewport, 200 × 150 = 30000 samples; the page must show the exact base
    // colour on more than 10000 of them and light pixels on more than 150.
    EXPECT_GT(base, sampled / 3);
    EXPECT_GT(lit, sampled / 200);
}

TEST_F(Help, TheTopicTableHoldsEveryTopicOnce)
{
    std::vector<int> seen;
    for (const HelpTopicPage &entry : helpTopicPages()) {
        // A topic already in seen would count 1 here and mark a duplicate.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), entry.topic), 0) << entry.topic;
        seen.push_back(entry.topic);
        // No listed topic may fall back to the contents page.
        EXPECT_NE(helpPageOfTopic(entry.topic), helpContentsPage()) << entry.topic;
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(Help, AMinimisedWindowComesBackForTheNextCommand)
{
    help.showTopic(2500);
    window().showMinimized();
    // The contents command brings a minimised window back to normal and shows the front page.
    help.showContents();
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().isMinimized());
    EXPECT_EQ(page(), QStringLiteral("index.html"));

    // After close, the next command shows the same help again with the requested page.
    window().close();
    help.showTopic(2400);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(page(), QStringLiteral("shapes.html"));
}

TEST_F(Help, AClickOnATitleInTheContentsOpensItsPage)
{
    help.showContents();
    auto *contents = part<QTreeView>(QStringLiteral("helpContents"));
    QModelIndex smoothRolls;
    // The contents model fills after events run, so the title is searched recursively from the
    // root until it appears.
    ASSERT_TRUE(waitUntil([&] {
        const auto found = contents->model()->match(contents->model()->index(0, 0), Qt::DisplayRole,
                                                    QStringLiteral("Making smooth rolls"), 1,
                                                    Qt::MatchExactly | Qt::MatchRecursive);
        smoothRolls = found.isEmpty() ? QModelIndex() : found.front();
        return smoothRolls.isValid();
    }));
    // The click lands at the centre of the item's visual rectangle in the viewport.
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(smoothRolls).center());
    EXPECT_EQ(page(), QStringLiteral("smooth-rolls.html"));
    // Back returns to index.html, which showContents had opened before the click.
    trigger(QStringLiteral("helpBack"));
    EXPECT_EQ(page(), QStringLiteral("index.html"));
}

TEST_F(Help, ContentsAndSearchCommandsOpenTheirPanels)
{
    help.showSearch();
    EXPECT_EQ(panel(), 2);
    EXPECT_TRUE(window().isVisible());
    help.showContents();
    EXPECT_EQ(panel(), 0);
    EXPECT_EQ(page(), QStringLiteral("index.html"));
    EXPECT_TRUE(waitUntil([&] { return contentsSelection() == QStringLiteral("Quillaby Help"); }));
}

TEST_F(Help, SearchFindsThePageThatHoldsAWord)
{
    help.showSearch();
    const struct
    {
        const char *word;
        const char *page;
    } words[] = {
        {"justify", "text-modes.html"},
        {"ffmpeg", "renderer.html"},
        {"unevenness", "smooth-rolls.html"},
        {"hatch", "shapes.html"},
    };
    // The whole list is compared, so each word must name exactly one page, once.
    for (const auto &entry : words) {
        EXPECT_EQ(search(QString::fromLatin1(entry.word)), QStringList{QString::fromLatin1(entry.page)})
            << entry.word;
    }
}

TEST_F(Help, ChoosingASearchResultShowsItsPage)
{
    help.showSearch();
    ASSERT_EQ(search(QStringLiteral("ffmpeg")).size(), 1);
    auto *results =
        part<QHelpSearchResultWidget>(QStringLiteral("helpSearchResults"))->findChild<QTextBrowser *>();
    results->setFocus();
    // With the focus in the results browser, Tab moves onto the single result's link and Return
    // follows it; the page changes after events run, hence the wait.
    QTest::keyClick(results, Qt::Key_Tab);
    QTest::keyClick(results, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return page() == QStringLiteral("renderer.html"); })) << page().toStdString();
}

TEST_F(Help, IndexKeywordsLeadToTheirPages)
{
    help.showContents();
    part<QTabWidget>(QStringLiteral("helpPanels"))->setCurrentIndex(1);
    auto *filter = part<QLineEdit>(QStringLiteral("helpIndexFilter"));
    QTest::keyClicks(filter, QStringLiteral("vertical offset"));
    ASSERT_TRUE(indexShows(QStringLiteral("vertical offset")));
    // Return in the filter box opens the page of the selected keyword.
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(page(), QStringLiteral("vertical-offset.html"));

    // The typing narrows the keywords to those that hold it; the arrow keys
    // move through them while the typing stays in the box.
    filter->clear();
    QTest::keyClicks(filter, QStringLiteral("video"));
    ASSERT_TRUE(indexShows(QStringLiteral("video format")));
    // Up from "video format" selects "raw video", so in the narrowed list "raw video" stands
    // directly above it.
    QTest::keyClick(filter, Qt::Key_Up);
    EXPECT_TRUE(indexShows(QStringLiteral("raw video")));
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(page(), QStringLiteral("renderer.html"));
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_TRUE(indexShows(QStringLiteral("video format")));
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(page(), QStringLiteral("settings-menu.html"));
}

TEST_F(Help, AKeywordOnSeveralPagesAsksWhichOne)
{
    help.showContents();
    part<QTabWidget>(QStringLiteral("helpPanels"))->setCurrentIndex(1);
    auto *filter = part<QLineEdit>(QStringLiteral("helpIndexFilter"));
    QTest::keyClicks(filter, QStringLiteral("layer"));
    ASSERT_TRUE(indexShows(QStringLiteral("layer")));
    QStringList offered;
    // The chooser dialog is modal, and the Return below blocks in its loop. A zero-time single
    // shot therefore runs inside that loop once the dialog is up, reads the offered titles and
    // picks the second one, Pictures. The ASSERT there returns only from the lambda.
    QTimer::singleShot(0, [&offered] {
        auto *chooser = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        auto *topics = chooser->findChild<QListWidget *>(QStringLiteral("topicList"));
        for (int row = 0; row < topics->count(); ++row)
            offered.append(topics->item(row)->text());
        QTest::keyClick(topics, Qt::Key_Down);
        QTest::keyClick(topics, Qt::Key_Return);
    });
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Text modes"), QStringLiteral("Pictures"),
                                    QStringLiteral("Shapes")}));
    EXPECT_EQ(page(), QStringLiteral("pictures.html"));
}

TEST_F(Help, BackAndForwardRetraceThePages)
{
    help.showTopic(2100);
    // The first page of the history has nothing to go back to.
    EXPECT_FALSE(part<QAction>(QStringLiteral("helpBack"))->isEnabled());
    help.showTopic(2500);
    trigger(QStringLiteral("helpBack"));
    EXPECT_EQ(page(), QStringLiteral("text-modes.html"));
    // Back from pan-controls.html returns to the first page, so Back is disabled again.
    EXPECT_FALSE(part<QAction>(QStringLiteral("helpBack"))->isEnabled());
    trigger(QStringLiteral("helpForward"));
    EXPECT_EQ(page(), QStringLiteral("pan-controls.html"));
    // Forward reached the newest page, so Forward is disabled.
    EXPECT_FALSE(part<QAction>(QStringLiteral("helpForward"))->isEnabled());
    trigger(QStringLiteral("helpHome"));
    EXPECT_EQ(page(), QStringLiteral("index.html"));
}

TEST(HelpFile, AMissingOrBrokenFileIsReportedByNameEachTime)
{
    QTemporaryDir folder;
    RecordingPrompter prompter;
    const QString missing = folder.filePath(QStringLiteral("Quillaby.qch"));
    CompiledHelp help(missing, prompter);
    help.showContents();
    help.showTopic(2100);
    // Each command tries the file again and reports it again: two commands give two identical
    // warnings, and no window is made.
    EXPECT_EQ(prompter.texts(), std::vector<QString>(2, helpFileMissingMessage(missing)));
    EXPECT_EQ(prompter.entries().front().icon, MessageIcon::Warning);
    EXPECT_EQ(help.window(), nullptr);

    QFile broken(missing);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The same path now holds bytes that are not a help file, so the next command reports a read
    // failure instead of a missing file.
    broken.write("not a help file");
    broken.close();
    prompter.clear();
    help.showSearch();
    ASSERT_EQ(prompter.texts().size(), 1u);
    // Only the prefix with the file name is fixed; the reason after the colon comes from the help
    // engine.
    EXPECT_TRUE(prompter.texts().front().startsWith(QStringLiteral("The help file '") + missing +
                                                    QStringLiteral("' cannot be read: ")));
    EXPECT_EQ(help.window(), nullptr);
}

// The page of each editor tab.
const std::pair<EntityKind, const char *> tabPages[] = {{EntityKind::TextMode, "text-modes.html"},
                                                        {EntityKind::TextField, "text-fields.html"},
                                                        {EntityKind::Picture, "pictures.html"},
                                                        {EntityKind::Shape, "shapes.html"},
                                                        {EntityKind::PanControl, "pan-controls.html"}};

// The real main window with its editor and the real help.
class HelpFromTheWindow : public EditorTest
{
protected:
    // Makes the compiled help the editor's help viewer before the test calls startEditor. The
    // prompter belongs to the base fixture, so it is constructed before compiledHelp takes it.
    void SetUp() override { helpViewer = &compiledHelp; }

    QString page() const { return compiledHelp.window()->browser()->source().fileName(); }

    CompiledHelp compiledHelp{guideFile, prompter};
};

TEST_F(HelpFromTheWindow, F1TheHelpMenuAndTheTabsHelpButtonsOpenTheirPages)
{
    startEditor();
    form->activateWindow();
    // F1 reaches the form's shortcuts only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_NE(compiledHelp.window(), nullptr);
    EXPECT_TRUE(compiledHelp.window()->isVisible());
    // With no tab or dialog in focus, F1 opens the front page.
    EXPECT_EQ(page(), QStringLiteral("index.html"));

    click(QStringLiteral("menuGettingStarted"));
    EXPECT_EQ(page(), QStringLiteral("getting-started.html"));
    click(QStringLiteral("menuHelpSearch"));
    EXPECT_EQ(compiledHelp.window()->findChild<QTabWidget *>(QStringLiteral("helpPanels"))->currentIndex(),
              2);

    // Each editor tab's own Help button opens that tab's page.
    for (const auto &[kind, expected] : tabPages) {
        showTab(kind);
        press("cmdHelp", kind);
        EXPECT_EQ(page(), QString::fromLatin1(expected));
    }
    // All of these commands share one help window, and no message was raised.
    EXPECT_EQ(helpWindowCount(), 1);
    EXPECT_TRUE(prompter.empty());
}

// F1 opens the topic of the tab or the tool dialog where the focus is, as
// its Help button does; elsewhere the contents, as the Help menu's F1.
TEST_F(HelpFromTheWindow, F1OpensTheTopicOfTheFocusedTabOrDialog)
{
    startEditor();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const auto &[kind, expected] : tabPages) {
        showTab(kind);
        list(kind)->setFocus();
        // F1 with the focus in a tab's list opens that tab's page.
        QTest::keyClick(list(kind), Qt::Key_F1);
        ASSERT_NE(compiledHelp.window(), nullptr);
        EXPECT_EQ(page(), QString::fromLatin1(expected));
        // The help window takes activation, so the form is activated again before the next key.
        form->activateWindow();
        QApplication::processEvents();
    }
    QPushButton *newShape = button(QStringLiteral("cmdNew_3"));
    showTab(EntityKind::Shape);
    newShape->setFocus();
    // With the focus on the button cmdNew_3, F1 still gives the Shape tab's page.
    QTest::keyClick(newShape, Qt::Key_F1);
    EXPECT_EQ(page(), QStringLiteral("shapes.html"));

    // The main view belongs to no tab, so F1 there falls back to the front page.
    form->mainView()->setFocus();
    QTest::keyClick(form->mainView(), Qt::Key_F1);
    EXPECT_EQ(page(), QStringLiteral("index.html"));

    // Replaces the dialog's exec. The dialog is shown and activated, F1 is pressed on its Cancel
    // button, and the dialog is rejected. The tool behind menuTO must answer with its own page.
    dialogs.onExec = [this](QDialog &dialog) {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget *inside = dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"));
        inside->setFocus();
        QTest::keyClick(inside, Qt::Key_F1);
        return int(QDialog::Rejected);
    };
    click(QStringLiteral("menuTO"));
    EXPECT_EQ(page(), QStringLiteral("vertical-offset.html"));
    EXPECT_TRUE(prompter.empty());
}

// The tools are modal to the main window only and the help window belongs to no
// window: while a tool is open (in its own modal loop) its help page takes keys and
// scrolls.
TEST_F(HelpFromTheWindow, AToolsHelpPageScrollsWhileTheToolIsOpen)
{
    startEditor();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    int before = -1;
    int after = -1;
    dialogs.onExec = [&](QDialog &dialog) {
        // Queued with the dialog as context, so it runs inside the dialog's own modal loop started
        // below. It clicks the tool's Help button, shrinks the help window so the page overflows,
        // and sends PageDown. before and after stay -1 if no window came, which fails the checks
        // below.
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdHelp")), Qt::LeftButton);
            HelpWindow *window = compiledHelp.window();
            if (window) {
                // Small enough that the page scrolls.
                window->resize(360, 240);
                QApplication::processEvents();
                window->browser()->setFocus();
                before = window->browser()->verticalScrollBar()->value();
                QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
                after = window->browser()->verticalScrollBar()->value();
            }
            // Rejecting ends the dialog's exec, so the menu command returns to the test.
            dialog.reject();
        });
        return dialog.exec();
    };
    click(QStringLiteral("menuTO"));
    ASSERT_NE(compiledHelp.window(), nullptr);
    EXPECT_EQ(page(), QStringLiteral("vertical-offset.html"));
    EXPECT_GE(before, 0);
    EXPECT_GT(after, before) << "the help page did not scroll while the tool was open";
    EXPECT_TRUE(prompter.empty());
}

} // namespace
} // namespace quillaby::testing
