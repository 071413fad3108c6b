/*
 * Opens the compiled guide only when help is first asked for, and sends the contents, search and
 * topic commands to one help window. Each command first calls ready(), which checks the file,
 * opens the collection and then builds the window over it. Until that succeeds nothing is kept, so
 * a guide that fails is tried and reported again on the next command. The collection must outlive
 * the window, which shows its engine's widgets.
 */
#include "CompiledHelp.h"

#include "HelpCollection.h"
#include "HelpTopics.h"
#include "HelpWindow.h"
#include "model/Prompter.h"
#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace quillaby {

CompiledHelp::CompiledHelp(QString helpFile, Prompter &prompter)
    : m_helpFile(std::move(helpFile)), m_prompter(prompter)
{}

CompiledHelp::~CompiledHelp()
{
    // The window shows the collection's widgets, so it goes first.
    m_window.reset();
}

QString CompiledHelp::defaultHelpFile()
{
    return ProgramFolders::ofRunningProgram().helpFile();
}

void CompiledHelp::showContents()
{
    if (!ready())
        return;
    m_window->showContentsPanel();
    m_window->showPage(m_collection->pageUrl(helpContentsPage()));
    m_window->present();
}

void CompiledHelp::showSearch()
{
    if (!ready())
        return;
    m_window->present();
    m_window->showSearchPanel();
}

void CompiledHelp::showTopic(int topic)
{
    if (!ready())
        return;
    m_window->showContentsPanel();
    m_window->showPage(m_collection->pageUrl(helpPageOfTopic(topic)));
    m_window->present();
}

bool CompiledHelp::ready()
{
    if (m_window)
        return true;
    // Checked before the engine is involved, so a missing file gets its own message naming the
    // path instead of an engine error.
    if (!QFileInfo(m_helpFile).isFile()) {
        m_prompter.warning(helpFileMissingMessage(m_helpFile));
        return false;
    }
    auto collection = std::make_unique<HelpCollection>(m_helpFile);
    if (!collection->isOpen()) {
        m_prompter.warning(helpFileUnreadableMessage(m_helpFile, collection->error()));
        return false;
    }
    // Members are set only after every check has passed: a failure above leaves m_window null, so
    // the next command starts over.
    m_collection = std::move(collection);
    m_window = std::make_unique<HelpWindow>(*m_collection);
    return true;
}

QString helpFileMissingMessage(const QString &path)
{
    return QStringLiteral("The help file '") + QDir::toNativeSeparators(path) +
           QStringLiteral("' cannot be found.");
}

QString helpFileUnreadableMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The help file '") + QDir::toNativeSeparators(path) +
           QStringLiteral("' cannot be read: ") + reason + QLatin1Char('.');
}

} // namespace quillaby
