/*
 * Checks the refusal functions behind Apply for each entity tab, and the BoxValues helpers they
 * share. Each RefusalCase holds a deferred call; expectRefusals runs it and compares the message
 * it returns, where nullopt means the boxes are accepted. The cases show the rules: a comma reads
 * as a decimal point, ranges are checked on the unrounded number, and stored records round
 * positions half up but the font size half to even. Identifier checks and pan control row checks
 * consult the model. They are given the slot being edited, with 0 for a new entity, so an entity's
 * own value never clashes with itself.
 */
#include "document/BoxValues.h"
#include "document/PanControlBoxes.h"
#include "document/PictureBoxes.h"
#include "document/ShapeBoxes.h"
#include "document/TextFieldBoxes.h"
#include "document/TextModeBoxes.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// What Apply says of a tab's boxes: the first check they fail, or nothing.
struct RefusalCase
{
    const char *name;
    // Kept as a function so the refusal runs inside expectRefusals, where the case name is
    // attached to any failure.
    std::function<std::optional<QString>()> refusal;
    std::optional<QString> message;
};

void expectRefusals(const std::vector<RefusalCase> &cases)
{
    for (const RefusalCase &c : cases)
        EXPECT_EQ(c.refusal(), c.message) << c.name;
}

// The %1 is filled with the label the refusal uses for the box, such as "H", "V", "width" or
// "border rounding".
const QString outOfRange = QStringLiteral("The value of '%1' is out of range.");

// Every box here passes the text mode checks, so each case changes a single box to reach a single
// refusal.
TextModeBoxes textMode(const char *id)
{
    TextModeBoxes boxes;
    boxes.identifier = QString::fromLatin1(id);
    boxes.h = QStringLiteral("10");
    boxes.h2 = QStringLiteral("10");
    boxes.linespace = QStringLiteral("1");
    boxes.font = QStringLiteral("Arial");
    boxes.size = QStringLiteral("14");
    return boxes;
}

// A project with the text mode "Title" in slot 3 and a pan control at row 100 in slot 2.
CreditsModel project()
{
    CreditsModel model;
    TextMode title;
    title.id = QStringLiteral("Title");
    model.textModes.store(3, title);
    PanControl pan;
    pan.v = 100;
    pan.hide = true;
    model.panControls.store(2, pan);
    return model;
}

TEST(EntityRules, TextModes)
{
    const CreditsModel model = project();
    const QString noId = QStringLiteral("A unique identifier must be specified for this text mode.");
    // The model is captured by reference and the boxes by copy. This works because expectRefusals
    // runs all the calls before this test returns.
    const auto refusal = [&model](TextModeBoxes boxes, int slot = 0) {
        return [&model, boxes, slot] { return textModeRefusal(boxes, model, slot); };
    };
    TextModeBoxes blankId = textMode("  ");
    TextModeBoxes farLeft = textMode("Names");
    farLeft.h = QStringLiteral("-1");
    TextModeBoxes farRight = textMode("Names");
    // "20000,5" reads as 20000.5 and is refused: it lies past 20000 before any rounding.
    farRight.h2 = QStringLiteral("20000,5");
    TextModeBoxes noFont = textMode("Names");
    noFont.font = QStringLiteral(" ");
    TextModeBoxes tiny = textMode("Names");
    // 0.4 is inside the range but rounds to a font size of 0, which is refused.
    tiny.size = QStringLiteral("0.4");
    TextModeBoxes huge = textMode("Names");
    huge.size = QStringLiteral("40000");
    // The " Title " case trims to the id of slot 3 and gets the same message as a blank id. The
    // same id passed with slot 3 is accepted as the text mode's own.
    expectRefusals({
        {"a new text mode", refusal(textMode("Names")), std::nullopt},
        {"no identifier", refusal(blankId), noId},
        {"H below 0", refusal(farLeft), outOfRange.arg(QStringLiteral("H"))},
        {"H2 beyond the range", refusal(farRight), outOfRange.arg(QStringLiteral("H2"))},
        {"no font", refusal(noFont), QStringLiteral("A font must be specified for this text mode.")},
        {"a size that rounds to 0", refusal(tiny),
         QStringLiteral("A valid font size must be specified for this text mode.")},
        {"a size beyond 16 bits", refusal(huge),
         QStringLiteral("A valid font size must be specified for this text mode.")},
        {"the id of another text mode", refusal(textMode(" Title ")), noId},
        {"its own id", refusal(textMode("Title"), 3), std::nullopt},
    });
}

