#include "PreviewWindow.h"

#include "RollPlayer.h"
#include "output/Timecode.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace quillaby {

PreviewWindow::PreviewWindow(PlaybackClock &clock, QWidget *parent)
    : QWidget(parent, Qt::Window), m_player(new RollPlayer(clock, this))
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(tr("Preview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createPicture(), 1);
    m_controls = new QWidget(this);
    auto *controls = new QVBoxLayout(m_controls);
    controls->setContentsMargins(8, 6, 8, 6);
    controls->addWidget(createTransport());
    controls->addWidget(createOptions());
    layout->addWidget(m_controls);
    addKeys();
    connectPlayer();
    showState();
    resize(980, 700);
}

PreviewWindow::~PreviewWindow() = default;

QWidget *PreviewWindow::createPicture()
{
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(QStringLiteral("previewScroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setAlignment(Qt::AlignCenter);
    m_scroller->setWidgetResizable(true);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    QPalette black = m_scroller->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_scroller->setPalette(black);
    m_scroller->viewport()->setPalette(black);
    m_scroller->viewport()->setAutoFillBackground(true);
    m_canvas = new FrameCanvas(m_scroller);
    m_scroller->setWidget(m_canvas);
    connect(m_canvas, &FrameCanvas::shownSizeChanged, this, [this] {
        if (const auto &roll = m_player->roll())
            m_player->frames().setShownSize(m_canvas->shownSize(roll->frameSize));
    });
    return m_scroller;
}

QPushButton *PreviewWindow::transportButton(const QString &name, const QString &caption, const QString &tip)
{
    auto *button = new QPushButton(caption, m_controls);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAccessibleName(QString(caption).remove(u'&'));
    button->setAutoDefault(false);
    return button;
}

QWidget *PreviewWindow::createTransport()
{
    auto *row = new QWidget(m_controls);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton *start =
        transportButton(QStringLiteral("cmdPreviewStart"), tr("&Start"), tr("First frame (Home)"));
    QPushButton *back =
        transportButton(QStringLiteral("cmdPreviewBack"), tr("&Back"), tr("One frame back (Left)"));
    m_play = transportButton(QStringLiteral("cmdPreviewPlay"), tr("&Play"), tr("Play or pause (Space, K)"));
    QPushButton *forward =
        transportButton(QStringLiteral("cmdPreviewForward"), tr("&Forward"), tr("One frame forward (Right)"));
    QPushButton *end = transportButton(QStringLiteral("cmdPreviewEnd"), tr("&End"), tr("Last frame (End)"));
    connect(start, &QPushButton::clicked, m_player, &RollPlayer::toStart);
    connect(back, &QPushButton::clicked, m_player, [this] { m_player->step(-1); });
    connect(m_play, &QPushButton::clicked, m_player, &RollPlayer::playPause);
    connect(forward, &QPushButton::clicked, m_player, [this] { m_player->step(1); });
    connect(end, &QPushButton::clicked, m_player, &RollPlayer::toEnd);

    m_slider = new QSlider(Qt::Horizontal, row);
    m_slider->setObjectName(QStringLiteral("sldPreviewPosition"));
    m_slider->setAccessibleName(tr("Frame position"));
    m_slider->setMinimumWidth(200);
    // Dragged or moved by page keys, the picture follows.
    connect(m_slider, &QSlider::valueChanged, m_player, &RollPlayer::seek);

    m_timecode = new QLabel(row);
    m_timecode->setObjectName(QStringLiteral("lblTimecode"));
    m_timecode->setAccessibleName(tr("Timecode"));
    m_timecode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_timecode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QWidget *control :
         {static_cast<QWidget *>(start), static_cast<QWidget *>(back), static_cast<QWidget *>(m_play),
          static_cast<QWidget *>(forward), static_cast<QWidget *>(end), static_cast<QWidget *>(m_slider),
          static_cast<QWidget *>(m_timecode)})
        layout->addWidget(control, control == m_slider ? 1 : 0);
    return row;
}

QWidget *PreviewWindow::createOptions()
{
    auto *row = new QWidget(m_controls);
    // What is shown on a line of its own, so that longer texts are never cut by the options.
    auto *rows = new QVBoxLayout(row);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *information = new QHBoxLayout;
    auto *layout = new QHBoxLayout;
    rows->addLayout(information);
    rows->addLayout(layout);
    const auto label = [row](const QString &name, const QString &accessible) {
        auto *shown = new QLabel(row);
        shown->setObjectName(name);
        shown->setAccessibleName(accessible);
        return shown;
    };
    m_frameNumber = label(QStringLiteral("lblPreviewFrame"), tr("Frame"));
    m_duration = label(QStringLiteral("lblPreviewDuration"), tr("Duration"));
    m_dropped = label(QStringLiteral("lblDroppedFrames"), tr("Dropped frames"));
    m_frames = label(QStringLiteral("lblPreviewFrames"), tr("Frames"));
    const auto check = [row](const QString &name, const QString &caption) {
        auto *box = new QCheckBox(caption, row);
        box->setObjectName(name);
        return box;
    };
    m_loop = check(QStringLiteral("chkPreviewLoop"), tr("L&oop"));
    m_actionSafe = check(QStringLiteral("chkActionSafe"), tr("&Action safe 93 %"));
    m_titleSafe = check(QStringLiteral("chkTitleSafe"), tr("&Title safe 90 %"));
    m_centreCut = check(QStringLiteral("chkCentreCut"), tr("4:3 &centre"));
    connect(m_loop, &QCheckBox::toggled, m_player, &RollPlayer::setLoop);
    for (QCheckBox *guide : {m_actionSafe, m_titleSafe, m_centreCut})
        connect(guide, &QCheckBox::toggled, this, &PreviewWindow::showGuides);
    m_fit = new QRadioButton(tr("F&it"), row);
    m_fit->setObjectName(QStringLiteral("optPreviewFit"));
    m_fit->setChecked(true);
    m_actual = new QRadioButton(tr("&1:1"), row);
    m_actual->setObjectName(QStringLiteral("optPreviewActual"));
    connect(m_actual, &QRadioButton::toggled, this, &PreviewWindow::setActualSize);
    QPushButton *fullScreen = transportButton(QStringLiteral("cmdPreviewFullScreen"), tr("F&ull Screen"),
                                              tr("Full screen (F11, Esc leaves)"));
    connect(fullScreen, &QPushButton::clicked, this, [this] { setFullScreen(true); });
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_frameNumber, m_duration, m_frames, m_dropped}) {
        information->addWidget(control);
        information->addSpacing(12);
    }
    information->addStretch(1);
    layout->addStretch(1);
    for (QWidget *control : std::initializer_list<QWidget *>{m_loop, m_actionSafe, m_titleSafe, m_centreCut,
                                                             m_fit, m_actual, fullScreen})
        layout->addWidget(control);
    return row;
}

