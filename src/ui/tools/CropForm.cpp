/*
 * The picture crop dialog, built on PictureToolDialog. It holds a hidden row of four number boxes
 * (top, left, bottom, right), a label with the pointer's picture coordinates and the picture's
 * total size, and a marks painter. The painter draws the selection's outline and corner handles
 * over the reduced picture. Presses, moves and releases on the picture area and typing in the
 * boxes all change the one CropSelection, and each change repaints the area. After mouse changes
 * and setCropArea the boxes are rewritten from the selection. Typing does not rewrite them.
 */
#include "CropForm.h"

#include "PictureFit.h"
#include "ToolPictureArea.h"
#include "model/Prompter.h"
#include "platform/desktop/HelpViewer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace quillaby {

namespace {

// The handles are squares 7 display pixels wide around the corners.
constexpr int handleHalf = 3;

PictureToolDialog::Texts cropTexts()
{
    return {QStringLiteral("CropForm"),
            CropForm::caption,
            QStringLiteral("Crop area setting"),
            QStringLiteral("optCrop"),
            {QStringLiteral("Use complete picture"), QStringLiteral("Specify crop coordinates")},
            helpTopics::cropTool};
}

} // namespace

CropForm::CropForm(Prompter &prompter, HelpViewer &help, QWidget *parent)
    : PictureToolDialog(cropTexts(), help, parent), m_prompter(prompter), m_boxRow(new QWidget(this)),
      m_pointer(new QLabel(this)), m_height(new QLabel(this)), m_width(new QLabel(this))
{
    const std::array<QString, 4> tips{QStringLiteral("top row"), QStringLiteral("left column"),
                                      QStringLiteral("bottom row"), QStringLiteral("right column")};
    auto *row = new QHBoxLayout(m_boxRow);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        // Box i uses CropSelection's side numbering: 0 top, 1 left, 2 bottom, 3 right.
        m_boxes[static_cast<std::size_t>(i)] =
            numberBox(QStringLiteral("txtCrop_%1").arg(i), tips[static_cast<std::size_t>(i)], 5, m_boxRow);
        // Each box reports its own index to typed, which writes that one side.
        connect(m_boxes[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this, i] { typed(i); });
    }
    auto *dash = new QLabel(QStringLiteral("-"), m_boxRow);
    QFont large = dash->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    dash->setFont(large);
    // The dash sits between the top-left pair and the bottom-right pair.
    row->addWidget(m_boxes[0]);
    row->addWidget(m_boxes[1]);
    row->addWidget(dash);
    row->addWidget(m_boxes[2]);
    row->addWidget(m_boxes[3]);
    row->addStretch(1);

    m_pointer->setObjectName(QStringLiteral("Label2"));
    QFont italic = m_pointer->font();
    italic.setItalic(true);
    m_pointer->setFont(italic);
    m_height->setObjectName(QStringLiteral("lblHeight"));
    m_width->setObjectName(QStringLiteral("lblWidth"));
    auto *totals = new QFormLayout;
    totals->addRow(QStringLiteral("Total picture height:"), m_height);
    totals->addRow(QStringLiteral("Total picture width:"), m_width);

    controls()->addWidget(m_boxRow);
    controls()->addWidget(m_pointer);
    controls()->addLayout(totals);

    connect(area(), &ToolPictureArea::pressed, this, &CropForm::pressed);
    connect(area(), &ToolPictureArea::moved, this, &CropForm::moved);
    // Releasing lets go of the corner, so a later press that misses every handle starts a new
    // rectangle.
    connect(area(), &ToolPictureArea::released, this, [this] { m_selection.hold(CropSelection::NoCorner); });
    connect(area(), &ToolPictureArea::left, this, [this] { m_pointer->clear(); });
    area()->setMarks([this](QPainter &painter) {
        // Outline and handles show only under "Specify crop coordinates".
        if (!specifiesArea())
            return;
        const CropSelection::Rectangle &shown = m_selection.rectangle();
        const QPoint topLeft = m_selection.toDisplay(shown.x1, shown.y1);
        const QPoint bottomRight = m_selection.toDisplay(shown.x2, shown.y2);
        // The corners are listed around the rectangle, so line i joins corner i to corner i+1, and
        // the last line closes back to the first corner.
        const QPoint corners[] = {topLeft, QPoint(bottomRight.x(), topLeft.y()), bottomRight,
                                  QPoint(topLeft.x(), bottomRight.y())};
        painter.setPen(QPen(Qt::black, 1));
        for (int i = 0; i < 4; ++i)
            painter.drawLine(corners[i], corners[(i + 1) % 4]);
        for (const QPoint &corner : corners)
            painter.fillRect(QRect(corner - QPoint(handleHalf, handleHalf), QSize(7, 7)), Qt::black);
    });
    // The boxes stay hidden until the second option is chosen; optionSelected shows or hides them.
    m_boxRow->setVisible(false);
}

