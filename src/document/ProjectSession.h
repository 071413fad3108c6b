#pragma once

#include "project/LoadProject.h"
#include "settings/NewProject.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace quillaby {

class IntervalTimer;
class Prompter;
class ProjectDocument;
class ProjectLock;
class RecoveryEntry;
class RecoveryStore;
struct LockHolder;

// Where a session keeps what outlives a crash, and how often.
struct SessionSetup
{
    // The user's own folders for the recovery copies and for the locks of open projects.
    QString recoveryFolder;
    QString lockFolder;
    IntervalTimer &timer;
    std::chrono::milliseconds autosaveInterval = std::chrono::seconds(60);
};

// The state folder of the running program (the user's local data folder), where the
// recovery copies and the locks live unless the program is told otherwise.
QString defaultStateFolder();

// The open project's life beyond the document: the lock that keeps a second program from
// editing the same file, and the recovery copy that keeps a crash from losing more than
// an interval of work. The session follows the document: while the project is modified,
// a copy of it is written every interval (when it changed since the last one); the copy
// goes once the project is saved (or undone back to its file), and when another project
// replaces it, which happens only after the user saved or dropped the changes. A program
// that ends in any other way (a crash, a signal, the session's end) keeps its copy, which
// the next start offers to restore.
class ProjectSession : public QObject
{
    Q_OBJECT

public:
    ProjectSession(ProjectDocument &document, const SessionSetup &setup, QObject *parent = nullptr);
    ~ProjectSession() override;

    // Opens a project file: takes its lock (another program that has it open is named and
    // the user may open it read-only or cancel), reads it, and offers a recovery copy of it
    // that is newer than the file. Nothing when cancelled; the open project then stays.
    std::optional<LoadResult> open(const QString &path, const NewProjectDefaults &defaults,
                                   Prompter &prompter);
    // True while the project is one that another program has open: it cannot be saved
    // under its own name.
    bool isReadOnly() const { return m_readOnly; }
    // Before Save As writes to path: false, after telling the user, when another program
    // has that file open. The lock is kept for the saved project.
    bool claimForSave(const QString &path, Prompter &prompter);
    // Save As did not write: the lock it claimed goes.
    void dropClaim();

    // At start-up: offers the copies that ended programs left, newest first, until one is restored.
    void offerLeftCopies(const NewProjectDefaults &defaults, Prompter &prompter);
    // Writes the copy at once when the project has changes (before the program is ended).
    void writeCopyNow();
    // The program closes after the user saved or dropped the changes: the copy goes.
    void closeCleanly();

Q_SIGNALS:
    void readOnlyChanged(bool readOnly);
    // A copy was restored; path is the project's file, empty for a project never saved.
    void restored(const QString &path);
    // A copy of the project as it now is was written.
    void copyWritten();
    // A copy could not be written: the message says why.
    void copyFailed(const QString &message);

private:
    struct Claim;
    enum class Offer
    {
        Restored,
        Discarded,
        Later
    };

    // The lock of the file for opening it; nothing when the user cancels.
    std::optional<Claim> claim(const QString &path, Prompter &prompter);
    void adopt(Claim &claim);
    void projectReset();
    void projectSaved(const QString &path);
    void modifiedChanged(bool modified);
    void autosave();
    void removeCopy();
    void setReadOnly(bool readOnly);
    Offer offer(RecoveryEntry &entry, const NewProjectDefaults &defaults, Prompter &prompter);
    bool restore(RecoveryEntry &entry, const NewProjectDefaults &defaults, Prompter &prompter);

    ProjectDocument &m_document;
    std::unique_ptr<RecoveryStore> m_store;
    QString m_lockFolder;
    IntervalTimer &m_timer;
    std::chrono::milliseconds m_interval;
    std::unique_ptr<ProjectLock> m_lock;
    std::unique_ptr<Claim> m_pending;
    std::unique_ptr<RecoveryEntry> m_entry;
    bool m_readOnly = false;
    // The project changed since its last copy.
    bool m_changedSinceCopy = false;
    bool m_copyFailed = false;
};

// The question about a recovery copy: what it holds and when it was written.
QString recoveryQuestion(const QString &projectPath, const QDateTime &copyTime);
// The question about a project that another program has open.
QString projectInUseQuestion(const QString &projectPath, const LockHolder &holder);
// The refusal of Save As onto a file that another program has open.
QString fileInUseMessage(const QString &path, const LockHolder &holder);
// The status line after a restored copy.
QString restoredStatusText(const QString &projectPath);

} // namespace quillaby
