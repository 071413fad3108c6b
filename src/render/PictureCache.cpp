#include "PictureCache.h"

namespace quillaby {

PictureCache::Key PictureCache::keyOf(const Picture &picture, const PictureBox &box)
{
    constexpr int drawingFlags = PictureInvert | PictureFlip;
    constexpr Colour rgbBits = 0x00FFFFFF;
    return {picture.image.cacheKey(),
            picture.x1,
            picture.y1,
            picture.x2,
            picture.y2,
            box.size.width(),
            box.size.height(),
            box.keyBeforeScaling && picture.hasTransparentColor,
            picture.flags & drawingFlags,
            picture.hasTransparentColor,
            picture.hasTransparentColor ? picture.transparentcolor & rgbBits : 0,
            box.transparent ? 0 : box.background & rgbBits,
            box.transparent};
}

QImage PictureCache::prepared(const Picture &picture, const PictureBox &box)
{
    const Key key = keyOf(picture, box);
    const auto found = m_entries.find(key);
    if (found != m_entries.end()) {
        found->second.used = true;
        return found->second.image;
    }
    QImage image = preparePicture(picture, box);
    if (!image.isNull() && m_bytes + image.sizeInBytes() <= keptBytes) {
        m_bytes += image.sizeInBytes();
        m_entries.emplace(key, Entry{image});
    }
    return image;
}

void PictureCache::dropUnused()
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->second.used) {
            entry->second.used = false;
            ++entry;
        } else {
            m_bytes -= entry->second.image.sizeInBytes();
            entry = m_entries.erase(entry);
        }
    }
}

} // namespace quillaby
