#pragma once

#include <QString>

namespace quillaby {

class CreditsModel;

// Text modes are told apart by the first 20 characters of their identifiers,
// blanks at both ends removed, in their letter case.
inline constexpr int significantTextModeIdLength = 20;
QString significantTextModeId(const QString &id);

// Another text mode of the model than the one in exceptSlot (0: none) already
// has an identifier that is the same as id in its significant characters.
bool isTextModeIdTaken(const CreditsModel &model, const QString &id, int exceptSlot = 0);

} // namespace quillaby
