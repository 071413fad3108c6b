#pragma once

#include "EditorTab.h"
#include "document/PanControlBoxes.h"

class QPushButton;

namespace quillaby {

class PanSpeedHint;

// The Pan controls tab: V with "refresh", pause, vel, acc, dec and Hide, and
// beside the list the simulation's controls.
class PanControlTab : public EditorTab
{
    Q_OBJECT

public:
    explicit PanControlTab(EditorContext &context);
    ~PanControlTab() override;

    void applyDefaults(const EditorDefaults &defaults) override;
    QString vBoxText() const override;
    // Puts the simulation's button and progress bar beside the list; their
    // controls follow the list in the keyboard order.
    void addSimulationControls(QWidget *controls);
    // The video format or the aspect ratio changed: the speed hint follows.
    void outputFormatChanged() { showSpeedHint(); }

protected:
    void showEntity(int slot) override;
    void prepareNewEntity() override;
    std::optional<QString> refusal() const override;
    EntityRecord recordToStore() override;

private:
    PanControlBoxes boxes() const;
    PanControlBoxes stored() const;
    void showSpeedHint();

    QLineEdit *m_v;
    QLineEdit *m_pause;
    QLineEdit *m_vel;
    QLineEdit *m_acc;
    QLineEdit *m_dec;
    QCheckBox *m_hide;
    PanSpeedHint *m_speedHint;
};

} // namespace quillaby
