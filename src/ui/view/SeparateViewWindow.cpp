/*
 * Shows a view and its scroll bar in a tool window whose fixed size comes from the view height
 * through separateViewLayout. It is centred on its screen only when first shown, so later showings
 * keep the place the user moved it to. Closing it from its title bar is refused and reported
 * through closeRefused, so the window stays open.
 */
#include "SeparateViewWindow.h"

#include "ViewPicture.h"
#include "ViewScrollBar.h"
#include "ui/main/WindowLayout.h"

#include <QCloseEvent>
#include <QScreen>
#include <QScrollBar>

namespace quillaby {

SeparateViewWindow::SeparateViewWindow(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_picture(new ViewPicture(this)), m_scrollBar(createViewScrollBar(this))
{
    setObjectName(QStringLiteral("PictureForm"));
    setWindowTitle(caption);
}

void SeparateViewWindow::setViewHeight(int viewHeight)
{
    const SeparateViewLayout layout = separateViewLayout(viewHeight);
    m_picture->setGeometry(layout.view);
    m_scrollBar->setGeometry(layout.scrollBar);
    setFixedSize(layout.client);
}

void SeparateViewWindow::showView()
{
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
}

void SeparateViewWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Q_EMIT closeRefused();
}

} // namespace quillaby
