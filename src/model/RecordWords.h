#pragma once

#include "EnumTable.h"
#include "Records.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace quillaby {

// A value of a text mode's alignment or of an entity's layer and the word
// that names it: project files store the words and the tabs caption their
// options with them.
template <typename Enum> struct RecordWord
{
    Enum value;
    const char *word;
};

// In option order, which is the order of the values' numbers from 0.
std::span<const RecordWord<Alignment>> alignmentWords();
std::span<const RecordWord<Layer>> layerWords();

// The word of a value; empty for a number that no value has.
QString wordOf(Alignment alignment);
QString wordOf(Layer layer);
// The value of a word, compared exactly; none when no value has that word.
std::optional<Alignment> alignmentOfWord(const QString &word);
std::optional<Layer> layerOfWord(const QString &word);

// The words of a table in its order.
template <typename Enum> QStringList wordsOf(std::span<const RecordWord<Enum>> table)
{
    QStringList words;
    for (const RecordWord<Enum> &entry : table)
        words.append(QString::fromLatin1(entry.word));
    return words;
}

} // namespace quillaby
