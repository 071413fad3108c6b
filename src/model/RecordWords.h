#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quillaby {

// The words that name a text mode's alignment and an entity's layer, in the
// order of their values: project files store them and the tabs caption their
// options with them.
const QStringList &alignmentWords(); // AlignLeft .. AlignJustify
const QStringList &layerWords();     // LayerFront .. LayerBack

// The word of a value; empty when the value has none.
QString wordOf(const QStringList &words, int value);
// The value of a word, compared exactly; none when the word is not in the list.
std::optional<int> valueOf(const QStringList &words, const QString &word);

} // namespace quillaby
