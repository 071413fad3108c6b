#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace quillaby {

namespace {

// The installed data folder as seen from the installed program's folder
// ("../share/quillaby" for the usual layout); the build fills it in from the
// install folders it was configured with.
QString installedDataFolderOf(const QString &programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(QUILLABY_DATA_FROM_PROGRAM_FOLDER)));
}

} // namespace

ProgramFolders ProgramFolders::ofRunningProgram()
{
    return ProgramFolders(QCoreApplication::applicationDirPath());
}

ProgramFolders::ProgramFolders(QString programFolder) : m_programFolder(std::move(programFolder))
{
    const QString installedData = installedDataFolderOf(m_programFolder);
    m_installed = QFileInfo(installedData).isDir();
    m_dataFolder = m_installed ? installedData : m_programFolder;
}

QString ProgramFolders::helpFile() const
{
    return QDir(m_dataFolder).filePath(helpFileName);
}

QString ProgramFolders::projectFolder() const
{
    return m_installed ? QDir(m_dataFolder).filePath(demoFolderName) : m_programFolder;
}

} // namespace quillaby
