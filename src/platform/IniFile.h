#pragma once

#include "IniDocument.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace quillaby {

// An INI file with the profile-file semantics: section and key names compare
// without regard to letter case, values come back with blanks at both ends
// removed and at most maxValueLength characters long, and writing one key
// keeps everything else in the file as it was.
//
// Every operation reads the file afresh; nothing is cached. A missing file
// reads as empty. An IniFile made by inMemory() works on bytes in memory
// instead and never touches a file. Every write replaces the file in one step (a new file is
// written next to it and renamed over it), so a crash or a full disk never
// leaves a half-written file. Failures are not reported to the user here: reads
// give the defaults and a write that cannot be made is lost (the write
// operations return false for it, and lastWriteFailure() says why). A file that
// exists but cannot be read is never written, so that its contents are not lost.
class IniFile
{
public:
    static constexpr int maxValueLength = 510;

    explicit IniFile(QString path);

    // A file held in memory: it starts with `bytes` (what a file of that name
    // held), and every write changes only the memory.
    static IniFile inMemory(QString path, QByteArray bytes);

    const QString &path() const { return m_path; }

    // The key's value, or the default when the key is missing or its value is empty.
    QString read(const QString &section, const QString &key, const QString &defaultValue) const;

    // As read; when the default is returned, it is also written as the key's value.
    QString readCreating(const QString &section, const QString &key, const QString &defaultValue);

    // Removes the key when the value equals the default exactly; otherwise
    // writes the key with the value. Returns false when the file could not be
    // written or the value does not fit on one line.
    bool write(const QString &section, const QString &key, const QString &value, const QString &defaultValue);

    // Why the last change of the file could not be written ("No space left on
    // device"); none when it was written, needed no writing, or the file could
    // not be read (and so was left alone).
    const std::optional<QString> &lastWriteFailure() const { return m_lastWriteFailure; }

private:
    // The key's value; none when it is missing or the file cannot be read.
    std::optional<QString> valueOf(const QString &section, const QString &key) const;
    // False when the file could not be read or written.
    bool edit(const std::function<void(IniDocument &)> &change);

    QString m_path;
    std::optional<IniDocument> m_memory; // set for a file held in memory
    std::optional<QString> m_lastWriteFailure;
};

} // namespace quillaby
