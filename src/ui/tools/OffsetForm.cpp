/*
 * Builds the vertical offset tool: four kind checkboxes, a First V box, three range options with a
 * Last V box that shows only for "specify last V", and an Offset box. startFrom presets the form
 * from the editor's current tab. request gathers the boxes' texts and choices as they stand, and
 * Apply hands that request to the apply callback while the form stays open.
 */
#include "OffsetForm.h"

#include "ToolButtons.h"
#include "model/ParseNumber.h"
#include "platform/desktop/HelpViewer.h"
#include "ui/ButtonNames.h"
#include "ui/main/FormColours.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillaby {

namespace {

// The range options' ids, as their object names number them.
constexpr int toTheEnd = 0;
// The ids are not in display order: rangeColumn lists exact match first and to the end last.
constexpr int specifyLastV = 1;
constexpr int exactMatch = 2;

// Wide enough for seven digits plus 10 pixels.
QLineEdit *numberBox(const QString &name, const QString &accessibleName, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 10);
    return box;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(name);
    return made;
}

// The column of a kind's editor tab: text modes and text fields both give texts.
int kindColumn(EntityKind tab)
{
    // The numbers match includeColumn's order: texts, pictures, shapes, pan controls. Every other
    // kind, text modes included, maps to texts (0).
    switch (tab) {
    case EntityKind::Picture:
        return 1;
    case EntityKind::Shape:
        return 2;
    case EntityKind::PanControl:
        return 3;
    default:
        return 0;
    }
}

} // namespace

// A tool window with only a title bar and a close button.
OffsetForm::OffsetForm(HelpViewer &help, std::function<bool(const VerticalOffsetRequest &)> apply,
                       QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_apply(std::move(apply)),
      m_fromV(numberBox(QStringLiteral("txtFromV"), QStringLiteral("First V"), this)),
      m_toV(numberBox(QStringLiteral("txtToV"), QStringLiteral("last V"), this)),
      m_offset(numberBox(QStringLiteral("txtOffset"), QStringLiteral("Offset"), this))
{
    setObjectName(QStringLiteral("OffsetForm"));
    setWindowTitle(caption);
    // Modal to the main window only: the help window, which no window owns,
    // stays usable while the tool is open.
    setWindowModality(Qt::WindowModal);
    applyFormBackground(this);

    auto *columns = new QGridLayout;
    columns->setHorizontalSpacing(18);
    const QString headings[] = {QStringLiteral("Include"), QStringLiteral("First V"), QStringLiteral("Range"),
                                QStringLiteral("Offset")};
    // Headings fill row 0 and the columns' widgets fill row 1, so each heading sits above its own
    // column.
    for (int i = 0; i < 4; ++i)
        columns->addWidget(toolHeading(headings[i], this), 0, i, Qt::AlignLeft);
    columns->addWidget(includeColumn(), 1, 0, Qt::AlignTop);
    columns->addWidget(m_fromV, 1, 1, Qt::AlignTop);
    columns->addWidget(rangeColumn(), 1, 2, Qt::AlignTop);
    columns->addWidget(m_offset, 1, 3, Qt::AlignTop);

    const ToolButtons buttons =
        createToolButtons(this, QStringLiteral("&Close"), help, helpTopics::verticalOffsetTool);
    // The request is built at the moment of the click, from the boxes as they are then, and the
    // form stays open whatever apply returns.
    connect(buttons.apply, &QPushButton::clicked, this, [this] { m_apply(request()); });
    // No default button: Enter in a box applies nothing, and a button that had the
    // focus does not become the default on leaving it. Space presses the focused button.
    for (QPushButton *button : {buttons.apply, buttons.close, buttons.help})
        button->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addSpacing(8);
    layout->addLayout(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *OffsetForm::includeColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString captions[] = {QStringLiteral("texts"), QStringLiteral("pictures"), QStringLiteral("shapes"),
                                QStringLiteral("pan controls")};
    // Checkbox i is stored in m_kinds[i] and named chkEntity_i; kindColumn and request depend on
    // this order.
    for (int i = 0; i < 4; ++i) {
        auto *kind = new QCheckBox(captions[i], column);
        kind->setObjectName(QStringLiteral("chkEntity_%1").arg(i));
        layout->addWidget(kind);
        m_kinds[static_cast<std::size_t>(i)] = kind;
    }
    QPushButton *all = button(buttonNames::offsetCheckAll, QStringLiteral("check all"), column);
    QPushButton *none = button(buttonNames::offsetUncheckAll, QStringLiteral("ucheck all"), column);
    connect(all, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { checkAll(false); });
    layout->addWidget(all);
    layout->addWidget(none);
    return column;
}

QWidget *OffsetForm::rangeColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each option joins the group under its id, so checkedId() gives exactMatch, specifyLastV or
    // toTheEnd directly.
    m_range = new QButtonGroup(this);
    const std::pair<int, QString> options[] = {{exactMatch, QStringLiteral("exact match")},
                                               {specifyLastV, QStringLiteral("specify last V")},
                                               {toTheEnd, QStringLiteral("to the end")}};
    for (const auto &[id, caption] : options) {
        auto *option = new QRadioButton(caption, column);
        option->setObjectName(QStringLiteral("optEndV_%1").arg(id));
        m_range->addButton(option, id);
        layout->addWidget(option);
        // The Last V box sits right under its own option.
        if (id == specifyLastV)
            layout->addWidget(m_toV);
    }
    // To the end is the default. The group signal is not connected yet, so the Last V box is
    // hidden by hand.
    m_range->button(toTheEnd)->setChecked(true);
    m_toV->setVisible(false);
    // idToggled fires both when specify last V is checked and when it is unchecked, so the box
    // shows exactly while that option is chosen.
    connect(m_range, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (id == specifyLastV)
            m_toV->setVisible(checked);
    });
    return column;
}

void OffsetForm::checkAll(bool checked)
{
    for (QCheckBox *kind : m_kinds)
        kind->setChecked(checked);
}

void OffsetForm::startFrom(EntityKind tab, const QString &vBoxText)
{
    // Clearing all first leaves the tab's kind as the only one included.
    checkAll(false);
    m_kinds[static_cast<std::size_t>(kindColumn(tab))]->setChecked(true);
    // The V box text is passed through parseNumber and written back as a plain number.
    m_fromV->setText(QString::number(parseNumber(vBoxText)));
}

VerticalOffsetRequest OffsetForm::request() const
{
    VerticalOffsetRequest asked;
    for (std::size_t i = 0; i < m_kinds.size(); ++i)
        asked.kinds[i] = m_kinds[i]->isChecked();
    // The boxes go into the request as raw text; the apply callback reads the numbers.
    asked.firstV = m_fromV->text();
    switch (m_range->checkedId()) {
    case exactMatch:
        asked.range = VerticalOffsetRequest::Range::ExactMatch;
        break;
    case specifyLastV:
        asked.range = VerticalOffsetRequest::Range::LastV;
        break;
    // Covers toTheEnd, and also -1 if no option is checked.
    default:
        asked.range = VerticalOffsetRequest::Range::ToTheEnd;
        break;
    }
    // Last V is copied even when the range does not use it.
    asked.lastV = m_toV->text();
    asked.offset = m_offset->text();
    return asked;
}

} // namespace quillaby
