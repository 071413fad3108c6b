#include "cDIB.h"

#include "BmpLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace quillaby {

namespace {

template <typename T> T field(const std::uint8_t *headers, int offset)
{
    return qFromLittleEndian<T>(headers + offset);
}

QString withFileName(const char *text, const QString &fileName)
{
    return QString::fromLatin1(text) + QStringLiteral("\n") + fileName;
}

// Reads until the buffer is full or the file ends; false on a read error.
bool readUpTo(QFile &file, std::uint8_t *buffer, qint64 capacity)
{
    qint64 filled = 0;
    while (filled < capacity) {
        const qint64 got = file.read(reinterpret_cast<char *>(buffer) + filled, capacity - filled);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        filled += got;
    }
    return true;
}

// The bytes of pixel data that the headers describe, when they are those of a
// 24-bit uncompressed bitmap whose rows all fit in `capacity` bytes; 0
// otherwise. Width and height are checked against the largest frame the
// buffer holds before anything is multiplied, so no header value can make a
// size wrap around.
std::uint32_t supportedFrameBytes(const std::uint8_t *headers, std::uint32_t capacity)
{
    namespace at = bmp::offset;
    if (field<std::uint16_t>(headers, at::fileType) != bmp::fileType ||
        field<std::uint16_t>(headers, at::bitCount) != bmp::bitsPerPixel ||
        field<std::uint32_t>(headers, at::compression) != 0)
        return 0;
    const std::int64_t width = field<std::int32_t>(headers, at::width);
    const std::int64_t height = field<std::int32_t>(headers, at::height);
    if (width <= 0 || width > capacity / bmp::bytesPerPixel || height == 0)
        return 0;
    const std::uint64_t stride = static_cast<std::uint64_t>(bmp::rowStride(width));
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    if (stride > capacity || rows > capacity / stride)
        return 0;
    return static_cast<std::uint32_t>(stride * rows);
}

} // namespace

cDIB::cDIB() : m_bits(new std::uint8_t[pixelCapacity]()) {}

void cDIB::readHeaders(const std::uint8_t *headers)
{
    namespace at = bmp::offset;
    m_fileType = field<std::uint16_t>(headers, at::fileType);
    m_sizeFileHeader = field<std::uint32_t>(headers, at::fileSize);
    m_reserved1 = field<std::uint16_t>(headers, at::reserved1);
    m_reserved2 = field<std::uint16_t>(headers, at::reserved2);
    m_bitOffset = field<std::uint32_t>(headers, at::bitOffset);
    m_sizeInfoHeader = field<std::uint32_t>(headers, at::infoHeaderSize);
    m_width = field<std::int32_t>(headers, at::width);
    m_height = field<std::int32_t>(headers, at::height);
    m_planes = field<std::uint16_t>(headers, at::planes);
    m_bitCount = field<std::uint16_t>(headers, at::bitCount);
    m_compression = field<std::uint32_t>(headers, at::compression);
    m_sizeImage = field<std::uint32_t>(headers, at::sizeImage);
    m_xPixelsPerMetre = field<std::int32_t>(headers, at::xPixelsPerMetre);
    m_yPixelsPerMetre = field<std::int32_t>(headers, at::yPixelsPerMetre);
    m_coloursUsed = field<std::uint32_t>(headers, at::coloursUsed);
    m_coloursImportant = field<std::uint32_t>(headers, at::coloursImportant);
    std::memcpy(m_bitmapInfo.data(), headers + bmp::fileHeaderSize, bitmapInfoSize);
}

bool cDIB::CreateFromFile(const QString &FileName, Prompter &prompter)
{
    m_frameBytes = 0;
    std::memset(m_bits.get(), 0, pixelCapacity);
    const std::array<std::uint8_t, bmp::headerSize> noHeaders{};
    readHeaders(noHeaders.data());

    const QFileInfo info(FileName);
    if (!info.exists()) {
        prompter.error(withFileName("File does not exist:", FileName));
        return false;
    }
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (info.isFile() && !info.isReadable())
            prompter.error(withFileName("File is locked - cannot access:", FileName));
        else
            prompter.information(file.errorString());
        return false;
    }

    std::array<std::uint8_t, bmp::headerSize> headers{};
    const qint64 headerBytes = file.read(reinterpret_cast<char *>(headers.data()), bmp::headerSize);
    const bool complete = headerBytes == bmp::headerSize;
    const std::uint32_t frameBytes = complete ? supportedFrameBytes(headers.data(), pixelCapacity) : 0;
    if (frameBytes == 0) {
        prompter.information(withFileName("File is not a supported bitmap format:", FileName));
        return false;
    }
    readHeaders(headers.data());

    // The pixels start right after the headers; BitOffset is not consulted.
    if (!readUpTo(file, m_bits.get(), pixelCapacity)) {
        prompter.information(file.errorString());
        std::memset(m_bits.get(), 0, pixelCapacity);
        readHeaders(noHeaders.data());
        return false;
    }
    m_frameBytes = frameBytes;
    return true;
}

FrameView cDIB::frame() const
{
    if (m_frameBytes == 0)
        return {};
    // Both fit in the pixel buffer: checked when the file was read.
    const int rows = static_cast<int>(m_height < 0 ? -static_cast<std::int64_t>(m_height) : m_height);
    const qsizetype stride = static_cast<qsizetype>(bmp::rowStride(m_width));
    // A positive height stores the bottom row first; a negative one the top row.
    if (m_height > 0)
        return FrameView::bottomUp(m_bits.get(), m_width, rows, stride, PixelLayout::Bgr24);
    return FrameView::topDown(m_bits.get(), m_width, rows, stride, PixelLayout::Bgr24);
}

} // namespace quillaby
