#pragma once

#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "settings/NewProject.h"

#include <QString>

namespace quillaby {

// What the window does around the steps of loading a project. Both calls
// come on the caller's thread, in the middle of loadProject.
class LoadObserver
{
public:
    virtual ~LoadObserver() = default;

    // A new project was started: at the beginning of every load, and again
    // after a file that names an unknown text mode. The window applies the
    // editor values and does the rest of its new-project steps.
    virtual void newProjectStarted(const EditorDefaults &editorDefaults) = 0;

    // The file is about to be read: the window shows loadingStatusText(path),
    // sets the busy pointer and lets pending events run.
    virtual void readingStarts(const QString &path) = 0;
};

struct LoadResult
{
    bool loaded = false;
    // The path as it was loaded: absolute and clean.
    QString path;
    // The editor values of the last new project started by the load.
    EditorDefaults editorDefaults;
};

struct LoadServices
{
    // What each new project the load starts takes.
    const NewProjectDefaults &defaults;
    Prompter &prompter;
    LoadObserver *observer = nullptr;
};

// Loads a project: starts a new project from the defaults, reads the file
// (messages go to the prompter). A load that fails leaves the empty new
// project. Nothing is written: the settings file, the recent files and the
// project's history are the caller's.
//
// The window then finishes the load: on failure it shows
// loadCancelledStatusText and restores the pointer. On success it adds the
// path to the recent files, starts the project's history at the path (caption,
// Save As and New follow), composes the model, scrolls the view to
// modelTop - 20 (or 0 when modelTop is 20 or less), rebuilds the lists,
// cancels every tab's editing and selects each list's first row, restores the
// pointer and shows loadedStatusText.
LoadResult loadProject(const QString &path, CreditsModel &model, const LoadServices &services);

// "   Loading of file '<path>' ongoing..."
QString loadingStatusText(const QString &path);
// "   Loading of file '<path>' cancelled."
QString loadCancelledStatusText(const QString &path);
// "   File '<path>' loaded."
QString loadedStatusText(const QString &path);

} // namespace quillaby
