#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace kolvane {

// Darkens what lies before time 0 (x0) and after the project's end (xEnd).
void shadeOutside(QPainter &p, QSizeF size, double x0, double xEnd);

// The playhead time in a seed-coloured pill, centred on `topCenter`.
void paintCenterPill(QPainter &p, const QFont &base, QPointF topCenter, const QString &text);

// White at `alpha` (0..1).
[[nodiscard]] QColor whiteAt(double alpha);

} // namespace kolvane
