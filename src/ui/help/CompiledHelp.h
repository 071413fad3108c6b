#pragma once

#include "platform/desktop/HelpViewer.h"

#include <QString>
#include <memory>

namespace quillaby {

class HelpCollection;
class HelpWindow;
class Prompter;

// The program's help: the compiled user guide (Quillaby.qch beside the
// program, or in its installed data folder) shown in the help window. The guide is opened when help is first
// asked for; one window serves every later command and comes to the front.
// A guide that is missing or unreadable is reported, naming the file, each
// time help is asked for, so a guide put in place later is found.
class CompiledHelp : public HelpViewer
{
public:
    CompiledHelp(QString helpFile, Prompter &prompter);
    ~CompiledHelp() override;

    // Quillaby.qch where the running program keeps it (see ProgramFolders).
    static QString defaultHelpFile();

    void showContents() override;
    void showSearch() override;
    void showTopic(int topic) override;

    // The help window, null until help was first shown.
    HelpWindow *window() const { return m_window.get(); }

private:
    // Opens the guide and makes the window when needed; false when the guide cannot be read.
    bool ready();

    QString m_helpFile;
    Prompter &m_prompter;
    std::unique_ptr<HelpCollection> m_collection;
    std::unique_ptr<HelpWindow> m_window;
};

// "The help file '<path>' cannot be found."
QString helpFileMissingMessage(const QString &path);
// "The help file '<path>' cannot be read: <reason>."
QString helpFileUnreadableMessage(const QString &path, const QString &reason);

} // namespace quillaby
