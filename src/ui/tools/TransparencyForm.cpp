/*
 * Runs the transparent-colour dialog. The picture, or its crop area, is shown in the tool area,
 * and the colour is kept in m_colour as red + 256·green + 65536·blue. A left click on the area
 * reads the picture's own pixel, selects the RGB option and writes the three boxes. Typing into a
 * box rebuilds m_colour from all three boxes. Both paths end in showSample, which paints the
 * disabled sample box with the colour, or with the button colour and an X while no colour is
 * specified. setTransparencyColor must come after setPicture, because setPicture resets the colour
 * to black.
 */
#include "TransparencyForm.h"

#include "PictureFit.h"
#include "ToolPictureArea.h"
#include "TypedNumber.h"
#include "platform/desktop/HelpViewer.h"
#include "render/ColourConversion.h"
#include "ui/style/ReadableColours.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace quillaby {

namespace {

// Upper limit for each typed channel; larger typed numbers end at 255.
constexpr int channelMaximum = 255;

PictureToolDialog::Texts transparencyTexts()
{
    return {QStringLiteral("TransparencyForm"),
            TransparencyForm::caption,
            QStringLiteral("Transparency setting"),
            QStringLiteral("optTransparency"),
            {QStringLiteral("No transparency"), QStringLiteral("Specify RGB values")},
            helpTopics::transparentColorTool};
}

// Maps a display coordinate to a source coordinate by scaling the offset by length/displayLength,
// rounding down and holding it within the source. Example: display 50 of 100, over a source that
// starts at 10 with length 300, gives 10 + floor(50*300/100) = 160; display 100 would give 310 and
// is held to 309. A zero display length gives the source start.
int sourceCoordinate(int display, int displayLength, int start, int length)
{
    const int offset = displayLength > 0 ? int(std::floor(double(display) * length / displayLength)) : 0;
    return start + std::clamp(offset, 0, std::max(length - 1, 0));
}

} // namespace

QRect shownSource(QSize picture, const CropArea &cropArea)
{
    const QRect whole(QPoint(0, 0), picture);
    if (cropArea.isWholePicture())
        return whole;
    // The crop corners may come in either order: normalized puts them in order, and intersected
    // drops what lies off the picture.
    const QRect crop = QRect(cropArea.x1, cropArea.y1, cropArea.x2 - cropArea.x1, cropArea.y2 - cropArea.y1)
                           .normalized()
                           .intersected(whole);
    // A crop wholly off the picture leaves an empty rectangle, and the whole picture is shown
    // instead.
    return crop.isEmpty() ? whole : crop;
}

Colour pixelColourAt(const QImage &picture, const QRect &source, QSize displaySize, QPoint display)
{
    // Each axis is mapped on its own, so a display with different horizontal and vertical scales
    // still lands on a pixel inside source.
    const int x = sourceCoordinate(display.x(), displaySize.width(), source.x(), source.width());
    const int y = sourceCoordinate(display.y(), displaySize.height(), source.y(), source.height());
    return rgbToColour(picture.pixel(x, y));
}

TransparencyForm::TransparencyForm(HelpViewer &help, QWidget *parent)
    : PictureToolDialog(transparencyTexts(), help, parent), m_boxRow(new QWidget(this)),
      m_sample(new QLineEdit(this))
{
    // The dialog's font, which its child widgets inherit, is made bold.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    const std::array<QString, 3> names{QStringLiteral("red"), QStringLiteral("green"),
                                       QStringLiteral("blue")};
    auto *row = new QHBoxLayout(m_boxRow);
    row->setContentsMargins(0, 0, 0, 0);
    // Each box starts at 0 and takes at most three characters. It rebuilds the colour on every
    // change and is watched for focus-out by eventFilter.
    for (int i = 0; i < 3; ++i) {
        QLineEdit *box =
            numberBox(QStringLiteral("Text2_%1").arg(i), names[static_cast<std::size_t>(i)], 3, m_boxRow);
        box->setMaxLength(3);
        box->setText(QStringLiteral("0"));
        m_boxes[static_cast<std::size_t>(i)] = box;
        row->addWidget(box);
        connect(box, &QLineEdit::textChanged, this, [this, i] { typed(i); });
        box->installEventFilter(this);
    }
    row->addStretch(1);

    m_sample->setObjectName(QStringLiteral("Text1"));
    m_sample->setAccessibleName(QStringLiteral("transparent color"));
    // The sample only shows the colour, through its Base background, so it takes no input.
    m_sample->setEnabled(false);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFixedWidth(60);

    controls()->addWidget(m_boxRow);
    controls()->addWidget(m_sample);
    connect(area(), &ToolPictureArea::pressed, this, &TransparencyForm::pickColour);
    // The boxes show only while the RGB option is selected; optionSelected toggles them.
    m_boxRow->setVisible(false);
}

