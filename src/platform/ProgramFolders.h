#pragma once

#include <QString>

namespace quillaby {

// Where the program finds the files that come with it. Run from the folder it
// was built in (or any folder of its own), it keeps them beside itself, as
// its settings file when that folder can be written. Installed under a prefix
// (<prefix>/bin/quillaby), it finds them in <prefix>/share/quillaby, whatever
// the prefix is, and keeps its settings in the user's configuration folder.
class ProgramFolders
{
public:
    static inline const QString helpFileName = QStringLiteral("Quillaby.qch");
    static inline const QString demoFolderName = QStringLiteral("demo");

    // The folders of the running program (the folder of its executable).
    static ProgramFolders ofRunningProgram();
    // The folders of a program whose executable lies in `programFolder`.
    explicit ProgramFolders(QString programFolder);

    // True when the installed data folder lies beside the program's folder
    // (share/quillaby under the same prefix as bin).
    bool installed() const { return m_installed; }
    const QString &programFolder() const { return m_programFolder; }
    // The installed data folder, or the program's folder when not installed.
    const QString &dataFolder() const { return m_dataFolder; }
    // The compiled user guide.
    QString helpFile() const;
    // Where the file dialog first looks for projects: the demo of an
    // installed program, else the program's folder.
    QString projectFolder() const;

private:
    QString m_programFolder;
    QString m_dataFolder;
    bool m_installed = false;
};

} // namespace quillaby
