/*
 * Reads a zip archive's central directory by hand to list each entry's name and claimed
 * uncompressed size, and leaves unpacking a single entry to liborcus. zipDirectory scans back from
 * the end for the end-of-directory record, takes the entry count and directory offset from it,
 * then walks the fixed 46-byte headers and their variable-length tails. LittleEndian keeps a
 * reference to the caller's bytes, so it lives only within one call.
 */
#include "ZipDirectory.h"

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

namespace quillaby {

namespace {

constexpr std::uint32_t endOfDirectorySignature = 0x06054b50;
constexpr std::uint32_t directoryEntrySignature = 0x02014b50;
constexpr qsizetype endOfDirectorySize = 22;
constexpr qsizetype directoryEntrySize = 46;
// The end record may be followed by a comment of up to 65535 bytes.
constexpr qsizetype longestComment = 0xFFFF;

class LittleEndian
{
public:
    explicit LittleEndian(const QByteArray &bytes) : m_bytes(bytes) {}

    bool has(qsizetype at, qsizetype length) const
    {
        // Comparing against size minus length keeps at plus length from overflowing; a range
        // ending exactly at the end of the bytes passes.
        return at >= 0 && length >= 0 && at <= m_bytes.size() - length;
    }
    // Does no bounds check, so callers check with has first. Bytes are combined from the highest
    // down, so 50 4B 05 06 reads as 0x06054b50.
    std::uint32_t read(qsizetype at, int length) const
    {
        std::uint32_t value = 0;
        for (int i = length - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[at + i]);
        return value;
    }

private:
    const QByteArray &m_bytes;
};

// Searches backwards from the last offset where the 22-byte record fits down to the lowest one a
// full-length comment allows, so the match nearest the end wins; for 100 bytes that is offsets 78
// down to 0. The caller makes sure size is at least 22.
std::optional<qsizetype> endOfDirectory(const LittleEndian &bytes, qsizetype size)
{
    const qsizetype lowest = std::max<qsizetype>(0, size - endOfDirectorySize - longestComment);
    for (qsizetype at = size - endOfDirectorySize; at >= lowest; --at) {
        if (bytes.read(at, 4) == endOfDirectorySignature)
            return at;
    }
    return std::nullopt;
}

} // namespace

bool startsLikeZip(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayLiteral("PK\x03\x04"));
}

std::optional<std::vector<ZipEntry>> zipDirectory(const QByteArray &bytes)
{
    const LittleEndian reader(bytes);
    if (!reader.has(0, endOfDirectorySize))
        return std::nullopt;
    const std::optional<qsizetype> end = endOfDirectory(reader, bytes.size());
    if (!end)
        return std::nullopt;
    // Offset 10 holds the total entry count and offset 16 the directory's start; the start is
    // never trusted, since each entry is checked with has and its signature.
    const std::uint32_t count = reader.read(*end + 10, 2);
    qsizetype at = reader.read(*end + 16, 4);
    std::vector<ZipEntry> entries;
    for (std::uint32_t index = 0; index < count; ++index) {
        if (!reader.has(at, directoryEntrySize) || reader.read(at, 4) != directoryEntrySignature)
            return std::nullopt;
        const qsizetype nameLength = reader.read(at + 28, 2);
        const qsizetype extraLength = reader.read(at + 30, 2);
        const qsizetype commentLength = reader.read(at + 32, 2);
        if (!reader.has(at + directoryEntrySize, nameLength))
            return std::nullopt;
        ZipEntry entry;
        entry.name = QString::fromUtf8(bytes.sliced(at + directoryEntrySize, nameLength));
        entry.size = reader.read(at + 24, 4);
        entries.push_back(std::move(entry));
        // The next header follows this one's name, extra field and comment.
        at += directoryEntrySize + nameLength + extraLength + commentLength;
    }
    return entries;
}

std::optional<std::string> zipPart(const QByteArray &bytes, std::string_view name)
{
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
        orcus::zip_archive archive(&stream);
        archive.load();
        std::vector<unsigned char> part;
        if (!archive.read_file_entry(name, part))
            return std::nullopt;
        return std::string(part.begin(), part.end());
    } catch (const orcus::zip_error &) {
        return std::nullopt;
    }
}

} // namespace quillaby
