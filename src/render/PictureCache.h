#pragma once

#include "PicturePreparation.h"
#include "model/Records.h"

#include <QImage>
#include <map>

namespace quillaby {

// Prepared pictures (PicturePreparation.h) kept from one composition to the
// next, so that an edit elsewhere in the model does not scale every picture
// again. An entry is found by everything its pixels depend on: the decoded
// image, the crop area, the size of the box, the flags, the transparent colour and
// the background colour.
class PictureCache
{
public:
    // Up to this much memory of prepared pixels is kept; pictures beyond it
    // are prepared anew each time they are drawn.
    static constexpr qsizetype keptBytes = qsizetype{256} * 1024 * 1024;

    // The prepared picture, from the cache or made now.
    QImage prepared(const Picture &picture, const PictureBox &box);

    // Forgets the entries that were not asked for since the last call. The
    // composer calls it after each drawing of the model image.
    void dropUnused();

    int size() const { return static_cast<int>(m_entries.size()); }

private:
    struct Key
    {
        qint64 image;
        std::int16_t x1, y1, x2, y2;
        int boxWidth, boxHeight;
        bool keyBeforeScaling;
        int flags;
        bool hasTransparentColor;
        Colour transparentColour;
        Colour background;
        bool transparent;

        auto operator<=>(const Key &) const = default;
    };
    struct Entry
    {
        QImage image;
        bool used = true;
    };

    static Key keyOf(const Picture &picture, const PictureBox &box);

    std::map<Key, Entry> m_entries;
    qsizetype m_bytes = 0;
};

} // namespace quillaby
