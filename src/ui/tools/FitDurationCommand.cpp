/*
 * Opens the Fit Roll to Duration dialog on the roll as the composer last measured it, with the
 * delivery's timing and name, and hands an accepted fit to the commit callback.
 */
#include "FitDurationCommand.h"

#include "FitDurationDialog.h"
#include "model/DeliveryChoices.h"
#include "output/VideoGeometry.h"
#include "render/Composer.h"
#include "ui/dialogs/Dialogs.h"

namespace quillaby {

FitDurationCommand::FitDurationCommand(const CreditsModel &model, const Composer &composer, Dialogs &dialogs,
                                       QWidget *parent, Commit commit)
    : m_model(model), m_composer(composer), m_dialogs(dialogs), m_parent(parent), m_commit(std::move(commit))
{}

QString FitDurationCommand::fitDuration()
{
    const CompositionResult &view = m_composer.lastResult();
    const FitSource source{m_model, view.modelHeight, view.contentRows};
    const Delivery delivery = deliveryOf(m_model.settings);
    FitDurationDialog dialog(source, deliveryTiming(delivery, m_model.settings),
                             deliveryFramesText(delivery, m_model.settings), m_parent);
    // A rejected dialog and an accepted one without a fit both return empty text, so nothing is
    // committed.
    if (m_dialogs.exec(dialog) != QDialog::Accepted || !dialog.result())
        return {};
    const FitResult result = *dialog.result();
    m_commit(result);
    // The status text is the fit's summary with three leading spaces.
    return QStringLiteral("   ") + result.summary();
}

} // namespace quillaby
