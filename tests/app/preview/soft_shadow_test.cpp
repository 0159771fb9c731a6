#include "features/preview/soft_shadow.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(SoftShadowTest, BlurSpreadsTheEdgeAndKeepsTheInkAndColour)
{
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QPainterPath square;
        square.addRect(20, 10, 20, 20);
        paintSoftShadow(painter, {{square, QColor(200, 0, 0)}}, 1.5);
    }
    const auto alpha = [&](int x) {
        return qAlpha(image.pixel(x, 20));
    };
    EXPECT_EQ(alpha(30), 255);       // deep inside
    EXPECT_GT(alpha(19), 0);         // ink beyond the hard edge
    EXPECT_LT(alpha(19), alpha(20)); // falling off outwards
    EXPECT_LT(alpha(20), 255);       // and the edge itself softened
    EXPECT_EQ(alpha(14), 0);         // but not far
    EXPECT_EQ(alpha(19), alpha(40)); // the same on both sides
    const QColor edge = image.convertToFormat(QImage::Format_ARGB32).pixelColor(19, 20);
    EXPECT_NEAR(edge.red(), 200, 3);
    EXPECT_EQ(edge.green(), 0);

    // The blur moves ink around without adding or losing any.
    QImage dot(21, 21, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    dot.setPixel(10, 10, qRgba(255, 255, 255, 255));
    gaussianBlur(dot, blurSigma(1.5));
    int total = 0;
    for (int y = 0; y < dot.height(); ++y)
        for (int x = 0; x < dot.width(); ++x)
            total += qAlpha(dot.pixel(x, y));
    EXPECT_NEAR(total, 255, 12);
    EXPECT_EQ(qAlpha(dot.pixel(10, 7)), qAlpha(dot.pixel(13, 10)));
}

} // namespace
} // namespace kolvane
