#include "model/SettingChoices.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// Files store the numbers 1..count; the menu lists the values in that order,
// each item's accelerator its number.
template <typename Setting> void expectNumberedFromOne(int count)
{
    const std::span<const SettingChoice<Setting>> choices = settingChoices<Setting>();
    ASSERT_EQ(static_cast<int>(choices.size()), count);
    for (int number = 1; number <= count; ++number) {
        const std::optional<Setting> value = settingOfNumber<Setting>(number);
        ASSERT_TRUE(value.has_value()) << number;
        EXPECT_EQ(numberOf(*value), number);
        EXPECT_EQ(positionOf(choices, *value), number - 1);
        EXPECT_TRUE(
            QString::fromLatin1(choices[number - 1].caption).startsWith(u'&' + QString::number(number)))
            << choices[number - 1].caption;
        EXPECT_FALSE(settingName(*value).isEmpty()) << number;
    }
    for (int wild : {0, -1, count + 1, 1000})
        EXPECT_FALSE(settingOfNumber<Setting>(wild).has_value()) << wild;
}

TEST(SettingChoices, EverySettingIsNumberedFromOneInMenuOrder)
{
    expectNumberedFromOne<VideoFormat>(3);
    expectNumberedFromOne<AspectRatio>(2);
    expectNumberedFromOne<Background>(5);
    expectNumberedFromOne<AviBackground>(2);
    expectNumberedFromOne<Direction>(2);
}

} // namespace
