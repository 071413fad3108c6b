#include "FitDurationDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillaby {

QString currentDurationText(const RollDuration &duration, double framerate)
{
    QString text =
        QStringLiteral("The roll lasts %1 s (%2 frames at %3 frames per second), %4 s of them in pauses.")
            .arg(durationText(duration.seconds))
            .arg(duration.frames)
            .arg(framerate)
            .arg(durationText(duration.pauseFrames / framerate));
    if (duration.stopped)
        text += u'\n' + *duration.stopped;
    return text;
}

FitDurationDialog::FitDurationDialog(const CreditsModel &model, int modelHeight, double framerate,
                                     double stretch, QWidget *parent)
    : QDialog(parent), m_model(model), m_modelHeight(modelHeight), m_framerate(framerate), m_stretch(stretch),
      m_target(new QLineEdit(this)),
      m_wholeRows(new QCheckBox(QStringLiteral("&Whole rows per frame"), this)), m_outcome(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("FitDurationForm"));
    setWindowTitle(QStringLiteral("Fit Roll to Duration"));

    const RollDuration current = rollDuration(model, framerate, modelHeight);
    auto *now = new QLabel(currentDurationText(current, framerate), this);
    now->setObjectName(QStringLiteral("lblCurrentDuration"));
    now->setWordWrap(true);

    m_target->setObjectName(QStringLiteral("txtTargetDuration"));
    m_target->setText(durationText(current.seconds));
    m_target->setToolTip(QStringLiteral(" Seconds (90, 89.5) or minutes and seconds (1:30, 01:29.960) "));
    m_wholeRows->setObjectName(QStringLiteral("chkWholeRows"));
    m_wholeRows->setChecked(true);
    m_wholeRows->setToolTip(QStringLiteral(" Every speed moves the page by whole rows per frame, so that the "
                                           "roll does not judder; the duration comes as near as such speeds "
                                           "allow "));
    m_outcome->setObjectName(QStringLiteral("lblFitOutcome"));
    m_outcome->setWordWrap(true);
    m_outcome->setMinimumWidth(420);

    m_buttons->setObjectName(QStringLiteral("buttons"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Fit"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Duration:"), m_target);
    form->addRow(QString(), m_wholeRows);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(now);
    layout->addLayout(form);
    layout->addWidget(m_outcome);
    layout->addWidget(m_buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_target, &QLineEdit::textChanged, this, &FitDurationDialog::update);
    connect(m_wholeRows, &QCheckBox::toggled, this, &FitDurationDialog::update);
    update();
}

void FitDurationDialog::update()
{
    m_result.reset();
    const std::optional<double> target = parseDuration(m_target->text());
    if (!target || !(*target > 0)) {
        m_outcome->setText(
            QStringLiteral("Give the duration in seconds (90, 89.5) or in minutes and seconds (1:30, "
                           "01:29.960)."));
    } else {
        const auto fitted = fitRollToDuration(m_model, m_modelHeight,
                                              {*target, m_wholeRows->isChecked(), m_framerate, m_stretch});
        if (const auto *result = std::get_if<FitResult>(&fitted)) {
            m_result = *result;
            m_outcome->setText(result->summary());
        } else {
            m_outcome->setText(std::get<QString>(fitted));
        }
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_result.has_value());
}

} // namespace quillaby
