#include "RecordWords.h"

namespace quillaby {

const QStringList &alignmentWords()
{
    static const QStringList words{QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right"),
                                   QStringLiteral("justify")};
    return words;
}

const QStringList &layerWords()
{
    static const QStringList words{QStringLiteral("front"), QStringLiteral("middle"), QStringLiteral("back")};
    return words;
}

QString wordOf(const QStringList &words, int value)
{
    return value >= 0 && value < words.size() ? words[value] : QString();
}

std::optional<int> valueOf(const QStringList &words, const QString &word)
{
    const qsizetype index = words.indexOf(word);
    if (index < 0)
        return std::nullopt;
    return static_cast<int>(index);
}

} // namespace quillaby
