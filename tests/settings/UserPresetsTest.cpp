#include "settings/UserPresets.h"
#include "settings/SettingsFile.h"

#include "FileBytes.h"
#include "model/DeliveryChoices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::readFileBytes;
using quillaby::testing::writeFileBytes;

// The user's presets live in a section of their own; the program's settings stay as they were.
TEST(UserPresets, AreKeptInTheirOwnSectionAndReplacedByName)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quillaby.ini"));
    const QByteArray settingsPart = "[Quillaby Settings]\nfiles=a.qby|||\n";
    ASSERT_TRUE(writeFileBytes(path, settingsPart));
    SettingsFile settings(path);
    UserPresets presets(settings);
    EXPECT_TRUE(presets.read().empty());

    DeliveryPreset first{QStringLiteral("Client review"), {}};
    first.delivery.format = DeliveryFormat::Hevc;
    DeliveryPreset second{QStringLiteral("Grade"), {}};
    second.delivery.format = DeliveryFormat::ExrSequence;
    ASSERT_TRUE(presets.save(first));
    ASSERT_TRUE(presets.save(second));
    first.delivery.crf = 24;
    DeliveryPreset renamed = first;
    renamed.name = QStringLiteral("CLIENT REVIEW");
    ASSERT_TRUE(presets.save(renamed));

    const std::vector<DeliveryPreset> read = presets.read();
    ASSERT_EQ(read.size(), std::size_t{2});
    EXPECT_EQ(read[0], renamed);
    EXPECT_EQ(read[1], second);
    EXPECT_EQ(settings.read(QStringLiteral("files"), QString()), QStringLiteral("a.qby|||"));
    const QByteArray bytes = readFileBytes(path);
    EXPECT_TRUE(bytes.startsWith(settingsPart)) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("[Delivery Presets]\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("Preset1=CLIENT REVIEW|DVD||hevc|24|\n")) << bytes.toStdString();

    // A count beyond what is kept, or values that cannot be read, give what can be read.
    ASSERT_TRUE(
        writeFileBytes(path, "[Delivery Presets]\nCount=1e9\nPreset1=garbage\nPreset2=Mine|DVD||dpx|18|\n"));
    const std::vector<DeliveryPreset> damaged = presets.read();
    ASSERT_EQ(damaged.size(), std::size_t{1});
    EXPECT_EQ(damaged[0].name, QStringLiteral("Mine"));
}
