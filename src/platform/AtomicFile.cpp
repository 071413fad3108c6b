#include "AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace quillaby {

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    return device.write(bytes) == bytes.size();
}

QString writeFailureReason(const QFileDevice &file)
{
    const QString reason = file.errorString();
    if (file.error() == QFileDevice::NoError || reason.isEmpty() || reason == QFile().errorString())
        return QCoreApplication::translate("quillaby::AtomicFile", "the disk is full");
    return reason;
}

std::optional<QString> writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // What is still buffered is written here: commit() alone would put a file cut
    // short by a full disk in place (it does not look at the last write).
    if (!write(file) || !file.flush()) {
        const QString reason = writeFailureReason(file);
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return writeFailureReason(file);
    return std::nullopt;
}

std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    return writeFileAtomically(path, [&bytes](QIODevice &file) { return writeAll(file, bytes); });
}

} // namespace quillaby
