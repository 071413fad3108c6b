#pragma once

#include <QString>

namespace quillaby {

// The text with the blanks at both ends removed (blanks only: tabs and line breaks stay).
QString trimBlanks(const QString &text);

} // namespace quillaby
