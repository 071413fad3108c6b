#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace quillaby {

// The program's picture: rows of credits rolling up a dark frame. The window
// icon and the About dialog show it, and the build makes the installed
// desktop icons from it.
QImage programImage(int size);
QPixmap programPicture(int size);
// The same picture as a scalable (SVG) document.
QByteArray programPictureSvg();

} // namespace quillaby
