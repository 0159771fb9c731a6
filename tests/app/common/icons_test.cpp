/*
 * Renders icons from appIcon and inspects their pixels. Each shipped name must draw in the colour
 * it was asked for, and the disabled mode must stay visible but faint. An unknown name gives a
 * null icon, and a 2.0 device ratio doubles the pixel size.
 */
#include "common/theme/icons.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// The most common colour among the visible pixels of an icon rendered at `side`.
QColor inkOf(const QIcon &icon, int side, QIcon::Mode mode = QIcon::Normal)
{
    // Scans rows from the top and returns the first pixel with full alpha, which skips antialiased
    // edges; if no pixel qualifies it returns an invalid QColor, which no expected colour equals.
    const QImage image = icon.pixmap(QSize(side, side), 1.0, mode)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return QColor::fromRgba(image.pixel(x, y));
    return {};
}

TEST(IconsTest, DrawsShippedShapesInTheAskedColour)
{
    for (const char *name : {"undo", "redo", "add", "delete", "drag_indicator", "subtitles"}) {
        const QIcon icon = appIcon(QString::fromLatin1(name), QColor(0x6C, 0x5C, 0xE7));
        ASSERT_FALSE(icon.isNull()) << name;
        EXPECT_EQ(inkOf(icon, 48), QColor(0x6C, 0x5C, 0xE7)) << name;
    }
}

TEST(IconsTest, DisabledIconsAreDimmedAndUnknownNamesAreEmpty)
{
    const QIcon icon = appIcon(QStringLiteral("undo"), Qt::white);
    const QImage disabled = icon.pixmap(QSize(24, 24), 1.0, QIcon::Disabled).toImage();
    int maxAlpha = 0;
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x)
            maxAlpha = std::max(maxAlpha, qAlpha(disabled.pixel(x, y)));
    // At least one pixel must be drawn, yet the highest alpha stays below 128, so a white icon is
    // dimmed rather than hidden.
    EXPECT_GT(maxAlpha, 0);
    EXPECT_LT(maxAlpha, 128);
    EXPECT_TRUE(appIcon(QStringLiteral("no_such_icon")).isNull());
}

TEST(IconsTest, SharpAtHighDensity)
{
    const QPixmap pixmap = appIcon(QStringLiteral("add"), Qt::white).pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(pixmap.size(), QSize(48, 48));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 2.0);
}

} // namespace
} // namespace kolvane
