#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>

class QPainter;

namespace kolvane {

// The Gaussian deviation that a blur radius stands for (the usual
// radius × 1/√3 + 0.5 rule).
[[nodiscard]] double blurSigma(double blurRadius);

// Blurs a premultiplied ARGB32 image in place with a separable Gaussian.
void gaussianBlur(QImage &image, double sigma);

struct ShadowShape
{
    QPainterPath path;
    QColor color;
};

// Paints `shapes` blurred by `blurRadius` logical pixels: they are drawn into
// one small image at the device's resolution, blurred, then drawn back.
void paintSoftShadow(QPainter &painter, const QList<ShadowShape> &shapes, double blurRadius);

} // namespace kolvane
