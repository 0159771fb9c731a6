#pragma once

#include "core/preview/approximate_layout.h"

#include <QFont>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace kolvane {

// One run laid out: its glyph outlines in paragraph coordinates.
struct PlacedRun
{
    QPainterPath path;
    const ApproximateRun *run = nullptr;
};

// The glyphs of a block, the paragraph's size and where the box goes.
struct ApproximateLayout
{
    QList<PlacedRun> runs;
    QSizeF paragraph;
    QRectF box; // in the area's coordinates, padding included
};

[[nodiscard]] QFont approximateFont(const ApproximateRun &run);
[[nodiscard]] ApproximateLayout layOutApproximate(const ApproximateBlock &block, QRectF area);
// Box, drop shadow, outline layer, then fill.
void paintApproximate(QPainter &painter, const ApproximateBlock &block, QRectF area);

} // namespace kolvane
