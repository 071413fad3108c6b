/*
 * Carries out the credits import from the choice of file to the one edit applied to the project.
 * Each step that gives up returns an empty string, and only a finished import returns status text.
 */
#include "ImportCreditsCommand.h"

#include "CreditsImportDialog.h"
#include "document/ProjectDocument.h"
#include "model/Prompter.h"
#include "render/Composer.h"
#include "ui/dialogs/FileDialog.h"

namespace quillaby {

// The leading spaces are part of the status text.
QString creditsImportedStatusText(const QString &path, const ImportPlan &plan)
{
    return QStringLiteral("   Credits imported from '%1': %2 text fields from row %3 to %4.")
        .arg(path)
        .arg(plan.layout.fields.size())
        .arg(plan.layout.top)
        .arg(plan.layout.bottom);
}

ImportCreditsCommand::ImportCreditsCommand(ProjectDocument &document, const Composer &composer,
                                           Prompter &prompter, Dialogs &dialogs, FileDialog &fileDialog,
                                           QWidget *parent)
    : m_document(document), m_composer(composer), m_prompter(prompter), m_dialogs(dialogs),
      m_fileDialog(fileDialog), m_parent(parent)
{}

QString ImportCreditsCommand::importCredits()
{
    // Cancelling the file choice leaves quietly, with no warning.
    const std::optional<FileChoice> file = m_fileDialog.openUnnamed(FileKind::Spreadsheet);
    if (!file)
        return {};
    const std::variant<CreditsFile, TableFailure> read = readCreditsFile(file->path);
    if (const auto *failure = std::get_if<TableFailure>(&read)) {
        m_prompter.warning(importNotReadMessage(file->path, failure->reason));
        return {};
    }
    // The suggested start is derived from the height of the last composed result and the default
    // gap.
    const int start = defaultImportStart(m_composer.lastResult().modelHeight, ImportOptions::defaultGap);
    CreditsImportDialog dialog(std::get<CreditsFile>(read), file->path, m_document.model(),
                               m_document.textModeList(), start, m_parent);
    // Rejecting the dialog, or accepting without a plan, changes nothing.
    if (m_dialogs.exec(dialog) != QDialog::Accepted || !dialog.plan())
        return {};
    const ImportPlan plan = *dialog.plan();
    std::optional<CreditsLink> link;
    // A link to the file, with its sheet and the chosen options, is stored only when the dialog
    // keeps one.
    if (dialog.keepsLink())
        link = creditsLinkOf(file->path, dialog.sheetName(), dialog.options());
    m_document.apply(importCreditsEdit(m_document.model(), plan, link));
    return creditsImportedStatusText(file->path, plan);
}

} // namespace quillaby
