#pragma once

#include "model/FileKinds.h"
#include "output/BmpExport.h"

#include <QString>
#include <optional>

namespace quillaby {

class CreditsModel;
class FileDialog;
class OutputWindow;
class Prompter;

// "Make &Frame BMP..." and "Make Pan BMP...": the file dialog with its
// ".bmp" rule, then the core makes the picture and the window shows the
// result. A file of the chosen name is replaced without asking.
class BmpCommands
{
public:
    BmpCommands(const CreditsModel &model, Composer &composer, Prompter &prompter, FileDialog &fileDialog,
                OutputWindow &window);

    // The frame the view shows now, in the project's video format, with the AVI background.
    void makeFrameBmp();
    // The whole model as one tall picture.
    void makePanBmp();

private:
    // The name the user chose; asks again while it does not end in ".bmp".
    // Nothing when the user cancels.
    std::optional<QString> chooseFile(FileKind kind);
    void finish(const BmpExportResult &result);

    const CreditsModel &m_model;
    Composer &m_composer;
    Prompter &m_prompter;
    FileDialog &m_fileDialog;
    OutputWindow &m_window;
};

} // namespace quillaby
