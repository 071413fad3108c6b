#pragma once

#include "motion/RollSpeed.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace quillaby {

// Under the pan control's boxes: the speed of the vel box in output rows per frame at the
// project's delivery (its frame size and rate) and, when the frames would not all move by
// the same whole number of rows, buttons with the nearest speeds that do ("66.667 px/s (6
// rows)"); beneath, the delivery and its smooth speeds of 1, 2, 3 ... rows a frame. The hint
// changes nothing by itself: a button asks, through speedChosen, for its speed to go into the box.
class PanSpeedHint : public QWidget
{
    Q_OBJECT

public:
    explicit PanSpeedHint(QWidget *parent = nullptr);

    // Shows the speed vel (pixels per second) of a shown pan control at the delivery, named
    // as "1920 × 1080 at 25 fps"; nothing for a hidden one, no rows for one that only rests.
    void showSpeed(double vel, const RollTiming &timing, const QString &delivery, bool hidden);

    // The buttons that offer speeds, in the keyboard order of the tab.
    std::array<QPushButton *, 2> offers() const { return m_offers; }

Q_SIGNALS:
    void speedChosen(double vel);

private:
    QLabel *m_rows;
    QLabel *m_smoothSpeeds;
    std::array<QPushButton *, 2> m_offers;
    std::vector<SmoothSpeed> m_offered;
};

// "3.36 rows per frame", "1 row per frame": the rows to a hundredth, in the locale's form.
QString rowsPerFrameText(double rows);
// "75 px/s (3 rows)", "11.111 px/s (1 row)"
QString smoothSpeedCaption(const SmoothSpeed &speed);
// "Whole rows at 1920 × 1080 at 25 fps: 11.111 px/s (1 row), 22.222 (2), 33.333 (3), 44.444 (4), …"
QString smoothSpeedsText(const RollTiming &timing, const QString &delivery);

} // namespace quillaby
