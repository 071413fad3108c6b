#pragma once

#include "model/Records.h"

#include <QString>
#include <optional>

class QDialog;

namespace quillaby {

// What a file dialog shows. The filter lists description and pattern pairs
// joined with "|" ("QUILLABY Files (*.qby)|*.qby|All Files (*.*)|*.*"); one
// pattern may hold several, separated by ";".
struct FileDialogRequest
{
    QString title;
    QString filter;
    // The filter chosen when the dialog opens, counted from 0.
    int filterIndex = 0;
    // Added, with its dot, to a name typed without an extension. Empty for none.
    QString defaultExtension;
    // The full path the dialog starts with. A file part with wildcards
    // ("*.qby") only chooses the folder.
    QString initialName;
    // Where the dialog starts when initialName is empty: the name box is empty then.
    QString initialFolder;
};

// The file the user chose and the filter that was chosen, counted from 0.
struct FileChoice
{
    QString path;
    int filterIndex = 0;
};

// What the font chooser starts with and gives back: the name, size, bold and
// italic it offers. Strike-through, underline and colour are not offered.
struct FontChoice
{
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontChoice &) const = default;
};

// The program's dialogs, behind one interface so that tests can script them.
// The desktop program shows Qt's dialogs (QtDialogs).
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // An existing file to read; nothing when the user cancels.
    virtual std::optional<FileChoice> openFile(const FileDialogRequest &request) = 0;
    // A name to write to. Never asks about replacing a file: the caller does.
    virtual std::optional<FileChoice> saveFile(const FileDialogRequest &request) = 0;
    // The colour chooser in its full form, starting at a colour; nothing when cancelled.
    virtual std::optional<Colour> chooseColour(Colour initial) = 0;
    // The font chooser listing the screen fonts; nothing when cancelled.
    virtual std::optional<FontChoice> chooseFont(const FontChoice &initial) = 0;
    // Runs a modal dialog of the program (About, the tool dialogs) and
    // returns its result code (QDialog::Accepted or QDialog::Rejected).
    virtual int exec(QDialog &dialog) = 0;
};

} // namespace quillaby
