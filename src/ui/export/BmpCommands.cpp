#include "BmpCommands.h"

#include "OutputWindow.h"
#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "ui/dialogs/FileDialog.h"

namespace quillaby {

BmpCommands::BmpCommands(const CreditsModel &model, Composer &composer, Prompter &prompter,
                         FileDialog &fileDialog, OutputWindow &window)
    : m_model(model), m_composer(composer), m_prompter(prompter), m_fileDialog(fileDialog), m_window(window)
{}

void BmpCommands::makeFrameBmp()
{
    const std::optional<QString> name = chooseFile(FileKind::FrameBmp);
    if (!name)
        return;
    m_window.outputStarts();
    const int viewPosition = m_window.scrollPosition();
    finish(quillaby::makeFrameBmp(m_composer, m_model.settings, viewPosition, *name));
}

void BmpCommands::makePanBmp()
{
    const std::optional<QString> name = chooseFile(FileKind::PanBmp);
    if (!name)
        return;
    m_window.outputStarts();
    finish(quillaby::makePanBmp(m_composer, *name));
}

// The dialog starts with an empty name; it remembers the name it returned, so
// after a name that is refused it shows again with the name just entered.
std::optional<QString> BmpCommands::chooseFile(FileKind kind)
{
    std::optional<FileChoice> choice = m_fileDialog.saveUnnamed(kind);
    for (;;) {
        if (!choice)
            return std::nullopt;
        if (hasExtensionOf(kind, choice->path))
            return choice->path;
        m_prompter.warning(notBitmapNameMessage());
        choice = m_fileDialog.save(kind);
    }
}

void BmpCommands::finish(const BmpExportResult &result)
{
    m_window.outputFinished(result.viewComposition);
    if (result.failure)
        m_prompter.warning(*result.failure);
    else
        m_window.showStatus(result.statusText);
}

} // namespace quillaby
