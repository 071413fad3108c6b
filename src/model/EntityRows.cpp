#include "EntityRows.h"

#include "NumberForms.h"
#include "RecordWords.h"
#include "ShapeChoices.h"

namespace quillaby {

namespace {

const QChar space(u' ');

QString shortenedText(const QString &text)
{
    return text.size() < 56 ? text : text.left(52) + QStringLiteral("...");
}

QString shortenedFilename(const QString &filename)
{
    return filename.size() < 69 ? filename : QStringLiteral("...") + filename.right(65);
}

} // namespace

QString leftAligned(const QString &text, int width)
{
    return text.leftJustified(width, space, true);
}

QString rightAligned(const QString &text, int width)
{
    if (text.size() >= width)
        return text.right(width);
    return text.rightJustified(width, space);
}

QString styleText(const TextMode &mode)
{
    QString style;
    style += mode.bold ? QStringLiteral("B ") : QStringLiteral("  ");
    style += mode.italic ? QStringLiteral("I ") : QStringLiteral("  ");
    style += mode.strikethru ? QStringLiteral("S ") : QStringLiteral("  ");
    style += mode.underline ? QStringLiteral("U") : QStringLiteral(" ");
    return style;
}

QString alignmentWord(Alignment alignment)
{
    const QString word = wordOf(alignment);
    return word.isEmpty() ? word : space + word;
}

QString textModeRow(const TextMode &mode)
{
    return space + leftAligned(mode.id, 18) + leftAligned(rowNumberText(mode.h), 6) +
           leftAligned(rowNumberText(mode.h2), 8) + leftAligned(rowNumberText(mode.linespace), 11) +
           leftAligned(mode.font, 22) + leftAligned(rowNumberText(mode.size), 6) +
           leftAligned(styleText(mode), 11) + alignmentWord(mode.alignment);
}

QString textFieldRow(const TextField &field, const QString &textModeId)
{
    return space + rightAligned(rowNumberText(field.v), 5) + QStringLiteral("  ") +
           leftAligned(textModeId, 26) + shortenedText(field.text);
}

QString pictureRow(const Picture &picture)
{
    return space + rightAligned(rowNumberText(picture.v), 5) + rightAligned(rowNumberText(picture.h), 5) +
           rightAligned(rowNumberText(picture.h2), 5) + QStringLiteral("     ") +
           shortenedFilename(picture.filename);
}

QString shapeRow(const Shape &shape)
{
    return space + rightAligned(rowNumberText(shape.v), 5) + rightAligned(rowNumberText(shape.h), 4) +
           QStringLiteral("     ") +
           leftAligned(shapeChoiceText(ShapeChoice::Type, numberOf(shape.type)), 15) +
           leftAligned(shapeChoiceText(ShapeChoice::DrawMode, numberOf(shape.drawmode)), 20) +
           leftAligned(shapeChoiceText(ShapeChoice::BorderStyle, shape.borderstyle), 17) +
           leftAligned(shapeChoiceText(ShapeChoice::FillStyle, shape.fillstyle), 24);
}

QString panControlRow(const PanControl &pan)
{
    return space + rightAligned(rowNumberText(pan.v), 6) + rightAligned(rowNumberText(pan.pause), 10) +
           rightAligned(rowNumberText(pan.vel), 10) + rightAligned(rowNumberText(pan.acc), 10) +
           rightAligned(rowNumberText(pan.dec), 10);
}

QString entityRow(const CreditsModel &model, EntityKind kind, int slot)
{
    switch (kind) {
    case EntityKind::TextMode:
        return textModeRow(model.textModes[slot]);
    case EntityKind::TextField: {
        const TextField &field = model.textFields[slot];
        const bool hasMode = model.textModes.isLive(field.textmode);
        return textFieldRow(field, hasMode ? model.textModes[field.textmode].id : QString());
    }
    case EntityKind::Picture:
        return pictureRow(model.pictures[slot]);
    case EntityKind::Shape:
        return shapeRow(model.shapes[slot]);
    case EntityKind::PanControl:
        break;
    }
    return panControlRow(model.panControls[slot]);
}

} // namespace quillaby
