/*
 * Converts a TextField record to and from the Text fields tab's boxes. textFieldRefusal checks V,
 * then a non-blank text, then a chosen text mode; textFieldRecord then parses and rounds V.
 */
#include "TextFieldBoxes.h"

#include "BoxValues.h"
#include "model/NumberForms.h"
#include "model/ParseNumber.h"

namespace quillaby {

TextFieldBoxes textFieldBoxes(const TextField &field)
{
    return {integerText(field.v), field.text, field.textmode, field.hide};
}

std::optional<QString> textFieldRefusal(const TextFieldBoxes &boxes)
{
    if (auto refusal = firstOutOfRange({{boxes.v, "V"}}))
        return refusal;
    // Trimming first means a text of only blanks is refused, and textFieldRecord stores the same
    // trimmed text.
    if (trimBlanks(boxes.text).isEmpty())
        return QStringLiteral("A text must be defined for this text field.");
    if (boxes.textMode < 0)
        return QStringLiteral("A text mode must be defined for this text field.");
    return std::nullopt;
}

TextField textFieldRecord(const TextFieldBoxes &boxes)
{
    TextField field;
    field.v = nearestHalvesUp(parseNumber(boxes.v));
    field.text = trimBlanks(boxes.text);
    field.textmode = static_cast<std::int16_t>(boxes.textMode);
    field.hide = boxes.hide;
    return field;
}

} // namespace quillaby
