#pragma once

#include "motion/FitToDuration.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace quillaby {

// "Fit Roll to Duration": the roll's duration now, the duration it is to have
// (seconds or minutes and seconds) and whether every speed must move whole rows
// per frame. It shows what the fitted roll will last before anything changes.
class FitDurationDialog : public QDialog
{
    Q_OBJECT

public:
    // format: the project's frame rate and vertical stretch, as the outputs use them.
    FitDurationDialog(const CreditsModel &model, int modelHeight, double framerate, double stretch,
                      QWidget *parent);

    // The fitted speeds for the target as it stands; none while it cannot be fitted.
    const std::optional<FitResult> &result() const { return m_result; }

private:
    void update();

    const CreditsModel &m_model;
    int m_modelHeight;
    double m_framerate;
    double m_stretch;
    QLineEdit *m_target;
    QCheckBox *m_wholeRows;
    QLabel *m_outcome;
    QDialogButtonBox *m_buttons;
    std::optional<FitResult> m_result;
};

// "The roll lasts 64.48 s (1612 frames at 25 frames per second), 8.00 s of them in pauses."
QString currentDurationText(const RollDuration &duration, double framerate);

} // namespace quillaby
