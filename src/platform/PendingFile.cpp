#include "PendingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace quillaby {

namespace {

// ".<name>.XXXXXX" beside the target: hidden, and clearly a relative of it.
QString temporaryTemplate(const QString &target)
{
    const QFileInfo info(target);
    return info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".XXXXXX"));
}

} // namespace

std::optional<QString> moveOver(const QString &from, const QString &to)
{
    // rename() replaces the target in one step; QFile::rename refuses an existing target.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

PendingFile::PendingFile(QString target) : m_target(std::move(target)) {}

PendingFile::~PendingFile()
{
    discard();
}

std::optional<QString> PendingFile::create()
{
    discard();
    QTemporaryFile file(temporaryTemplate(m_target));
    file.setAutoRemove(false);
    if (!file.open())
        return file.errorString();
    m_temporaryPath = file.fileName();
    return std::nullopt;
}

std::optional<QString> PendingFile::commit()
{
    if (m_temporaryPath.isEmpty())
        return QStringLiteral("There is no file to put in place.");
    if (std::optional<QString> failure = moveOver(m_temporaryPath, m_target))
        return failure;
    m_temporaryPath.clear();
    return std::nullopt;
}

void PendingFile::discard()
{
    if (!m_temporaryPath.isEmpty())
        QFile::remove(m_temporaryPath);
    m_temporaryPath.clear();
}

PendingFolder::PendingFolder(QString targetFolder) : m_targetFolder(std::move(targetFolder)) {}

PendingFolder::~PendingFolder()
{
    discard();
}

std::optional<QString> PendingFolder::create()
{
    discard();
    if (!QDir().mkpath(m_targetFolder))
        return QStringLiteral("The folder '%1' cannot be made.").arg(m_targetFolder);
    auto folder =
        std::make_unique<QTemporaryDir>(QDir(m_targetFolder).filePath(QStringLiteral(".frames.XXXXXX")));
    if (!folder->isValid())
        return folder->errorString();
    m_folder = std::move(folder);
    return std::nullopt;
}

QString PendingFolder::temporaryPathOf(const QString &fileName) const
{
    return m_folder ? m_folder->filePath(fileName) : QString();
}

std::optional<QString> PendingFolder::commit()
{
    if (!m_folder)
        return QStringLiteral("There are no files to put in place.");
    const QDir written(m_folder->path());
    const QDir target(m_targetFolder);
    for (const QString &name : written.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (std::optional<QString> failure = moveOver(written.filePath(name), target.filePath(name)))
            return failure;
    }
    m_folder.reset();
    return std::nullopt;
}

void PendingFolder::discard()
{
    // QTemporaryDir removes the folder and what it holds.
    m_folder.reset();
}

} // namespace quillaby
