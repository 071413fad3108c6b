#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// A setting's choice and its value, both by the numbers that files store.
struct SettingAccess
{
    std::function<bool(ProjectSettings &, int)> choose;
    std::function<int(const ProjectSettings &)> number;
    std::function<void(ProjectSettings &, int)> setNumber;
};

struct ChoiceCase
{
    const char *name;
    SettingAccess setting;
    int before;
    int chosen;
    bool changes;
};

// A number without a value is refused as a file's number is.
template <typename Setting> SettingAccess access(Setting ProjectSettings::*member)
{
    return {[](ProjectSettings &s, int number) {
                const std::optional<Setting> value = settingOfNumber<Setting>(number);
                return value && s.choose(*value);
            },
            [member](const ProjectSettings &s) { return numberOf(s.*member); },
            [member](ProjectSettings &s, int number) { s.*member = static_cast<Setting>(number); }};
}

class SettingChoices : public ::testing::TestWithParam<ChoiceCase>
{};

TEST_P(SettingChoices, ChangeOnlyWhatIsNewAndInRange)
{
    const ChoiceCase &c = GetParam();
    ProjectSettings settings;
    c.setting.setNumber(settings, c.before);
    EXPECT_EQ(c.setting.choose(settings, c.chosen), c.changes);
    EXPECT_EQ(c.setting.number(settings), c.changes ? c.chosen : c.before);
}

const SettingAccess format = access(&ProjectSettings::format);
const SettingAccess ratio = access(&ProjectSettings::ratio);
const SettingAccess background = access(&ProjectSettings::background);
const SettingAccess direction = access(&ProjectSettings::direction);

INSTANTIATE_TEST_SUITE_P(FourGroups, SettingChoices,
                         ::testing::Values(ChoiceCase{"FormatNew", format, 1, 3, true},
                                           ChoiceCase{"FormatChecked", format, 2, 2, false},
                                           ChoiceCase{"FormatZero", format, 1, 0, false},
                                           ChoiceCase{"FormatFour", format, 1, 4, false},
                                           ChoiceCase{"RatioNew", ratio, 2, 1, true},
                                           ChoiceCase{"RatioChecked", ratio, 1, 1, false},
                                           ChoiceCase{"RatioThree", ratio, 1, 3, false},
                                           ChoiceCase{"BackgroundNew", background, 2, 5, true},
                                           ChoiceCase{"BackgroundChecked", background, 5, 5, false},
                                           ChoiceCase{"BackgroundSix", background, 2, 6, false},
                                           ChoiceCase{"BackgroundNegative", background, 2, -1, false},
                                           ChoiceCase{"DirectionNew", direction, 1, 2, true},
                                           ChoiceCase{"DirectionChecked", direction, 2, 2, false},
                                           ChoiceCase{"DirectionZero", direction, 1, 0, false}),
                         [](const ::testing::TestParamInfo<ChoiceCase> &info) {
                             return std::string(info.param.name);
                         });

QImage picture(QRgb rgb)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(rgb);
    return image;
}

TEST(AviBackground, PictureModeNeedsAPictureFile)
{
    ProjectSettings settings;
    EXPECT_FALSE(settings.choose(AviBackground::Picture));
    EXPECT_EQ(settings.aviBackgroundMode, AviBackground::SameAsColour);
}

TEST(AviBackground, PictureStaysAvailableAfterSwitchingBackToColour)
{
    ProjectSettings settings;
    const QImage image = picture(qRgb(1, 2, 3));
    ASSERT_TRUE(settings.specifyAviBackground(QStringLiteral("/pictures/sky.bmp"), image));
    EXPECT_EQ(settings.aviBackgroundMode, AviBackground::Picture);

    EXPECT_TRUE(settings.choose(AviBackground::SameAsColour));
    EXPECT_EQ(settings.aviBackgroundMode, AviBackground::SameAsColour);
    EXPECT_EQ(settings.avibackground, QStringLiteral("/pictures/sky.bmp"));
    EXPECT_EQ(settings.aviBackgroundImage, image);

    EXPECT_TRUE(settings.choose(AviBackground::Picture));
    EXPECT_EQ(settings.aviBackgroundMode, AviBackground::Picture);
    // Clicking the checked item again changes nothing.
    EXPECT_FALSE(settings.choose(AviBackground::Picture));
}

TEST(AviBackground, SpecifyingIsAChangeEvenInPictureMode)
{
    ProjectSettings settings;
    settings.specifyAviBackground(QStringLiteral("/a.bmp"), picture(qRgb(1, 1, 1)));
    EXPECT_TRUE(settings.specifyAviBackground(QStringLiteral("/b.bmp"), picture(qRgb(2, 2, 2))));
    EXPECT_EQ(settings.avibackground, QStringLiteral("/b.bmp"));
}

TEST(AviBackground, NullPictureChangesNothing)
{
    ProjectSettings settings;
    EXPECT_FALSE(settings.specifyAviBackground(QStringLiteral("/a.bmp"), QImage()));
    EXPECT_TRUE(settings.avibackground.isEmpty());
    EXPECT_EQ(settings.aviBackgroundMode, AviBackground::SameAsColour);
}

TEST(SettingChanges, NameWhatDiffers)
{
    const ProjectSettings before;
    const struct
    {
        const char *name;
        std::function<void(ProjectSettings &)> change;
        SettingChanges what;
    } cases[] = {
        {"nothing", [](ProjectSettings &) {}, {}},
        {"format", [](ProjectSettings &s) { s.choose(VideoFormat::Ntsc); }, SettingChange::Format},
        {"ratio and background",
         [](ProjectSettings &s) {
             s.choose(AspectRatio::FourThree);
             s.choose(Background::White);
         },
         SettingChange::Ratio | SettingChange::Background},
        {"another picture in the same mode",
         [](ProjectSettings &s) {
             s.aviBackgroundMode = AviBackground::Picture;
             s.aviBackgroundImage = picture(qRgb(9, 9, 9));
         },
         SettingChange::AviBackground},
        {"direction", [](ProjectSettings &s) { s.choose(Direction::Reverse); }, SettingChange::Direction},
    };
    for (const auto &c : cases) {
        ProjectSettings after = before;
        c.change(after);
        EXPECT_EQ(changedSettings(before, after), c.what) << c.name;
    }
}

} // namespace