void CropForm::setPicture(const QImage &picture)
{
    const QSize pictureSize = picture.size();
    m_height->setText(QString::number(pictureSize.height()));
    m_width->setText(QString::number(pictureSize.width()));
    const QSize display = fittedPictureSize(pictureSize, toolPictureArea);
    area()->showPicture(picture, display);
    // The selection keeps both sizes to map between display and picture pixels. This call resets
    // it to the whole picture, so setCropArea must come after setPicture or it is overwritten.
    m_selection.setPicture(pictureSize, display);
}

void CropForm::setCropArea(const CropArea &area)
{
    if (area.isWholePicture()) {
        m_selection.setWholePicture();
        selectOption(0);
    } else {
        // A given rectangle is taken as it is, without reordering its sides.
        m_selection.setRectangle({area.x1, area.y1, area.x2, area.y2});
        selectOption(1);
    }
    refreshBoxes();
    drawLine();
}

CropArea CropForm::queryCoordinates() const
{
    // Under "Use complete picture" the default CropArea is returned, whatever rectangle the
    // selection still holds.
    if (!specifiesArea())
        return {};
    return m_selection.cropArea();
}

void CropForm::optionSelected(int option)
{
    m_boxRow->setVisible(option == 1);
    drawLine();
}

bool CropForm::mayApply()
{
    const CropSelection::Rectangle &chosen = m_selection.rectangle();
    // A click without a drag leaves all four sides on one point (say 40,40,40,40). x1 equals x2
    // there, so applying is refused with the warning.
    if (specifiesArea() && (chosen.x1 == chosen.x2 || chosen.y1 == chosen.y2)) {
        m_prompter.warning(zeroAreaMessage);
        return false;
    }
    return true;
}

void CropForm::pressed(QPoint at, Qt::MouseButton button)
{
    // Only the left button selects; other buttons are ignored.
    if (button != Qt::LeftButton)
        return;
    if (specifiesArea()) {
        // Handles can be grabbed only while the rectangle is shown.
        const CropSelection::Corner handle = m_selection.handleAt(at);
        if (handle != CropSelection::NoCorner) {
            m_selection.hold(handle);
            return;
        }
    }
    // No handle was hit, so any held corner is dropped. moved then makes dragTo start a new
    // one-pixel rectangle at the press point.
    m_selection.hold(CropSelection::NoCorner);
    moved(at, Qt::LeftButton);
    if (!specifiesArea())
        selectOption(1);
}

void CropForm::moved(QPoint at, Qt::MouseButtons buttons)
{
    const QPoint point = m_selection.toPicture(at);
    // Shown as (row,column), y first, matching the rows-first order of the boxes.
    m_pointer->setText(QStringLiteral("(%1,%2)").arg(point.y()).arg(point.x()));
    // The coordinates update on every move; the selection changes only while the left button is
    // down.
    if (!(buttons & Qt::LeftButton))
        return;
    m_selection.dragTo(point);
    refreshBoxes();
    drawLine();
}

void CropForm::typed(int box)
{
    // The largest value a box may hold is the last row or column of the picture.
    const std::optional<int> value =
        typedValue(m_boxes[static_cast<std::size_t>(box)], m_selection.sideMaximum(box));
    if (!value)
        return;
    // When typedValue gives nothing, the selection is unchanged. Otherwise the typed side goes
    // straight in, and the boxes are not rewritten, so the typed text stays.
    m_selection.setSide(box, *value);
    drawLine();
}

void CropForm::refreshBoxes()
{
    // Boxes are written in the order y1, x1, y2, x2.
    for (int box = 0; box < 4; ++box)
        writeBox(m_boxes[static_cast<std::size_t>(box)], QString::number(m_selection.side(box)));
}

void CropForm::drawLine()
{
    // This only schedules a repaint; the marks painter reads the current selection when it runs.
    area()->update();
}

} // namespace quillaby
