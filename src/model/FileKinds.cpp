#include "FileKinds.h"

#include <array>
#include <cstddef>

namespace quillaby {

namespace {

const QString allFiles = QStringLiteral("|All Files (*.*)|*.*");
const QString movies = QStringLiteral("|QuickTime Movies (*.mov)|*.mov");
const QString pictureFilter = QStringLiteral("Picture Files (*.bmp;*.gif;*.jpg;*ico)|*.bmp;*.gif;*.jpg;*ico");

// In the order of FileKind.
const std::array<FileKindTexts, 16> &kinds()
{
    static const std::array<FileKindTexts, 16> table{{
        {QStringLiteral("Name of QUILLABY File"), QStringLiteral("QUILLABY Files (*.qby)|*.qby") + allFiles,
         QStringLiteral("qby"), NameFixing::SuffixUnderFirstFilter, QStringLiteral(".qby")},
        {QString(), pictureFilter + allFiles, QString(), NameFixing::AsChosen, QString()},
        {QStringLiteral("Import Credits"),
         QStringLiteral(
             "Spreadsheets (*.xlsx;*.xlsm;*.ods;*.csv;*.tsv;*.txt)|*.xlsx;*.xlsm;*.ods;*.csv;*.tsv;*.txt") +
             allFiles,
         QString(), NameFixing::AsChosen, QString()},
        {QStringLiteral("Name of AVI File"), QStringLiteral("AVI Files (*.avi)|*.avi") + allFiles,
         QStringLiteral("avi"), NameFixing::SuffixUnderFirstFilter, QStringLiteral(".AVI")},
        {QStringLiteral("Make Frame Bitmap File"), QStringLiteral("Bitmap Files (*.bmp)|*.bmp"),
         QStringLiteral("bmp"), NameFixing::AsChosen, QString()},
        {QStringLiteral("Make Pan Bitmap File"), QStringLiteral("Bitmap Files (*.bmp)|*.bmp"),
         QStringLiteral("bmp"), NameFixing::AsChosen, QString()},
        {QStringLiteral("Print Outline to PDF File"), QStringLiteral("PDF Files (*.pdf)|*.pdf"),
         QStringLiteral("pdf"), NameFixing::Suffix, QStringLiteral(".pdf")},
        {QStringLiteral("Name of Video File"), QStringLiteral("MP4 Videos (*.mp4)|*.mp4") + allFiles,
         QStringLiteral("mp4"), NameFixing::SuffixUnderFirstFilter, QStringLiteral(".mp4")},
        {QStringLiteral("Name of Video File"), QStringLiteral("QuickTime Movies (*.mov)|*.mov") + allFiles,
         QStringLiteral("mov"), NameFixing::SuffixUnderFirstFilter, QStringLiteral(".mov")},
        {QStringLiteral("Name of Video File"), QStringLiteral("PNG Pictures (*.png)|*.png") + allFiles,
         QStringLiteral("png"), NameFixing::SuffixUnderFirstFilter, QStringLiteral(".png")},
        {QStringLiteral("Name of Video File"), QStringLiteral("MP4 Videos (*.mp4)|*.mp4") + movies + allFiles,
         QStringLiteral("mp4"), NameFixing::SuffixUnderFirstFilter, QStringLiteral(".mp4")},
        {QStringLiteral("Name of Video File"), QStringLiteral("MXF Files (*.mxf)|*.mxf") + movies + allFiles,
         QStringLiteral("mxf"), NameFixing::SuffixUnderFirstFilter, QStringLiteral(".mxf")},
        {QStringLiteral("Name of Video File"), QStringLiteral("Matroska Videos (*.mkv)|*.mkv") + allFiles,
         QStringLiteral("mkv"), NameFixing::SuffixUnderFirstFilter, QStringLiteral(".mkv")},
        {QStringLiteral("Name of Video File"),
         QStringLiteral("TIFF Pictures (*.tif;*.tiff)|*.tif;*.tiff") + allFiles, QStringLiteral("tif"),
         NameFixing::SuffixUnderFirstFilter, QStringLiteral(".tif")},
        {QStringLiteral("Name of Video File"), QStringLiteral("DPX Pictures (*.dpx)|*.dpx") + allFiles,
         QStringLiteral("dpx"), NameFixing::SuffixUnderFirstFilter, QStringLiteral(".dpx")},
        {QStringLiteral("Name of Video File"), QStringLiteral("OpenEXR Pictures (*.exr)|*.exr") + allFiles,
         QStringLiteral("exr"), NameFixing::SuffixUnderFirstFilter, QStringLiteral(".exr")},
    }};
    return table;
}

bool endsInExtension(const FileKindTexts &kind, const QString &name)
{
    return name.endsWith(u'.' + kind.extension, Qt::CaseInsensitive);
}

} // namespace

const FileKindTexts &fileKindTexts(FileKind kind)
{
    return kinds()[static_cast<std::size_t>(kind)];
}

QString fixedFileName(FileKind kind, const QString &chosenName, int filterIndex)
{
    const FileKindTexts &texts = fileKindTexts(kind);
    const bool fixed = texts.fixing == NameFixing::Suffix ||
                       (texts.fixing == NameFixing::SuffixUnderFirstFilter && filterIndex == 0);
    if (fixed && !endsInExtension(texts, chosenName))
        return chosenName + texts.suffix;
    return chosenName;
}

bool hasExtensionOf(FileKind kind, const QString &name)
{
    return endsInExtension(fileKindTexts(kind), name.trimmed());
}

} // namespace quillaby
