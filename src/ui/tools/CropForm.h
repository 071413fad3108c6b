#pragma once

#include "CropSelection.h"
#include "PictureToolDialog.h"

#include <array>

class QLabel;
class QLineEdit;

namespace quillaby {

class Prompter;

// The picture crop tool: the rectangle of a picture that is drawn, dragged
// with corner handles over a reduced copy of the picture or typed as
// coordinates (top, left, bottom, right; rows first).
class CropForm : public PictureToolDialog
{
    Q_OBJECT

public:
    static inline const QString caption = QStringLiteral(" Quillaby - Picture Crop Area Tool");
    static inline const QString zeroAreaMessage =
        QStringLiteral("The crop area has no width or no height, so nothing of the picture would be drawn. "
                       "Drag a rectangle over the picture, or choose \"Use complete picture\".");

    CropForm(Prompter &prompter, HelpViewer &help, QWidget *parent);

    // Shows the picture and starts afresh.
    void setPicture(const QImage &picture);
    // The rectangle to start with; all four 0 for the whole picture.
    void setCropArea(const CropArea &area);
    // The chosen rectangle; all four 0 for "Use complete picture".
    CropArea queryCoordinates() const;

    const CropSelection &selection() const { return m_selection; }

protected:
    void optionSelected(int option) override;
    bool mayApply() override;

private:
    bool specifiesArea() const { return selectedOption() == 1; }
    void pressed(QPoint at, Qt::MouseButton button);
    void moved(QPoint at, Qt::MouseButtons buttons);
    void typed(int box);
    void refreshBoxes();
    void drawLine();

    Prompter &m_prompter;
    CropSelection m_selection;
    std::array<QLineEdit *, 4> m_boxes{};
    QWidget *m_boxRow;
    QLabel *m_pointer;
    QLabel *m_height;
    QLabel *m_width;
};

} // namespace quillaby
