#pragma once

#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "settings/NewProject.h"

#include <QString>

namespace quillaby {

struct LoadResult
{
    bool loaded = false;
    // The path as it was loaded: absolute and clean (projectFilePath).
    QString path;
};

struct LoadServices
{
    // What the new project the load starts takes.
    const NewProjectDefaults &defaults;
    Prompter &prompter;
};

// The path a project file is known by: absolute and clean.
QString projectFilePath(const QString &path);

// Loads a project into the model: starts a new project on it from the
// defaults, then reads the file (messages go to the prompter). A load that
// fails leaves the empty new project. Nothing else is written: the settings
// file, the recent files and the project's history are the caller's
// (ProjectDocument::load reads into a model of its own).
LoadResult loadProject(const QString &path, CreditsModel &model, const LoadServices &services);

// "   Loading of file '<path>' ongoing..."
QString loadingStatusText(const QString &path);
// "   Loading of file '<path>' cancelled."
QString loadCancelledStatusText(const QString &path);
// "   File '<path>' loaded."
QString loadedStatusText(const QString &path);

} // namespace quillaby
