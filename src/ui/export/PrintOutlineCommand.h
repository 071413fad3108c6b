#pragma once

#include <QString>
#include <optional>

namespace quillaby {

class Composer;
class Dialogs;
class FileDialog;
class OutputWindow;
class Printers;
class Prompter;

// "&Print Outline...": the printer choice (PrintingForm), then the outline
// through the composer's printer mode on the chosen printer, or into a PDF
// file for the row "PDF file...". A failed job is reported with the printer
// or file and the reason; the model and the view stay as they are.
class PrintOutlineCommand
{
public:
    PrintOutlineCommand(Composer &composer, Prompter &prompter, Dialogs &dialogs, FileDialog &fileDialog,
                        Printers &printers, OutputWindow &window);

    void printOutline();

private:
    void printOn(const QString &printer);
    void printToPdf();
    std::optional<QString> choosePdfFile();

    Composer &m_composer;
    Prompter &m_prompter;
    Dialogs &m_dialogs;
    FileDialog &m_fileDialog;
    Printers &m_printers;
    OutputWindow &m_window;
};

// "   Outline sent to the printer '<printer>'."
QString outlinePrintedStatusText(const QString &printer);
// "The outline cannot be printed on the printer '<printer>'." and the reason on a line of its own.
QString outlineNotPrintedMessage(const QString &printer, const QString &reason);

} // namespace quillaby
