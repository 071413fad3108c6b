#pragma once

#include <QString>

namespace quillaby {

// The kinds of file the program asks the user for.
enum class FileKind
{
    Project,
    Picture,
    Spreadsheet,
    Avi,
    FrameBmp,
    PanBmp,
    OutlinePdf,
    Mp4Video,
    QuickTimeVideo,
    PngPictures,
    HevcVideo, // MP4, or QuickTime by the second filter
    MxfVideo,  // MXF, or QuickTime by the second filter
    MatroskaVideo,
    TiffPictures,
    DpxPictures,
    ExrPictures,
};

// How the name chosen in a save dialog becomes the name written.
enum class NameFixing
{
    // Written as chosen.
    AsChosen,
    // With the first filter chosen, the suffix is added unless the name ends
    // in the extension in any letter case; other filters write it as chosen.
    SuffixUnderFirstFilter,
    // The suffix is added unless the name ends in the extension in any letter case.
    Suffix,
};

// What the file dialog of a kind shows, and how it treats the chosen name.
struct FileKindTexts
{
    // The dialog's title; empty for the dialog's own.
    QString title;
    // Description and pattern pairs joined with "|", the first one chosen at first.
    QString filter;
    // The default extension, without its dot; empty for none.
    QString extension;
    NameFixing fixing = NameFixing::AsChosen;
    // What the fixing adds: the extension with its dot, as given here.
    QString suffix;
};

const FileKindTexts &fileKindTexts(FileKind kind);

// The name a file of the kind is written under when the user chose this
// name with the filter at filterIndex (counted from 0).
QString fixedFileName(FileKind kind, const QString &chosenName, int filterIndex = 0);

// True when the name, blanks at both ends left out, ends in the kind's
// extension with its dot, in any letter case.
bool hasExtensionOf(FileKind kind, const QString &name);

} // namespace quillaby
