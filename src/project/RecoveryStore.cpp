#include "RecoveryStore.h"

#include "ProjectWriter.h"
#include "platform/AtomicFile.h"
#include "platform/ProjectLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>

namespace quillaby {

namespace {

const QString copyExtension = QStringLiteral(".qby");
const QString pathExtension = QStringLiteral(".path");
const QString lockExtension = QStringLiteral(".lock");

std::unique_ptr<QLockFile> lockOf(const QString &folder, const QString &id)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(id + lockExtension));
    // Held for as long as the program runs, however long: only a holder that is gone frees it.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

RecoveryEntry::RecoveryEntry(const QString &folder, const QString &id, std::unique_ptr<QLockFile> lock)
    : m_folder(folder), m_id(id), m_lock(std::move(lock))
{}

RecoveryEntry::~RecoveryEntry() = default;

QString RecoveryEntry::filePath(const QString &extension) const
{
    return QDir(m_folder).filePath(m_id + extension);
}

QString RecoveryEntry::copyPath() const
{
    return filePath(copyExtension);
}

bool RecoveryEntry::hasCopy() const
{
    return QFileInfo::exists(copyPath());
}

QDateTime RecoveryEntry::copyTime() const
{
    const QFileInfo copy(copyPath());
    return copy.exists() ? copy.lastModified() : QDateTime();
}

QString RecoveryEntry::projectPath() const
{
    QFile file(filePath(pathExtension));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

std::optional<QString> RecoveryEntry::write(const CreditsModel &model, const QString &projectPath)
{
    // The path first: a copy never stands beside the path of another project.
    if (m_recordedPath != projectPath) {
        if (std::optional<QString> failure =
                writeFileAtomically(filePath(pathExtension), projectPath.toUtf8()))
            return failure;
        m_recordedPath = projectPath;
    }
    return writeFileAtomically(copyPath(), projectFileBytes(model, copyPath()));
}

void RecoveryEntry::remove()
{
    QFile::remove(copyPath());
    QFile::remove(filePath(pathExtension));
    m_recordedPath.reset();
}

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder)) {}

std::unique_ptr<RecoveryEntry> RecoveryStore::createEntry() const
{
    if (!makePrivateFolder(m_folder))
        return nullptr;
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    std::unique_ptr<QLockFile> lock = lockOf(m_folder, id);
    if (!lock)
        return nullptr;
    return std::make_unique<RecoveryEntry>(m_folder, id, std::move(lock));
}

std::vector<std::unique_ptr<RecoveryEntry>> RecoveryStore::leftEntries() const
{
    std::vector<std::unique_ptr<RecoveryEntry>> entries;
    const QStringList copies =
        QDir(m_folder).entryList({QStringLiteral("*") + copyExtension}, QDir::Files, QDir::Name);
    for (const QString &copy : copies) {
        const QString id = copy.chopped(copyExtension.size());
        if (std::unique_ptr<QLockFile> lock = lockOf(m_folder, id))
            entries.push_back(std::make_unique<RecoveryEntry>(m_folder, id, std::move(lock)));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto &first, const auto &second) {
        return first->copyTime() > second->copyTime();
    });
    return entries;
}

} // namespace quillaby
