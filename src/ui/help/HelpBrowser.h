#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace quillaby {

// The pane that shows the guide's pages. Pages, style sheets and pictures
// come out of the help file; links to the web open in the user's browser.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(const QHelpEngineCore &engine, QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void doSetSource(const QUrl &url, QTextDocument::ResourceType type) override;

private:
    const QHelpEngineCore &m_engine;
};

// Shown in place of a page that the help file does not hold.
QString missingPageText(const QUrl &url);

} // namespace quillaby
