/*
 * Tests the time texts around the timeline. A ruler click seeks without counting as a background
 * tap, and a dragged block shows a label with its new times beside the pointer. Hovering a block
 * gives a tooltip with its times and text. The clock text keeps one width whatever its digits, and
 * a block's start text appears only when it fits.
 */
#include "timeline_fixture.h"

#include "common/theme/app_theme.h"
#include "features/timeline/timeline_time_texts.h"

#include <QDeadlineTimer>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QToolTip>

namespace kolvane::testing {
namespace {

TEST_F(TimelineTest, ARulerClickSeeksToTheTimeUnderIt)
{
    widget->setPlayhead(30s);
    // The vertical middle of the ruler, which lies under the overview strip.
    const double ruler = TimelineWidget::kOverviewHeight + TimelineWidget::kRulerHeight / 2.0;
    // 80 px a second, the playhead in the middle.
    mouse(QEvent::MouseButtonPress, {kWidth / 2.0 + 160, ruler});
    mouse(QEvent::MouseButtonRelease, {kWidth / 2.0 + 160, ruler});
    EXPECT_EQ(widget->playhead(), 32s);
    // The second click is measured from the new playhead: 80 px left of 32 s at 80 px/s gives 31
    // s.
    mouse(QEvent::MouseButtonPress, {kWidth / 2.0 - 80, ruler});
    mouse(QEvent::MouseButtonRelease, {kWidth / 2.0 - 80, ruler});
    EXPECT_EQ(widget->playhead(), 31s);
    EXPECT_TRUE(calls.isEmpty()); // not a tap on the background
}

TEST_F(TimelineTest, ADraggedBlockShowsItsTimesBesideThePointer)
{
    setLines({makeLine(29s, 31s, "a")});
    widget->setPlayhead(30s);
    select({"a"});
    const QPointF from = centreOf("a");
    const QPointF to = from + QPointF(80, 0); // one second later
    // Where the label goes: above and right of the pointer; its lower
    // margin, under the text.
    const QRect labelArea(to.toPoint() + QPoint(16, -13), QSize(120, 2));
    mouse(QEvent::MouseButtonPress, from, 1000);
    mouse(QEvent::MouseMove, from + QPointF(40, 0), 1016);
    mouse(QEvent::MouseMove, to, 1032);
    const QImage during = widget->grab().toImage().copy(labelArea);
    mouse(QEvent::MouseButtonRelease, to, 1048);
    const QImage after = widget->grab().toImage().copy(labelArea);
    const QRgb label = AppTheme::dark().surfaceHigh.rgb();
    // Counts pixels whose RGB equals the label fill, with alpha masked off on both sides of the
    // comparison.
    const auto count = [&](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (label & 0xFFFFFF);
        return n;
    };
    // Over 80% of the strip is label colour while dragging and under 10% after release, so the
    // label goes away when the drag ends.
    EXPECT_GT(count(during), labelArea.width() * labelArea.height() * 8 / 10);
    EXPECT_LT(count(after), labelArea.width() * labelArea.height() / 10);
    EXPECT_EQ(lineOf("a").start(), 30s);
    EXPECT_EQ(dragLabelText(*l10n, lineOf("a")),
              "Start 00:30.00  ·  End 00:32.00  ·  Duration 00:02.00");
}

TEST_F(TimelineTest, HoveringABlockShowsItsTimesAndText)
{
    setLines({makeLine(29s, 31'500ms, "a", "Hello\nthere")});
    widget->setPlayhead(30s);
    const QPoint at = centreOf("a").toPoint();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget.get(), &help);
    EXPECT_EQ(QToolTip::text(), "Start 00:29.00\nEnd 00:31.50\nDuration 00:02.50\nHello\nthere");
    QHelpEvent away(QEvent::ToolTip, QPoint(20, 240), widget->mapToGlobal(QPoint(20, 240)));
    QApplication::sendEvent(widget.get(), &away);
    // Hidden after Qt's short fade.
    QDeadlineTimer deadline(3000);
    // Polls for up to 3 s, processing events in 20 ms slices, because the tooltip hides after a
    // fade rather than at once.
    while (QToolTip::isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST(TimelineTimeTexts, TheClockKeepsItsWidthWhateverItsDigits)
{
    QFont font(QStringLiteral("Inter"));
    font.setPointSizeF(11);
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF metrics(font);
    // Every time string of this shape must measure the same as 0:00.00, including 9:99.99.
    const double width = tabularWidth(metrics, QStringLiteral("0:00.00"));
    for (const char *time : {"0:11.11", "1:47.58", "9:99.99"})
        EXPECT_DOUBLE_EQ(tabularWidth(metrics, QString::fromLatin1(time)), width) << time;
    // Inter's own digits differ in width: that is what made the label shake.
    EXPECT_NE(metrics.horizontalAdvance(QStringLiteral("0:11.11")),
              metrics.horizontalAdvance(QStringLiteral("0:00.00")));
}

TEST(TimelineTimeTexts, AWideBlockShowsItsStartBesideItsLabel)
{
    const QFontMetricsF metrics(QFont(QStringLiteral("Inter"), 9));
    const AssEvent line = makeLine(61'250ms, 63s, "a");
    const double start = metrics.horizontalAdvance(QStringLiteral("01:01.25"));
    // The start text shows when the room covers the label, an 8 px gap and the text's width. One
    // pixel less shows nothing, and with no label the 8 px gap is still needed.
    const struct
    {
        double label;
        double room;
        QString shown;
    } cases[] = {
        {40, 40 + 8 + start, "01:01.25"},
        {40, 40 + 8 + start - 1, ""},
        {0, start + 8, "01:01.25"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(startTextThatFits(metrics, line, c.label, c.room), c.shown) << c.room;
}

} // namespace
} // namespace kolvane::testing
