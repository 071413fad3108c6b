#pragma once

#include <QImage>
#include <memory>

namespace quillaby {

// A 32-bit image (RGB32, or ARGB32_Premultiplied for a composition with a
// transparent background) of fixed width whose height changes often, as the model
// image's does after nearly every edit. Fresh memory for a tall image costs
// far more than refilling memory already in use, so the pixels live in a
// buffer with spare rows that is kept while the new height fits in it.
//
// image() is always exactly width × height. Copies of it stay valid: a
// buffer still shared with a copy is never reused.
class ReusableImage
{
public:
    ReusableImage(int width, int height);

    // Makes the image height rows tall in a 32-bit format (Format_RGB32 or
    // Format_ARGB32_Premultiplied); its pixels are undefined until filled.
    void resize(int height, QImage::Format format = QImage::Format_RGB32);

    const QImage &image() const { return m_image; }
    QImage &image() { return m_image; }
    // Rows the current buffer holds, spare rows included.
    int capacity() const;

private:
    struct Buffer;

    bool canReuse(int height) const;

    int m_width;
    std::shared_ptr<Buffer> m_buffer;
    QImage m_image;
};

} // namespace quillaby
