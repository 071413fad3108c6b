#include "QtDialogs.h"

#include "FileFilter.h"
#include "render/ColourConversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>

namespace quillaby {

namespace {

bool hasWildcard(const QString &name)
{
    return name.contains(u'*') || name.contains(u'?');
}

std::optional<FileChoice> runFileDialog(const FileDialogRequest &request, bool save)
{
    QFileDialog dialog(QApplication::activeWindow());
    prepareFileDialog(dialog, request, save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileChoice{dialog.selectedFiles().constFirst(),
                      chosenFilterIndex(request.filter, dialog.selectedNameFilter())};
}

// A name the system has no font for (Times New Roman on most Linux systems)
// starts the dialog at the font that stands in for it.
QFont fontOf(const FontChoice &choice)
{
    QFont font(choice.name);
    if (!QFontDatabase::hasFamily(choice.name))
        font.setFamily(QFontInfo(font).family());
    if (choice.size > 0)
        font.setPointSizeF(choice.size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    return font;
}

// Qt's font dialog offers strike-through and underline in a group of its own;
// the program takes them only from its own boxes, so the group is not shown.
void hideEffects(QFontDialog &dialog)
{
    for (QGroupBox *group : dialog.findChildren<QGroupBox *>()) {
        if (!group->findChildren<QCheckBox *>().isEmpty())
            group->hide();
    }
}

} // namespace

void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request, bool save)
{
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The caller asks its own replace question; the descriptions show as written.
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
    const QStringList filters = qtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters[request.filterIndex]);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (request.initialName.isEmpty()) {
        if (!request.initialFolder.isEmpty())
            dialog.setDirectory(request.initialFolder);
        return;
    }
    const QFileInfo initial(request.initialName);
    dialog.setDirectory(initial.absolutePath());
    if (!hasWildcard(initial.fileName()))
        dialog.selectFile(initial.fileName());
}

std::optional<FileChoice> QtDialogs::openFile(const FileDialogRequest &request)
{
    return runFileDialog(request, false);
}

std::optional<FileChoice> QtDialogs::saveFile(const FileDialogRequest &request)
{
    return runFileDialog(request, true);
}

std::optional<Colour> QtDialogs::chooseColour(Colour initial)
{
    const QColor chosen = QColorDialog::getColor(colourToQColor(initial), QApplication::activeWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return rgbToColour(chosen.rgb());
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice &initial)
{
    const QFont shown = fontOf(initial);
    QFontDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(shown);
    hideEffects(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont font = dialog.selectedFont();
    // The stand-in kept means the name kept, so that projects keep naming the font they ask for.
    const QString name = font.family() == shown.family() ? initial.name : font.family();
    return FontChoice{name, font.pointSizeF(), font.bold(), font.italic()};
}

int QtDialogs::exec(QDialog &dialog)
{
    return dialog.exec();
}

} // namespace quillaby
