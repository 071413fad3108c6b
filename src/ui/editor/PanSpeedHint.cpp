#include "PanSpeedHint.h"

#include "EditorWidgets.h"
#include "model/NumberForms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace quillaby {

namespace {

constexpr int rowsDigits = 15;
constexpr int speedDigits = 7;

} // namespace

QString rowsPerFrameText(double rows)
{
    return realText(std::round(rows * 100) / 100, rowsDigits) + QStringLiteral(" rows per frame");
}

QString smoothSpeedCaption(const SmoothSpeed &speed)
{
    return QStringLiteral("%1 px/s (%2 rows)").arg(realText(speed.vel, speedDigits)).arg(speed.rowsPerFrame);
}

PanSpeedHint::PanSpeedHint(QWidget *parent)
    : QWidget(parent), m_rows(new QLabel(this)),
      m_offers{pushButton(QStringLiteral("cmdSmoothSpeed_0"), QString(),
                          QStringLiteral(" Writes this speed into vel: every frame moves by the same rows ")),
               pushButton(QStringLiteral("cmdSmoothSpeed_1"), QString(),
                          QStringLiteral(" Writes this speed into vel: every frame moves by the same rows "))}
{
    m_rows->setObjectName(QStringLiteral("lblRowsPerFrame"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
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
}

void PanSpeedHint::showSpeed(double vel, double frameRate, double stretch, bool hidden)
{
    const RollSpeed speed = rollSpeed(vel, frameRate, stretch);
    const bool rolls = !hidden && speed.rowsPerFrame > 0;
    m_offered = rolls ? speed.nearest : std::vector<SmoothSpeed>{};
    QString text;
    if (rolls) {
        text = rowsPerFrameText(speed.rowsPerFrame) +
               (speed.smooth ? QStringLiteral(": every frame moves alike.")
                             : QStringLiteral(": the frames move unevenly (judder). Smooth:"));
    }
    m_rows->setText(text);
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
