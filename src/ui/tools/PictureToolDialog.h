#pragma once

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace quillaby {

class HelpViewer;
class ToolPictureArea;

// What the crop and transparent-colour tools share: a fixed tool window with
// the picture area at the left, a heading with two options and the tool's
// own controls beside it, and &Apply (the default), &Cancel and &Help below.
// Apply ends the dialog as accepted, Cancel (and Esc) as rejected.
class PictureToolDialog : public QDialog
{
    Q_OBJECT

public:
    struct Texts
    {
        QString objectName;
        QString caption;
        QString heading;
        QString optionName; // the options are named optionName_0 and optionName_1
        std::array<QString, 2> options;
        int helpTopic = 0;
    };

    PictureToolDialog(const Texts &texts, HelpViewer &help, QWidget *parent);

    ToolPictureArea *area() const { return m_area; }
    // The option selected, 0 or 1.
    int selectedOption() const;
    void selectOption(int option);

protected:
    // Below the options: the tool's own controls.
    QVBoxLayout *controls() const { return m_controls; }
    // An option was selected, by the user or by the program.
    virtual void optionSelected(int option) = 0;
    // Apply ends the dialog only when this allows it.
    virtual bool mayApply() { return true; }

    // A number box of the tool, wide enough for `digits` digits.
    static QLineEdit *numberBox(const QString &name, const QString &accessibleName, int digits,
                                QWidget *parent);
    // Typing into a number box: the box keeps the whole part of the number,
    // held to 0 … maximum, or is emptied for a negative number; the value
    // counts (0 for an emptied box). Nothing while the box is empty or the
    // program itself writes it.
    std::optional<int> typedValue(QLineEdit *box, int maximum);
    // The program writes a box; typing rules do not apply.
    void writeBox(QLineEdit *box, const QString &text);

    void showEvent(QShowEvent *event) override;

private:
    ToolPictureArea *m_area;
    std::array<QRadioButton *, 2> m_options{};
    QVBoxLayout *m_controls;
    bool m_placed = false;
    bool m_writingBoxes = false;
};

} // namespace quillaby
