#pragma once

#include "CreditList.h"

#include "model/TextLayout.h"

#include <QString>
#include <array>
#include <vector>

namespace quillaby {

// The three kinds of text field an import makes.
enum class CreditPart
{
    Heading,
    Role,
    Name,
};
inline constexpr std::size_t creditPartCount = 3;

// How one kind of text field is laid out and measured.
struct CreditPartStyle
{
    TextFormat format;
    const TextMetrics *metrics = nullptr;
};
using CreditPartStyles = std::array<CreditPartStyle, creditPartCount>;

struct LaidOutField
{
    int v = 0;
    QString text;
    CreditPart part = CreditPart::Heading;
};

struct CreditsLayout
{
    std::vector<LaidOutField> fields;
    // The first row of the credits and the row below their last line.
    int top = 0;
    int bottom = 0;
};

// Lays the sections out from row start down: each heading, then half a gap,
// then its roles and names as two text fields at the same V, one row per
// name, then a gap before the next section. The heights are the composition's
// own block heights, so nothing overlaps. When a role or a name wraps onto
// more lines than its neighbour, the other column gets empty rows, so that
// role and name stay side by side as long as both styles have the same line
// height. A column without any text gets no text field.
CreditsLayout layoutCredits(const std::vector<CreditSection> &sections, const CreditPartStyles &styles,
                            int start, int gap);

} // namespace quillaby
