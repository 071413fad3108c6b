/*
 * Tests the Print Outline command through the main window. The menu item opens a printer choice,
 * and the fixture's dialog hook runs in place of its exec: it records the rows, the selected row
 * and whether OK is enabled, then works the dialog with real key and mouse events. Printers come
 * from a scripted list that records what was printed, the last page and an optional failure. File
 * names and answers to questions are scripted through the dialogs and prompter. Each test starts
 * from the small fixture project with an empty prompter.
 */
#include "FileBytes.h"
#include "PdfTools.h"
#include "QtPrinters.h"
#include "WindowFixture.h"
#include "ui/ButtonNames.h"
#include "ui/export/PrintOutlineCommand.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace quillaby::testing {
namespace {

void sendKey(QWidget *target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers the event at once, before it returns.
    QApplication::sendEvent(target, &press);
}

// Press, release, double-click and release, as a mouse sends them.
void doubleClick(QWidget *target, QPoint at)
{
    const QPointF point(at);
    const QPointF global = target->mapToGlobal(point);
    // After each release no button is held, so the buttons state is NoButton; the button that acts
    // is the left one throughout.
    for (const auto &[type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton},
                                        std::pair{QEvent::MouseButtonDblClick, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent event(type, point, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

// Any pixel that is not pure white counts as ink; the scan stops at the first one.
bool hasInk(const QImage &page)
{
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

class PrintOutline : public WindowTest
{
protected:
    void SetUp() override
    {
        start();
        openThroughDialog(copyFixture(QStringLiteral("small.qby"), QStringLiteral("small.qby")));
        // Messages from opening the project are cleared so they do not count in the tests.
        prompter.clear();
    }

    // Opens the printer choice; `act` works it with real key and mouse events.
    void choose(const std::function<void(QDialog &, QListWidget &)> &act)
    {
        // The hook captures act by reference; it is used only while click runs and is cleared
        // afterwards.
        dialogs.onExec = [&](QDialog &dialog) {
            dialog.show();
            auto *list = dialog.findChild<QListWidget *>(QStringLiteral("List1"));
            // The rows and state are recorded before act, which may close the dialog.
            shownRows.clear();
            for (int row = 0; row < list->count(); ++row)
                shownRows << list->item(row)->text();
            selectedRow = list->currentRow();
            okEnabled = dialog.findChild<QPushButton *>(buttonNames::printerOk)->isEnabled();
            act(dialog, *list);
            // The dialog's result is what exec gives back to the command.
            return dialog.result();
        };
        click(QStringLiteral("menuP"));
        // Later dialogs run without this hook.
        dialogs.onExec = nullptr;
    }

    // Return on the list accepts its current row.
    static void pressEnter(QDialog &, QListWidget &list) { sendKey(&list, Qt::Key_Return); }

    QStringList shownRows;
    // −2 means no dialog was seen; currentRow gives −1 when nothing is selected.
    int selectedRow = -2;
    bool okEnabled = false;
};

TEST_F(PrintOutline, WithoutPrintersThePdfRowIsOfferedAndWritesTheOutline)
{
    QString title;
    QString caption;
    dialogs.scriptFile(path(QStringLiteral("outline")));
    choose([&](QDialog &dialog, QListWidget &list) {
        title = dialog.windowTitle();
        caption = dialog.findChild<QLabel *>()->text();
        pressEnter(dialog, list);
    });

    EXPECT_EQ(title, QStringLiteral("  Print Outline"));
    EXPECT_EQ(caption, QStringLiteral("Select Printer:"));
    EXPECT_EQ(shownRows, QStringList{QStringLiteral("PDF file...")});
    EXPECT_EQ(selectedRow, 0);
    EXPECT_TRUE(okEnabled);
    const FileDialogRequest &asked = dialogs.fileRequests().back().request;
    EXPECT_EQ(asked.filter, QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    EXPECT_EQ(asked.defaultExtension, QStringLiteral("pdf"));

    // The scripted name has no extension; the written file has .pdf added, the dialog's default
    // extension.
    const QString written = path(QStringLiteral("outline.pdf"));
    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(status(), QStringLiteral("   Outline stored as '") + written + QStringLiteral("'."));
    EXPECT_TRUE(readFileBytes(written).startsWith("%PDF-"));
    // The page count is checked only where the PDF tools are present.
    if (havePdfTools()) {
        EXPECT_EQ(pdfPageCount(written), 1);
    }
}

TEST_F(PrintOutline, ThePrintersComeInTheirOrderWithTheFirstSelected)
{
    printers.printerNames = {QStringLiteral("Office"), QStringLiteral("Hall"), QStringLiteral("Studio")};
    choose(pressEnter);
    EXPECT_EQ(shownRows, (QStringList{QStringLiteral("Office"), QStringLiteral("Hall"),
                                      QStringLiteral("Studio"), QStringLiteral("PDF file...")}));
    EXPECT_EQ(selectedRow, 0);
    EXPECT_EQ(printers.printed, QStringList{QStringLiteral("Office")});
    EXPECT_EQ(status(), QStringLiteral("   Outline sent to the printer 'Office'."));
    // The outline went onto the printer's page.
    ASSERT_FALSE(printers.lastPage.isNull());
    EXPECT_TRUE(hasInk(printers.lastPage));

    choose([](QDialog &, QListWidget &list) {
        // The events go to the viewport at the centre of row 2, Studio, as a mouse sends them.
        doubleClick(list.viewport(), list.visualItemRect(list.item(2)).center());
    });
    EXPECT_EQ(printers.printed, (QStringList{QStringLiteral("Office"), QStringLiteral("Studio")}));

    const std::size_t fileDialogs = dialogs.fileRequests().size();
    // Escape cancels: nothing is printed, no message shows and no file dialog opens.
    choose([](QDialog &, QListWidget &list) { sendKey(&list, Qt::Key_Escape); });
    EXPECT_EQ(printers.printed.size(), 2);
    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(dialogs.fileRequests().size(), fileDialogs);
}

TEST_F(PrintOutline, AFailedJobNamesThePrinterOrFileAndTheReason)
{
    printers.printerNames = {QStringLiteral("Office")};
    printers.failure = QStringLiteral("The printer did not take the print job.");
    const QString before = status();
    choose(pressEnter);
    EXPECT_EQ(prompter.texts(),
              std::vector<QString>{QStringLiteral("The outline cannot be printed on the printer "
                                                  "'Office'.\n(The printer did not take the "
                                                  "print job.)")});
    EXPECT_EQ(prompter.entries()[0].icon, MessageIcon::Warning);
    // A failed job leaves the status line as it was.
    EXPECT_EQ(status(), before);
    prompter.clear();

    // The folder of this path does not exist, so the file cannot be written.
    const QString nowhere = path(QStringLiteral("missing/outline.pdf"));
    dialogs.scriptFile(nowhere);
    choose([](QDialog &, QListWidget &list) {
        // With one printer, row 1 is the PDF row.
        list.setCurrentRow(1);
        sendKey(&list, Qt::Key_Return);
    });
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_TRUE(prompter.entries()[0].text.startsWith(QStringLiteral("The PDF file '") + nowhere +
                                                      QStringLiteral("' cannot be written.\n(")));
    EXPECT_EQ(status(), before);
}

TEST_F(PrintOutline, AnExistingPdfIsReplacedOnlyAfterYes)
{
    const QString existing = path(QStringLiteral("outline.pdf"));
    ASSERT_TRUE(writeFileBytes(existing, "old"));
    // One round for each answer; only the last, Yes, replaces the file.
    for (const Answer answer : {Answer::No, Answer::Cancel, Answer::Yes}) {
        prompter.script(answer);
        dialogs.scriptFile(path(QStringLiteral("outline.pdf")));
        choose(pressEnter);
    }
    ASSERT_EQ(prompter.entries().size(), 3u);
    EXPECT_EQ(prompter.entries()[0].text,
              existing + QStringLiteral(" already exist.\nDo you want to replace it?"));
    // The old bytes were replaced by a PDF.
    EXPECT_TRUE(readFileBytes(existing).startsWith("%PDF-"));
}

} // namespace
} // namespace quillaby::testing
