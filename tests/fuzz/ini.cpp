// The INI document on any bytes: written back unchanged; then a key named by
// the input is set, read back and removed wherever isStorable allows it.

#include "FuzzSupport.h"

#include "platform/IniDocument.h"

#include <QByteArray>
#include <QList>

using namespace quillaby;
using namespace quillaby::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The first three parts up to a NUL name the section, key and value; the rest is the file.
    const QList<QByteArray> parts = input.split('\0');
    if (parts.size() < 4)
        return 0;
    const QString section = QString::fromUtf8(parts[0]);
    const QString key = QString::fromUtf8(parts[1]);
    const QString value = QString::fromUtf8(parts[2]);
    const QByteArray file = input.mid(parts[0].size() + parts[1].size() + parts[2].size() + 3);

    IniDocument document = IniDocument::fromBytes(file);
    if (document.toBytes() != file)
        fail("a file is not written back as it was read");
    if (!IniDocument::isStorable(section, key, value))
        return 0;

    document.setValue(section, key, value);
    const IniDocument written = IniDocument::fromBytes(document.toBytes());
    if (written.value(section, key) != value.trimmed())
        fail("a stored value does not read back");
    document.removeKey(section, key);
    if (document.value(section, key))
        fail("a removed key is still there");
    return 0;
}
