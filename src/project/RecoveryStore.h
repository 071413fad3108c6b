#pragma once

#include "model/CreditsModel.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace quillaby {

// One entry of the recovery folder: the copy "<id>.qby" of an unsaved project in the
// project format, "<id>.path" with the path of the project's file (empty for a project
// never saved), and the lock "<id>.lock" that the program keeping the entry holds while
// it runs. An entry whose lock is free was left by a program that ended without saving
// or dropping its changes. The lock goes with the object; the files stay until remove().
class RecoveryEntry
{
public:
    RecoveryEntry(const QString &folder, const QString &id, std::unique_ptr<QLockFile> lock);
    ~RecoveryEntry();

    const QString &id() const { return m_id; }
    QString copyPath() const;
    bool hasCopy() const;
    // When the copy was written; null when there is none.
    QDateTime copyTime() const;
    // The project's file as the copy recorded it; empty for a project never saved.
    QString projectPath() const;

    // Writes the copy of the model, for the project file at projectPath, each file in one
    // step: a copy is always whole, the last one or the one before. Picture names count
    // from the copy's own place, so the copy reads back with the very same pictures.
    // Returns the reason of a failure.
    std::optional<QString> write(const CreditsModel &model, const QString &projectPath);
    // Deletes the copy and its path.
    void remove();

private:
    QString filePath(const QString &extension) const;

    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    // The path last recorded, so that it is written only when it changes.
    std::optional<QString> m_recordedPath;
};

// The folder of recovery copies: a folder of the user's own, never the project's.
class RecoveryStore
{
public:
    explicit RecoveryStore(QString folder);

    const QString &folder() const { return m_folder; }

    // A new entry for this program, locked; null when the folder cannot be made or written.
    std::unique_ptr<RecoveryEntry> createEntry() const;
    // The entries with a copy that programs which no longer run left behind, newest copy
    // first, each held by this program until the object goes.
    std::vector<std::unique_ptr<RecoveryEntry>> leftEntries() const;

private:
    QString m_folder;
};

} // namespace quillaby
