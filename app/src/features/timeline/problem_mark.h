#pragma once

#include <QRectF>

class QPainter;

namespace kolvane {

// The mark of a line with a quality problem: a small warning-coloured corner
// at the block's top trailing edge, drawn over the block's body.
void paintProblemMark(QPainter &p, const QRectF &block);

} // namespace kolvane
