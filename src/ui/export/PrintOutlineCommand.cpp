/*
 * Runs Print Outline. printOutline shows the PrintingForm with the printer names read at that
 * moment, then passes the chosen row on. A printer row goes to printOn, where Printers calls back
 * into the composer's outline mode to draw the pages. The PDF row goes to printToPdf, which picks
 * a file and writes the outline there. Each path ends in a warning on failure or a status-bar text
 * on success, and a cancel at any dialog just returns.
 */
#include "PrintOutlineCommand.h"

#include "OutputWindow.h"
#include "PrintingForm.h"
#include "model/FileKinds.h"
#include "model/ReplaceFileQuestion.h"
#include "output/OutlinePdf.h"
#include "platform/desktop/Printers.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/FileDialog.h"

#include <QFileInfo>

namespace quillaby {

PrintOutlineCommand::PrintOutlineCommand(Composer &composer, Prompter &prompter, Dialogs &dialogs,
                                         FileDialog &fileDialog, Printers &printers, OutputWindow &window)
    : m_composer(composer), m_prompter(prompter), m_dialogs(dialogs), m_fileDialog(fileDialog),
      m_printers(printers), m_window(window)
{}

void PrintOutlineCommand::printOutline()
{
    // The list is made anew each time: printers come and go.
    const QStringList printers = m_printers.names();
    PrintingForm form(printers, m_window.outputParent());
    if (m_dialogs.exec(form) != QDialog::Accepted)
        return;
    const int row = form.chosenRow();
    // The PDF row carries pdfFileRow instead of an index. Any other value is checked against the
    // same list the form was built from, so a value outside it prints nothing.
    if (row == PrintingForm::pdfFileRow)
        printToPdf();
    else if (row >= 0 && row < printers.size())
        printOn(printers[row]);
}

void PrintOutlineCommand::printOn(const QString &printer)
{
    // The callback tells Printers whether drawing succeeded: it returns false only when the
    // composer flags a failed printer page.
    const auto drawOutline = [this](QPaintDevice &pages) {
        return !m_composer.compose(ComposeOptions::outline(&pages)).printerPageFailed;
    };
    // A returned reason means the job failed; no reason means the outline was sent.
    if (const std::optional<QString> reason = m_printers.printOutline(printer, drawOutline))
        m_prompter.warning(outlineNotPrintedMessage(printer, *reason));
    else
        m_window.showStatus(outlinePrintedStatusText(printer));
}

void PrintOutlineCommand::printToPdf()
{
    const std::optional<QString> fileName = choosePdfFile();
    if (!fileName)
        return;
    const OutlinePdfResult result = writeOutlinePdf(m_composer, *fileName);
    if (result.failure)
        m_prompter.warning(*result.failure);
    else
        m_window.showStatus(result.statusText);
}

// The PDF file to write; nothing when the user cancels or keeps an existing file.
std::optional<QString> PrintOutlineCommand::choosePdfFile()
{
    const std::optional<FileChoice> choice = m_fileDialog.saveUnnamed(FileKind::OutlinePdf);
    if (!choice)
        return std::nullopt;
    // The existence check and the replace question use the name fixedFileName returns, which is
    // the name then written.
    const QString fileName = fixedFileName(FileKind::OutlinePdf, choice->path);
    // Only Yes goes on; any other answer ends the command like a cancel.
    if (QFileInfo::exists(fileName) && m_prompter.ask(replaceFileQuestion(fileName)) != Answer::Yes)
        return std::nullopt;
    return fileName;
}

QString outlinePrintedStatusText(const QString &printer)
{
    return QStringLiteral("   Outline sent to the printer '") + printer + QStringLiteral("'.");
}

QString outlineNotPrintedMessage(const QString &printer, const QString &reason)
{
    return QStringLiteral("The outline cannot be printed on the printer '") + printer +
           QStringLiteral("'.\n(") + reason + QStringLiteral(")");
}

} // namespace quillaby
