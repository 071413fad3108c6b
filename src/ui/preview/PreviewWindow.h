#pragma once

#include "FrameCanvas.h"
#include "output/DeliveryRoll.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;

namespace quillaby {

class PlaybackClock;
class RollPlayer;

// The Preview window: the frames of the project's delivery as Export Video makes
// them, played with the transport of editing programs. Keys: Space and K play and
// pause, L and J shuttle forwards and backwards (again: faster), Left and Right step
// a frame, Home and End go to the first and last frame, F11 shows the picture on the
// whole screen and Esc comes back (or closes the window). Under the picture: the
// timecode and number of the frame shown, the roll's length, the frames dropped, the
// position slider, loop, the framing guides and the picture's scale.
class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    PreviewWindow(PlaybackClock &clock, QWidget *parent);
    ~PreviewWindow() override;

    RollPlayer &player() const { return *m_player; }
    FrameCanvas *canvas() const { return m_canvas; }

    // A roll of the project as it is now; message: why it has no frames or was cut
    // short, or empty.
    void showRoll(std::shared_ptr<const DeliveryRoll> roll, const QString &message);
    void setFullScreen(bool on);

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *createPicture();
    QWidget *createTransport();
    QWidget *createOptions();
    QPushButton *transportButton(const QString &name, const QString &caption, const QString &tip);
    void addKeys();
    void connectPlayer();
    void showFrame();
    void showState();
    void showGuides();
    void setActualSize(bool actual);
    void leaveOrClose();

    RollPlayer *m_player;
    QScrollArea *m_scroller = nullptr;
    FrameCanvas *m_canvas = nullptr;
    QWidget *m_controls = nullptr;
    QPushButton *m_play = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_timecode = nullptr;
    QLabel *m_frameNumber = nullptr;
    QLabel *m_duration = nullptr;
    QLabel *m_dropped = nullptr;
    QLabel *m_frames = nullptr;
    QCheckBox *m_loop = nullptr;
    QCheckBox *m_actionSafe = nullptr;
    QCheckBox *m_titleSafe = nullptr;
    QCheckBox *m_centreCut = nullptr;
    QRadioButton *m_fit = nullptr;
    QRadioButton *m_actual = nullptr;
    QString m_message;
};

} // namespace quillaby
