#pragma once

#include <QFrame>

class QPushButton;

namespace quillaby {

class ProgressBox;

// The simulation's controls on the Pan controls tab, together in a frame:
// the button Command5, which starts a simulation from the view's position
// or ends the running one, and the progress bar picProgress beneath it;
// below them cmdPreview, which opens the Preview window of the delivery.
class SimulationFrame : public QFrame
{
    Q_OBJECT

public:
    static inline const QString startCaption = QStringLiteral("Start simulation");
    static inline const QString endCaption = QStringLiteral("End simulation");

    explicit SimulationFrame(QWidget *parent);

    QPushButton *button() const { return m_button; }
    ProgressBox *progress() const { return m_progress; }
    QPushButton *previewButton() const { return m_preview; }

    // "End simulation" while a roll plays, "Start simulation" otherwise.
    void showPlaying(bool playing);

Q_SIGNALS:
    void clicked();

private:
    QPushButton *m_button;
    ProgressBox *m_progress;
    QPushButton *m_preview;
};

} // namespace quillaby
