/*
 * Shows guide pages in a text browser that reads every qthelp address from the help engine instead
 * of from disk, and hands any other address to the desktop. loadResource serves pages, style
 * sheets and pictures, while doSetSource decides on each navigation whether the pane follows the
 * link.
 */
#include "HelpBrowser.h"

#include "HelpPageStyle.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

namespace quillaby {

namespace {

bool isInGuide(const QUrl &url)
{
    return url.scheme() == QLatin1String("qthelp");
}

} // namespace

HelpBrowser::HelpBrowser(const QHelpEngineCore &engine, QWidget *parent)
    : QTextBrowser(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("helpBrowser"));
    setAccessibleName(tr("Help page"));
    setOpenExternalLinks(false);
    setOpenLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    // Relative names, such as a picture in a page, are resolved against the page shown, so the
    // engine gets a full qthelp address.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!isInGuide(url))
        return QTextBrowser::loadResource(type, url);
    const QByteArray data = m_engine.fileData(url);
    if (type == QTextDocument::ImageResource)
        return data;
    // Only an empty page is replaced with a notice; an empty picture or style sheet is passed on
    // as it is.
    if (data.isEmpty() && type == QTextDocument::HtmlResource)
        return missingPageText(url);
    // The scheme's rules come after the guide's own, so where both set the same property the added
    // rule wins.
    if (type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(data) + helpPageStyleFor(palette());
    return QString::fromUtf8(data);
}

void HelpBrowser::doSetSource(const QUrl &url, QTextDocument::ResourceType type)
{
    // Links out of the guide (the web, mail) go to the desktop's programs.
    const QUrl resolved = url.isRelative() ? source().resolved(url) : url;
    if (!isInGuide(resolved)) {
        QDesktopServices::openUrl(resolved);
        return;
    }
    QTextBrowser::doSetSource(url, type);
}

QString missingPageText(const QUrl &url)
{
    return QStringLiteral("<html><head><title>Page not found</title></head><body><h1>Page not found</h1>"
                          "<p>The help file holds no page %1.</p></body></html>")
        .arg(url.path().toHtmlEscaped());
}

} // namespace quillaby
