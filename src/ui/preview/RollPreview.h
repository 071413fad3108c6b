#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace quillaby {

class Composer;
class PlaybackClock;
class PreviewWindow;
class ProjectDocument;

// View > Preview: opens the Preview window on the project's delivery and keeps it in
// step with the project. Every change of the project (not every redraw of the view)
// freezes a new copy of it for the frames to come from, at the same frame.
class RollPreview : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        ProjectDocument &document;
        // Its last composition is the view's: its modelHeight is the roll's L.
        const Composer &composer;
        PlaybackClock &clock;
        QWidget *parent;
        // Called before the preview plays: what else plays stops.
        std::function<void()> endOtherPlay;
    };

    explicit RollPreview(const Services &services);
    ~RollPreview() override;

    // Shows the window (made at the first call) with the project as it is now.
    void open();
    // Stops playing, if it plays; the window stays.
    void pause();
    bool isPlaying() const;
    // Null until the first open().
    PreviewWindow *window() const { return m_window; }

private:
    void renewSoon();
    void renew();

    Services m_services;
    PreviewWindow *m_window = nullptr;
    bool m_renewQueued = false;
};

} // namespace quillaby
