#pragma once

#include "model/Records.h"

#include <QImage>
#include <QPainter>

namespace quillaby {

class PictureCache;

// Where the layer loop of the composition draws, and how. On screen the
// painter is open on the model image, or with a scaling transform on a tile
// of an output composed at its own resolution; in printer mode on a page
// whose logical coordinates are 1440 units wide, model coordinates used
// unchanged. Every drawing goes through the painter, so one code path serves
// all three.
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

// A painter's transform taken apart into its scaling and a shift by whole
// pixels (a tile's first row). What is made at the scale alone comes out the
// same in every tile, to the last pixel, and is then shifted into place.
struct DeviceMapping
{
    QTransform scale;
    QPoint shift;

    explicit DeviceMapping(const QTransform &toDevice)
        : scale(toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0),
          shift(qRound(toDevice.dx()), qRound(toDevice.dy()))
    {}

    // The pixels of the device that a rectangle of the drawing covers once
    // mapped: those whose centres lie inside it. The rectangle itself under
    // no transform.
    QRect rect(const QRect &drawn) const
    {
        const QRectF mapped = scale.mapRect(QRectF(drawn));
        const QPoint topLeft(qRound(mapped.left()), qRound(mapped.top()));
        const QPoint bottomRight(qRound(mapped.right()), qRound(mapped.bottom()));
        return QRect(topLeft, bottomRight - QPoint(1, 1)).translated(shift);
    }
};

} // namespace quillaby
