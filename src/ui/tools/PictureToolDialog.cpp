/*
 * Builds the frame the crop and transparent-colour tools share. The picture area sits at the top
 * left of a fixed-size frame, beside a heading, two exclusive options and the subclass's controls
 * layout. Option changes reach the subclass through optionSelected, and Apply accepts only when
 * mayApply agrees. The number-box helpers use the m_writingBoxes flag to tell the program's own
 * writes apart from typing. The first show centres the dialog on its screen.
 */
#include "PictureToolDialog.h"

#include "PictureFit.h"
#include "ToolButtons.h"
#include "ToolPictureArea.h"
#include "TypedNumber.h"
#include "platform/desktop/HelpViewer.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quillaby {

namespace {} // namespace

PictureToolDialog::PictureToolDialog(const Texts &texts, HelpViewer &help, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_area(new ToolPictureArea(this)), m_controls(new QVBoxLayout)
{
    setObjectName(texts.objectName);
    setWindowTitle(texts.caption);
    // Modal to the main window only: the help window, which no window owns,
    // stays usable while the tool is open.
    setWindowModality(Qt::WindowModal);

    // The picture keeps its top-left corner in an area of the design size.
    auto *frame = new QWidget(this);
    frame->setFixedSize(toolPictureArea);
    // The area fixes its own size to the picture's display size, while the frame keeps the design
    // size, so the layout does not change as pictures change.
    m_area->setParent(frame);
    m_area->move(0, 0);

    auto *settings = new QVBoxLayout;
    settings->addWidget(toolHeading(texts.heading, this));
    auto *group = new QButtonGroup(this);
    // Option i gets group id i and the name optionName_i.
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(texts.options[static_cast<std::size_t>(i)], this);
        option->setObjectName(QStringLiteral("%1_%2").arg(texts.optionName).arg(i));
        group->addButton(option, i);
        settings->addWidget(option);
        m_options[static_cast<std::size_t>(i)] = option;
    }
    settings->addLayout(m_controls);
    settings->addStretch(1);
    // Only the newly checked button's signal calls optionSelected, so each switch reports once.
    connect(group, &QButtonGroup::idToggled, this, [this](int option, bool checked) {
        if (checked)
            optionSelected(option);
    });

    auto *top = new QHBoxLayout;
    top->addWidget(frame, 0, Qt::AlignTop);
    top->addLayout(settings);

    const ToolButtons buttons = createToolButtons(this, QStringLiteral("&Cancel"), help, texts.helpTopic);
    // Apply is the default button, so Enter applies.
    buttons.apply->setDefault(true);
    connect(buttons.apply, &QPushButton::clicked, this, [this] {
        if (mayApply())
            accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit *PictureToolDialog::numberBox(const QString &name, const QString &accessibleName, int digits,
                                        QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setToolTip(accessibleName);
    // Room for one digit more than asked, plus 10 pixels; for example, 3 digits measure "0000".
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(digits + 1, u'0')) + 10);
    return box;
}

std::optional<int> PictureToolDialog::typedValue(QLineEdit *box, int maximum)
{
    // If the box's textChanged handler calls typedValue, the program's own rewrite below returns
    // nothing instead of being handled again as typing.
    if (m_writingBoxes || box->text().isEmpty())
        return std::nullopt;
    const TypedNumber number = typedWholeNumber(box->text(), maximum);
    // Writes the corrected text back only when typedWholeNumber changed it.
    if (number.text != box->text())
        writeBox(box, number.text);
    return number.value;
}

void PictureToolDialog::writeBox(QLineEdit *box, const QString &text)
{
    m_writingBoxes = true;
    box->setText(text);
    m_writingBoxes = false;
}

int PictureToolDialog::selectedOption() const
{
    // Anything but option 1 being checked counts as 0, including no option at all.
    return m_options[1]->isChecked() ? 1 : 0;
}

void PictureToolDialog::selectOption(int option)
{
    // Any value other than 1 means option 0.
    QRadioButton *chosen = m_options[option == 1 ? 1 : 0];
    // setChecked on a button that is already checked emits nothing, so optionSelected is called
    // directly to tell the subclass all the same.
    if (chosen->isChecked())
        optionSelected(option == 1 ? 1 : 0);
    else
        chosen->setChecked(true);
}

void PictureToolDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres only on the first show; later shows keep wherever the dialog was moved.
    if (m_placed)
        return;
    m_placed = true;
    if (const QScreen *shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
}

} // namespace quillaby
