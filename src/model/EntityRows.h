#pragma once

#include "CreditsModel.h"

#include <QString>

namespace quillaby {

// The row texts of the editor's lists. A row's text decides where it stands,
// and that order is the order of the entities everywhere (see RowOrder.h).

// The text followed by spaces, cut to its first width characters.
QString leftAligned(const QString &text, int width);
// Spaces followed by the text, cut to its last width characters.
QString rightAligned(const QString &text, int width);

// "B ", "I ", "S " and "U", or blanks, for the styles that are on.
QString styleText(const TextMode &mode);
// " left", " center", " right", " justify"; empty for any other value.
QString alignmentWord(Alignment alignment);

QString textModeRow(const TextMode &mode);
QString textFieldRow(const TextField &field, const QString &textModeId);
QString pictureRow(const Picture &picture);
QString shapeRow(const Shape &shape);
QString panControlRow(const PanControl &pan);

// The row of the entity in a slot; the text field row looks up its text mode's id.
QString entityRow(const CreditsModel &model, EntityKind kind, int slot);

} // namespace quillaby
