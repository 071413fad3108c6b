#include "LoadProject.h"

#include "ProjectReader.h"
#include "settings/NewProject.h"

#include <QDir>
#include <QFileInfo>

namespace quillaby {

namespace {

EditorDefaults newProject(CreditsModel &model, const LoadServices &services)
{
    startNewProject(model, services.defaults);
    if (services.observer)
        services.observer->newProjectStarted(services.defaults.editor);
    return services.defaults.editor;
}

} // namespace

LoadResult loadProject(const QString &path, CreditsModel &model, const LoadServices &services)
{
    LoadResult result;
    result.path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    result.editorDefaults = newProject(model, services);
    if (services.observer)
        services.observer->readingStarts(result.path);

    const ReadOutcome outcome = readProject(result.path, model, services.prompter);
    // The settings the file chose go as well.
    if (outcome == ReadOutcome::UnknownTextMode || outcome == ReadOutcome::OutOfMemory)
        result.editorDefaults = newProject(model, services);
    if (outcome != ReadOutcome::Read)
        return result;

    result.loaded = true;
    return result;
}

QString loadingStatusText(const QString &path)
{
    return QStringLiteral("   Loading of file '") + path + QStringLiteral("' ongoing...");
}

QString loadCancelledStatusText(const QString &path)
{
    return QStringLiteral("   Loading of file '") + path + QStringLiteral("' cancelled.");
}

QString loadedStatusText(const QString &path)
{
    return QStringLiteral("   File '") + path + QStringLiteral("' loaded.");
}

} // namespace quillaby
