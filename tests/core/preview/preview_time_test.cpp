/*
 * Tests the preview clock text and the count of lines shown at a moment. activeLineCount scans the
 * document each time it is called. ActiveLineCounter is built once from the document and must
 * agree with that scan at every probed time, including odd lines: zero length, reversed, touching
 * ends and comments.
 */
#include "core/preview/preview_time.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

// Builds a line with fixed text, so only its times and comment flag matter.
AssEvent line(int startMs, int endMs, bool comment = false)
{
    AssEventFields f;
    f.start = AssTime(startMs);
    f.end = AssTime(endMs);
    f.text = QStringLiteral("x");
    f.comment = comment;
    return AssEvent(f);
}

TEST(PreviewTimeTest, ClockTextLeavesOutTheHours)
{
    // Hours are dropped and the fraction is truncated to hundredths: 1 h 2 min 3.456 s shows
    // 02:03.45. Negative times show zero.
    EXPECT_EQ(formatPreviewTime(1h + 2min + 3456ms), "02:03.45");
    EXPECT_EQ(formatPreviewTime(65250ms), "01:05.25");
    EXPECT_EQ(formatPreviewTime(-5ms), "00:00.00");
}

TEST(PreviewTimeTest, ActiveLinesIncludeBothEndsAndSkipComments)
{
    const AssDocument doc = AssDocument::empty().copyWith(
        std::nullopt,
        AssEventList{line(0, 2000), line(1000, 1500), line(500, 3000), line(0, 5000, true)});
    EXPECT_EQ(activeLineCount(doc, 1500ms), 3);
    EXPECT_EQ(activeLineCount(doc, 1500001us), 2);
}

TEST(PreviewTimeTest, TheCounterAgreesWithTheScanEverywhere)
{
    // Out of order, touching ends, a zero-length line, one that ends before it
    // starts, a comment over everything.
    const AssDocument doc = AssDocument::empty().copyWith(std::nullopt,
                                                          AssEventList{line(3000, 4000),
                                                                       line(0, 2000),
                                                                       line(2000, 3000),
                                                                       line(1000, 1000),
                                                                       line(2500, 1500),
                                                                       line(0, 9000, true),
                                                                       line(500, 3000)});
    const ActiveLineCounter counter(doc);
    // The probes sit at and on either side of each start and end, where an off-by-one error in the
    // counter would show.
    for (const std::chrono::microseconds t : {-1us,
                                              0us,
                                              999999us,
                                              1000000us,
                                              1000001us,
                                              1999999us,
                                              2000000us,
                                              2000001us,
                                              2500000us,
                                              3000000us,
                                              4000000us,
                                              4000001us}) {
        EXPECT_EQ(counter.countAt(t), activeLineCount(doc, t)) << t.count();
    }
    // At 2000 ms, 0-2000 (its end included), 2000-3000 and 500-3000 are active. The reversed
    // 2500-1500 line is not counted.
    EXPECT_EQ(counter.countAt(2000000us), 3);
    // A default-built counter counts no lines.
    EXPECT_EQ(ActiveLineCounter().countAt(0us), 0);
}

} // namespace
} // namespace kolvane