void PreviewWindow::addKeys()
{
    const auto key = [this](const QList<QKeySequence> &keys, auto slot) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    key({Qt::Key_Space, Qt::Key_K}, [this] { m_player->playPause(); });
    key({Qt::Key_L}, [this] { m_player->shuttleForward(); });
    key({Qt::Key_J}, [this] { m_player->shuttleBackward(); });
    key({Qt::Key_Left}, [this] { m_player->step(-1); });
    key({Qt::Key_Right}, [this] { m_player->step(1); });
    key({Qt::Key_Home}, [this] { m_player->toStart(); });
    key({Qt::Key_End}, [this] { m_player->toEnd(); });
    key({Qt::Key_F11}, [this] { setFullScreen(!isFullScreen()); });
    key({Qt::Key_Escape}, [this] { leaveOrClose(); });
}

void PreviewWindow::connectPlayer()
{
    connect(m_player, &RollPlayer::frameShown, this, &PreviewWindow::showFrame);
    connect(m_player, &RollPlayer::stateChanged, this, &PreviewWindow::showState);
}

void PreviewWindow::showRoll(std::shared_ptr<const DeliveryRoll> roll, const QString &message)
{
    m_message = message;
    m_canvas->setDisplayAspect(roll->displayAspect);
    m_centreCut->setEnabled(roll->displayAspect > 4.0 / 3.0 + 0.01);
    m_player->frames().setShownSize(m_canvas->shownSize(roll->frameSize));
    m_frames->setText(tr("%1 × %2 at %3 fps")
                          .arg(roll->frameSize.width())
                          .arg(roll->frameSize.height())
                          .arg(roll->perSecond, 0, 'f', roll->rate.denominator == 1 ? 0 : 3));
    m_player->setRoll(std::move(roll));
    showState();
}

void PreviewWindow::showFrame()
{
    const ComposedFrame &shown = m_player->shownFrame();
    m_canvas->setFrame(shown.frame, shown.shown);
    m_canvas->setMessage(m_player->frameCount() == 0 ? m_message : QString());
    showState();
}

void PreviewWindow::showState()
{
    const auto &roll = m_player->roll();
    const int count = m_player->frameCount();
    const int index = m_player->shownIndex() >= 0 ? m_player->shownIndex() : m_player->index();
    const RateFraction rate = roll ? roll->rate : RateFraction{25, 1};
    const Timecode timecode(rate);
    m_play->setText(m_player->isPlaying() ? tr("&Pause") : tr("&Play"));
    m_play->setAccessibleName(m_player->isPlaying() ? tr("Pause") : tr("Play"));
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setRange(0, std::max(0, count - 1));
        if (!m_slider->isSliderDown())
            m_slider->setValue(m_player->index());
        m_slider->setPageStep(std::max(1, static_cast<int>(roll ? roll->perSecond : 25)));
    }
    m_slider->setEnabled(count > 0);
    m_timecode->setText(timecode.text(index));
    m_frameNumber->setText(count > 0 ? tr("Frame %1 of %2").arg(index + 1).arg(count) : tr("No frames"));
    m_duration->setText(tr("Duration %1 (%2)").arg(timecode.text(count), durationText(count, rate)));
    m_dropped->setText(tr("Dropped: %1").arg(m_player->droppedFrames()));
    if (count == 0)
        m_canvas->setMessage(m_message);
}

void PreviewWindow::showGuides()
{
    m_canvas->setGuides({m_actionSafe->isChecked(), m_titleSafe->isChecked(),
                         m_centreCut->isChecked() && m_centreCut->isEnabled()});
}

void PreviewWindow::setActualSize(bool actual)
{
    m_scroller->setWidgetResizable(!actual);
    m_canvas->setActualSize(actual);
}

void PreviewWindow::setFullScreen(bool on)
{
    m_controls->setVisible(!on);
    if (on)
        showFullScreen();
    else
        showNormal();
}

void PreviewWindow::leaveOrClose()
{
    if (isFullScreen())
        setFullScreen(false);
    else
        close();
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    m_player->pause();
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

void PreviewWindow::hideEvent(QHideEvent *event)
{
    m_player->pause();
    QWidget::hideEvent(event);
}

} // namespace quillaby
