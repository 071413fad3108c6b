#pragma once

#include "model/DeliveryPresets.h"
#include "output/VideoExport.h"

#include <functional>

namespace quillaby {

class ExportProgressWindow;
class Dialogs;
class FileCommands;
class FileDialog;
class OutputWindow;
class SettingsFile;

// File > "Export &Video...": the roll as the project's delivery says, in any of its
// formats (video files or picture sequences). Refuses a roll without pan controls, asks about unsaved
// changes, shows the delivery in the Export Video dialog (a change of it is a step of the project, made
// through chooseDelivery), chooses the file (the replace question for an existing one), then runs the export
// with the progress window of Make AVI while the main window takes no input, and brings the view back as it
// was.
class VideoCommand
{
public:
    using ChooseDelivery = std::function<void(const Delivery &delivery)>;

    VideoCommand(const CreditsModel &model, Composer &composer, Prompter &prompter, Dialogs &dialogs,
                 FileDialog &fileDialog, FileCommands &fileCommands, OutputWindow &window,
                 ChooseDelivery chooseDelivery, SettingsFile &settings);

    void exportVideo();

    // The progress window while an export runs; null otherwise.
    ExportProgressWindow *progressWindow() const { return m_progressWindow; }

private:
    bool chooseDelivery();
    // Asks for a name and keeps the delivery under it among the user's presets.
    std::optional<DeliveryPreset> savePreset(const Delivery &delivery);
    std::optional<QString> chooseTarget(const Delivery &delivery);
    void runExport(const QString &target, const Delivery &delivery);

    const CreditsModel &m_model;
    Composer &m_composer;
    Prompter &m_prompter;
    Dialogs &m_dialogs;
    FileDialog &m_fileDialog;
    FileCommands &m_fileCommands;
    OutputWindow &m_window;
    ChooseDelivery m_chooseDelivery;
    SettingsFile &m_settings;
    ExportProgressWindow *m_progressWindow = nullptr;
};

// Shown (warning icon) when the pan-control list is empty:
// "At least one pan control needs to be specified before a video can be made."
QString noPanControlForVideoMessage();

// "The preset '<name>' cannot be kept in the settings file '<path>'."
QString presetNotSavedMessage(const QString &name, const QString &path);

// The file (or, for a picture sequence, the pattern of the frame files) that a name chosen
// in the save dialog stands for: with the first filter the format's extension is added
// unless the name ends in it; "roll.png" becomes "roll_%05d.png".
QString videoTargetName(const QString &chosenName, int filterIndex, DeliveryFormat format);

} // namespace quillaby
