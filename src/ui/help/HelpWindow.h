#pragma once

#include <QMainWindow>
#include <QString>
#include <QUrl>

class QHelpLink;
class QLineEdit;
class QTabWidget;

namespace quillaby {

class HelpBrowser;
class HelpCollection;

// The help window: the guide's contents, its keyword index and its full-text
// search on the left, the page on the right, Back and Forward above. The
// program keeps one and brings it forward for every help command.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit HelpWindow(HelpCollection &collection, QWidget *parent = nullptr);

    void showContentsPanel();
    // The search panel, ready for typing.
    void showSearchPanel();
    void showPage(const QUrl &url);
    // Shows the window, restored if minimised, in front and active.
    void present();

    HelpBrowser *browser() const { return m_browser; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeOnScreen();
    void createToolBar();
    QWidget *createContentsPanel();
    QWidget *createIndexPanel();
    QWidget *createSearchPanel();
    void pageChanged(const QUrl &url);
    void search();
    void showDocuments(const QList<QHelpLink> &documents, const QString &keyword);

    HelpCollection &m_collection;
    HelpBrowser *m_browser = nullptr;
    QTabWidget *m_panels = nullptr;
    QLineEdit *m_indexFilter = nullptr;
    // The search engine builds its index of the words in the background.
    bool m_indexing = false;
    // A search asked for while the index is being built.
    bool m_searchPending = false;
    bool m_placed = false;
};

} // namespace quillaby
