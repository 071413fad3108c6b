/*
 * Unit checks of the editor's box helpers, with no window: the range test, the two rounding rules,
 * number comparison of box texts, crop captions, the unreadable-picture message and the bar-to-row
 * conversion used by the rows editor.
 */
#include "QtPrinters.h"
#include "ui/dialogs/RowsEditor.h"
#include "ui/editor/BoxValues.h"
#include "ui/editor/PictureBoxes.h"
#include "ui/editor/TextModeBoxes.h"

#include <gtest/gtest.h>

namespace quillaby::testing {
namespace {

TEST(BoxValues, BoundsAreComparedBeforeRounding)
{
    // The range is 0 to 20000 inclusive, tested on the raw value: 19999.5 is inside, -0.3 is
    // outside, and -0.0 counts as 0.
    const std::vector<std::pair<double, bool>> cases{{0, false},    {20000, false}, {20000.000001, true},
                                                     {-0.3, true},  {-0.0, false},  {19999.5, false},
                                                     {1e308, true}, {-1, true}};
    for (const auto &[value, outside] : cases)
        EXPECT_EQ(isOutOfRange(value), outside) << value;
}

TEST(BoxValues, RoundingRules)
{
    // Halves up sends 10.5 to 11 and 0.5 to 1; halves to even sends 10.5 to 10, 11.5 to 12 and 0.5
    // to 0.
    const std::vector<std::tuple<double, int, int>> cases{
        {10.5, 11, 10}, {11.5, 12, 12}, {0.5, 1, 0}, {2.4999, 2, 2}, {19999.5, 20000, 20000}};
    for (const auto &[value, halvesUp, halvesToEven] : cases) {
        EXPECT_EQ(nearestHalvesUp(value), halvesUp) << value;
        EXPECT_EQ(nearestHalvesToEven(value), halvesToEven) << value;
    }
}

TEST(BoxValues, NumberBoxesCompareAsNumbers)
{
    // Box texts compare by the number they read as: comma equals dot, an empty box reads as 0, and
    // trailing text such as px is ignored.
    EXPECT_FALSE(numberBoxDiffers(u"50.0", u"50"));
    EXPECT_FALSE(numberBoxDiffers(u"1,5", u"1.5"));
    EXPECT_FALSE(numberBoxDiffers(u"", u"0"));
    EXPECT_FALSE(numberBoxDiffers(u"3 px", u"3"));
    EXPECT_TRUE(numberBoxDiffers(u"50.1", u"50"));
}

TEST(BoxValues, CropCaptionPutsTheVerticalCoordinateFirst)
{
    EXPECT_EQ(cropCaption({}), QString());
    // Each pair puts the second value first: {10, 20, 110, 220} gives (20,10) and (220,110).
    EXPECT_EQ(cropCaption({10, 20, 110, 220}), QStringLiteral(" (20,10) - (220,110)"));
    EXPECT_EQ(cropCaption({0, 0, 0, 1}), QStringLiteral(" (0,0) - (1,0)"));
}

TEST(BoxValues, UnreadablePictureMessageNamesTheBoxText)
{
    PictureLoadResult failure;
    failure.errorNumber = 53;
    failure.errorDescription = QStringLiteral("File not found %1");
    // The %2 in the name and %1 in the description come out unchanged, so neither text is used as
    // a format argument.
    EXPECT_EQ(pictureUnreadableMessage(QStringLiteral(" a%2.bmp"), failure),
              QStringLiteral("The picture file ' a%2.bmp' cannot be read and is therefore ignored.\n"
                             "(Error: 53, File not found %1)"));
}

TEST(EditFormText, BarsAreRowsAndRowsAreBars)
{
    EXPECT_EQ(rowsOfText(QStringLiteral("A|B||C")), QStringLiteral("A\nB\n\nC"));
    // CRLF counts as one break, and bars already in the rows stay bars.
    EXPECT_EQ(textOfRows(QStringLiteral("A\r\nB\nC|D")), QStringLiteral("A|B|C|D"));
    EXPECT_EQ(textOfRows(rowsOfText(QStringLiteral("x|y"))), QStringLiteral("x|y"));
}

} // namespace
} // namespace quillaby::testing
