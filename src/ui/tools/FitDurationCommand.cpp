#include "FitDurationCommand.h"

#include "FitDurationDialog.h"
#include "render/Composer.h"
#include "render/Geometry.h"
#include "ui/dialogs/Dialogs.h"

namespace quillaby {

FitDurationCommand::FitDurationCommand(const CreditsModel &model, const Composer &composer, Dialogs &dialogs,
                                       QWidget *parent, Commit commit)
    : m_model(model), m_composer(composer), m_dialogs(dialogs), m_parent(parent), m_commit(std::move(commit))
{}

QString FitDurationCommand::fitDuration()
{
    FitDurationDialog dialog(m_model, m_composer.lastResult().modelHeight, frameRate(m_model.settings),
                             outputStretch(m_model.settings), m_parent);
    if (m_dialogs.exec(dialog) != QDialog::Accepted || !dialog.result())
        return {};
    const FitResult result = *dialog.result();
    m_commit(result.after);
    return QStringLiteral("   ") + result.summary();
}

} // namespace quillaby
