#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillaby {

// One file in a zip archive as its central directory lists it.
struct ZipEntry
{
    QString name;
    std::uint64_t size = 0; // uncompressed
};

// The entries of a zip archive, read from its central directory; none when
// the bytes hold no central directory that can be read. The sizes are what
// the archive claims: the unpacking never makes more of an entry, so they
// bound what reading it takes.
std::optional<std::vector<ZipEntry>> zipDirectory(const QByteArray &bytes);

bool startsLikeZip(const QByteArray &bytes);

// The unpacked bytes of the archive's file of that name, read by liborcus;
// none when there is no such file or it cannot be unpacked.
std::optional<std::string> zipPart(const QByteArray &bytes, std::string_view name);

// Text from liborcus' parsers, which hand out UTF-8.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quillaby
