/*
 * Converts a TextMode record to and from the Text modes tab's boxes. textModeBoxes shows a stored
 * mode as texts, ticks and chosen options. textModeRefusal checks the boxes against the project in
 * a fixed order and returns the first failure's message. textModeRecord builds the record from
 * boxes that passed, trimming the identifier and rounding the lengths and size.
 */
#include "TextModeBoxes.h"

#include "BoxValues.h"
#include "model/NumberForms.h"
#include "model/ParseNumber.h"
#include "model/Rounding.h"
#include "model/TextModeIds.h"

namespace quillaby {

namespace {

const QString identifierMissing = QStringLiteral("A unique identifier must be specified for this text mode.");

// A size that rounds to 0 or beyond the 16-bit field cannot be drawn or stored.
bool isValidSize(double size)
{
    // The size is judged after the same rounding that textModeRecord applies, so a positive size
    // that rounds below 1 is refused, as are zero and negatives.
    const double stored = roundHalfToEven(size);
    return size > 0 && stored >= 1 && fitsInt16(stored);
}

} // namespace

std::array<bool, 4> textModeStyle(const TextMode &mode)
{
    return {mode.bold, mode.italic, mode.strikethru, mode.underline};
}

TextModeBoxes textModeBoxes(const TextMode &mode)
{
    TextModeBoxes boxes;
    boxes.identifier = mode.id;
    boxes.h = integerText(mode.h);
    boxes.h2 = integerText(mode.h2);
    boxes.linespace = panValueText(mode.linespace);
    boxes.font = mode.font;
    boxes.size = integerText(mode.size);
    boxes.style = textModeStyle(mode);
    boxes.color = mode.color;
    boxes.alignment = numberOf(mode.alignment);
    boxes.layer = numberOf(mode.layer);
    return boxes;
}

std::optional<QString> textModeRefusal(const TextModeBoxes &boxes, const CreditsModel &model, int currentSlot)
{
    if (trimBlanks(boxes.identifier).isEmpty())
        return identifierMissing;
    if (auto refusal = firstOutOfRange({{boxes.h, "H"}, {boxes.h2, "H2"}}))
        return refusal;
    if (trimBlanks(boxes.font).isEmpty())
        return QStringLiteral("A font must be specified for this text mode.");
    if (!isValidSize(parseNumber(boxes.size)))
        return QStringLiteral("A valid font size must be specified for this text mode.");
    // The uniqueness check comes last and reuses the missing-identifier message, which already
    // asks for a unique identifier; currentSlot keeps the edited mode from clashing with itself.
    if (isTextModeIdTaken(model, boxes.identifier, currentSlot))
        return identifierMissing;
    return std::nullopt;
}

TextMode textModeRecord(const TextModeBoxes &boxes)
{
    TextMode mode;
    mode.id = trimBlanks(boxes.identifier);
    mode.color = boxes.color;
    mode.bold = boxes.style[0];
    mode.italic = boxes.style[1];
    mode.strikethru = boxes.style[2];
    mode.underline = boxes.style[3];
    mode.font = boxes.font;
    mode.size = nearestHalvesToEven(parseNumber(boxes.size));
    mode.alignment = static_cast<Alignment>(boxes.alignment);
    mode.layer = static_cast<Layer>(boxes.layer);
    mode.h = nearestHalvesUp(parseNumber(boxes.h));
    mode.h2 = nearestHalvesUp(parseNumber(boxes.h2));
    // Line spacing is kept as parsed, without the rounding the other numbers get.
    mode.linespace = parseNumber(boxes.linespace);
    return mode;
}

} // namespace quillaby
