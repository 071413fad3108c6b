#pragma once

#include <QString>

namespace quillaby {

// What the File commands ask of the main window around the model.
class ProjectWindow
{
public:
    virtual ~ProjectWindow() = default;

    // Starts a new project, with every step the window takes for it.
    virtual void startNewProject() = 0;
    // Loads a project file, with every step the window takes for it.
    virtual void openProject(const QString &path) = 0;
    // Closes the main window without asking again.
    virtual void closeWithoutAsking() = 0;
};

} // namespace quillaby
