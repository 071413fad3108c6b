#include "output/cDIB.h"
#include "BmpBytes.h"
#include "FileBytes.h"
#include "OutputFolderTest.h"
#include "RecordingPrompter.h"
#include "output/BmpWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

using namespace quillaby;
using namespace quillaby::testing;
namespace at = quillaby::bmp::offset;

namespace {

class cDIBTest : public OutputFolderTest
{
protected:
    QString writtenFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = pathOf(name);
        EXPECT_TRUE(writeFileBytes(path, bytes));
        return path;
    }

    // Reading the file fails with exactly one message, titled with the program's title.
    void expectRefused(const QString &path, MessageIcon icon, const QString &text)
    {
        prompter.clear();
        cDIB dib;
        EXPECT_FALSE(dib.CreateFromFile(path, prompter));
        EXPECT_FALSE(dib.frame().isValid());
        ASSERT_EQ(prompter.entries().size(), 1u);
        EXPECT_EQ(prompter.entries()[0].icon, icon);
        EXPECT_EQ(prompter.entries()[0].text, text);
        EXPECT_EQ(prompter.entries()[0].title, QStringLiteral("Quillaby"));
    }

    RecordingPrompter prompter;
};

QImage stripedFrame(int height)
{
    QImage image(720, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 720; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    }
    return image;
}

bool allZero(const std::uint8_t *bytes, std::size_t count)
{
    return std::all_of(bytes, bytes + count, [](std::uint8_t b) { return b == 0; });
}

// A BMP file of a PAL frame, to be spoilt by the hostile cases.
QByteArray palFrameBytes()
{
    QByteArray bytes = bmpHeader(720, 576);
    bytes.append(QByteArray(cDIB::pixelCapacity, '\x5a'));
    return bytes;
}

TEST_F(cDIBTest, AWrittenFrameReadsBackWithItsHeadersAndPixels)
{
    const QImage frame = stripedFrame(576);
    const QString path = pathOf(QStringLiteral("frame.bmp"));
    ASSERT_EQ(writeBmp(frame, path), std::nullopt);
    const QByteArray bytes = readFileBytes(path);

    cDIB dib;
    ASSERT_TRUE(dib.CreateFromFile(path, prompter));
    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(dib.FileType(), 19778);
    EXPECT_EQ(dib.SizeFileHeader(), 1'244'214u);
    EXPECT_EQ(dib.Reserved1(), 0);
    EXPECT_EQ(dib.Reserved2(), 0);
    EXPECT_EQ(dib.BitOffset(), 54u);
    EXPECT_EQ(dib.SizeInfoHeader(), 40u);
    EXPECT_EQ(dib.Width(), 720);
    EXPECT_EQ(dib.Height(), 576);
    EXPECT_EQ(dib.Planes(), 1);
    EXPECT_EQ(dib.BitCount(), 24);
    EXPECT_EQ(dib.Compression(), 0u);
    EXPECT_EQ(dib.SizeImage(), 1'244'160u);
    EXPECT_EQ(dib.XPPM(), 3780);
    EXPECT_EQ(dib.YPPM(), 3780);
    EXPECT_EQ(dib.ClrUsed(), 0u);
    EXPECT_EQ(dib.ClrImportant(), 0u);
    EXPECT_EQ(dib.SizeBitmapInfo(), 40u);
    EXPECT_EQ(std::memcmp(dib.PointerToBitmapInfo(), bytes.constData() + 14, 40), 0);
    EXPECT_EQ(std::memcmp(dib.PointerToBits(), bytes.constData() + 54, cDIB::pixelCapacity), 0);

    const FrameView view = dib.frame();
    ASSERT_TRUE(view.isValid());
    EXPECT_EQ(dib.frameBytes(), 1'244'160u);
    EXPECT_EQ(view.width, 720);
    EXPECT_EQ(view.height, 576);
    for (int y : {0, 1, 300, 575}) {
        for (int x : {0, 1, 359, 719}) {
            const std::uint8_t *pixel = view.row(y) + 3 * x;
            const QRgb expected = frame.pixel(x, y);
            EXPECT_EQ(pixel[0], qBlue(expected)) << x << ", " << y;
            EXPECT_EQ(pixel[1], qGreen(expected)) << x << ", " << y;
            EXPECT_EQ(pixel[2], qRed(expected)) << x << ", " << y;
        }
    }
}

TEST_F(cDIBTest, AnNtscFrameLeavesTheRestOfTheBufferZero)
{
    const QString path = pathOf(QStringLiteral("ntsc.bmp"));
    ASSERT_EQ(writeBmp(stripedFrame(480), path), std::nullopt);
    cDIB dib;
    ASSERT_TRUE(dib.CreateFromFile(path, prompter));
    EXPECT_EQ(dib.frameBytes(), 1'036'800u);
    EXPECT_EQ(dib.frame().height, 480);
    EXPECT_TRUE(allZero(dib.PointerToBits() + 1'036'800, cDIB::pixelCapacity - 1'036'800));
}

