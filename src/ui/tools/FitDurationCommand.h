#pragma once

#include "model/CreditsModel.h"
#include "motion/FitToDuration.h"

#include <functional>

class QWidget;

namespace quillaby {

class Composer;
class Dialogs;

// Tools > "&Fit Roll to Duration...": shows the Fit Roll to Duration dialog for the roll
// as the view's composition measures it, at the project's delivery, and hands the fit to
// commit, which makes its changes one step (fitRollEdit).
class FitDurationCommand
{
public:
    using Commit = std::function<void(const FitResult &fit)>;

    FitDurationCommand(const CreditsModel &model, const Composer &composer, Dialogs &dialogs, QWidget *parent,
                       Commit commit);

    // Returns the status text after a fit, empty when nothing changed.
    QString fitDuration();

private:
    const CreditsModel &m_model;
    const Composer &m_composer;
    Dialogs &m_dialogs;
    QWidget *m_parent;
    Commit m_commit;
};

} // namespace quillaby
