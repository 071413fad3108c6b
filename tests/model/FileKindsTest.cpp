/*
 * Checks the file-name rules and dialog texts for each kind of file the program saves or opens.
 * fixedFileName adds a kind's extension to a chosen name, depending on the kind and on the filter
 * picked. hasExtensionOf decides whether a name already ends in a bitmap extension. fileKindTexts
 * holds each dialog's title, filter and default extension.
 */
#include "model/FileKinds.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

TEST(FileKinds, TheChosenNameIsWrittenAsTheKindAndTheFilterSay)
{
    const struct
    {
        FileKind kind;
        const char *chosen;
        // filterIndex is the position of the filter picked in the dialog. 0 is the kind's own
        // filter, and 1 is "All Files" where a kind has it.
        int filterIndex;
        const char *written;
    } cases[] = {
        // Projects: ".qby" under the first filter.
        {FileKind::Project, "credits", 0, "credits.qby"},
        {FileKind::Project, "credits.txt", 0, "credits.txt.qby"},
        {FileKind::Project, "CREDITS.QBY", 0, "CREDITS.QBY"},
        {FileKind::Project, "credits.txt", 1, "credits.txt"},
        // AVI: ".AVI" in capitals, unless the name ends in ".avi" in any letter case.
        {FileKind::Avi, "/films/roll.mpg", 0, "/films/roll.mpg.AVI"},
        {FileKind::Avi, "/films/roll", 0, "/films/roll.AVI"},
        {FileKind::Avi, "/films/roll.avi", 0, "/films/roll.avi"},
        {FileKind::Avi, "/films/roll.Avi", 0, "/films/roll.Avi"},
        {FileKind::Avi, "/films/roll.mpg", 1, "/films/roll.mpg"},
        {FileKind::Avi, "/films/avi", 0, "/films/avi.AVI"},
        // PDF: ".pdf" whatever the filter.
        {FileKind::OutlinePdf, "/a/outline", 0, "/a/outline.pdf"},
        {FileKind::OutlinePdf, "/a/outline.PDF", 0, "/a/outline.PDF"},
        {FileKind::OutlinePdf, "/a/outline.pdf.txt", 0, "/a/outline.pdf.txt.pdf"},
        // Videos: their own extension under the first filter.
        {FileKind::Mp4Video, "/f/roll", 0, "/f/roll.mp4"},
        {FileKind::Mp4Video, "/f/roll.MP4", 0, "/f/roll.MP4"},
        {FileKind::Mp4Video, "/f/roll.mpg", 1, "/f/roll.mpg"},
        {FileKind::QuickTimeVideo, "/f/roll", 0, "/f/roll.mov"},
        {FileKind::PngPictures, "/f/roll", 0, "/f/roll.png"},
        // BMP names are refused rather than mended.
        {FileKind::FrameBmp, "/f/frame", 0, "/f/frame"},
    };
    // Only the last extension counts. "credits.txt" and "/f/roll.mpg" still get the kind's
    // extension under the first filter, and "avi" without a dot is no extension.
    for (const auto &c : cases)
        EXPECT_EQ(fixedFileName(c.kind, QString::fromLatin1(c.chosen), c.filterIndex),
                  QString::fromLatin1(c.written))
            << c.chosen << " " << c.filterIndex;
}

TEST(FileKinds, OnlyNamesEndingInBmpAreBitmapNames)
{
    const std::pair<const char *, bool> cases[] = {
        {"credits.bmp", true},     {"CREDITS.BMP", true},  {"  frame.Bmp  ", true},
        {"/a folder/x.bmp", true}, {"credits.png", false}, {"credits.bmp.txt", false},
        {"credits", false},        {"bmp", false},
    };
    // Blanks around the name are ignored and letter case does not matter. A bare "bmp" has no dot,
    // so it is no extension.
    for (const auto &[name, accepted] : cases) {
        EXPECT_EQ(hasExtensionOf(FileKind::FrameBmp, QString::fromUtf8(name)), accepted) << name;
        // Frame and pan bitmaps accept the same names.
        EXPECT_EQ(hasExtensionOf(FileKind::PanBmp, QString::fromUtf8(name)), accepted) << name;
    }
}

TEST(FileKinds, EachDialogHasItsTitleFilterAndExtension)
{
    // Filters are description and pattern pairs, with every part separated by "|". Picture has no
    // title and no default extension.
    const struct
    {
        FileKind kind;
        const char *title;
        const char *filter;
        const char *extension;
    } cases[] = {
        {FileKind::Project, "Name of QUILLABY File", "QUILLABY Files (*.qby)|*.qby|All Files (*.*)|*.*",
         "qby"},
        {FileKind::Picture, "",
         "Picture Files (*.bmp;*.gif;*.jpg;*ico)|*.bmp;*.gif;*.jpg;*ico|All Files (*.*)|*.*", ""},
        {FileKind::Spreadsheet, "Import Credits",
         "Spreadsheet Files (*.csv;*.tsv;*.txt)|*.csv;*.tsv;*.txt|All Files (*.*)|*.*", ""},
        {FileKind::Avi, "Name of AVI File", "AVI Files (*.avi)|*.avi|All Files (*.*)|*.*", "avi"},
        {FileKind::FrameBmp, "Make Frame Bitmap File", "Bitmap Files (*.bmp)|*.bmp", "bmp"},
        {FileKind::PanBmp, "Make Pan Bitmap File", "Bitmap Files (*.bmp)|*.bmp", "bmp"},
        {FileKind::OutlinePdf, "Print Outline to PDF File", "PDF Files (*.pdf)|*.pdf", "pdf"},
        {FileKind::Mp4Video, "Name of Video File", "MP4 Videos (*.mp4)|*.mp4|All Files (*.*)|*.*", "mp4"},
        {FileKind::QuickTimeVideo, "Name of Video File", "QuickTime Movies (*.mov)|*.mov|All Files (*.*)|*.*",
         "mov"},
        {FileKind::PngPictures, "Name of Video File", "PNG Pictures (*.png)|*.png|All Files (*.*)|*.*",
         "png"},
    };
    // The three video kinds share one title and differ only in filter and extension.
    for (const auto &c : cases) {
        const FileKindTexts &texts = fileKindTexts(c.kind);
        EXPECT_EQ(texts.title, QString::fromLatin1(c.title));
        EXPECT_EQ(texts.filter, QString::fromLatin1(c.filter));
        EXPECT_EQ(texts.extension, QString::fromLatin1(c.extension));
    }
}

} // namespace
