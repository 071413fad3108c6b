#include "PanSpeedHint.h"

#include "EditorWidgets.h"
#include "model/NumberForms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace quillaby {

namespace {

constexpr int rowsDigits = 15;
constexpr int speedDigits = 9;
// The smooth speeds the line beneath lists.
constexpr int listedSpeeds = 4;

QString rowsWord(int rows)
{
    return rows == 1 ? QStringLiteral("row") : QStringLiteral("rows");
}

} // namespace

QString rowsPerFrameText(double rows)
{
    const double shown = std::round(rows * 100) / 100;
    return realText(shown, rowsDigits) +
           (shown == 1 ? QStringLiteral(" row per frame") : QStringLiteral(" rows per frame"));
}

QString smoothSpeedCaption(const SmoothSpeed &speed)
{
    return QStringLiteral("%1 px/s (%2 %3)")
        .arg(realText(speed.vel, speedDigits))
        .arg(speed.rowsPerFrame)
        .arg(rowsWord(speed.rowsPerFrame));
}

QString smoothSpeedsText(const RollTiming &timing, const QString &delivery)
{
    QStringList speeds;
    for (const SmoothSpeed &speed : smoothSpeeds(listedSpeeds, timing)) {
        speeds << (speeds.isEmpty() ? smoothSpeedCaption(speed)
                                    : QStringLiteral("%1 (%2)")
                                          .arg(realText(speed.vel, speedDigits))
                                          .arg(speed.rowsPerFrame));
    }
    return QStringLiteral("Whole rows at %1: %2, …").arg(delivery, speeds.join(QStringLiteral(", ")));
}

PanSpeedHint::PanSpeedHint(QWidget *parent)
    : QWidget(parent), m_rows(new QLabel(this)), m_smoothSpeeds(new QLabel(this)),
      m_offers{pushButton(QStringLiteral("cmdSmoothSpeed_0"), QString(),
                          QStringLiteral(" Writes this speed into vel: every frame moves by the same rows ")),
               pushButton(QStringLiteral("cmdSmoothSpeed_1"), QString(),
                          QStringLiteral(" Writes this speed into vel: every frame moves by the same rows "))}
{
    m_rows->setObjectName(QStringLiteral("lblRowsPerFrame"));
    m_smoothSpeeds->setObjectName(QStringLiteral("lblSmoothSpeeds"));
    auto *lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->addWidget(m_rows);
    for (std::size_t i = 0; i < m_offers.size(); ++i) {
        QPushButton *offer = m_offers[i];
        offer->setParent(this);
        offer->setAccessibleName(tr("Smooth speed"));
        offer->hide();
        row->addWidget(offer);
        connect(offer, &QPushButton::clicked, this, [this, i] {
            if (i < m_offered.size())
                Q_EMIT speedChosen(m_offered[i].vel);
        });
    }
    row->addStretch(1);
    lines->addLayout(row);
    lines->addWidget(m_smoothSpeeds);
}

void PanSpeedHint::showSpeed(double vel, const RollTiming &timing, const QString &delivery, bool hidden)
{
    const RollSpeed speed = rollSpeed(vel, timing);
    const bool rolls = !hidden && speed.rowsPerFrame > 0;
    m_offered = rolls ? speed.nearest : std::vector<SmoothSpeed>{};
    QString text;
    if (rolls) {
        text = rowsPerFrameText(speed.rowsPerFrame) + (speed.smooth
                                                           ? QStringLiteral(": every frame moves alike.")
                                                           : QStringLiteral(": uneven (judder). Smooth:"));
    }
    m_rows->setText(text);
    m_smoothSpeeds->setText(hidden ? QString() : smoothSpeedsText(timing, delivery));
    for (std::size_t i = 0; i < m_offers.size(); ++i) {
        const bool offered = i < m_offered.size();
        if (offered) {
            m_offers[i]->setText(smoothSpeedCaption(m_offered[i]));
            m_offers[i]->setAccessibleName(QStringLiteral("vel ") + m_offers[i]->text());
        }
        m_offers[i]->setVisible(offered);
    }
}

} // namespace quillaby
