/*
 * Keeps the Preview window following the project: the document's change signals call renewSoon,
 * which queues one renew for a later turn of the event loop while the window is shown. renew
 * builds a new delivery roll from the model and the composer's last modelHeight, collecting the
 * planner's warnings as the window's message. open makes the window at the first call, ties its
 * player's aboutToPlay to endOtherPlay, and renews at once.
 */
#include "RollPreview.h"

#include "PreviewWindow.h"
#include "RollPlayer.h"
#include "document/ProjectDocument.h"
#include "model/Prompter.h"
#include "output/DeliveryRoll.h"
#include "render/Composer.h"

#include <QTimer>

namespace quillaby {

namespace {

// The planner's warnings go into the preview's own line rather than a message box at
// every change of the project.
class CollectingPrompter : public Prompter
{
public:
    void tell(const Message &message) override { texts << message.text; }
    // Any question the planner asks is answered No without a dialog.
    Answer ask(const Question &) override { return Answer::No; }

    QStringList texts;
};

} // namespace

RollPreview::RollPreview(const Services &services) : m_services(services)
{
    ProjectDocument &document = m_services.document;
    connect(&document, &ProjectDocument::contentChanged, this, &RollPreview::renewSoon);
    connect(&document, &ProjectDocument::settingsChanged, this, &RollPreview::renewSoon);
    connect(&document, &ProjectDocument::reset, this, &RollPreview::renewSoon);
}

RollPreview::~RollPreview()
{
    delete m_window;
}

void RollPreview::open()
{
    if (!m_window) {
        m_window = new PreviewWindow(m_services.clock, m_services.parent);
        connect(&m_window->player(), &RollPlayer::aboutToPlay, this, [this] { m_services.endOtherPlay(); });
    }
    renew();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void RollPreview::pause()
{
    if (m_window)
        m_window->player().pause();
}

bool RollPreview::isPlaying() const
{
    return m_window && m_window->player().isPlaying();
}

// The window follows the project when the change is complete and the view composed.
void RollPreview::renewSoon()
{
    // A hidden window is not renewed; open() renews it when it is shown again.
    if (!m_window || !m_window->isVisible() || m_renewQueued)
        return;
    m_renewQueued = true;
    // Several signals from one change set the flag once, so they lead to a single renew.
    QTimer::singleShot(0, this, &RollPreview::renew);
}

void RollPreview::renew()
{
    m_renewQueued = false;
    if (!m_window)
        return;
    CollectingPrompter warnings;
    auto roll =
        deliveryRollOf(m_services.document.model(), m_services.composer.lastResult().modelHeight, warnings);
    QString message = warnings.texts.join(u'\n');
    // An empty roll with no warning still gets a reason in the message line.
    if (roll->frameCount() == 0 && message.isEmpty())
        message = tr("The pan controls give the roll no frame.");
    m_window->showRoll(std::move(roll), message);
}

} // namespace quillaby
