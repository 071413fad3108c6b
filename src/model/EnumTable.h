#pragma once

#include <QString>
#include <optional>
#include <span>

namespace quillaby {

// Lookups in the table of one of the model's enums: an array of entries, each
// with a `value` and the texts that stand for it, one entry a value, in the
// order the program shows them.

// The number a value is stored as in project and settings files.
template <typename Enum> constexpr int numberOf(Enum value)
{
    return static_cast<int>(value);
}

template <typename Entry> using EntryValue = decltype(Entry::value);

// The entry of a value; none for a number that no entry names.
template <typename Entry> const Entry *entryOf(std::span<const Entry> table, EntryValue<Entry> value)
{
    for (const Entry &entry : table) {
        if (entry.value == value)
            return &entry;
    }
    return nullptr;
}

// The place of the value's entry in the table; -1 for a number that no entry names.
template <typename Entry> int positionOf(std::span<const Entry> table, EntryValue<Entry> value)
{
    const Entry *entry = entryOf(table, value);
    return entry ? static_cast<int>(entry - table.data()) : -1;
}

// The value stored as that number; none when no entry has it.
template <typename Entry>
std::optional<EntryValue<Entry>> valueOfNumber(std::span<const Entry> table, int number)
{
    for (const Entry &entry : table) {
        if (numberOf(entry.value) == number)
            return entry.value;
    }
    return std::nullopt;
}

// The value of the entry whose text (the member `text`) is the word, compared
// exactly; none when no entry has it.
template <typename Entry>
std::optional<EntryValue<Entry>> valueOfText(std::span<const Entry> table, const char *Entry::*text,
                                             const QString &word)
{
    for (const Entry &entry : table) {
        if (word == QLatin1String(entry.*text))
            return entry.value;
    }
    return std::nullopt;
}

// The text (the member `text`) of the value's entry; empty for a number that no entry names.
template <typename Entry>
QString textOf(std::span<const Entry> table, const char *Entry::*text, EntryValue<Entry> value)
{
    const Entry *entry = entryOf(table, value);
    return entry ? QString::fromLatin1(entry->*text) : QString();
}

} // namespace quillaby
