#pragma once

#include <QString>

namespace quillaby {

class Dialogs;
class FileDialog;
class HelpViewer;
class ProjectDocument;
class Prompter;

// What the main window offers the editor. The editor changes the project
// through its document, whose signals keep the window in step.
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    virtual ProjectDocument &document() = 0;
    virtual Prompter &prompter() = 0;
    virtual Dialogs &dialogs() = 0;
    // The program's one file dialog, which remembers the last name chosen.
    virtual FileDialog &fileDialog() = 0;
    virtual HelpViewer &help() = 0;

    // The status line at the bottom of the window.
    virtual void showStatus(const QString &text) = 0;
    // The view's scroll position: the program's current vertical position.
    virtual int scrollPosition() const = 0;
    // Held to the scroll range; shows the position in the status line and repaints.
    virtual void setScrollPosition(int position) = 0;
    // A tab went into or out of the edit state: the Vertical Offset item follows.
    virtual void editStateChanged() = 0;

    // The entity a tab shows changed (the view outlines the current tab's).
    virtual void currentEntityChanged() {}
    // Whether selecting a row in a list brings its entity into view, as a double-click does.
    virtual bool followsListSelection() const { return false; }

    // Apply and Delete do nothing while the simulation plays the roll.
    virtual bool isSimulationPlaying() const { return false; }
    // A "set by mouse" button of tabs 0 to 3 was pressed: the view fills that
    // tab's position boxes from the next click or drag.
    virtual void placeByMouse(int tab) { static_cast<void>(tab); }
    // The cropping and transparent color labels of the Pictures tab open the
    // crop and transparent-colour tools (as Tools > Picture Crop Area... and
    // Picture Transparent Color... do).
    virtual void openCropTool() {}
    virtual void openTransparencyTool() {}
};

} // namespace quillaby
