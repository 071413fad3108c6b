#include "LoadProject.h"

#include "ProjectReader.h"
#include "settings/NewProject.h"

#include <QDir>
#include <QFileInfo>

namespace quillaby {

QString projectFilePath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

LoadResult loadProject(const QString &path, CreditsModel &model, const LoadServices &services)
{
    LoadResult result;
    result.path = projectFilePath(path);
    startNewProject(model, services.defaults);
    const ReadOutcome outcome = readProject(result.path, model, services.prompter);
    // The settings the file chose go as well.
    if (outcome == ReadOutcome::UnknownTextMode || outcome == ReadOutcome::OutOfMemory)
        startNewProject(model, services.defaults);
    result.loaded = outcome == ReadOutcome::Read;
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
