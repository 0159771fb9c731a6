/*
 * Tests the approximate painter, which lays out an event, a style and parsed inline text inside an
 * area and then paints the result. The tests check that margins and alignment place the box, that
 * long text wraps inside the area, that an opaque box is filled with the outline colour, and that
 * only runs with a border get a stroke. Every style loads a font shipped with the project, so
 * sizes do not depend on the fonts of the machine.
 */
#include "features/preview/approximate_painter.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// A style drawn with a font the project ships, by name: whichever font a
// machine would answer for "Arial" changes widths, wraps and outlines.
AssStyle shippedStyle()
{
    // Static, so the font is registered once per process; addApplicationFont returns -1 on
    // failure, which the check below reports.
    static const bool loaded = QFontDatabase::addApplicationFont(QStringLiteral(
                                   KOLVANE_SOURCE_DIR "/assets/subtitle_fonts/Arimo-Regular.ttf"))
                               >= 0;
    EXPECT_TRUE(loaded);
    AssStyle style;
    style.fontName = QStringLiteral("Arimo");
    return style;
}

AssEvent lineWithMarginV(int marginV)
{
    AssEventFields f;
    f.marginV = marginV;
    return AssEvent(f);
}

QImage painted(const ApproximateBlock &block)
{
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintApproximate(painter, block, image.rect());
    return image;
}

TEST(ApproximatePainterTest, MarginsAndAlignmentPlaceTheBox)
{
    AssStyle style = shippedStyle();
    style.marginV = 20;
    style.marginL = 30;
    style.alignment = 1;
    const ApproximateBlock block
        = approximateBlock(lineWithMarginV(10), style, AssInlineParser::parse("Hi"));
    const ApproximateLayout layout = layOutApproximate(block, QRectF(0, 0, 400, 200));
    // With alignment 1 (bottom left), a style margin of 20 and an event margin of 10, the box ends
    // 15 above the bottom. Its left edge is at 15. It is 24 wider and 12 taller than the
    // paragraph, which is a padding of 12 on each side and 6 above and below.
    EXPECT_DOUBLE_EQ(layout.box.bottom(), 200 - 15);
    EXPECT_DOUBLE_EQ(layout.box.left(), 15);
    EXPECT_DOUBLE_EQ(layout.box.width(), layout.paragraph.width() + 24);
    EXPECT_DOUBLE_EQ(layout.box.height(), layout.paragraph.height() + 12);

    // Alignment 9 is top right: the same vertical margins put the top at 15, and the right edge
    // lands 10 in from the area.
    style.alignment = 9;
    const ApproximateLayout top = layOutApproximate(
        approximateBlock(lineWithMarginV(10), style, AssInlineParser::parse("Hi")),
        QRectF(0, 0, 400, 200));
    EXPECT_DOUBLE_EQ(top.box.top(), 15);
    EXPECT_DOUBLE_EQ(top.box.right(), 400 - 10);
}

TEST(ApproximatePainterTest, LongLinesWrapBetweenWordsInsideTheArea)
{
    AssStyle style = shippedStyle();
    style.fontSize = 60;
    style.marginL = style.marginR = 20;
    const QString text
        = QStringLiteral("a line far too long for a narrow picture to hold on a single row");
    const QRectF area(0, 0, 400, 300);
    // The 4000-wide area holds the text on one row, which gives the height of a single line to
    // compare against.
    const ApproximateLayout wide = layOutApproximate(
        approximateBlock(lineWithMarginV(0), style, AssInlineParser::parse(text)),
        QRectF(0, 0, 4000, 300));
    const ApproximateLayout narrow = layOutApproximate(
        approximateBlock(lineWithMarginV(0), style, AssInlineParser::parse(text)), area);
    // Inside the margins (10 a side), in three or more lines.
    EXPECT_GE(narrow.box.left(), 10.0);
    EXPECT_LE(narrow.box.right(), 390.0);
    // At least three times the one-line height means the text wrapped into three or more rows.
    EXPECT_GE(narrow.paragraph.height(), 3 * wide.paragraph.height());
    // Each run's outline stays inside the paragraph width, with one pixel of slack for rounding.
    for (const PlacedRun &run : narrow.runs)
        EXPECT_LE(run.path.boundingRect().right(), narrow.paragraph.width() + 1);
    const ApproximateLayout shortLine = layOutApproximate(
        approximateBlock(lineWithMarginV(0), style, AssInlineParser::parse("Hi")), area);
    // Short text must not wrap, so it stays under one and a half line heights.
    EXPECT_LT(shortLine.paragraph.height(), wide.paragraph.height() * 1.5);
}

TEST(ApproximatePainterTest, OpaqueBoxIsFilledWithTheOutlineColour)
{
    AssStyle style = shippedStyle();
    // Border style 3 draws an opaque box behind the text and fills it with the outline colour,
    // here pure blue in ARGB.
    style.borderStyle = 3;
    style.outlineColour = ArgbColor::fromArgb(0xFF0000FF);
    style.alignment = 7;
    style.marginL = style.marginV = 0;
    const ApproximateBlock block
        = approximateBlock(lineWithMarginV(0), style, AssInlineParser::parse("Hi"));
    const QImage image = painted(block);
    // Inside the padding, away from the rounded corners.
    EXPECT_EQ(image.pixel(12, 3), qRgb(0, 0, 255));
}

TEST(ApproximatePainterTest, OnlyStrokedRunsLeaveOutlineColourAroundThem)
{
    AssStyle style = shippedStyle();
    // With no style outline or shadow, only the run after the \bord3 override can draw red.
    style.outline = 0;
    style.shadow = 0;
    style.fontSize = 80;
    style.outlineColour = ArgbColor::fromArgb(0xFFFF0000);
    style.alignment = 7;
    const ApproximateBlock block
        = approximateBlock(lineWithMarginV(0), style, AssInlineParser::parse("WWW{\\bord3}WWW"));
    const QImage image = painted(block);
    const ApproximateLayout layout = layOutApproximate(block, image.rect());
    // Left of where the stroked run's outline can reach lies the plain run.
    ASSERT_EQ(layout.runs.size(), 2);
    const PlacedRun &stroked = layout.runs.back();
    ASSERT_GT(stroked.run->strokeWidth, 0);
    // The box's left edge, plus the padding of 12, plus the path's left edge, minus the stroke
    // width, gives the leftmost x the stroked run's outline can reach.
    const double strokedLeft
        = layout.box.left() + 12 + stroked.path.boundingRect().left() - stroked.run->strokeWidth;
    int redLeft = 0;
    int redRight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Loose thresholds so that anti-aliased edge pixels still count as red.
            if (qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) < 60)
                (x < strokedLeft ? redLeft : redRight)++;
        }
    // No red left of the stroked run, and more than 20 red pixels around it.
    EXPECT_EQ(redLeft, 0);
    EXPECT_GT(redRight, 20);
}

} // namespace
} // namespace kolvane
