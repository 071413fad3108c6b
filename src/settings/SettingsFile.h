#pragma once

#include "platform/IniFile.h"
#include "platform/ProgramFolders.h"

#include <QString>
#include <functional>
#include <utility>

namespace quillaby {

// The program's settings file: the defaults of a new project, the recent
// files and the separate-window preference, all in the section
// "Quillaby Settings". Tests and the command-line renderer give the path;
// the desktop program uses defaultPath().
class SettingsFile
{
public:
    static inline const QString section = QStringLiteral("Quillaby Settings");
    static inline const QString fileName = QStringLiteral("Quillaby.ini");

    explicit SettingsFile(const QString &path);

    // The settings a file at `path` held, `bytes`, kept in memory: reads see
    // every change made since, but no change ever reaches a file. For a run
    // that reads the settings and must leave them as they were.
    static SettingsFile inMemory(const QString &path, const QByteArray &bytes);

    // "Quillaby.ini" in the user's configuration folder for the application
    // when the program is installed; otherwise in the program's folder when
    // that folder can be written, else in the configuration folder.
    static QString defaultPath();
    // The same choice for a given program and configuration folder.
    static QString pathFor(const ProgramFolders &program, const QString &configurationFolder);

    const QString &path() const { return m_file.path(); }

    // The three operations of a profile file on this file's section (see IniFile).
    QString read(const QString &key, const QString &defaultValue) const;
    QString readCreating(const QString &key, const QString &defaultValue);
    void write(const QString &key, const QString &value, const QString &defaultValue);

    // Who tells the user that the file cannot be written (settingsNotWrittenMessage).
    // Told once for a run of failed writes, so that storing many keys on a full disk
    // gives one message; a write that succeeds again ends the run.
    void setFailureReport(std::function<void(const QString &message)> report)
    {
        m_report = std::move(report);
    }

    // The same on a section of its own, for what the program keeps beside its settings
    // (the user's delivery presets). Writing returns false when the file could not be written.
    QString readIn(const QString &otherSection, const QString &key, const QString &defaultValue) const;
    [[nodiscard]] bool writeIn(const QString &otherSection, const QString &key, const QString &value,
                               const QString &defaultValue);

private:
    explicit SettingsFile(IniFile file) : m_file(std::move(file)) {}

    void checkWritten();

    IniFile m_file;
    std::function<void(const QString &)> m_report;
    bool m_failureTold = false;
};

// "The settings file '<path>' cannot be written, so the change is lost." and the
// reason on a line of its own.
QString settingsNotWrittenMessage(const QString &path, const QString &reason);

} // namespace quillaby
