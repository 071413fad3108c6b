/*
 * Checks the built-in delivery presets and the round trip of a user preset through one settings
 * text. Presets are listed as name and file extension separated by a tab. They are found by name,
 * ignoring letter case, or by their delivery. User presets come after the built-in ones.
 */
#include "model/DeliveryPresets.h"
#include "model/DeliveryChoices.h"

#include <gtest/gtest.h>

using namespace quillaby;

TEST(DeliveryPresets, BuiltInOnesNameWhatTheyWrite)
{
    QStringList lines;
    for (const DeliveryPreset &preset : builtInPresets())
        lines << presetListLine(preset);
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("Web 1080p — H.264\tmp4"),
                         QStringLiteral("Web UHD — HEVC\tmp4"),
                         QStringLiteral("Editing 1080p — DNxHR HQ\tmxf"),
                         QStringLiteral("Broadcast 1080i25 — ProRes 422 HQ\tmov"),
                         QStringLiteral("Compositing — ProRes 4444 with alpha\tmov"),
                         QStringLiteral("Finishing — DPX 10-bit\t%05d.dpx"),
                         QStringLiteral("Archive — FFV1\tmkv"),
                     }));
    const Delivery compositing =
        presetNamed(QStringLiteral("compositing — prores 4444 WITH alpha"), builtInPresets())->delivery;
    EXPECT_TRUE(compositing.hasAlpha());
    EXPECT_EQ(compositing.size.key, QStringLiteral("1920x1080"));
    EXPECT_FALSE(presetNamed(QStringLiteral("Web"), builtInPresets()));
    EXPECT_EQ(presetOf(compositing, builtInPresets())->name,
              QStringLiteral("Compositing — ProRes 4444 with alpha"));
    // A default Delivery matches no built-in preset.
    EXPECT_FALSE(presetOf(Delivery{}, builtInPresets()));
}

TEST(DeliveryPresets, AUserPresetIsOneSettingsValueThatReadsBack)
{
    DeliveryPreset mine{QStringLiteral("Festival DCP feed"), {}};
    mine.delivery = withSize(mine.delivery, *videoSizeOfKey(QStringLiteral("3840x2160")));
    mine.delivery.rate = videoRateOfKey(QStringLiteral("24"));
    mine.delivery.format = DeliveryFormat::TiffSequence;
    mine.delivery.crf = 20;
    mine.delivery.transparent = true;
    const QString value = presetValue(mine);
    // The fields are name, size key, rate key, format, crf and a final word for transparency,
    // separated by "|".
    EXPECT_EQ(value, QStringLiteral("Festival DCP feed|3840x2160|24|tiff|20|transparent"));
    EXPECT_EQ(presetOfValue(value), mine);

    // Each value here is refused: an empty text, one field short, an empty name or unknown size,
    // an unknown rate or format, or a crf out of range.
    for (const char *bad : {"", "name|3840x2160|24|tiff|20", "|DVD||h264|18|", "x|8K||h264|18|",
                            "x|1920x1080|23|h264|18|", "x|1920x1080||vp9|18|", "x|1920x1080||h264|99|"})
        EXPECT_FALSE(presetOfValue(QString::fromUtf8(bad))) << bad;

    // A user preset under a built-in name does not hide the built-in one.
    const std::vector<DeliveryPreset> all =
        allPresets({mine, {QStringLiteral("ARCHIVE — FFV1"), Delivery{}}});
    // Of the two user presets, only mine is kept. The one named like a built-in preset, in other
    // letter case, is left out, and the built-in one stays.
    ASSERT_EQ(all.size(), builtInPresets().size() + 1);
    EXPECT_EQ(all.back(), mine);
}
