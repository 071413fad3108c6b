#pragma once

#include "motion/FitToDuration.h"

#include <QDialog>
#include <array>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quillaby {

// "Fit Roll to Duration": the roll's duration now, at the delivery's frames; the duration it
// is to have (seconds or minutes and seconds); where the time goes that speeds of whole rows a
// frame leave over: into the gaps between credit blocks (the default), into a rest at the end,
// or nowhere, with exact speeds that may judder. Before anything changes it shows what the
// fitted roll will be: the duration reached, each pan control's speed in rows a frame, how
// much the gaps grow and the rest at the end.
class FitDurationDialog : public QDialog
{
    Q_OBJECT

public:
    // timing and delivery: the delivery's frames, and their name ("1920 × 1080 at 25 fps").
    FitDurationDialog(const FitSource &source, const RollTiming &timing, const QString &delivery,
                      QWidget *parent);

    // The fit for the target and choice as they stand; none while it cannot be fitted.
    const std::optional<FitResult> &result() const { return m_result; }

private:
    void update();
    FitBy chosenWay() const;

    const FitSource &m_source;
    RollTiming m_timing;
    QLineEdit *m_target;
    std::array<QRadioButton *, 3> m_ways;
    QLabel *m_outcome;
    QDialogButtonBox *m_buttons;
    std::optional<FitResult> m_result;
};

// "The roll lasts 64.48 s (1612 frames of 1920 × 1080 at 25 fps), 8.00 s of them in pauses."
QString currentDurationText(const RollDuration &duration, const RollTiming &timing, const QString &delivery);

} // namespace quillaby
