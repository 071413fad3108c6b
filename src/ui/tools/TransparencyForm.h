#pragma once

#include "PictureToolDialog.h"
#include "document/PictureBoxes.h"
#include "model/Records.h"

#include <QRect>
#include <array>
#include <optional>

class QLineEdit;

namespace quillaby {

// The transparent-colour tool: no transparent colour, or the colour given by
// a click on the picture or typed as red, green and blue.
class TransparencyForm : public PictureToolDialog
{
    Q_OBJECT

public:
    static inline const QString caption = QStringLiteral(" Quillaby - Picture Transparent Color Tool");

    TransparencyForm(HelpViewer &help, QWidget *parent);

    // Shows the picture, or only its crop area when it has one, as in its
    // file (neither flipped nor inverted), and starts afresh.
    void setPicture(const QImage &picture, const CropArea &cropArea);
    // The colour to start with; none selects "No transparency".
    void setTransparencyColor(std::optional<Colour> colour);
    // The colour of "Specify RGB values", black until one is chosen.
    Colour transparencyColor() const { return m_colour; }
    // The chosen colour; none for "No transparency".
    std::optional<Colour> chosenColour() const;

protected:
    void optionSelected(int option) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool specifiesColour() const { return selectedOption() == 1; }
    void pickColour(QPoint at, Qt::MouseButton button);
    void typed(int box);
    void refreshBoxes();
    void showSample();

    std::array<QLineEdit *, 3> m_boxes{};
    QWidget *m_boxRow;
    QLineEdit *m_sample;
    QImage m_picture;
    // The part of the picture that is shown.
    QRect m_source;
    Colour m_colour = 0;
};

// The rectangle of the picture the tool shows: the crop area when any of its
// values is set and it lies on the picture, else the whole picture.
QRect shownSource(QSize picture, const CropArea &cropArea);
// The colour of the picture's own pixel under a display point of the shown source.
Colour pixelColourAt(const QImage &picture, const QRect &source, QSize displaySize, QPoint display);

} // namespace quillaby
