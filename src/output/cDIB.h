#pragma once

#include "model/Prompter.h"
#include "platform/FrameView.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace quillaby {

// One bitmap read back from a BMP file, as the AVI export hands each frame
// to the AVI writer. It holds the two headers as they are stored, the 40
// bytes of the info header as one block, and a pixel buffer of fixed size,
// one PAL frame (720 × 576 × 3 bytes). The file's pixel data is read from
// offset 54 into that buffer and never past it; what the file does not
// fill stays 0. Only headers of a 24-bit uncompressed bitmap whose rows all
// fit in the buffer are taken; the file size, SizeImage and BitOffset are
// kept as the file gives them but never consulted.
class cDIB
{
public:
    static constexpr std::uint32_t pixelCapacity = 720 * 576 * 3;
    static constexpr std::uint32_t bitmapInfoSize = 40;

    cDIB();
    cDIB(const cDIB &) = delete;
    cDIB &operator=(const cDIB &) = delete;

    // Reads the file. False after one of these messages to the prompter:
    // "File does not exist:" (error icon), "File is locked - cannot access:"
    // (error icon), the reason the file could not be opened (information
    // icon), "File is not a supported bitmap format:" (information icon),
    // the first, second and last with the file name on the next line. A file
    // too short to hold both headers, or whose headers do not describe a
    // 24-bit uncompressed bitmap that fits in the pixel buffer, counts as not
    // a supported bitmap. After false the object holds no valid image.
    bool CreateFromFile(const QString &FileName, Prompter &prompter);

    // The file header.
    std::uint16_t FileType() const { return m_fileType; }
    std::uint32_t SizeFileHeader() const { return m_sizeFileHeader; }
    std::uint16_t Reserved1() const { return m_reserved1; }
    std::uint16_t Reserved2() const { return m_reserved2; }
    std::uint32_t BitOffset() const { return m_bitOffset; }

    // The info header.
    std::uint32_t SizeInfoHeader() const { return m_sizeInfoHeader; }
    std::int32_t Width() const { return m_width; }
    std::int32_t Height() const { return m_height; }
    std::uint16_t Planes() const { return m_planes; }
    std::uint16_t BitCount() const { return m_bitCount; }
    std::uint32_t Compression() const { return m_compression; }
    std::uint32_t SizeImage() const { return m_sizeImage; }
    std::int32_t XPPM() const { return m_xPixelsPerMetre; }
    std::int32_t YPPM() const { return m_yPixelsPerMetre; }
    std::uint32_t ClrUsed() const { return m_coloursUsed; }
    std::uint32_t ClrImportant() const { return m_coloursImportant; }

    // The info header exactly as stored, SizeBitmapInfo() bytes at PointerToBitmapInfo().
    std::uint32_t SizeBitmapInfo() const { return bitmapInfoSize; }
    const std::uint8_t *PointerToBitmapInfo() const { return m_bitmapInfo.data(); }
    // The first byte of the pixel buffer, pixelCapacity bytes long. Use
    // frame() rather than trusting SizeImage() to say how much of it to read.
    const std::uint8_t *PointerToBits() const { return m_bits.get(); }

    // The pixels as the headers describe them; not valid until a file was read.
    FrameView frame() const;
    // Bytes of the pixel buffer that frame() covers; 0 when it is not valid.
    std::uint32_t frameBytes() const { return m_frameBytes; }

private:
    void readHeaders(const std::uint8_t *headers);

    std::uint16_t m_fileType = 0;
    std::uint32_t m_sizeFileHeader = 0;
    std::uint16_t m_reserved1 = 0;
    std::uint16_t m_reserved2 = 0;
    std::uint32_t m_bitOffset = 0;
    std::uint32_t m_sizeInfoHeader = 0;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::uint16_t m_planes = 0;
    std::uint16_t m_bitCount = 0;
    std::uint32_t m_compression = 0;
    std::uint32_t m_sizeImage = 0;
    std::int32_t m_xPixelsPerMetre = 0;
    std::int32_t m_yPixelsPerMetre = 0;
    std::uint32_t m_coloursUsed = 0;
    std::uint32_t m_coloursImportant = 0;
    std::array<std::uint8_t, bitmapInfoSize> m_bitmapInfo{};
    std::unique_ptr<std::uint8_t[]> m_bits;
    std::uint32_t m_frameBytes = 0;
};

} // namespace quillaby
