#pragma once

#include <QString>

#include <memory>
#include <optional>

class QTemporaryDir;

namespace quillaby {

// A file written under a temporary name of its own in the folder of its target, and
// moved over the target only once it is complete. Until then the target, if there is
// one, stays exactly as it was: a failure or a cancel discards the temporary file.
// The temporary name is unique (several exports may write into one folder) and
// starts with a dot, so that file dialogs do not offer it.
class PendingFile
{
public:
    explicit PendingFile(QString target);
    ~PendingFile(); // discards what was not committed
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // Makes the (empty) temporary file; the reason when the folder cannot take it.
    [[nodiscard]] std::optional<QString> create();
    // Where the file is written until it is committed; empty before create().
    const QString &temporaryPath() const { return m_temporaryPath; }
    const QString &target() const { return m_target; }

    // Moves the written file over the target in one step.
    [[nodiscard]] std::optional<QString> commit();
    // Removes the temporary file; the target is untouched.
    void discard();

private:
    QString m_target;
    QString m_temporaryPath;
};

// A set of files written into a temporary folder of their own beside the folder they
// belong in, moved there one by one only when all are complete (commit). Until then
// files of the same names stay as they were; discard() removes the temporary folder.
class PendingFolder
{
public:
    // targetFolder: where the files go in the end; it is made when missing.
    explicit PendingFolder(QString targetFolder);
    ~PendingFolder();
    PendingFolder(const PendingFolder &) = delete;
    PendingFolder &operator=(const PendingFolder &) = delete;

    [[nodiscard]] std::optional<QString> create();
    // The temporary path of a file named `fileName` in the target folder.
    QString temporaryPathOf(const QString &fileName) const;
    // Moves every file of the temporary folder into the target folder, replacing
    // files of the same names, and removes the temporary folder.
    [[nodiscard]] std::optional<QString> commit();
    void discard();

private:
    QString m_targetFolder;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Renames `from` to `to`, replacing a file at `to` in one step.
[[nodiscard]] std::optional<QString> moveOver(const QString &from, const QString &to);

} // namespace quillaby