TEST(EntityRules, TextFields)
{
    // A text mode of -1 stands for none chosen. The boxes are given in the order V, text, text
    // mode.
    const auto refusal = [](const char *v, const char *text, int textMode) {
        return [=] {
            return textFieldRefusal({QString::fromLatin1(v), QString::fromLatin1(text), textMode});
        };
    };
    expectRefusals({
        {"a text field", refusal("120", "Directed by", 3), std::nullopt},
        {"V beyond the range", refusal("20001", "x", 3), outOfRange.arg(QStringLiteral("V"))},
        {"no text", refusal("120", "", 3), QStringLiteral("A text must be defined for this text field.")},
        {"no text mode", refusal("120", "x", -1),
         QStringLiteral("A text mode must be defined for this text field.")},
    });
}

TEST(EntityRules, Pictures)
{
    // H and H2 are fixed at 0 so that only V, stretch and file name vary. A stretch of "1,5" reads
    // as 1.5 and is accepted.
    const auto refusal = [](const char *v, const char *stretch, const char *filename) {
        PictureBoxes boxes;
        boxes.v = QString::fromLatin1(v);
        boxes.h = boxes.h2 = QStringLiteral("0");
        boxes.stretch = QString::fromLatin1(stretch);
        boxes.filename = QString::fromLatin1(filename);
        return [boxes] { return pictureRefusal(boxes); };
    };
    const QString badStretch = QStringLiteral("The value of 'stretch' must be a positive number.");
    expectRefusals({
        {"a picture", refusal("0", "1,5", "logo.bmp"), std::nullopt},
        {"V below 0", refusal("-0.3", "1", "logo.bmp"), outOfRange.arg(QStringLiteral("V"))},
        {"no stretch", refusal("0", "0", "logo.bmp"), badStretch},
        {"a negative stretch", refusal("0", "-1", "logo.bmp"), badStretch},
        {"no file", refusal("0", "1", "  "), QStringLiteral("A filename must be defined for this picture.")},
    });
}

TEST(EntityRules, Shapes)
{
    // Every box other than width and border rounding is 10, so only those two can cause a refusal.
    const auto refusal = [](const char *width, const char *rounding) {
        ShapeBoxes boxes;
        boxes.v = boxes.h = boxes.height = boxes.borderWidth = QStringLiteral("10");
        boxes.width = QString::fromLatin1(width);
        boxes.borderRounding = QString::fromLatin1(rounding);
        return [boxes] { return shapeRefusal(boxes); };
    };
    expectRefusals({
        {"a shape", refusal("200", "10"), std::nullopt},
        {"width beyond the range", refusal("20001", "10"), outOfRange.arg(QStringLiteral("width"))},
        {"rounding below 0", refusal("200", "-1"), outOfRange.arg(QStringLiteral("border rounding"))},
    });
}

TEST(EntityRules, PanControls)
{
    const CreditsModel model = project();
    const auto refusal = [&model](const char *v, const char *pause, const char *vel, const char *acc,
                                  int slot = 0) {
        // The boxes are V, pause, vel and acc, followed by a fifth box that is always "0" here.
        const PanControlBoxes boxes{QString::fromLatin1(v), QString::fromLatin1(pause),
                                    QString::fromLatin1(vel), QString::fromLatin1(acc), QStringLiteral("0")};
        return [&model, boxes, slot] { return panControlRefusal(boxes, model, slot); };
    };
    // 99.5 is refused as a duplicate: it rounds half up to 100, the row of the hidden pan control
    // 2. Rows are therefore compared after rounding, and hidden pan controls count. Passing slot 2
    // accepts that same row as its own.
    expectRefusals({
        {"a pan control", refusal("200", "0", "50", "1"), std::nullopt},
        {"V beyond the range", refusal("20000.5", "0", "50", "1"), outOfRange.arg(QStringLiteral("V"))},
        {"a negative value", refusal("200", "-1", "50", "1"),
         QStringLiteral("The values of a pan control cannot be negative.")},
        {"the row of a hidden pan control", refusal("99.5", "0", "50", "1"),
         QStringLiteral("The vertical position 'V' must be unique.")},
        {"its own row", refusal("100", "0", "50", "1", 2), std::nullopt},
        {"neither pause nor vel", refusal("200", "0", "0", "0"),
         QStringLiteral("At least 'pause' or 'vel' needs to be nonzero.")},
        {"a ramp without vel", refusal("200", "2", "0", "1"),
         QStringLiteral("The values for 'acc' and 'dec' must be zero if 'vel' is zero.")},
    });
}

