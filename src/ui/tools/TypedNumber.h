#pragma once

#include <QString>

namespace quillaby {

// What a number box of the picture tools holds after the user typed into it:
// the whole part of the number at the start of the text (read as every
// number the program takes from text), nothing for a negative number, the
// maximum for a larger one. An empty box counts as 0.
struct TypedNumber
{
    QString text;
    int value = 0;
};

TypedNumber typedWholeNumber(const QString &text, int maximum);

} // namespace quillaby
