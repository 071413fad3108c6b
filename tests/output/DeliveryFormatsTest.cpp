#include "output/VideoGeometry.h"
#include "output/VideoTarget.h"

#include "model/DeliveryChoices.h"
#include "platform/VideoCodecs.h"

#include <gtest/gtest.h>

using namespace quillaby;

// What the dialog and the renderer offer of a format is what its encoder can do.
TEST(DeliveryFormats, OfferWhatTheirEncodersCarry)
{
    ASSERT_EQ(deliveryFormats().size(), std::size_t{15});
    for (DeliveryFormat format : deliveryFormats()) {
        const DeliveryFormatFacts &facts = formatFacts(format);
        SCOPED_TRACE(facts.key.toStdString());
        const VideoCodec codec = encoderCodecOf(format);
        EXPECT_EQ(facts.alpha, codecCarriesAlpha(codec));
        EXPECT_EQ(facts.sequence, isPictureSequence(codec));
        EXPECT_EQ(facts.rateFactor, codecTraits(codec).rateFactor);
        EXPECT_EQ(formatOfKey(facts.key), format);
        EXPECT_EQ(formatOfKey(facts.key.toUpper()), format);
        // The usual extension names the format's usual file.
        const QString name = QStringLiteral("roll.") + facts.extensions.front();
        if (!facts.sequence) {
            EXPECT_EQ(fileTypeForName(name, format).value_or(codecFileType(codec)), codecFileType(codec));
        }
    }
    EXPECT_FALSE(formatOfKey(QStringLiteral("vp9")));
}

TEST(DeliveryFormats, ANameSaysTheFormatAndTheFile)
{
    const struct
    {
        const char *name;
        std::optional<DeliveryFormat> format;
    } names[] = {
        {"roll.mp4", DeliveryFormat::H264},
        {"roll.MOV", DeliveryFormat::ProRes4444},
        {"roll.mxf", DeliveryFormat::DnxhrHq},
        {"roll.mkv", DeliveryFormat::Ffv1},
        {"roll.png", DeliveryFormat::PngSequence},
        {"roll_%05d.png", DeliveryFormat::PngSequence},
        {"roll_%05d", DeliveryFormat::PngSequence},
        {"roll.tif", DeliveryFormat::TiffSequence},
        {"roll_%05d.tiff", DeliveryFormat::TiffSequence},
        {"roll.dpx", DeliveryFormat::DpxSequence},
        {"roll%05d.exr", DeliveryFormat::ExrSequence},
        {"frames/", DeliveryFormat::PngSequence},
        {"roll.avi", std::nullopt},
        {"roll", std::nullopt},
        {"my.folder/roll", std::nullopt},
    };
    for (const auto &entry : names)
        EXPECT_EQ(formatForVideoName(QString::fromLatin1(entry.name)), entry.format) << entry.name;

    EXPECT_EQ(fileTypeForName(QStringLiteral("a.mov"), DeliveryFormat::DnxhrLb), VideoFileType::QuickTime);
    EXPECT_EQ(fileTypeForName(QStringLiteral("a.MXF"), DeliveryFormat::Dnxhr444), VideoFileType::Mxf);
    EXPECT_EQ(fileTypeForName(QStringLiteral("a.mov"), DeliveryFormat::Hevc), VideoFileType::QuickTime);
    // A file the format does not go in leaves its usual one.
    EXPECT_EQ(fileTypeForName(QStringLiteral("a.mov"), DeliveryFormat::H264), std::nullopt);
    EXPECT_EQ(fileTypeForName(QStringLiteral("a.mkv"), DeliveryFormat::DnxhrHq), std::nullopt);
}

TEST(DeliveryFormats, PicturesAreNamedWithTheFrameNumberBeforeTheExtension)
{
    const struct
    {
        const char *name;
        DeliveryFormat format;
        const char *pattern;
    } cases[] = {
        {"out/roll.dpx", DeliveryFormat::DpxSequence, "out/roll_%05d.dpx"},
        {"out/roll.TIFF", DeliveryFormat::TiffSequence, "out/roll_%05d.TIFF"},
        {"out/roll", DeliveryFormat::ExrSequence, "out/roll_%05d.exr"},
        {"out/f%05d.exr", DeliveryFormat::ExrSequence, "out/f%05d.exr"},
        {"out/roll.png", DeliveryFormat::PngSequence, "out/roll_%05d.png"},
        {"out/", DeliveryFormat::DpxSequence, "out/show_%05d.dpx"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sequencePattern(QString::fromLatin1(c.name), QStringLiteral("show"), c.format),
                  QLatin1String(c.pattern))
            << c.name;
}