void TransparencyForm::setPicture(const QImage &picture, const CropArea &cropArea)
{
    m_picture = picture;
    m_source = shownSource(picture.size(), cropArea);
    area()->showPicture(picture.copy(m_source), fittedPictureSize(m_source.size(), toolPictureArea));
    // A new picture starts again from black, which replaces any colour set before.
    m_colour = 0;
}

void TransparencyForm::setTransparencyColor(std::optional<Colour> colour)
{
    // Only the low 24 bits are kept, so refreshBoxes decodes channels of 0 to 255; no colour
    // stores black.
    m_colour = colour.value_or(0) & 0xffffff;
    selectOption(colour ? 1 : 0);
    refreshBoxes();
}

std::optional<Colour> TransparencyForm::chosenColour() const
{
    if (!specifiesColour())
        return std::nullopt;
    return m_colour;
}

void TransparencyForm::optionSelected(int option)
{
    m_boxRow->setVisible(option == 1);
    showSample();
}

void TransparencyForm::showSample()
{
    const QColor colour =
        specifiesColour() ? colourToQColor(m_colour) : QApplication::palette().color(QPalette::Button);
    setOwnBackground(m_sample, QPalette::Base, colour, false);
    m_sample->setText(specifiesColour() ? QString() : QStringLiteral("X"));
}

void TransparencyForm::pickColour(QPoint at, Qt::MouseButton button)
{
    // Only a left click picks a colour, and only once a picture is set.
    if (button != Qt::LeftButton || m_picture.isNull())
        return;
    m_colour = pixelColourAt(m_picture, m_source, area()->displaySize(), at);
    selectOption(1);
    refreshBoxes();
}

void TransparencyForm::typed(int box)
{
    // When typedValue gives false for the edited box, the colour stays as it was.
    if (!typedValue(m_boxes[static_cast<std::size_t>(box)], channelMaximum))
        return;
    int channels[3] = {};
    // All three boxes are read, not just the edited one, so the colour follows what each of them
    // holds.
    for (int i = 0; i < 3; ++i)
        channels[i] = typedWholeNumber(m_boxes[static_cast<std::size_t>(i)]->text(), channelMaximum).value;
    // Red is in the low byte: red 10, green 20 and blue 30 give 10 + 5120 + 1966080 = 1971210.
    m_colour = channels[0] + 256 * channels[1] + 65536 * channels[2];
    showSample();
}

void TransparencyForm::refreshBoxes()
{
    // Splits m_colour back into channels: 1971210 gives blue 30 and leaves 5130, which gives green
    // 20 and red 10.
    const int blue = m_colour / 65536;
    const int green = (m_colour - blue * 65536) / 256;
    const int red = m_colour - blue * 65536 - green * 256;
    const std::array channels{red, green, blue};
    for (std::size_t i = 0; i < channels.size(); ++i)
        writeBox(m_boxes[i], QString::number(channels[i]));
    showSample();
}

// Leaving a colour box that holds only blanks puts 0 into it.
bool TransparencyForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit *box : m_boxes) {
            if (box == watched && box->text().trimmed().isEmpty())
                box->setText(QStringLiteral("0"));
        }
    }
    // Every event, focus-out included, goes on to the base class's filter.
    return PictureToolDialog::eventFilter(watched, event);
}

} // namespace quillaby