struct RefusedFile
{
    const char *name;
    QByteArray bytes;
};

TEST_F(cDIBTest, FilesThatAreNoBitmapGiveTheMessageWithTheNameOnTheNextLine)
{
    QByteArray wrongType = palFrameBytes();
    wrongType[1] = 'A';
    const RefusedFile cases[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray("B")},
        {"a zip file", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'z')},
        {"BA instead of BM", wrongType},
        {"headers cut short", palFrameBytes().left(53)},
        {"only the file header", palFrameBytes().left(14)},
    };
    for (const RefusedFile &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writtenFile(QStringLiteral("refused.bmp"), c.bytes);
        expectRefused(path, MessageIcon::Information,
                      QStringLiteral("File is not a supported bitmap format:\n") + path);
    }
}

TEST_F(cDIBTest, AMissingFileGivesTheStopMessage)
{
    const QString path = pathOf(QStringLiteral("not there.bmp"));
    expectRefused(path, MessageIcon::Error, QStringLiteral("File does not exist:\n") + path);
}

TEST_F(cDIBTest, AFileThatCannotBeOpenedGivesTheReason)
{
    cDIB dib;
    EXPECT_FALSE(dib.CreateFromFile(folder.path(), prompter));
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.entries()[0].icon, MessageIcon::Information);
    EXPECT_FALSE(prompter.entries()[0].text.isEmpty());
    EXPECT_FALSE(prompter.entries()[0].text.contains(QStringLiteral("not a supported bitmap")));
}

TEST_F(cDIBTest, AFileWithoutReadPermissionIsLocked)
{
    const QString path = pathOf(QStringLiteral("locked.bmp"));
    ASSERT_EQ(writeBmp(stripedFrame(4), path), std::nullopt);
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without read permission";
    expectRefused(path, MessageIcon::Error, QStringLiteral("File is locked - cannot access:\n") + path);
}

struct HeaderCase
{
    const char *name;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
};

// A file with these headers and `pixelBytes` bytes of pixels after them.
QByteArray bitmapWith(const HeaderCase &c, int pixelBytes)
{
    QByteArray bytes = bmpHeader(720, 576);
    setBmpField32(bytes, at::width, c.width);
    setBmpField32(bytes, at::height, c.height);
    setBmpField16(bytes, at::bitCount, c.bitCount);
    setBmpField32(bytes, at::compression, static_cast<std::int32_t>(c.compression));
    bytes.append(QByteArray(pixelBytes, '\x5a'));
    return bytes;
}

// Sizes computed from hostile headers would wrap around or describe rows
// outside the pixel buffer; such a file is refused before a size is used.
TEST_F(cDIBTest, HostileHeadersAreNotASupportedBitmap)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    const HeaderCase cases[] = {
        // stride times height wraps a signed 64-bit product to a negative size
        {"59 bytes, 2130706376 x -1860555779", 2130706376, -1860555779},
        {"stride times height is 3 * 2^32, 0 in 32 bits", 65536, 65536},
        {"largest width", most, 1},
        {"largest height", 720, most},
        {"largest width and height", most, most},
        {"most negative height", 720, least},
        {"largest width, most negative height", most, least},
        {"one row too many", 720, 577},
        {"one row too many, top down", 720, -577},
        {"a row one pixel wider than the buffer", 414721, 1},
        {"one pixel wide, one row too many", 1, 311041},
        {"negative width", -720, 576},
        {"most negative width", least, 1},
        {"zero width", 0, 576},
        {"zero height", 720, 0},
        {"8 bits per pixel", 720, 576, 8},
        {"32 bits per pixel", 720, 576, 32},
        {"no bits per pixel", 720, 576, 0},
        {"run-length compressed", 720, 576, 24, 1},
        {"bit fields", 720, 576, 24, 3},
    };
    for (const HeaderCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writtenFile(QStringLiteral("hostile.bmp"), bitmapWith(c, 5));
        expectRefused(path, MessageIcon::Information,
                      QStringLiteral("File is not a supported bitmap format:\n") + path);
    }
}

