#include "FileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace quillaby {

FileDialog::FileDialog(Dialogs &dialogs, QString initialName, std::function<QString()> projectPath)
    : m_dialogs(dialogs), m_initialName(initialName), m_name(std::move(initialName)),
      m_projectPath(std::move(projectPath))
{}

std::optional<FileChoice> FileDialog::open(FileKind kind)
{
    return remember(m_dialogs.openFile(request(kind)));
}

std::optional<FileChoice> FileDialog::save(FileKind kind)
{
    return remember(m_dialogs.saveFile(saving(request(kind), kind)));
}

std::optional<FileChoice> FileDialog::openUnnamed(FileKind kind)
{
    return remember(m_dialogs.openFile(unnamedRequest(kind)));
}

std::optional<FileChoice> FileDialog::saveUnnamed(FileKind kind)
{
    return remember(m_dialogs.saveFile(saving(unnamedRequest(kind), kind)));
}

QString FileDialog::startFolder() const
{
    const QString project = m_projectPath ? m_projectPath() : QString();
    return project.isEmpty() ? QDir::homePath() : QFileInfo(project).absolutePath();
}

FileDialogRequest FileDialog::request(FileKind kind) const
{
    FileDialogRequest result = unnamedRequest(kind);
    result.initialName = m_name;
    // Nothing chosen yet: the name's pattern, in the folder of a project that is open.
    const QString project = m_projectPath ? m_projectPath() : QString();
    if (m_name == m_initialName && !project.isEmpty())
        result.initialName = QDir(startFolder()).filePath(QFileInfo(m_name).fileName());
    return result;
}

FileDialogRequest FileDialog::unnamedRequest(FileKind kind) const
{
    const FileKindTexts &texts = fileKindTexts(kind);
    FileDialogRequest result;
    result.title = texts.title;
    result.filter = texts.filter;
    result.initialFolder = startFolder();
    return result;
}

FileDialogRequest FileDialog::saving(FileDialogRequest request, FileKind kind)
{
    request.defaultExtension = fileKindTexts(kind).extension;
    return request;
}

std::optional<FileChoice> FileDialog::remember(std::optional<FileChoice> choice)
{
    if (choice)
        m_name = choice->path;
    return choice;
}

} // namespace quillaby
