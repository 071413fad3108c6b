/*
 * Registers a .qch guide in a new collection inside the run's temporary folder, and builds page
 * addresses from the guide's namespace. The constructor runs open() once, and every failure there
 * leaves a message in m_error, which is all that isOpen() tests.
 */
#include "HelpCollection.h"

#include <QHelpEngine>

namespace quillaby {

namespace {

// The folder that the guide's pages lie in inside the help file.
const QString guideFolder = QStringLiteral("guide");

} // namespace

HelpCollection::HelpCollection(const QString &helpFile) : m_helpFile(helpFile)
{
    // A failure must never leave m_error empty, since isOpen() reads an empty error as success.
    if (!open() && m_error.isEmpty())
        m_error = QStringLiteral("unknown error");
}

HelpCollection::~HelpCollection() = default;

bool HelpCollection::open()
{
    if (!m_folder.isValid()) {
        m_error = m_folder.errorString();
        return false;
    }
    m_namespace = QHelpEngineCore::namespaceName(m_helpFile);
    if (m_namespace.isEmpty()) {
        m_error = QStringLiteral("it is not a compiled help file");
        return false;
    }
    // The collection file lies in the temporary folder, so the engine's search index is written
    // there too.
    m_engine = std::make_unique<QHelpEngine>(m_folder.filePath(QStringLiteral("Quillaby.qhc")));
    m_engine->setReadOnly(false);
    if (!m_engine->setupData() || !m_engine->registerDocumentation(m_helpFile)) {
        m_error = m_engine->error();
        return false;
    }
    return true;
}

QUrl HelpCollection::pageUrl(const QString &page) const
{
    QUrl url;
    url.setScheme(QStringLiteral("qthelp"));
    url.setHost(m_namespace);
    url.setPath(QLatin1Char('/') + guideFolder + QLatin1Char('/') + page);
    return url;
}

} // namespace quillaby
