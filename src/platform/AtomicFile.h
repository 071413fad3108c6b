#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace quillaby {

// Writes a file in one step: the bytes go to a new file beside it, which
// replaces the file at the path only once everything was written. A failure
// (a folder that cannot be written, a full disk) leaves the earlier file as
// it was and no partial file behind. Returns the reason of a failure.
//
// `write` writes through the open device and returns false when a write failed.
std::optional<QString> writeFileAtomically(const QString &path,
                                           const std::function<bool(QIODevice &)> &write);
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes);

// One write of all the bytes; false when not all were written.
bool writeAll(QIODevice &device, const QByteArray &bytes);

// Why a write to the file failed: the system's reason, or "the disk is full" for a
// write that was cut short without one, which is what a full disk (or a file size
// limit) does to the write that reaches it.
QString writeFailureReason(const QFileDevice &file);

} // namespace quillaby
