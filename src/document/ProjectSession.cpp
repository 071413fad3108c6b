/*
 * Keeps the file lock and the recovery copy in step with the open document. open() and restore()
 * first take a Claim on the file's lock and park it in m_pending while the document loads. The
 * document's reset() and saved() signals then run projectReset() and projectSaved(), which adopt
 * that claim into m_lock. While the project is modified, the interval timer runs autosave(), which
 * writes the model through a RecoveryStore entry. Becoming unmodified, or being replaced, removes
 * that copy again.
 */
#include "ProjectSession.h"

#include "ProjectDocument.h"
#include "model/Prompter.h"
#include "platform/IntervalTimer.h"
#include "platform/ProjectLock.h"
#include "project/RecoveryStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QUndoStack>

namespace quillaby {

// A lock for a project about to be opened or saved: the lock taken for it (null when the
// session holds it already or none can be kept), or read-only when another program has it.
struct ProjectSession::Claim
{
    QString path;
    std::unique_ptr<ProjectLock> lock;
    bool readOnly = false;
};

// Qt returns an empty string when this location cannot be determined.
QString defaultStateFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// The timer is held by reference, so the one in setup must outlive the session.
ProjectSession::ProjectSession(ProjectDocument &document, const SessionSetup &setup, QObject *parent)
    : QObject(parent), m_document(document), m_store(std::make_unique<RecoveryStore>(setup.recoveryFolder)),
      m_lockFolder(setup.lockFolder), m_timer(setup.timer), m_interval(setup.autosaveInterval)
{
    connect(&document, &ProjectDocument::reset, this, &ProjectSession::projectReset);
    connect(&document, &ProjectDocument::saved, this, &ProjectSession::projectSaved);
    connect(&document, &ProjectDocument::modifiedChanged, this, &ProjectSession::modifiedChanged);
    // Every step, undo and redo included, changes what the copy should hold.
    connect(&document.history(), &QUndoStack::indexChanged, this, [this] { m_changedSinceCopy = true; });
}

// The copy stays: a program that ends without closing (a signal, the desktop session's end)
// keeps its changes for the next start.
ProjectSession::~ProjectSession()
{
    // The timer's callback captures this, so stopping it keeps autosave() from running on a
    // destroyed session.
    m_timer.stop();
}

std::optional<LoadResult> ProjectSession::open(const QString &path, const NewProjectDefaults &defaults,
                                               Prompter &prompter)
{
    const QString file = projectFilePath(path);
    // An empty optional means the user cancelled at the lock question; nothing is read.
    std::optional<Claim> claimed = claim(file, prompter);
    if (!claimed)
        return std::nullopt;
    // load() announces the new project through reset(), and projectReset() adopts only a claim
    // that is pending at that moment. So the claim is parked for the length of the load only.
    m_pending = std::make_unique<Claim>(std::move(*claimed));
    const LoadResult result = m_document.load(file, defaults, prompter);
    // After a failed load the claim was never adopted, and any lock it holds is released with it.
    m_pending.reset();
    // A read-only project is never offered a recovery copy here.
    if (!result.loaded || m_readOnly)
        return result;
    const QDateTime fileTime = QFileInfo(result.path).lastModified();
    // Only copies of this file written after its last change are offered. For example, with the
    // file changed at 10:00, a copy from 10:05 is offered and one from 9:55 is not. Answers of
    // Discard or Later go on to the next copy.
    for (const std::unique_ptr<RecoveryEntry> &entry : m_store->leftEntries()) {
        if (isSameFile(entry->projectPath(), result.path) && entry->copyTime() > fileTime &&
            offer(*entry, defaults, prompter) == Offer::Restored)
            break;
    }
    return result;
}

bool ProjectSession::claimForSave(const QString &path, Prompter &prompter)
{
    // The lock is already held for this file, so there is nothing to claim; projectSaved() keeps
    // m_lock as it is.
    if (m_lock && isSameFile(m_lock->projectPath(), path))
        return true;
    LockAttempt attempt = ProjectLock::take(m_lockFolder, path);
    if (attempt.heldBy) {
        prompter.warning(fileInUseMessage(path, *attempt.heldBy));
        return false;
    }
    // This claim is adopted by projectSaved() once the file is written, or dropped by dropClaim().
    m_pending = std::make_unique<Claim>(Claim{path, std::move(attempt.lock), false});
    return true;
}

void ProjectSession::dropClaim()
{
    m_pending.reset();
}

std::optional<ProjectSession::Claim> ProjectSession::claim(const QString &path, Prompter &prompter)
{
    // The claim carries no lock, so adopt() keeps the session's own lock for this file.
    if (m_lock && isSameFile(m_lock->projectPath(), path))
        return Claim{path, nullptr, false};
    LockAttempt attempt = ProjectLock::take(m_lockFolder, path);
    if (!attempt.heldBy)
        return Claim{path, std::move(attempt.lock), false};
    const Answer answer = prompter.ask(
        {MessageIcon::Warning, Buttons::ReadOnlyCancel, projectInUseQuestion(path, *attempt.heldBy)});
    // Any answer but ReadOnly counts as cancel.
    if (answer != Answer::ReadOnly)
        return std::nullopt;
    return Claim{path, nullptr, true};
}

void ProjectSession::projectReset()
{
    // Another project replaces this one only after its changes were saved or dropped.
    removeCopy();
    // Any copy was just removed, so the new project starts with nothing to copy.
    m_changedSinceCopy = false;
    const QString path = m_document.path();
    if (m_pending && isSameFile(m_pending->path, path)) {
        adopt(*m_pending);
    } else if (path.isEmpty()) {
        m_lock.reset();
        setReadOnly(false);
    } else if (!m_lock || !isSameFile(m_lock->projectPath(), path)) {
        // Opened without asking (nothing pending): the lock is taken if it is free.
        LockAttempt attempt = ProjectLock::take(m_lockFolder, path);
        m_lock = std::move(attempt.lock);
        setReadOnly(attempt.heldBy.has_value());
    }
    // Called directly so the timer and the copy match the new project: a recovered project comes
    // in modified and starts the timer, while an unmodified one stops it.
    modifiedChanged(m_document.isModified());
}

void ProjectSession::projectSaved(const QString &path)
{
    if (m_pending && isSameFile(m_pending->path, path))
        adopt(*m_pending);
    else if (!m_lock || !isSameFile(m_lock->projectPath(), path))
        m_lock = std::move(ProjectLock::take(m_lockFolder, path).lock);
    m_pending.reset();
    // The project can now be saved under its own name.
    setReadOnly(false);
}

void ProjectSession::adopt(Claim &claim)
{
    // A claim without a lock keeps the session's own when it is for that very file.
    if (claim.lock || !m_lock || !isSameFile(m_lock->projectPath(), claim.path))
        m_lock = std::move(claim.lock);
    setReadOnly(claim.readOnly);
}

void ProjectSession::modifiedChanged(bool modified)
{
    if (!modified) {
        // Saved, or undone back to the file: the file holds it all.
        m_timer.stop();
        removeCopy();
        return;
    }
    // Becoming modified counts as a change even when the copy was just removed.
    m_changedSinceCopy = true;
    // The timer is started only once and keeps running until the project is unmodified, the
    // program closes cleanly, or the session is destroyed.
    if (!m_timer.isActive())
        m_timer.start(m_interval, [this] { autosave(); });
}

void ProjectSession::autosave()
{
    if (!m_changedSinceCopy || !m_document.isModified())
        return;
    // The entry is made on the first copy and reused for later ones until removeCopy(). A null
    // entry means the store's folder could not be used.
    if (!m_entry)
        m_entry = m_store->createEntry();
    std::optional<QString> failure;
    if (!m_entry)
        failure = QCoreApplication::translate("ProjectSession", "the folder '%1' cannot be written")
                      .arg(m_store->folder());
    else
        failure = m_entry->write(m_document.model(), m_readOnly ? QString() : m_document.path());
    if (failure) {
        // Said once until a copy is written again; the next interval tries anew.
        if (!m_copyFailed)
            Q_EMIT copyFailed(
                QCoreApplication::translate("ProjectSession",
                                            "   The recovery copy of the project cannot be written (%1).")
                    .arg(*failure));
        m_copyFailed = true;
        return;
    }
    // Clearing the flag lets a later failure be announced again.
    m_copyFailed = false;
    m_changedSinceCopy = false;
    Q_EMIT copyWritten();
}

void ProjectSession::writeCopyNow()
{
    // Nothing is written when the project is unmodified or unchanged since its last copy.
    autosave();
}

void ProjectSession::closeCleanly()
{
    // The timer stops first so that no later autosave() writes a new copy.
    m_timer.stop();
    removeCopy();
}

void ProjectSession::removeCopy()
{
    if (!m_entry)
        return;
    m_entry->remove();
    // The next autosave() creates a fresh entry.
    m_entry.reset();
}

void ProjectSession::setReadOnly(bool readOnly)
{
    // readOnlyChanged() is sent only on a real change.
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    Q_EMIT readOnlyChanged(readOnly);
}

void ProjectSession::offerLeftCopies(const NewProjectDefaults &defaults, Prompter &prompter)
{
    for (const std::unique_ptr<RecoveryEntry> &entry : m_store->leftEntries()) {
        if (offer(*entry, defaults, prompter) == Offer::Restored)
            break;
    }
}

ProjectSession::Offer ProjectSession::offer(RecoveryEntry &entry, const NewProjectDefaults &defaults,
                                            Prompter &prompter)
{
    const Answer answer = prompter.ask({MessageIcon::Question, Buttons::RestoreDiscardLater,
                                        recoveryQuestion(entry.projectPath(), entry.copyTime())});
    if (answer == Answer::Discard) {
        entry.remove();
        return Offer::Discarded;
    }
    // A restore that fails or is cancelled counts as Later, and the copy stays.
    if (answer == Answer::Restore && restore(entry, defaults, prompter))
        return Offer::Restored;
    return Offer::Later;
}

bool ProjectSession::restore(RecoveryEntry &entry, const NewProjectDefaults &defaults, Prompter &prompter)
{
    const QString path = entry.projectPath();
    // An empty path is a project never saved: there is no file to lock.
    if (!path.isEmpty()) {
        std::optional<Claim> claimed = claim(projectFilePath(path), prompter);
        if (!claimed)
            return false;
        m_pending = std::make_unique<Claim>(std::move(*claimed));
    }
    const LoadResult result = m_document.loadRecovered(entry.copyPath(), path, defaults, prompter);
    m_pending.reset();
    if (!result.loaded)
        return false;
    // The changes go into this program's own copy at once; the old one goes only then.
    m_changedSinceCopy = true;
    autosave();
    // The old copy goes only once this program's own copy exists. If that write failed, the old
    // copy stays.
    if (m_entry && m_entry->hasCopy())
        entry.remove();
    Q_EMIT restored(m_document.path());
    return true;
}

QString recoveryQuestion(const QString &projectPath, const QDateTime &copyTime)
{
    // Formatted in the user's locale.
    const QString time = QLocale().toString(copyTime, QLocale::ShortFormat);
    const QString kept =
        projectPath.isEmpty()
            ? QCoreApplication::translate("ProjectSession",
                                          "Quillaby ended without saving the changes to a new project. "
                                          "A copy of them was kept at %1.")
                  .arg(time)
            : QCoreApplication::translate("ProjectSession",
                                          "Quillaby ended without saving the changes to '%1'. "
                                          "A copy of them was kept at %2.")
                  .arg(projectPath, time);
    return kept + u'\n' +
           QCoreApplication::translate(
               "ProjectSession", "Restore them (the project then has unsaved changes), discard the copy, "
                                 "or decide later?");
}

QString projectInUseQuestion(const QString &projectPath, const LockHolder &holder)
{
    return QCoreApplication::translate("ProjectSession",
                                       "The project '%1' is open in %2 (process %3 on %4).\n"
                                       "Open it read-only, or cancel?")
        .arg(projectPath, holder.application, QString::number(holder.pid), holder.host);
}

QString fileInUseMessage(const QString &path, const LockHolder &holder)
{
    return QCoreApplication::translate(
               "ProjectSession", "The file '%1' cannot be replaced: it is open in %2 (process %3 on %4).")
        .arg(path, holder.application, QString::number(holder.pid), holder.host);
}

QString restoredStatusText(const QString &projectPath)
{
    if (projectPath.isEmpty())
        return QCoreApplication::translate("ProjectSession",
                                           "   The unsaved changes of a new project were restored.");
    return QCoreApplication::translate("ProjectSession", "   The unsaved changes of '%1' were restored.")
        .arg(projectPath);
}

} // namespace quillaby
