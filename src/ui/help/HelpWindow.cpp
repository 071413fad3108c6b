/*
 * Builds the help window: a splitter with Contents, Index and Search tabs on the left and the
 * HelpBrowser on the right, the tabs using widgets owned by the collection's help engine. Every
 * panel's signals end in showPage, which changes the browser's source. The browser's sourceChanged
 * comes back through pageChanged to retitle the window and select the page in the contents tree.
 * Searches wait on a flag until the engine's word index is built, and arrow and paging keys typed
 * in the index filter box are passed to the keyword list.
 */
#include "HelpWindow.h"

#include "HelpBrowser.h"
#include "HelpCollection.h"
#include "HelpTopics.h"
#include "TopicChooser.h"
#include "ui/style/MarkedTabs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace quillaby {

namespace {

// Tab positions, in the order the constructor adds the panels; the two must be changed together.
constexpr int contentsPanel = 0;
constexpr int indexPanel = 1;
constexpr int searchPanel = 2;

const QString windowCaption = QStringLiteral("Quillaby Help");
const QSize usualSize(1040, 700);
// A height in pixels kept free for the title bar, which the window's own size does not include.
constexpr int titleBarRoom = 32;

QAction *addToolBarAction(QToolBar *toolBar, const QString &name, const QString &text,
                          QStyle::StandardPixmap icon, const QKeySequence &shortcut)
{
    QAction *action = toolBar->addAction(toolBar->style()->standardIcon(icon), text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setToolTip(text + QStringLiteral(" (") + shortcut.toString(QKeySequence::NativeText) +
                       QLatin1Char(')'));
    return action;
}

// Buttons that show only a picture (the search's paging and history arrows)
// are named by their tooltips, as a sighted user learns them.
void nameIconButtons(QWidget *root)
{
    // Only buttons that exist when this runs are named, and a button with an accessible name or
    // visible text of its own is left alone.
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->accessibleName().isEmpty() && button->text().isEmpty())
            button->setAccessibleName(button->toolTip());
    }
}

// The search results page through with four arrow buttons, in this order,
// that show nothing but their arrows; they get names and tooltips.
void namePagingButtons(QWidget *results)
{
    const QList<QToolButton *> buttons = results->findChildren<QToolButton *>();
    const QStringList names{HelpWindow::tr("First page of results"),
                            HelpWindow::tr("Previous page of results"),
                            HelpWindow::tr("Next page of results"), HelpWindow::tr("Last page of results")};
    // Names are matched to buttons by position, so with any other number of tool buttons none are
    // named rather than some named wrongly.
    if (buttons.size() != names.size())
        return;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (buttons[i]->accessibleName().isEmpty() && buttons[i]->text().isEmpty()) {
            buttons[i]->setAccessibleName(names[i]);
            buttons[i]->setToolTip(names[i]);
        }
    }
}

// Keys that move through the keyword list while the typing stays in the filter box.
bool movesIndex(int key)
{
    // Left, right, Home and End are not among them, so they still move the cursor within the
    // filter text.
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

HelpWindow::HelpWindow(HelpCollection &collection, QWidget *parent)
    : QMainWindow(parent), m_collection(collection)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(windowCaption);
    // Closing the main window ends the program even while the help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(usualSize);

    // Made first: the toolbar's actions and the contents panel's handlers use m_browser.
    m_browser = new HelpBrowser(collection.engine(), this);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::pageChanged);
    m_panels = new MarkedTabWidget(this);
    m_panels->setObjectName(QStringLiteral("helpPanels"));
    m_panels->setAccessibleName(tr("Help panels"));
    m_panels->tabBar()->setAccessibleName(tr("Help panels"));
    // The order of these tabs must match contentsPanel, indexPanel and searchPanel above.
    m_panels->addTab(createContentsPanel(), QStringLiteral("&Contents"));
    m_panels->addTab(createIndexPanel(), QStringLiteral("&Index"));
    m_panels->addTab(createSearchPanel(), QStringLiteral("&Search"));

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_panels);
    splitter->addWidget(m_browser);
    // Only the page grows when the window is resized; 280 and 760 are the starting widths of the
    // panels and the page.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 760});
    setCentralWidget(splitter);
    createToolBar();
    // Called last, once the toolbar and all three panels exist, so their picture-only buttons are
    // included.
    nameIconButtons(this);
}

