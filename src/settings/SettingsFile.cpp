#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillaby {

SettingsFile::SettingsFile(const QString &path) : m_file(path) {}

SettingsFile SettingsFile::inMemory(const QString &path, const QByteArray &bytes)
{
    return SettingsFile(IniFile::inMemory(path, bytes));
}

QString SettingsFile::defaultPath()
{
    return pathFor(ProgramFolders::ofRunningProgram(),
                   QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString SettingsFile::pathFor(const ProgramFolders &program, const QString &configurationFolder)
{
    // An installed program's folder is shared by every user and program
    // (/usr/bin, ~/.local/bin), writable or not.
    const QFileInfo folder(program.programFolder());
    const bool ownFolderWritable = !program.installed() && folder.isDir() && folder.isWritable();
    return QDir(ownFolderWritable ? program.programFolder() : configurationFolder).filePath(fileName);
}

QString SettingsFile::read(const QString &key, const QString &defaultValue) const
{
    return m_file.read(section, key, defaultValue);
}

QString SettingsFile::readCreating(const QString &key, const QString &defaultValue)
{
    QString value = m_file.readCreating(section, key, defaultValue);
    checkWritten();
    return value;
}

void SettingsFile::write(const QString &key, const QString &value, const QString &defaultValue)
{
    m_file.write(section, key, value, defaultValue);
    checkWritten();
}

void SettingsFile::checkWritten()
{
    const std::optional<QString> &failure = m_file.lastWriteFailure();
    if (!failure) {
        m_failureTold = false;
        return;
    }
    if (m_failureTold || !m_report)
        return;
    m_failureTold = true;
    m_report(settingsNotWrittenMessage(path(), *failure));
}

QString settingsNotWrittenMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate(
               "quillaby::SettingsFile",
               "The settings file '%1' cannot be written, so the change is lost.\n(%2)")
        .arg(path, reason);
}

QString SettingsFile::readIn(const QString &otherSection, const QString &key,
                             const QString &defaultValue) const
{
    return m_file.read(otherSection, key, defaultValue);
}

bool SettingsFile::writeIn(const QString &otherSection, const QString &key, const QString &value,
                           const QString &defaultValue)
{
    return m_file.write(otherSection, key, value, defaultValue);
}

} // namespace quillaby
