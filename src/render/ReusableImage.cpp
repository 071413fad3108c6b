#include "ReusableImage.h"

#include <algorithm>

namespace quillaby {

namespace {

constexpr int bytesPerPixel = 4;
// A new buffer gets a quarter more rows than asked for, and is given up for a
// smaller one when fewer than a third of its rows are in use.
constexpr int spareFraction = 4;
constexpr int wasteFactor = 3;
constexpr int minimumSpareRows = 256;

} // namespace

struct ReusableImage::Buffer
{
    Buffer(int width, int rows)
        : rows(rows),
          pixels(new uchar[static_cast<std::size_t>(width) * bytesPerPixel * static_cast<std::size_t>(rows)])
    {}

    int rows;
    std::unique_ptr<uchar[]> pixels;
};

ReusableImage::ReusableImage(int width, int height) : m_width(width)
{
    resize(height);
}

int ReusableImage::capacity() const
{
    return m_buffer ? m_buffer->rows : 0;
}

bool ReusableImage::canReuse(int height) const
{
    // One owner is this object; each image that shows the buffer holds another.
    return m_buffer && m_buffer.use_count() == 1 && m_buffer->rows >= height &&
           m_buffer->rows <= std::max(height, 1) * wasteFactor + minimumSpareRows;
}

void ReusableImage::resize(int height, QImage::Format format)
{
    height = std::max(height, 1);
    if (!m_image.isNull() && m_image.height() == height && m_image.format() == format)
        return;
    m_image = QImage();
    if (!canReuse(height))
        m_buffer =
            std::make_shared<Buffer>(m_width, height + std::max(height / spareFraction, minimumSpareRows));
    auto *keepAlive = new std::shared_ptr<Buffer>(m_buffer);
    m_image = QImage(
        m_buffer->pixels.get(), m_width, height, static_cast<qsizetype>(m_width) * bytesPerPixel, format,
        [](void *owner) { delete static_cast<std::shared_ptr<Buffer> *>(owner); }, keepAlive);
}

} // namespace quillaby