QWidget *HelpWindow::createContentsPanel()
{
    QHelpEngine &engine = m_collection.engine();
    QHelpContentWidget *contents = engine.contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setAccessibleName(QStringLiteral("Contents"));
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    // One click on a title opens its page, whatever the style says about activating items.
    connect(contents, &QAbstractItemView::clicked, this, [this, &engine](const QModelIndex &index) {
        // An index with no item behind it gives null, and then nothing opens.
        if (const QHelpContentItem *item = engine.contentModel()->contentItemAt(index))
            showPage(item->url());
    });
    // The guide is short: its whole contents stand open.
    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        // Selecting the shown page again covers a page opened before the tree was filled, when
        // pageChanged found no entry for it.
        contents->expandAll();
        pageChanged(m_browser->source());
    });
    return contents;
}

void HelpWindow::createToolBar()
{
    QToolBar *toolBar = addToolBar(QStringLiteral("Navigation"));
    toolBar->setObjectName(QStringLiteral("helpToolBar"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back = addToolBarAction(toolBar, QStringLiteral("helpBack"), QStringLiteral("Back"),
                                     QStyle::SP_ArrowBack, QKeySequence::Back);
    QAction *forward = addToolBarAction(toolBar, QStringLiteral("helpForward"), QStringLiteral("Forward"),
                                        QStyle::SP_ArrowForward, QKeySequence::Forward);
    QAction *home = addToolBarAction(toolBar, QStringLiteral("helpHome"), QStringLiteral("Contents"),
                                     QStyle::SP_DirHomeIcon, QKeySequence(Qt::ALT | Qt::Key_Home));
    toolBar->addSeparator();
    QAction *larger = addToolBarAction(toolBar, QStringLiteral("helpZoomIn"), QStringLiteral("Larger Text"),
                                       QStyle::SP_ArrowUp, QKeySequence::ZoomIn);
    QAction *smaller =
        addToolBarAction(toolBar, QStringLiteral("helpZoomOut"), QStringLiteral("Smaller Text"),
                         QStyle::SP_ArrowDown, QKeySequence::ZoomOut);
    // Both start disabled; backwardAvailable and forwardAvailable then keep them in step with the
    // browser's history.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Contents both switches the left panel and opens the first page, as
    // CompiledHelp::showContents does.
    connect(home, &QAction::triggered, this, [this] {
        showContentsPanel();
        showPage(m_collection.pageUrl(helpContentsPage()));
    });
    // Each press changes the text size by one step; the page's zoom lasts while the browser
    // exists.
    connect(larger, &QAction::triggered, m_browser, [this] { m_browser->zoomIn(1); });
    connect(smaller, &QAction::triggered, m_browser, [this] { m_browser->zoomOut(1); });
}

QWidget *HelpWindow::createIndexPanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    auto *label = new QLabel(QStringLiteral("&Look for:"), panel);
    m_indexFilter = new QLineEdit(panel);
    m_indexFilter->setObjectName(QStringLiteral("helpIndexFilter"));
    m_indexFilter->setClearButtonEnabled(true);
    label->setBuddy(m_indexFilter);
    QHelpIndexWidget *index = m_collection.engine().indexWidget();
    index->setObjectName(QStringLiteral("helpIndex"));
    index->setAccessibleName(QStringLiteral("Index"));
    layout->addWidget(label);
    layout->addWidget(m_indexFilter);
    layout->addWidget(index);

    // The window watches the box's keys so the arrows can move the keyword list; see eventFilter.
    m_indexFilter->installEventFilter(this);
    connect(m_indexFilter, &QLineEdit::textChanged, index,
            [index](const QString &text) { index->filterIndices(text); });
    // The keywords are read in the background; what was typed meanwhile filters them when they come.
    connect(m_collection.engine().indexModel(), &QHelpIndexModel::indexCreated, index,
            [this, index] { index->filterIndices(m_indexFilter->text()); });
    // Enter opens the keyword that is current in the list, which the forwarded arrow keys may have
    // moved.
    connect(m_indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &document) { showPage(document.url); });
    // A keyword with several pages goes through the topic chooser; one with a single page opens
    // directly through documentActivated.
    connect(index, &QHelpIndexWidget::documentsActivated, this, &HelpWindow::showDocuments);
    return panel;
}

