#pragma once

#include <QDialog>
#include <array>

class QLabel;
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

    void showEvent(QShowEvent *event) override;

private:
    ToolPictureArea *m_area;
    std::array<QRadioButton *, 2> m_options{};
    QVBoxLayout *m_controls;
    bool m_placed = false;
};

} // namespace quillaby