TEST(EntityRules, StoredRecordsRoundTheBoxes)
{
    TextModeBoxes boxes = textMode(" Title ");
    boxes.h = QStringLiteral("10,5");
    boxes.size = QStringLiteral("12.5");
    // Turning the boxes into a record trims the id, rounds H from "10,5" half up to 11, and rounds
    // the size 12.5 half to even to 12.
    const TextMode mode = textModeRecord(boxes);
    EXPECT_EQ(mode.id, QStringLiteral("Title"));
    EXPECT_EQ(mode.h, 11);    // halves up
    EXPECT_EQ(mode.size, 12); // halves to even
    EXPECT_EQ(textModeBoxes(mode).identifier, QStringLiteral("Title"));

    // V "10.5" is rounded to 11, while pause "1,5" is kept as the fraction 1.5. The last field,
    // true, becomes the hide flag.
    const PanControl pan =
        panControlRecord({QStringLiteral("10.5"), QStringLiteral("1,5"), QStringLiteral("40"),
                          QStringLiteral("0"), QStringLiteral("0"), true});
    EXPECT_EQ(pan.v, 11);
    EXPECT_EQ(pan.pause, 1.5);
    EXPECT_TRUE(pan.hide);
}

TEST(BoxValues, BoundsAreComparedBeforeRounding)
{
    // The range 0 to 20000 is inclusive and checked on the raw value. -0.0 is inside, and 19999.5
    // is inside even though it rounds to 20000. 20000.000001 and -0.3 are outside even though they
    // would round into range.
    const std::vector<std::pair<double, bool>> cases{{0, false},    {20000, false}, {20000.000001, true},
                                                     {-0.3, true},  {-0.0, false},  {19999.5, false},
                                                     {1e308, true}, {-1, true}};
    for (const auto &[value, outside] : cases)
        EXPECT_EQ(isOutOfRange(value), outside) << value;
}

TEST(BoxValues, RoundingRules)
{
    // Each tuple holds a value, its half-up result and its half-to-even result. For example, 10.5
    // gives 11 and 10, 0.5 gives 1 and 0, and 11.5 gives 12 both ways.
    const std::vector<std::tuple<double, int, int>> cases{
        {10.5, 11, 10}, {11.5, 12, 12}, {0.5, 1, 0}, {2.4999, 2, 2}, {19999.5, 20000, 20000}};
    for (const auto &[value, halvesUp, halvesToEven] : cases) {
        EXPECT_EQ(nearestHalvesUp(value), halvesUp) << value;
        EXPECT_EQ(nearestHalvesToEven(value), halvesToEven) << value;
    }
}

TEST(BoxValues, NumberBoxesCompareAsNumbers)
{
    // Boxes are compared by the numbers they read as. An empty box equals "0", "1,5" equals "1.5",
    // and "3 px" equals "3", so text after the number makes no difference.
    EXPECT_FALSE(numberBoxDiffers(u"50.0", u"50"));
    EXPECT_FALSE(numberBoxDiffers(u"1,5", u"1.5"));
    EXPECT_FALSE(numberBoxDiffers(u"", u"0"));
    EXPECT_FALSE(numberBoxDiffers(u"3 px", u"3"));
    EXPECT_TRUE(numberBoxDiffers(u"50.1", u"50"));
}

TEST(BoxValues, CropCaptionPutsTheVerticalCoordinateFirst)
{
    // A default crop gives an empty caption rather than a pair of zeros. From {10, 20, 110, 220},
    // the second and fourth numbers lead each pair: (20,10) and (220,110).
    EXPECT_EQ(cropCaption({}), QString());
    EXPECT_EQ(cropCaption({10, 20, 110, 220}), QStringLiteral(" (20,10) - (220,110)"));
    EXPECT_EQ(cropCaption({0, 0, 0, 1}), QStringLiteral(" (0,0) - (1,0)"));
}

TEST(BoxValues, UnreadablePictureMessageNamesTheBoxText)
{
    // The %2 in the file name and the %1 in the error description must both come out unchanged, so
    // neither text is treated as a pattern for the other.
    PictureLoadResult failure;
    failure.errorNumber = 53;
    failure.errorDescription = QStringLiteral("File not found %1");
    EXPECT_EQ(pictureUnreadableMessage(QStringLiteral(" a%2.bmp"), failure),
              QStringLiteral("The picture file ' a%2.bmp' cannot be read and is therefore ignored.\n"
                             "(Error: 53, File not found %1)"));
}

} // namespace
