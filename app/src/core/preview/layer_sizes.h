#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace kolvane {

// The four numbers a rendered layer sends to the engine.
struct LayerSizes
{
    int frameWidth = 1;
    int frameHeight = 1;
    int storageWidth = 1;
    int storageHeight = 1;
    friend bool operator==(const LayerSizes &, const LayerSizes &) = default;
};

// Frames never exceed this on their longer side; painting scales them up.
inline constexpr double kMaxFrameSide = 1920.0;

// Device pixels of a `logical` area at `ratio`, capped at kMaxFrameSide on the
// longer side, and the video's size; every side at least 1.
[[nodiscard]] LayerSizes layerSizes(QSizeF logical, double ratio, QSizeF videoSize);

// Where a bitmap at `box` (frame pixels) of a `frame`-sized render lands in
// `area`; empty when the frame has no size.
[[nodiscard]] QRectF paintedRect(QRectF box, QSize frame, QRectF area);

// The content fitted into the area keeping its aspect ratio, centred; the
// whole area when either size is degenerate.
[[nodiscard]] QRectF videoRect(QSizeF area, QSizeF content);

} // namespace kolvane
