#include "ProjectLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillaby {

QString canonicalFilePath(const QString &path)
{
    const QFileInfo file(path);
    const QString folder = file.absoluteDir().canonicalPath();
    if (folder.isEmpty())
        return QDir::cleanPath(file.absoluteFilePath());
    return QDir(folder).filePath(file.fileName());
}

bool isSameFile(const QString &first, const QString &second)
{
    return !first.isEmpty() && !second.isEmpty() && canonicalFilePath(first) == canonicalFilePath(second);
}

bool makePrivateFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

ProjectLock::ProjectLock(const QString &lockPath, const QString &projectPath)
    : m_file(lockPath), m_projectPath(projectPath)
{
    // Only a holder that no longer runs makes a lock stale, never its age: a project
    // may stay open for days.
    m_file.setStaleLockTime(0);
}

ProjectLock::~ProjectLock() = default;

QString ProjectLock::lockPath(const QString &lockFolder, const QString &projectPath)
{
    const QByteArray key =
        QCryptographicHash::hash(canonicalFilePath(projectPath).toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(lockFolder).filePath(QString::fromLatin1(key) + QStringLiteral(".lock"));
}

LockAttempt ProjectLock::take(const QString &lockFolder, const QString &projectPath)
{
    if (!makePrivateFolder(lockFolder))
        return {};
    std::unique_ptr<ProjectLock> lock(new ProjectLock(lockPath(lockFolder, projectPath), projectPath));
    if (lock->m_file.tryLock(0))
        return {std::move(lock), std::nullopt};
    if (lock->m_file.error() != QLockFile::LockFailedError)
        return {};
    LockHolder holder;
    if (!lock->m_file.getLockInfo(&holder.pid, &holder.host, &holder.application))
        return {};
    return {nullptr, holder};
}

} // namespace quillaby