QWidget *HelpWindow::createSearchPanel()
{
    QHelpSearchEngine *searchEngine = m_collection.engine().searchEngine();
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    QHelpSearchQueryWidget *query = searchEngine->queryWidget();
    query->setObjectName(QStringLiteral("helpSearchQuery"));
    QHelpSearchResultWidget *results = searchEngine->resultWidget();
    results->setObjectName(QStringLiteral("helpSearchResults"));
    // The query and result widgets build their inner boxes themselves, so those are found and
    // named after the fact.
    for (QLineEdit *box : query->findChildren<QLineEdit *>())
        box->setAccessibleName(tr("Search for"));
    for (QTextBrowser *list : results->findChildren<QTextBrowser *>())
        list->setAccessibleName(tr("Search results"));
    namePagingButtons(results);
    layout->addWidget(query);
    layout->addWidget(results, 1);

    connect(query, &QHelpSearchQueryWidget::search, this, &HelpWindow::search);
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, this, [this] {
        m_indexing = false;
        // std::exchange reads and clears the flag in one step, so a search asked for during
        // indexing runs once when it ends.
        if (std::exchange(m_searchPending, false))
            search();
    });
    // Set before indexing is scheduled, so a search typed before indexingFinished arrives waits
    // instead of finding nothing.
    m_indexing = true;
    searchEngine->scheduleIndexDocumentation();
    return panel;
}

void HelpWindow::search()
{
    QHelpSearchEngine *searchEngine = m_collection.engine().searchEngine();
    // A waiting search reads the query box only when it finally runs, so it uses whatever is typed
    // by then.
    m_searchPending = false;
    // Qt's engine gives nothing while it builds its word index, so a search
    // typed in the first moments waits for it.
    if (m_indexing) {
        m_searchPending = true;
        return;
    }
    searchEngine->search(searchEngine->queryWidget()->searchInput());
}

void HelpWindow::showDocuments(const QList<QHelpLink> &documents, const QString &keyword)
{
    // An empty address from the chooser opens nothing and leaves the page as it was.
    const QUrl chosen = chooseTopic(this, keyword, documents);
    if (!chosen.isEmpty())
        showPage(chosen);
}

void HelpWindow::showContentsPanel()
{
    m_panels->setCurrentIndex(contentsPanel);
}

void HelpWindow::showSearchPanel()
{
    m_panels->setCurrentIndex(searchPanel);
    m_collection.engine().searchEngine()->queryWidget()->setFocus();
}

void HelpWindow::showPage(const QUrl &url)
{
    // The comparison includes the fragment: the page already shown is left alone, while a link to
    // another place on it still goes to the browser.
    if (url != m_browser->source())
        m_browser->setSource(url);
}

void HelpWindow::present()
{
    // Only the minimized bit is cleared, so a window that was maximized comes back maximized.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // Placed only on the first call, so a size or position the user gives the window later is
    // kept.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    show();
    raise();
    activateWindow();
}

// The first time it opens, the window takes its usual size, or less on a
// small screen (or with large display scaling), centred on the screen.
void HelpWindow::placeOnScreen()
{
    // Before it is first shown the window may have no screen, so the primary screen is used; with
    // none at all the window keeps its size and place.
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    const QRect available = shownOn->availableGeometry();
    // Room for the title bar and borders that the desktop adds.
    const QSize room(available.width() * 9 / 10, available.height() * 9 / 10 - titleBarRoom);
    resize(usualSize.boundedTo(room));
    // The title bar's allowance is counted in the height so the framed window sits centred; with
    // the figures above and the centre at y 363, the top lands at 363 − 655 / 2 = 36.
    move(available.center() - QPoint(width() / 2, (height() + titleBarRoom) / 2));
}

void HelpWindow::pageChanged(const QUrl &url)
{
    const QString title = m_browser->documentTitle();
    // An untitled page, or one titled like the window itself, leaves the caption alone, so no
    // "Quillaby Help - Quillaby Help" appears.
    const bool named = !title.isEmpty() && title != windowCaption;
    setWindowTitle(named ? windowCaption + QStringLiteral(" - ") + title : windowCaption);
    QHelpContentWidget *contents = m_collection.engine().contentWidget();
    QUrl page = url;
    // Contents entries address whole pages, so the fragment is dropped for the lookup, and a jump
    // within a page still finds that page's entry.
    page.setFragment(QString());
    const QModelIndex item = contents->indexOf(page);
    // A page with no entry in the tree leaves the selection where it was.
    if (item.isValid()) {
        contents->setCurrentIndex(item);
        contents->scrollTo(item);
    }
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_indexFilter && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (movesIndex(key->key())) {
            QHelpIndexWidget *index = m_collection.engine().indexWidget();
            // A copy goes to the list and the filter returns true, so the box never gets these
            // keys and its cursor and text stay put.
            QKeyEvent forwarded(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(index, &forwarded);
            return true;
        }
    }
    // Every other event, including other keys in the filter box, takes its usual path.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quillaby
