#include "RecordWords.h"

#include <array>

namespace quillaby {

namespace {

constexpr std::array alignments{
    RecordWord<Alignment>{Alignment::Left, "left"}, RecordWord<Alignment>{Alignment::Center, "center"},
    RecordWord<Alignment>{Alignment::Right, "right"}, RecordWord<Alignment>{Alignment::Justify, "justify"}};

constexpr std::array layers{RecordWord<Layer>{Layer::Front, "front"},
                            RecordWord<Layer>{Layer::Middle, "middle"},
                            RecordWord<Layer>{Layer::Back, "back"}};

} // namespace

std::span<const RecordWord<Alignment>> alignmentWords()
{
    return alignments;
}

std::span<const RecordWord<Layer>> layerWords()
{
    return layers;
}

QString wordOf(Alignment alignment)
{
    return textOf(alignmentWords(), &RecordWord<Alignment>::word, alignment);
}

QString wordOf(Layer layer)
{
    return textOf(layerWords(), &RecordWord<Layer>::word, layer);
}

std::optional<Alignment> alignmentOfWord(const QString &word)
{
    return valueOfText(alignmentWords(), &RecordWord<Alignment>::word, word);
}

std::optional<Layer> layerOfWord(const QString &word)
{
    return valueOfText(layerWords(), &RecordWord<Layer>::word, word);
}

} // namespace quillaby
