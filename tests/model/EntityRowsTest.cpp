/*
 * Checks the fixed-width text rows that list each kind of entity. Fields are padded or cut to set
 * widths and then joined. Long texts lose their end or their start behind "...". Shape choices
 * show the text of their list entry.
 */
#include "model/EntityRows.h"
#include "model/EnumTable.h"
#include "model/ShapeChoices.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

TEST(EntityRows, Alignment)
{
    // leftAligned pads with blanks or cuts on the right. rightAligned pads on the left and, when
    // the text is too long, keeps its last characters.
    EXPECT_EQ(leftAligned("ab", 4), "ab  ");
    EXPECT_EQ(leftAligned("abcdef", 4), "abcd");
    EXPECT_EQ(rightAligned("ab", 4), "  ab");
    EXPECT_EQ(rightAligned("abcdef", 4), "cdef");
    EXPECT_EQ(rightAligned(" 20000", 5), "20000");
}

TEST(EntityRows, TextFieldRowOfTheExample)
{
    TextField field;
    field.v = 120;
    field.text = "Director|Jane Doe";
    // The row is one blank, v right-aligned in 5, two blanks, the text mode id left-aligned in 26
    // (Title plus 21 blanks), then the text.
    const QString expected = QString(" ") + "  120" + "  " + "Title" + QString(21, ' ') + "Director|Jane Doe";
    EXPECT_EQ(textFieldRow(field, "Title"), expected);
}

TEST(EntityRows, TextFieldTextIsCutAtFiftySixCharacters)
{
    TextField field;
    field.v = 5;
    const QString prefix = QString(" ") + "    5" + "  " + QString(26, ' ');
    field.text = QString(55, 'a');
    EXPECT_EQ(textFieldRow(field, ""), prefix + QString(55, 'a'));
    field.text = QString(52, 'a') + "bcde";
    // Up to 55 characters show whole. At 56 the text is cut to 52 plus "...", which keeps the row
    // at 55.
    EXPECT_EQ(textFieldRow(field, ""), prefix + QString(52, 'a') + "...");
}

TEST(EntityRows, LongTextModeIdIsCut)
{
    TextField field;
    field.v = 0;
    field.text = "x";
    EXPECT_EQ(textFieldRow(field, QString(30, 'M')), QString(" ") + "    0" + "  " + QString(26, 'M') + "x");
}

TEST(EntityRows, PanControlRowOfTheExample)
{
    PanControl pan;
    pan.v = -1;
    pan.pause = 0;
    pan.vel = 40;
    pan.acc = 0.5;
    pan.dec = 0;
    // v takes 6 places and the other four values 10 each. 0.5 is written without its leading zero.
    const QString expected =
        QString(" ") + "    -1" + "         0" + "        40" + "        .5" + "         0";
    EXPECT_EQ(panControlRow(pan), expected);
}

TEST(EntityRows, PictureRowAndFilenameCut)
{
    Picture picture;
    picture.v = 300;
    picture.h = 10;
    picture.h2 = -20;
    picture.filename = QString(68, 'f');
    const QString prefix = QString(" ") + "  300" + "   10" + "  -20" + "     ";
    EXPECT_EQ(pictureRow(picture), prefix + QString(68, 'f'));
    picture.filename = "abcd" + QString(65, 'g');
    // Up to 68 characters of a filename show. A 69th makes the start give way: "..." plus the last
    // 65.
    EXPECT_EQ(pictureRow(picture), prefix + "..." + QString(65, 'g'));
}

TEST(EntityRows, TextModeRow)
{
    TextMode mode;
    mode.id = "Title";
    mode.h = 10;
    mode.h2 = 20;
    mode.linespace = 1.5;
    mode.font = "Times New Roman";
    mode.size = 14;
    mode.bold = true;
    mode.underline = true;
    mode.alignment = Alignment::Center;
    // The id takes 18 places and each later value a fixed-width slot. The style letters fill 11
    // places, and the alignment word ends the row.
    const QString expected = QString(" ") + "Title" + QString(13, ' ') + " 10   " + " 20     " +
                             " 1.5       " + "Times New Roman       " + " 14   " + "B     U    " + " center";
    EXPECT_EQ(textModeRow(mode), expected);
}

TEST(EntityRows, StyleTextAndAlignmentWords)
{
    TextMode mode;
    EXPECT_EQ(styleText(mode), "       ");
    // styleText gives seven places, with B, I, S and U at every other one and blanks for styles
    // that are off.
    mode.bold = mode.italic = mode.strikethru = mode.underline = true;
    EXPECT_EQ(styleText(mode), "B I S U");
    mode.bold = mode.strikethru = false;
    EXPECT_EQ(styleText(mode), "  I   U");
    EXPECT_EQ(alignmentWord(static_cast<Alignment>(0)), " left");
    EXPECT_EQ(alignmentWord(static_cast<Alignment>(3)), " justify");
    // Only values 0 to 3 have words. 4 and -1 fall outside and give an empty text.
    EXPECT_EQ(alignmentWord(static_cast<Alignment>(4)), "");
    EXPECT_EQ(alignmentWord(static_cast<Alignment>(-1)), "");
}

TEST(EntityRows, ShapeRowTakesChoiceTextsByPosition)
{
    Shape shape;
    shape.v = 1000;
    shape.h = 50;
    shape.type = ShapeType::Oval;
    shape.drawmode = DrawMode::CopyPen;
    shape.borderstyle = 6;
    shape.fillstyle = 7;
    const QString expected = QString(" ") + " 1000" + "  50" + "     " + "2 - oval       " +
                             "13 - Copy Pen (def) " + "6 - Inside Solid " + "7 - Diagonal Cross      ";
    EXPECT_EQ(shapeRow(shape), expected);
}

TEST(EntityRows, ShapeValuesWithoutAnEntryGiveEmptyTexts)
{
    Shape shape;
    shape.v = 0;
    shape.h = 0;
    shape.type = static_cast<ShapeType>(5);
    shape.drawmode = static_cast<DrawMode>(0);
    shape.borderstyle = 7;
    shape.fillstyle = 8;
    // Type 5, draw mode 0, border 7 and fill 8 have no list entry, so every choice column is all
    // blanks.
    EXPECT_EQ(shapeRow(shape), QString(" ") + "    0" + "   0" + "     " + QString(15 + 20 + 17 + 24, ' '));
}

TEST(ShapeChoices, ListPositions)
{
    // Type and draw mode values start at 1, so their position is the value minus 1. Border and
    // fill values start at 0, so their position equals the value. Values outside the list give -1.
    EXPECT_EQ(shapeChoicePosition(ShapeChoice::Type, 1), 0);
    EXPECT_EQ(shapeChoicePosition(ShapeChoice::DrawMode, 16), 15);
    EXPECT_EQ(shapeChoicePosition(ShapeChoice::DrawMode, 17), -1);
    EXPECT_EQ(shapeChoicePosition(ShapeChoice::BorderStyle, 0), 0);
    EXPECT_EQ(shapeChoicePosition(ShapeChoice::FillStyle, 7), 7);
    EXPECT_EQ(shapeChoicePosition(ShapeChoice::FillStyle, -1), -1);
    for (ShapeChoice choice :
         {ShapeChoice::Type, ShapeChoice::DrawMode, ShapeChoice::BorderStyle, ShapeChoice::FillStyle}) {
        for (const ChoiceEntry &entry : shapeChoiceEntries(choice))
            EXPECT_EQ(shapeChoiceText(choice, entry.value), QString::fromLatin1(entry.text));
    }
}

} // namespace
