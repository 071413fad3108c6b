#pragma once

#include <QWidget>

class QScrollBar;

namespace quillaby {

class ViewPicture;

// The separate view window: the view and its scroll bar in a tool window of
// their own, captioned "  QUILLABY View Area". The user cannot close it:
// a close is refused and reported, so that the owner can switch the
// separate view off instead.
class SeparateViewWindow : public QWidget
{
    Q_OBJECT

public:
    static inline const QString caption = QStringLiteral("  QUILLABY View Area");

    explicit SeparateViewWindow(QWidget *owner);

    ViewPicture *picture() const { return m_picture; }
    QScrollBar *scrollBar() const { return m_scrollBar; }

    // Sizes the window for a view of that many rows.
    void setViewHeight(int viewHeight);
    // Shows the window, centred on the screen the first time.
    void showView();

Q_SIGNALS:
    void closeRefused();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ViewPicture *m_picture;
    QScrollBar *m_scrollBar;
    bool m_placed = false;
};

} // namespace quillaby
