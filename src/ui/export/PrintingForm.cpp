/*
 * Builds the printer list dialog: one row per printer name, carrying its index as Qt::UserRole
 * data, and a last row carrying pdfFileRow. accept() copies the current row's data into m_chosen
 * for chosenRow(). A double-click makes the row current and then goes through the same accept().
 */
#include "PrintingForm.h"

#include "output/OutlinePdf.h"
#include "ui/ButtonNames.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillaby {

namespace {

constexpr int listWidth = 300;
constexpr int listHeight = 140;

// The item is inserted into the list it is constructed with. The row's meaning rides in its data,
// so it does not depend on the row's position.
QListWidgetItem *addRow(QListWidget *list, const QString &text, int data)
{
    auto *item = new QListWidgetItem(text, list);
    item->setData(Qt::UserRole, data);
    return item;
}

} // namespace

PrintingForm::PrintingForm(const QStringList &printerNames, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintingForm"));
    setWindowTitle(QStringLiteral("  Print Outline"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *caption = new QLabel(QStringLiteral("Select Printer:"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setFixedSize(listWidth, listHeight);
    caption->setBuddy(m_list);
    for (int index = 0; index < printerNames.size(); ++index)
        addRow(m_list, printerNames[index], index);
    // The PDF row always follows the printers, so the list has at least one row even when there
    // are no printers.
    addRow(m_list, pdfFileRowText(), pdfFileRow);
    // Row 0 is the first printer, or the PDF row when there is no printer.
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &PrintingForm::rowDoubleClicked);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(buttonNames::printerOk);
    m_ok->setDefault(true);
    // Because of the PDF row the count is at least one, so OK starts enabled.
    m_ok->setEnabled(m_list->count() > 0);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(buttonNames::printerCancel);
    connect(m_ok, &QPushButton::clicked, this, &PrintingForm::accept);
    connect(cancel, &QPushButton::clicked, this, &PrintingForm::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_list->setFocus();
}

void PrintingForm::accept()
{
    const QListWidgetItem *row = m_list->currentItem();
    // With OK disabled or no current row the dialog stays open, and m_chosen keeps its value.
    if (!m_ok->isEnabled() || !row)
        return;
    m_chosen = row->data(Qt::UserRole).toInt();
    QDialog::accept();
}

void PrintingForm::rowDoubleClicked(QListWidgetItem *item)
{
    // Making the clicked item current first means accept() reads that item's data and not the
    // earlier selection.
    m_list->setCurrentItem(item);
    accept();
}

} // namespace quillaby
