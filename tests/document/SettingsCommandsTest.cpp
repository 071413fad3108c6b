/*
 * Tests the setting choosers and the AVI background commands. SettingAccess lets one parameterised
 * test drive any of the four enum settings through the integer numbers that files store. The test
 * sets a starting number, offers another one, and expects a change only when the number names a
 * value and differs from the current one. The AviBackground tests check several rules. Picture
 * mode needs a specified picture, and that picture stays stored after switching back to colour. A
 * null image changes nothing, and an undecodable file warns through the prompter and falls back to
 * colour.
 */
#include "document/SettingsCommands.h"
#include "model/SettingChoices.h"

#include "QtPrinters.h"
#include "RecordingPrompter.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::RecordingPrompter;

namespace {

// A setting's choice and its value, both by the numbers that files store.
struct SettingAccess
{
    // Reports whether the model changed.
    std::function<bool(CreditsModel &, int)> choose;
    std::function<int(const ProjectSettings &)> number;
    // Writes the raw number with no check, to set up the starting state.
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
template <typename Setting>
SettingAccess access(Setting ProjectSettings::*member, bool (*choose)(CreditsModel &, Setting))
{
    return {[choose](CreditsModel &m, int number) {
                const std::optional<Setting> value = settingOfNumber<Setting>(number);
                // A number that names no value returns false without calling the chooser, so the
                // model is untouched.
                return value && choose(m, *value);
            },
            [member](const ProjectSettings &s) { return numberOf(s.*member); },
            [member](ProjectSettings &s, int number) { s.*member = static_cast<Setting>(number); }};
}

class SettingChoices : public ::testing::TestWithParam<ChoiceCase>
{};

TEST_P(SettingChoices, ChangeOnlyWhatIsNewAndInRange)
{
    const ChoiceCase &c = GetParam();
    CreditsModel model;
    // A fresh model is given the starting number directly, bypassing the chooser.
    c.setting.setNumber(model.settings, c.before);
    EXPECT_EQ(c.setting.choose(model, c.chosen), c.changes);
    // When the choice is refused, the starting number must still be in place.
    EXPECT_EQ(c.setting.number(model.settings), c.changes ? c.chosen : c.before);
}

const SettingAccess format = access(&ProjectSettings::format, chooseVideoFormat);
const SettingAccess ratio = access(&ProjectSettings::ratio, chooseAspectRatio);
const SettingAccess background = access(&ProjectSettings::background, chooseBackground);
const SettingAccess direction = access(&ProjectSettings::direction, chooseRollDirection);

// The cases pin the accepted numbers. Format refuses 0 and 4. Ratio refuses 3. Background accepts
// 5 but refuses 6 and -1. Direction refuses 0. Choosing the number already set is refused too.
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
    // A small picture filled with one colour, so a stored image can be checked through a single
    // pixel.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(rgb);
    return image;
}

TEST(AviBackground, PictureModeNeedsAPictureFile)
{
    CreditsModel model;
    // With no picture specified yet, picture mode is refused and the mode stays colour.
    EXPECT_FALSE(chooseAviBackgroundPicture(model));
    EXPECT_EQ(model.settings.aviBackgroundMode, AviBackground::SameAsColour);
}

TEST(AviBackground, PictureStaysAvailableAfterSwitchingBackToColour)
{
    CreditsModel model;
    const QImage image = picture(qRgb(1, 2, 3));
    // Specifying a picture stores its path and image and switches to picture mode.
    ASSERT_TRUE(specifyAviBackground(model, QStringLiteral("/pictures/sky.bmp"), image));
    EXPECT_EQ(model.settings.aviBackgroundMode, AviBackground::Picture);

    EXPECT_TRUE(chooseAviBackgroundColour(model));
    EXPECT_EQ(model.settings.aviBackgroundMode, AviBackground::SameAsColour);
    EXPECT_EQ(model.settings.avibackground, QStringLiteral("/pictures/sky.bmp"));
    EXPECT_EQ(model.settings.aviBackgroundImage, image);

    EXPECT_TRUE(chooseAviBackgroundPicture(model));
    EXPECT_EQ(model.settings.aviBackgroundMode, AviBackground::Picture);
    // Clicking the checked item again changes nothing.
    EXPECT_FALSE(chooseAviBackgroundPicture(model));
}

TEST(AviBackground, SpecifyingIsAChangeEvenInPictureMode)
{
    CreditsModel model;
    specifyAviBackground(model, QStringLiteral("/a.bmp"), picture(qRgb(1, 1, 1)));
    // Returns true even in picture mode, because the stored path and image change.
    EXPECT_TRUE(specifyAviBackground(model, QStringLiteral("/b.bmp"), picture(qRgb(2, 2, 2))));
    EXPECT_EQ(model.settings.avibackground, QStringLiteral("/b.bmp"));
}

TEST(AviBackground, NullPictureChangesNothing)
{
    CreditsModel model;
    // A null image is refused: no path is stored and the mode stays colour.
    EXPECT_FALSE(specifyAviBackground(model, QStringLiteral("/a.bmp"), QImage()));
    EXPECT_TRUE(model.settings.avibackground.isEmpty());
    EXPECT_EQ(model.settings.aviBackgroundMode, AviBackground::SameAsColour);
}

class AviBackgroundFile : public ::testing::Test
{
protected:
    // The QFile closes when it goes out of scope at the return, so the bytes are on disk before
    // the test uses the path.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    CreditsModel model;
    RecordingPrompter prompter;
};

TEST_F(AviBackgroundFile, DecodedFileBecomesTheBackground)
{
    const QString path = dir.filePath(QStringLiteral("sky.png"));
    ASSERT_TRUE(picture(qRgb(10, 20, 30)).save(path));
    // A decodable file raises no message.
    EXPECT_TRUE(specifyAviBackgroundFile(model, path, prompter));
    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(model.settings.avibackground, path);
    EXPECT_EQ(model.settings.aviBackgroundImage.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(model.settings.aviBackgroundMode, AviBackground::Picture);
}

TEST_F(AviBackgroundFile, UndecodableFileWarnsAndFallsBackToColourKeepingThePicture)
{
    const QString good = dir.filePath(QStringLiteral("sky.png"));
    ASSERT_TRUE(picture(qRgb(10, 20, 30)).save(good));
    ASSERT_TRUE(specifyAviBackgroundFile(model, good, prompter));

    const QString bad = write(QStringLiteral("broken.bmp"), "not a picture");
    // Returns true because the mode falls back from picture to colour. The earlier path and image
    // are kept, and one warning names the bad path.
    EXPECT_TRUE(specifyAviBackgroundFile(model, bad, prompter));
    ASSERT_EQ(prompter.entries().size(), 1u);
    EXPECT_EQ(prompter.entries()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(prompter.entries()[0].text, bad + QStringLiteral(" is not a valid picture format."));
    EXPECT_EQ(model.settings.aviBackgroundMode, AviBackground::SameAsColour);
    EXPECT_EQ(model.settings.avibackground, good);
    EXPECT_FALSE(model.settings.aviBackgroundImage.isNull());
}

TEST_F(AviBackgroundFile, UndecodableFileInColourModeChangesNothing)
{
    const QString bad = write(QStringLiteral("broken.jpg"), "");
    // Already in colour mode with no picture, nothing changes, so the result is false. The warning
    // is still shown.
    EXPECT_FALSE(specifyAviBackgroundFile(model, bad, prompter));
    EXPECT_EQ(prompter.entries().size(), 1u);
    EXPECT_TRUE(model.settings.avibackground.isEmpty());
}

} // namespace
