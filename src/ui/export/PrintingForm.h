#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace quillaby {

// The printer choice of "&Print Outline..." ("  Print Outline"): the list
// List1 of the system's printers in the order the system lists them, then
// the row "PDF file...", which prints into a PDF file instead. The first row
// is selected; OK (Command1, Enter, a double-click on a row) takes the
// selected row, Cancel (Command2, Esc) closes without printing.
class PrintingForm : public QDialog
{
    Q_OBJECT

public:
    // The row data of the PDF file row; printer rows carry their index.
    static constexpr int pdfFileRow = -1;

    PrintingForm(const QStringList &printerNames, QWidget *parent);

    // After OK: the index of the chosen printer, or pdfFileRow.
    int chosenRow() const { return m_chosen; }

public Q_SLOTS:
    void accept() override;

private:
    void rowDoubleClicked(QListWidgetItem *item);

    QListWidget *m_list = nullptr;
    QPushButton *m_ok = nullptr;
    int m_chosen = pdfFileRow;
};

} // namespace quillaby
