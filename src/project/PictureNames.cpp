/*
 * Converts picture paths between the "/" form used here and the "\" form kept in project files,
 * and makes names relative to the project file's folder. storedPictureName splits both paths into
 * components, counts the common leading ones, climbs with ".." out of the rest of the project
 * folder and then descends into the picture's remainder. It keeps that name only if
 * picturePathFromStored turns it back into exactly the given path. picturePathFromStored rebuilds
 * a path from the project's folders, dropping one for each leading "..".
 */
#include "PictureNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace quillaby {

namespace {

const QChar storedSeparator = u'\\';
const QString upOneFolder = QStringLiteral("..");

// The project file's path, absolute and clean, in components at "\".
QStringList projectComponents(const QString &projectPath)
{
    const QString absolute = QDir::cleanPath(QFileInfo(projectPath).absoluteFilePath());
    // An absolute path on a "/" system starts with an empty component, so "/home/a/p.qly" gives
    // "", "home", "a", "p.qly".
    return toStoredSeparators(absolute).split(storedSeparator);
}

bool isDrive(const QString &component)
{
    return component.size() == 2 && component[1] == u':' && component[0].isLetter() &&
           component[0].unicode() < 0x80;
}

} // namespace

QString toStoredSeparators(const QString &path)
{
    QString stored = path;
    return stored.replace(u'/', storedSeparator);
}

QString fromStoredSeparators(const QString &name)
{
    QString path = name;
    return path.replace(storedSeparator, u'/');
}

QString storedPictureName(const QString &projectPath, const QString &picturePath)
{
    if (picturePath.isEmpty())
        return QString();
    const QStringList project = projectComponents(projectPath);
    const QStringList picture = toStoredSeparators(picturePath).split(storedSeparator);
    qsizetype common = 0;
    while (common < project.size() && common < picture.size() && project[common] == picture[common])
        ++common;
    if (common == 0)
        return toStoredSeparators(picturePath);
    QString name;
    // Example: project "/h/a/proj/p.qly" (5 components) and picture "/h/a/pics/x.bmp" share 3, so
    // 5 - 1 - 3 = 1 "..\" comes before "pics\x.bmp"; a picture in the project folder gets none.
    for (qsizetype up = project.size() - 1 - common; up > 0; --up)
        name += upOneFolder + storedSeparator;
    name += picture.mid(common).join(storedSeparator);
    // A path whose ".." climb above the top folder ("/../x.bmp") has no relative
    // name that reads back: it keeps its own.
    if (picturePathFromStored(projectPath, name) != picturePath)
        return toStoredSeparators(picturePath);
    return name;
}

QString picturePathFromStored(const QString &projectPath, const QString &storedName)
{
    const QString stored = toStoredSeparators(storedName);
    const QStringList name = stored.split(storedSeparator);
    if (name.front().isEmpty() || isDrive(name.front()))
        return fromStoredSeparators(stored);
    const QStringList project = projectComponents(projectPath);
    qsizetype up = 0;
    while (up < name.size() && name[up] == upOneFolder)
        ++up;
    // The top folder (or drive) is never left: a name above it leads nowhere.
    const qsizetype keptFolders = project.size() - 1 - up;
    if (keptFolders < 1)
        return QString();
    QString path;
    for (qsizetype folder = 0; folder < keptFolders; ++folder)
        path += project[folder] + storedSeparator;
    return fromStoredSeparators(path + name.mid(up).join(storedSeparator));
}

} // namespace quillaby
