#pragma once

#include "model/Records.h"

#include <QImage>

namespace quillaby {

// Every view and every output frame is a band of rows copied out of the
// model image. These are row copies on 32-bit pixels (QImage::Format_RGB32,
// the model image's format; images in other formats are converted first).
//
// The band starts at row top of the model image and is as tall as the
// target; all columns the two images share are copied. Rows of the band that
// lie outside the model image are not copied: a plain copy leaves those
// target rows as they were, a keyed copy shows the background there.

// Plain band copy: target rows 0..n-1 become model rows top..top+n-1. A
// model image in Format_ARGB32_Premultiplied (a transparent composition) is
// copied as it is, alpha included, into a target in that format.
void copyBand(const QImage &modelImage, int top, QImage &target);

// The AVI background picture as the keyed copy needs it: stretched to
// width × height without keeping its proportions, in the model image's format.
QImage stretchedBackground(const QImage &picture, int width, int height);

// Keyed band copy: the target becomes the stretched background with the band
// laid over it, leaving out every pixel whose colour is exactly the key (the
// background colour of the model), so the picture shows wherever the model
// shows plain background. background is meant to be as large as the target
// (see stretchedBackground; a caller that assembles many frames stretches it
// once); target pixels it does not cover keep what they held.
void copyBandKeyed(const QImage &modelImage, int top, Colour key, const QImage &background, QImage &target);

} // namespace quillaby
