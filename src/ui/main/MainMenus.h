#pragma once

#include <QList>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace quillaby {

// The items of the File, Edit, View, Tools and Help menus. The Settings menu is SettingsMenu.
// The output commands and the tools are connected by the parts that carry them out.
struct MainMenus
{
    QMenu *file = nullptr;
    QAction *newProject = nullptr;     // menuNew
    QAction *open = nullptr;           // menuOpen
    QAction *save = nullptr;           // menuSave
    QAction *saveAs = nullptr;         // menuSaveAs
    QAction *importCredits = nullptr;  // menuImportCredits
    QAction *updateCredits = nullptr;  // menuUpdateCredits
    QAction *printOutline = nullptr;   // menuP
    QAction *makeAvi = nullptr;        // menuAvi
    QAction *exportVideo = nullptr;    // menuExportVideo
    QAction *makeFrameBmp = nullptr;   // menuFbmp
    QAction *makePanBmp = nullptr;     // menuFpanBmp
    std::array<QAction *, 4> recent{}; // menuRecent_0 .. menuRecent_3
    QAction *exit = nullptr;           // menuExit

    QMenu *edit = nullptr;
    QAction *undo = nullptr; // menuUndo
    QAction *redo = nullptr; // menuRedo

    QMenu *view = nullptr;
    QAction *outlineSelection = nullptr; // menuOutlineSelection: the view outlines the selected entity
    QAction *followSelection = nullptr;  // menuFollowSelection: a list's selection comes into view
    QAction *safeAreas = nullptr;        // menuSafeAreas: the delivery's safe areas over the view
    QAction *preview = nullptr;          // menuPreview: the Preview window of the delivery's frames

    QMenu *tools = nullptr;
    QAction *verticalOffset = nullptr;     // menuTO
    QAction *fitDuration = nullptr;        // menuFitDuration
    QAction *pictureCrop = nullptr;        // menuTC
    QAction *pictureTransparent = nullptr; // menuTT
    QAction *unhideAll = nullptr;          // menuSU

    QMenu *help = nullptr;
    QAction *helpContents = nullptr;   // menuHelpContents
    QAction *gettingStarted = nullptr; // menuGettingStarted
    QAction *helpSearch = nullptr;     // menuHelpSearch
    QAction *about = nullptr;          // menuAbout

    // Print Outline, Make AVI, Export Video, Make Frame BMP and Make Pan BMP: enabled while the
    // model has content.
    QList<QAction *> outputCommands() const
    {
        return {printOutline, makeAvi, exportVideo, makeFrameBmp, makePanBmp};
    }
};

// Fills the menu bar: File, Edit and View, then the Settings menu given, then Tools and Help.
MainMenus createMainMenus(QMenuBar *menuBar, QMenu *settingsMenu);

} // namespace quillaby
