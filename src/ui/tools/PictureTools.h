#pragma once

#include <QString>

class QWidget;

namespace quillaby {

class CreditsModel;
class Dialogs;
class EditorPanel;
class HelpViewer;
class Prompter;
struct Picture;

// Opens the crop and transparent-colour tools for the picture the Pictures
// tab edits. Their result goes into the tab's crop area or transparent
// colour, which puts the tab into the edit state; Apply there stores it.
class PictureTools
{
public:
    static inline const QString notStoredMessage = QStringLiteral(
        "The picture cannot be manipulated until it has been loaded by pressing the 'Apply' button.");

    struct Services
    {
        const CreditsModel &model;
        EditorPanel &editor;
        Prompter &prompter;
        Dialogs &dialogs;
        HelpViewer &help;
        QWidget *parent = nullptr;
    };

    explicit PictureTools(const Services &services) : m_services(services) {}

    void openCropTool();
    void openTransparencyTool();

    // The message for a picture whose file could not be read.
    static QString invalidPictureMessage(const QString &filename);

private:
    // The stored picture the tab edits, when it has an image; otherwise says why not.
    const Picture *pictureToWorkOn();

    Services m_services;
};

} // namespace quillaby
