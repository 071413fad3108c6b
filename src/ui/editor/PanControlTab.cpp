#include "PanControlTab.h"

#include "EditorHost.h"
#include "EditorWidgets.h"
#include "EntityList.h"
#include "PanSpeedHint.h"
#include "document/BoxValues.h"
#include "model/CreditsModel.h"
#include "model/DeliveryChoices.h"
#include "model/NumberForms.h"
#include "model/ParseNumber.h"
#include "output/VideoGeometry.h"
#include "settings/EditorDefaults.h"
#include "ui/ButtonNames.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quillaby {

PanControlTab::PanControlTab(EditorContext &context)
    : EditorTab(EntityKind::PanControl, context), m_v(editBox(QStringLiteral("txtV4"), QString(), 6)),
      m_pause(editBox(
          QStringLiteral("txtPause"),
          QStringLiteral(" The number of seconds to wait at position V before the rolling starts "), 7)),
      m_vel(editBox(QStringLiteral("txtVel"),
                    QStringLiteral(" The rolling velocity meaured as number of pixels per second "), 7)),
      m_acc(editBox(QStringLiteral("txtAcc"),
                    QStringLiteral(" Number of seconds to accelerate before reaching the rolling velocity "),
                    7)),
      m_dec(editBox(
          QStringLiteral("txtDec"),
          QStringLiteral(
              " Number of seconds to decelerate from the rolling velocity at end of this pan control "),
          7)),
      m_hide(checkBox(QStringLiteral("chkHide_4"), QStringLiteral("Hide"))), m_speedHint(new PanSpeedHint)
{
    QPushButton *refresh = pushButton(buttonNames::panSpeedRefresh, QStringLiteral("refresh"),
                                      QStringLiteral(" Sets V to the current screen vertical position "));
    addBoxRow(
        boxRow({captioned(QStringLiteral("V"), m_v), refresh, captioned(QStringLiteral("pause (s)"), m_pause),
                captioned(QStringLiteral("vel (v/s)"), m_vel), captioned(QStringLiteral("acc (s)"), m_acc),
                captioned(QStringLiteral("dec (s)"), m_dec), m_hide}));
    addBoxRow(boxRow({m_speedHint}, m_speedHint));
    setBoxOrder({m_v, refresh, m_pause, m_vel, m_speedHint->offers()[0], m_speedHint->offers()[1], m_acc,
                 m_dec, m_hide});

    watch(m_v, [this] { return numberBoxDiffers(m_v->text(), stored().v); });
    watch(m_pause, [this] { return numberBoxDiffers(m_pause->text(), stored().pause); });
    watch(m_vel, [this] { return numberBoxDiffers(m_vel->text(), stored().vel); });
    watch(m_acc, [this] { return numberBoxDiffers(m_acc->text(), stored().acc); });
    watch(m_dec, [this] { return numberBoxDiffers(m_dec->text(), stored().dec); });
    watchHide(m_hide);
    // V from the view: the row at the top of the view.
    connect(refresh, &QPushButton::clicked, this,
            [this] { m_v->setText(integerText(host().scrollPosition())); });
    // The hint follows the boxes; a speed it offers goes into vel as if typed.
    connect(m_vel, &QLineEdit::textChanged, this, &PanControlTab::showSpeedHint);
    connect(m_hide, &QCheckBox::toggled, this, &PanControlTab::showSpeedHint);
    connect(m_speedHint, &PanSpeedHint::speedChosen, this,
            [this](double vel) { m_vel->setText(panValueText(vel)); });
}

void PanControlTab::showSpeedHint()
{
    const ProjectSettings &settings = model().settings;
    const Delivery delivery = deliveryOf(settings);
    m_speedHint->showSpeed(parseNumber(m_vel->text()), deliveryTiming(delivery, settings),
                           deliveryFramesText(delivery, settings), m_hide->isChecked());
}

PanControlTab::~PanControlTab() = default;

QString PanControlTab::vBoxText() const
{
    return m_v->text();
}

void PanControlTab::addSimulationControls(QWidget *controls)
{
    addBesideList(controls);
    QWidget *previous = list();
    for (QWidget *control : controls->findChildren<QWidget *>()) {
        if (control->focusPolicy() & Qt::TabFocus) {
            QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }
}

PanControlBoxes PanControlTab::boxes() const
{
    return {m_v->text(), m_pause->text(), m_vel->text(), m_acc->text(), m_dec->text(), m_hide->isChecked()};
}

PanControlBoxes PanControlTab::stored() const
{
    return panControlBoxes(model().panControls[currentSlot()]);
}

void PanControlTab::showEntity(int slot)
{
    const PanControlBoxes shown = panControlBoxes(model().panControls[slot]);
    m_v->setText(shown.v);
    m_pause->setText(shown.pause);
    m_acc->setText(shown.acc);
    m_vel->setText(shown.vel);
    m_dec->setText(shown.dec);
    m_hide->setChecked(shown.hide);
}

void PanControlTab::prepareNewEntity()
{
    m_hide->setChecked(false);
    m_v->clear();
}

void PanControlTab::applyDefaults(const EditorDefaults &defaults)
{
    const TrackingPause pause(tracking());
    m_pause->setText(panValueText(defaults.panpause));
    m_acc->setText(panValueText(defaults.panacc));
    m_vel->setText(panValueText(defaults.panvel));
    m_dec->setText(panValueText(defaults.pandec));
}

std::optional<QString> PanControlTab::refusal() const
{
    return panControlRefusal(boxes(), model(), currentSlot());
}

EntityRecord PanControlTab::recordToStore()
{
    return panControlRecord(boxes());
}

} // namespace quillaby
