#include "model/RecordWords.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// The tabs number their options by table position and store that number as the
// value, and files store the words: each position must hold the value of that
// number, and each word must read back as its value.
template <typename Enum>
void expectOptionOrderAndWords(std::span<const RecordWord<Enum>> table, const QStringList &words)
{
    ASSERT_EQ(static_cast<qsizetype>(table.size()), words.size());
    for (int position = 0; position < words.size(); ++position) {
        const Enum value = table[static_cast<std::size_t>(position)].value;
        EXPECT_EQ(numberOf(value), position);
        EXPECT_EQ(wordOf(value), words[position]);
    }
    EXPECT_EQ(wordsOf(table), words);
}

TEST(RecordWords, OptionsInTheOrderOfTheNumbersWithTheFileWords)
{
    expectOptionOrderAndWords(alignmentWords(), {"left", "center", "right", "justify"});
    expectOptionOrderAndWords(layerWords(), {"front", "middle", "back"});
}

TEST(RecordWords, WordsReadBackExactlyAndOthersAreRefused)
{
    for (const RecordWord<Alignment> &entry : alignmentWords())
        EXPECT_EQ(alignmentOfWord(QString::fromLatin1(entry.word)), entry.value) << entry.word;
    for (const RecordWord<Layer> &entry : layerWords())
        EXPECT_EQ(layerOfWord(QString::fromLatin1(entry.word)), entry.value) << entry.word;
    for (const char *other : {"", "Center", " left", "left ", "justified", "2", "middle"})
        EXPECT_EQ(alignmentOfWord(QString::fromLatin1(other)), std::nullopt) << other;
    for (const char *other : {"", "Front", "back ", "1", "top", "left"})
        EXPECT_EQ(layerOfWord(QString::fromLatin1(other)), std::nullopt) << other;
}

TEST(RecordWords, NumbersWithoutAValueHaveNoWord)
{
    EXPECT_EQ(wordOf(static_cast<Alignment>(4)), QString());
    EXPECT_EQ(wordOf(static_cast<Alignment>(-1)), QString());
    EXPECT_EQ(wordOf(static_cast<Layer>(3)), QString());
}

} // namespace
