#include "FileDialog.h"

#include <utility>

namespace quillaby {

FileDialog::FileDialog(Dialogs &dialogs, QString initialName)
    : m_dialogs(dialogs), m_name(std::move(initialName))
{}

std::optional<FileChoice> FileDialog::open(FileKind kind)
{
    return remember(m_dialogs.openFile(request(kind)));
}

std::optional<FileChoice> FileDialog::save(FileKind kind)
{
    FileDialogRequest saveRequest = request(kind);
    saveRequest.defaultExtension = fileKindTexts(kind).extension;
    return remember(m_dialogs.saveFile(saveRequest));
}

FileDialogRequest FileDialog::request(FileKind kind) const
{
    const FileKindTexts &texts = fileKindTexts(kind);
    FileDialogRequest result;
    result.title = texts.title;
    result.filter = texts.filter;
    result.initialName = m_name;
    return result;
}

std::optional<FileChoice> FileDialog::remember(std::optional<FileChoice> choice)
{
    if (choice)
        m_name = choice->path;
    return choice;
}

} // namespace quillaby
