#include "FocusMark.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace quillaby {

namespace {

constexpr int markWidth = 2;

class FocusRepaint : public QObject
{
public:
    FocusRepaint(QWidget *widget, QWidget *painted) : QObject(widget), m_painted(painted) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            m_painted->update();
        return false;
    }

private:
    QWidget *m_painted;
};

} // namespace

void drawFocusMark(QPainter &painter, const QWidget &widget, const QRect &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(widget.palette().color(QPalette::Active, QPalette::Highlight), markWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen of even width is centred on the line: half of it falls inside a rectangle one pixel in.
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace quillaby

namespace quillaby {

void repaintOnFocusChange(QWidget *widget, QWidget *painted)
{
    widget->installEventFilter(new FocusRepaint(widget, painted ? painted : widget));
}

} // namespace quillaby
