#include "IniFile.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillaby {

namespace {

// The file's bytes; empty when it does not exist; none when it exists but cannot be read.
std::optional<QByteArray> fileBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    // Only plain files: a device or a pipe could block or never end.
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> replaceFile(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("The folder '%1' cannot be made.").arg(folder);
    return writeFileAtomically(path, bytes);
}

QString cutToMaxLength(QString value)
{
    if (value.size() > IniFile::maxValueLength) {
        qsizetype length = IniFile::maxValueLength;
        if (value[length - 1].isHighSurrogate())
            --length; // never half a character
        value.truncate(length);
    }
    return value;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

IniFile IniFile::inMemory(QString path, QByteArray bytes)
{
    IniFile file(std::move(path));
    file.m_memory = IniDocument::fromBytes(bytes);
    return file;
}

std::optional<QString> IniFile::valueOf(const QString &section, const QString &key) const
{
    if (m_memory)
        return m_memory->value(section, key);
    const std::optional<QByteArray> bytes = fileBytes(m_path);
    return bytes ? IniDocument::fromBytes(*bytes).value(section, key) : std::nullopt;
}

bool IniFile::edit(const std::function<void(IniDocument &)> &change)
{
    if (m_memory) {
        change(*m_memory);
        return true;
    }
    m_lastWriteFailure.reset();
    const std::optional<QByteArray> before = fileBytes(m_path);
    if (!before)
        return false;
    IniDocument document = IniDocument::fromBytes(*before);
    change(document);
    const QByteArray after = document.toBytes();
    if (after == *before)
        return true; // nothing changed, or nothing to remove from a missing file
    m_lastWriteFailure = replaceFile(m_path, after);
    return !m_lastWriteFailure;
}

QString IniFile::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    const std::optional<QString> value = valueOf(section, key);
    if (!value || value->isEmpty())
        return defaultValue;
    return cutToMaxLength(*value);
}

QString IniFile::readCreating(const QString &section, const QString &key, const QString &defaultValue)
{
    const std::optional<QString> value = valueOf(section, key);
    if (value && !value->isEmpty())
        return cutToMaxLength(*value);
    if (IniDocument::isStorable(section, key, defaultValue)) {
        edit([&](IniDocument &document) { document.setValue(section, key, defaultValue); });
    }
    return defaultValue;
}

bool IniFile::write(const QString &section, const QString &key, const QString &value,
                    const QString &defaultValue)
{
    if (!IniDocument::isStorable(section, key, value))
        return false;
    return edit([&](IniDocument &document) {
        if (value == defaultValue)
            document.removeKey(section, key);
        else
            document.setValue(section, key, value);
    });
}

} // namespace quillaby
