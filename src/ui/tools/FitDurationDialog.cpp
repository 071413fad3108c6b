/*
 * Shows the roll's current duration and lets the user type a target and pick where leftover time
 * goes. Each edit or choice runs update, which parses the target, asks fitRollToDuration for a fit
 * and shows either the fit's summary and details or the reason it failed. The fit is kept in
 * m_result, which result() exposes after exec. Apply is enabled only while a fit is held. The
 * dialog stores a reference to the FitSource it is given, so that source must outlive the dialog.
 */
#include "FitDurationDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillaby {

namespace {

// The order sets the radio buttons' order and their object names (optFitBy_0 to optFitBy_2); index
// 0, Gaps, is the one checked at start.
constexpr std::array<FitBy, 3> ways{FitBy::Gaps, FitBy::Hold, FitBy::Speed};

QString wayCaption(FitBy by)
{
    switch (by) {
    case FitBy::Hold:
        return QStringLiteral("&Hold at the end");
    case FitBy::Speed:
        return QStringLiteral("Exact &speeds (may judder)");
    // Gaps, and any other value, take the default case.
    default:
        return QStringLiteral("Grow the &gaps between credit blocks");
    }
}

QString wayTip(FitBy by)
{
    switch (by) {
    case FitBy::Hold:
        return QStringLiteral(" Every speed moves whole rows a frame; the roll rests at its end for the time "
                              "left over ");
    case FitBy::Speed:
        return QStringLiteral(
            " The speeds are scaled to last the target exactly; speeds between whole rows a "
            "frame judder ");
    default:
        // The tip names FitRequest::defaultGapThreshold, so it stays in step with the value the
        // fit uses.
        return QStringLiteral(
                   " Every speed moves whole rows a frame; the blank gaps taller than %1 rows grow "
                   "in proportion for the time left over ")
            .arg(FitRequest::defaultGapThreshold);
    }
}

} // namespace

// Pause seconds are pause frames divided by the framerate, so 200 pause frames at 25 fps give 8.
// When the measurement stopped early, its note goes on a second line.
QString currentDurationText(const RollDuration &duration, const RollTiming &timing, const QString &delivery)
{
    QString text = QStringLiteral("The roll lasts %1 s (%2 frames of %3), %4 s of them in pauses.")
                       .arg(durationText(duration.seconds))
                       .arg(duration.frames)
                       .arg(delivery, durationText(duration.pauseFrames / timing.framerate));
    if (duration.stopped)
        text += u'\n' + *duration.stopped;
    return text;
}

// The source is held by reference, while the timing is copied.
FitDurationDialog::FitDurationDialog(const FitSource &source, const RollTiming &timing,
                                     const QString &delivery, QWidget *parent)
    : QDialog(parent), m_source(source), m_timing(timing), m_target(new QLineEdit(this)), m_ways{},
      m_outcome(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("FitDurationForm"));
    setWindowTitle(QStringLiteral("Fit Roll to Duration"));

    // The current duration is measured once, and the target box starts at it, so the first outcome
    // shown is a fit to the roll's own length.
    const RollDuration current = rollDuration(source.model, source.modelHeight, timing);
    auto *now = new QLabel(currentDurationText(current, timing, delivery), this);
    now->setObjectName(QStringLiteral("lblCurrentDuration"));
    now->setWordWrap(true);

    m_target->setObjectName(QStringLiteral("txtTargetDuration"));
    m_target->setText(durationText(current.seconds));
    m_target->setToolTip(QStringLiteral(" Seconds (90, 89.5) or minutes and seconds (1:30, 01:29.960) "));

    auto *wayBox = new QGroupBox(QStringLiteral("Time left over by whole rows a frame"), this);
    auto *wayLayout = new QVBoxLayout(wayBox);
    for (std::size_t i = 0; i < ways.size(); ++i) {
        m_ways[i] = new QRadioButton(wayCaption(ways[i]), wayBox);
        m_ways[i]->setObjectName(QStringLiteral("optFitBy_%1").arg(i));
        m_ways[i]->setToolTip(wayTip(ways[i]));
        wayLayout->addWidget(m_ways[i]);
        // Switching ways sends toggled to the old button (off) and the new one (on); acting only
        // on "on" recomputes once per switch.
        connect(m_ways[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                update();
        });
    }
    // Checking the first way fires toggled and so runs update; every widget update touches is
    // already made in the initialiser list.
    m_ways[0]->setChecked(true);

    m_outcome->setObjectName(QStringLiteral("lblFitOutcome"));
    m_outcome->setWordWrap(true);
    m_outcome->setMinimumWidth(480);
    m_outcome->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_buttons->setObjectName(QStringLiteral("buttons"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Apply"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Duration:"), m_target);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(now);
    layout->addLayout(form);
    layout->addWidget(wayBox);
    layout->addWidget(m_outcome);
    layout->addWidget(m_buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_target, &QLineEdit::textChanged, this, &FitDurationDialog::update);
    // Runs update once more now that the target box's textChanged is connected.
    update();
}

// Falls back to Gaps when no button is checked.
FitBy FitDurationDialog::chosenWay() const
{
    for (std::size_t i = 0; i < ways.size(); ++i) {
        if (m_ways[i]->isChecked())
            return ways[i];
    }
    return FitBy::Gaps;
}

void FitDurationDialog::update()
{
    // The old fit is dropped first, so a bad target or a failed fit leaves no result and Apply
    // becomes disabled.
    m_result.reset();
    const std::optional<double> target = parseDuration(m_target->text());
    // The comparison is written so that NaN, for which every comparison is false, is rejected
    // along with zero and negative targets.
    if (!target || !(*target > 0)) {
        m_outcome->setText(
            QStringLiteral("Give the duration in seconds (90, 89.5) or in minutes and seconds (1:30, "
                           "01:29.960)."));
    } else {
        FitRequest request;
        request.targetSeconds = *target;
        request.by = chosenWay();
        request.timing = m_timing;
        // The answer is either a FitResult or a QString saying why the roll cannot be fitted.
        const auto fitted = fitRollToDuration(m_source, request);
        if (const auto *result = std::get_if<FitResult>(&fitted)) {
            m_result = *result;
            m_outcome->setText(
                (QStringList{result->summary()} + result->details(m_source.model)).join(QLatin1Char('\n')));
        } else {
            m_outcome->setText(std::get<QString>(fitted));
        }
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_result.has_value());
}

} // namespace quillaby