TEST_F(cDIBTest, BitmapsThatJustFitTheBufferAreRead)
{
    const struct
    {
        HeaderCase header;
        std::uint32_t bytes;
    } cases[] = {
        {{"PAL frame, top down", 720, -576}, 1'244'160},
        {{"one row as wide as the buffer", 414720, 1}, 1'244'160},
        {{"one pixel wide, rows padded to 4 bytes", 1, 311040}, 1'244'160},
        {{"one pixel", 1, 1}, 4},
        {{"odd width, padded rows", 721, 574}, 2164 * 574},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header.name);
        cDIB dib;
        ASSERT_TRUE(
            dib.CreateFromFile(writtenFile(QStringLiteral("fits.bmp"), bitmapWith(c.header, 100)), prompter));
        EXPECT_EQ(dib.frameBytes(), c.bytes);
        const FrameView view = dib.frame();
        ASSERT_TRUE(view.isValid());
        EXPECT_EQ(view.width, c.header.width);
        EXPECT_EQ(view.height, std::abs(c.header.height));
        // The first and last byte of the frame lie inside the buffer.
        const std::uint8_t *last = view.row(view.height - 1) + 3 * view.width - 1;
        const std::uint8_t *first = view.row(0);
        for (const std::uint8_t *byte : {first, last}) {
            EXPECT_GE(byte, dib.PointerToBits());
            EXPECT_LT(byte, dib.PointerToBits() + cDIB::pixelCapacity);
        }
    }
}

// The file size and SizeImage are the file's own and never decide how much is read.
TEST_F(cDIBTest, LyingSizeFieldsAreKeptButNotConsulted)
{
    QByteArray bytes = palFrameBytes();
    setBmpField32(bytes, at::sizeImage, -1);
    setBmpField32(bytes, at::fileSize, 7);
    setBmpField32(bytes, at::bitOffset, 1'000'000);
    cDIB dib;
    ASSERT_TRUE(dib.CreateFromFile(writtenFile(QStringLiteral("lying.bmp"), bytes), prompter));
    EXPECT_EQ(dib.SizeImage(), 0xFFFFFFFFu);
    EXPECT_EQ(dib.SizeFileHeader(), 7u);
    EXPECT_EQ(dib.BitOffset(), 1'000'000u);
    EXPECT_EQ(dib.frameBytes(), cDIB::pixelCapacity);
    EXPECT_EQ(std::memcmp(dib.PointerToBits(), bytes.constData() + 54, cDIB::pixelCapacity), 0);
}

TEST_F(cDIBTest, AShortFileFillsWhatItHasAndLeavesTheRestZero)
{
    const QByteArray bytes = palFrameBytes().left(54 + 1000);
    cDIB dib;
    ASSERT_TRUE(dib.CreateFromFile(writtenFile(QStringLiteral("short.bmp"), bytes), prompter));
    EXPECT_EQ(dib.Height(), 576);
    EXPECT_EQ(std::memcmp(dib.PointerToBits(), bytes.constData() + 54, 1000), 0);
    EXPECT_TRUE(allZero(dib.PointerToBits() + 1000, cDIB::pixelCapacity - 1000));
    EXPECT_TRUE(dib.frame().isValid());
}

TEST_F(cDIBTest, ALongFileFillsTheBufferAndNoMore)
{
    QByteArray bytes = palFrameBytes();
    bytes.append(QByteArray(3'000'000, '\x7f'));
    cDIB dib;
    ASSERT_TRUE(dib.CreateFromFile(writtenFile(QStringLiteral("long.bmp"), bytes), prompter));
    EXPECT_EQ(std::memcmp(dib.PointerToBits(), bytes.constData() + 54, cDIB::pixelCapacity), 0);
}

TEST_F(cDIBTest, TopDownRowsAreReadTopRowFirst)
{
    QByteArray bytes = bmpHeader(720, 2);
    setBmpField32(bytes, at::height, -2);
    bytes.append(QByteArray(2160, '\x01')).append(QByteArray(2160, '\x02'));
    cDIB dib;
    ASSERT_TRUE(dib.CreateFromFile(writtenFile(QStringLiteral("topdown.bmp"), bytes), prompter));
    const FrameView view = dib.frame();
    ASSERT_TRUE(view.isValid());
    EXPECT_EQ(view.row(0)[0], 1);
    EXPECT_EQ(view.row(1)[0], 2);
}

TEST_F(cDIBTest, AFailedReadLeavesNoImageOfTheFileBefore)
{
    const QString good = pathOf(QStringLiteral("good.bmp"));
    ASSERT_EQ(writeBmp(stripedFrame(576), good), std::nullopt);
    cDIB dib;
    ASSERT_TRUE(dib.CreateFromFile(good, prompter));
    EXPECT_FALSE(dib.CreateFromFile(writtenFile(QStringLiteral("bad.bmp"), "not a bitmap at all"), prompter));
    EXPECT_FALSE(dib.frame().isValid());
    EXPECT_EQ(dib.Width(), 0);
    EXPECT_TRUE(allZero(dib.PointerToBits(), cDIB::pixelCapacity));
}

} // namespace
