#include "TypedNumber.h"

#include "model/ParseNumber.h"

#include <cmath>

namespace quillaby {

TypedNumber typedWholeNumber(const QString &text, int maximum)
{
    const double whole = std::floor(parseNumber(text));
    if (whole < 0)
        return {};
    // Compared as a double: a number of any size ends at the maximum.
    const int value = whole > maximum ? maximum : static_cast<int>(whole);
    return {QString::number(value), value};
}

} // namespace quillaby
