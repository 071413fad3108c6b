#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

namespace quillaby {

// The program that holds a lock: its name, process and machine.
struct LockHolder
{
    QString application;
    qint64 pid = 0;
    QString host;
};

class ProjectLock;

// What taking a lock came to: the lock; or, when another running program holds it, that
// program; or neither when no lock can be kept (a folder that cannot be written), and the
// file is then used without one.
struct LockAttempt
{
    std::unique_ptr<ProjectLock> lock;
    std::optional<LockHolder> heldBy;
};

// Says that a program has a project file open, so that a second program (or a second
// window) does not silently overwrite the first one's work. The lock is a lock file in a
// folder of the program's own, named after the canonical path of the project, so that the
// project's folder is never written to and two spellings of one file (a link, "..") meet
// at the same lock. A lock left by a program that ended without releasing it (a crash, a
// kill) is taken over without a word: the lock file names the process, and a process that
// no longer runs holds nothing. The lock goes with the object.
class ProjectLock
{
public:
    static LockAttempt take(const QString &lockFolder, const QString &projectPath);
    // The lock file of a project in the folder of locks.
    static QString lockPath(const QString &lockFolder, const QString &projectPath);
    ~ProjectLock();

    // The project file, as it was named when the lock was taken.
    const QString &projectPath() const { return m_projectPath; }

private:
    ProjectLock(const QString &lockPath, const QString &projectPath);

    QLockFile m_file;
    QString m_projectPath;
};

// The same file for every spelling of its path: the canonical path of its folder and its
// name (the file itself need not exist yet).
QString canonicalFilePath(const QString &path);
bool isSameFile(const QString &first, const QString &second);

// Makes a folder of the program's own, readable by the user alone; false when it cannot.
bool makePrivateFolder(const QString &folder);

} // namespace quillaby
