/*
 * Rereads the linked credits file and applies what changed as one edit. A refusal warns, no
 * changed rows informs that all is up to date, and only an applied update returns status text.
 */
#include "UpdateCreditsCommand.h"

#include "document/ProjectDocument.h"
#include "model/Prompter.h"
#include "render/TextFonts.h"

namespace quillaby {

UpdateCreditsCommand::UpdateCreditsCommand(ProjectDocument &document, Prompter &prompter)
    : m_document(document), m_prompter(prompter)
{}

QString UpdateCreditsCommand::updateCredits()
{
    FontCache fonts;
    // The font cache is made per call, so fonts are loaded afresh on each update.
    const auto planned = updateLinkedCreditsEdit(m_document.model(), fonts);
    if (const auto *refusal = std::get_if<QString>(&planned)) {
        m_prompter.warning(*refusal);
        return {};
    }
    const CreditsUpdate &update = std::get<CreditsUpdate>(planned);
    const QString file = m_document.model().creditsLink->file;
    if (!update.rows.any()) {
        m_prompter.information(creditsUpToDateText(file));
        return {};
    }
    // The summary is made before the edit is applied and is both shown and returned with the
    // status line's leading spaces.
    const QString summary = creditsUpdateSummary(file, update.rows);
    m_document.apply(update.edit);
    m_prompter.information(summary);
    return QStringLiteral("   ") + summary;
}

} // namespace quillaby
