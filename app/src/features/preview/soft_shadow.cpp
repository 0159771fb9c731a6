/*
 * Draws shapes as a blurred shadow. paintSoftShadow renders them into one premultiplied image at
 * device resolution, padded for the blur, and draws the result back at logical size. gaussianBlur
 * builds integer weights with kernel() and runs blurPass twice: first along rows into a temporary
 * image, then along columns back into the original.
 */
#include "features/preview/soft_shadow.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace kolvane {
namespace {

// Integer weights summing to 1 << 16, so that each pass is adds and shifts.
std::vector<int> kernel(double sigma, int radius)
{
    // 2 × radius + 1 taps, centred on index radius.
    std::vector<double> w(size_t(2 * radius + 1));
    double sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += w[size_t(i + radius)] = std::exp(-double(i) * i / (2 * sigma * sigma));
    std::vector<int> weights(w.size());
    int total = 0;
    for (size_t i = 0; i < w.size(); ++i)
        total += weights[i] = int(std::lround(w[i] / sum * 65536));
    // Example: if rounding leaves the total at 65534, the centre gains 2, so the weights sum to
    // exactly 65536 and a flat colour keeps its value.
    weights[size_t(radius)] += 65536 - total; // rounding goes to the centre
    return weights;
}

// One pass along rows (step 4 bytes) or columns (step = the row length).
void blurPass(const uchar *source,
              uchar *target,
              int lines,
              int length,
              qsizetype lineStep,
              qsizetype pixelStep,
              const std::vector<int> &weights)
{
    // The kernel has an odd size, so halving it gives back the radius.
    const int radius = int(weights.size() / 2);
    for (int line = 0; line < lines; ++line) {
        const uchar *in = source + line * lineStep;
        uchar *out = target + line * lineStep;
        for (int x = 0; x < length; ++x) {
            int acc[4] = {0, 0, 0, 0};
            // Taps past either end are skipped, not renormalised, so pixels near a border lose
            // weight; the padding in paintSoftShadow keeps shapes away from there.
            const int from = std::max(0, x - radius);
            const int to = std::min(length - 1, x + radius);
            for (int k = from; k <= to; ++k) {
                const uchar *p = in + k * pixelStep;
                const int w = weights[size_t(k - x + radius)];
                for (int c = 0; c < 4; ++c)
                    acc[c] += p[c] * w;
            }
            uchar *q = out + x * pixelStep;
            for (int c = 0; c < 4; ++c)
                q[c] = uchar(std::min(255, (acc[c] + 32768) >> 16));
        }
    }
}

} // namespace

double blurSigma(double blurRadius)
{
    // Example: a radius of 3 gives 3 × 0.57735 + 0.5 ≈ 2.23; zero or less gives 0, which
    // gaussianBlur treats as no blur.
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

void gaussianBlur(QImage &image, double sigma)
{
    if (sigma <= 0 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three deviations cover nearly all of the curve, with at least one tap each side. Example: σ
    // 2.23 gives radius ceil(6.69) = 7 and 15 weights.
    const int radius = std::max(1, int(std::ceil(3 * sigma)));
    const std::vector<int> weights = kernel(sigma, radius);
    QImage temp(image.size(), image.format());
    const qsizetype stride = image.bytesPerLine();
    // Premultiplied: every channel blurs the same way and edges stay clean.
    blurPass(image.constBits(), temp.bits(), image.height(), image.width(), stride, 4, weights);
    // The second pass swaps lines and pixels: each column becomes a line, and a row's stride
    // separates its pixels.
    blurPass(temp.constBits(), image.bits(), image.width(), image.height(), 4, stride, weights);
}

void paintSoftShadow(QPainter &painter, const QList<ShadowShape> &shapes, double blurRadius)
{
    QRectF bounds;
    for (const ShadowShape &shape : shapes)
        bounds |= shape.path.boundingRect();
    if (bounds.isEmpty())
        return;
    const QTransform device = painter.deviceTransform();
    // The square root of the determinant is the transform's average scale, and the 0.01 floor
    // keeps the divisions below finite. Example: a device ratio of 2 gives determinant 4, so the
    // scale is 2.
    const double scale = std::max(0.01, std::sqrt(std::abs(device.determinant())));
    const double sigma = blurSigma(blurRadius) * scale;
    // 3σ + 1 device pixels of padding leave room for the blur to spread without reaching the image
    // edges.
    const int pad = int(std::ceil(3 * sigma)) + 1;
    QImage image(int(std::ceil(bounds.width() * scale)) + 2 * pad,
                 int(std::ceil(bounds.height() * scale)) + 2 * pad,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(pad, pad);
        p.scale(scale, scale);
        // Read bottom-up: shapes move so the bounds start at 0,0, are scaled to device pixels,
        // then shifted in by the padding.
        p.translate(-bounds.topLeft());
        for (const ShadowShape &shape : shapes)
            p.fillPath(shape.path, shape.color);
    }
    gaussianBlur(image, sigma);
    // The image's top-left lies pad device pixels, that is pad / scale logical pixels, before the
    // bounds.
    const QRectF target(bounds.topLeft() - QPointF(pad, pad) / scale, QSizeF(image.size()) / scale);
    painter.drawImage(target, image);
}

} // namespace kolvane
