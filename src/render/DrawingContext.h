#pragma once

#include "model/Records.h"

#include <QImage>
#include <QPainter>

namespace quillaby {

class PictureCache;

// Where the layer loop of the composition draws, and how. On screen the
// painter is open on the model image; in printer mode on a page whose logical
// coordinates are 1440 units wide, model coordinates used unchanged. Every
// drawing goes through the painter, so one code path serves both.
struct DrawingContext
{
    QPainter &painter;
    // Printer mode: everything black, shapes and pictures as outlines only,
    // texts in their page fonts (0.55 of their size).
    bool printer = false;
    // s: model row y is drawn at row y × stretch. Columns are never scaled.
    double stretch = 1;
    // The colour the model image is cleared to (0x00BBGGRR), unless transparent.
    Colour background = 0;
    // Screen only: prepared pictures kept between compositions. Without it
    // each picture is prepared anew.
    PictureCache *pictures = nullptr;
    // Screen only: the model image is Format_ARGB32_Premultiplied and was
    // cleared to transparent, not to the background colour.
    bool transparent = false;
};

} // namespace quillaby
