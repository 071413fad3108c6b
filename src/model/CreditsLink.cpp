/*
 * Translates between the three credit parts, their marks and their project-file words; an index
 * into creditPartWords is the part, and a mark's value is that index plus one.
 */
#include "CreditsLink.h"

namespace quillaby {

const std::array<QString, 3> &creditPartWords()
{
    static const std::array<QString, 3> words{QStringLiteral("heading"), QStringLiteral("role"),
                                              QStringLiteral("name")};
    return words;
}

QString wordOf(CreditMark mark)
{
    const std::optional<std::size_t> part = partOfCreditMark(mark);
    return part ? creditPartWords()[*part] : QString();
}

CreditMark creditMarkOfWord(const QString &word)
{
    for (std::size_t part = 0; part < creditPartWords().size(); ++part) {
        if (creditPartWords()[part] == word)
            return creditMarkOfPart(part);
    }
    return CreditMark::None;
}

CreditMark creditMarkOfPart(std::size_t part)
{
    // Parts 0 to 2 become mark values 1 to 3, which partOfCreditMark turns back by subtracting
    // one; any part past 2 gives None.
    return part < 3 ? static_cast<CreditMark>(part + 1) : CreditMark::None;
}

std::optional<std::size_t> partOfCreditMark(CreditMark mark)
{
    if (mark == CreditMark::None)
        return std::nullopt;
    return static_cast<std::size_t>(mark) - 1;
}

} // namespace quillaby
