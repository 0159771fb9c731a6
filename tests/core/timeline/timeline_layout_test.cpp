/*
 * Checks the timeline's pure geometry: lane assignment, project length, the mapping from time to
 * x, the visible window around a centre time, fit zoom, ruler steps, time labels, shading outside
 * the project, and pixels to duration. Each test pins one function with small tables whose numbers
 * can be worked by hand.
 */
#include "core/timeline/timeline_layout.h"

#include "core/editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kolvane {
namespace {

using namespace std::chrono_literals;
using testing::makeLine;

TEST(AssignLanesTest, FirstFitSharesLanesThatTouch)
{
    // "c" starts at 2000 ms, exactly when "a" ends, so it reuses lane 0; "b" overlaps "a" and
    // needs lane 1.
    const LaneLayout layout = assignLanes(
        {makeLine(0ms, 2000ms, "a"), makeLine(1000ms, 3000ms, "b"), makeLine(2000ms, 4000ms, "c")});
    EXPECT_EQ(layout.laneCount, 2);
    EXPECT_EQ(layout.laneOf.value("a"), 0);
    EXPECT_EQ(layout.laneOf.value("b"), 1);
    EXPECT_EQ(layout.laneOf.value("c"), 0);
}

TEST(AssignLanesTest, SameStartPutsTheShorterLineHigherWhateverTheDocumentOrder)
{
    // Both start at 0 and "short" goes first; "next" then fits in lane 0, because "short" ends at
    // 1000 ms.
    const LaneLayout layout = assignLanes({makeLine(0ms, 5000ms, "long"),
                                           makeLine(0ms, 1000ms, "short"),
                                           makeLine(1000ms, 2000ms, "next")});
    EXPECT_EQ(layout.laneCount, 2);
    EXPECT_EQ(layout.laneOf.value("short"), 0);
    EXPECT_EQ(layout.laneOf.value("long"), 1);
    EXPECT_EQ(layout.laneOf.value("next"), 0);
    EXPECT_EQ(assignLanes({}).laneCount, 0);
}

TEST(ProjectLengthTest, Table)
{
    const AssEventList lines{makeLine(1000ms, 200000ms, "a")};
    // No lines and no media length give 120 s.
    EXPECT_EQ(projectLength({}), Microseconds(120s));
    EXPECT_EQ(projectLength({}, Microseconds(90s)), Microseconds(90s));
    // A media length above zero is compared with the last end, 200 s, and the larger one wins.
    EXPECT_EQ(projectLength(lines, Microseconds(90s)), Microseconds(200s));
    // With no media length, or a zero one, the last end gets 5 s added.
    EXPECT_EQ(projectLength(lines), Microseconds(205s));
    EXPECT_EQ(projectLength(lines, Microseconds(0s)), Microseconds(205s));
    EXPECT_EQ(projectLength(lines, Microseconds(300s)), Microseconds(300s));
}

TEST(TimelineGeometryTest, TimeToXAndVisibleWindowMeetAtTheCentre)
{
    // x = width / 2 + (t − centre) × pps, so 11 s gives 400 + 80 = 480.
    EXPECT_DOUBLE_EQ(timeToX(10s, 10s, 80, 800), 400);
    EXPECT_DOUBLE_EQ(timeToX(11s, 10s, 80, 800), 480);
    EXPECT_DOUBLE_EQ(timeToX(9500ms, 10s, 80, 800), 360);
    // Half of 800 px at 80 px/s is 5 s on each side of the centre.
    EXPECT_EQ(visibleWindow(10s, 80, 800), (TimeWindow{5s, 15s}));
    // Before 0 is allowed; halves round away from zero.
    EXPECT_EQ(visibleWindow(0s, 3, 1), (TimeWindow{Microseconds(-166667), Microseconds(166667)}));
    // A 1 s centre minus 5 s puts the window's start before 0.
    EXPECT_EQ(visibleWindow(1s, 80, 800).toString(),
              QStringLiteral("TimeWindow(-4000000, 6000000)"));
}

TEST(TimelineGeometryTest, FitZoomIsClamped)
{
    // The fit puts the whole length into half the width: 100 s gives 400 / 100 = 4 px/s. Zero
    // length gives 400, and 1000 h clamps to 0.01.
    EXPECT_DOUBLE_EQ(fitPxPerSecond(0s, 800), 400);
    EXPECT_NEAR(fitPxPerSecond(1h, 800), 0.1111, 1e-4);
    EXPECT_DOUBLE_EQ(fitPxPerSecond(100s, 800), 4);
    EXPECT_DOUBLE_EQ(fitPxPerSecond(std::chrono::hours(1000), 800), 0.01);
}

TEST(TimelineGeometryTest, RulerStepsTable)
{
    struct Row
    {
        double pps;
        qint64 majorMs;
        qint64 minorMs;
    };
    for (const Row &row : {Row{80, 1000, 100},
                           Row{400, 500, 100},
                           Row{1, 120000, 10000},
                           Row{0.01, 6600000, 1200000}}) {
        const RulerSteps steps = rulerSteps(row.pps);
        EXPECT_EQ(steps.major, Microseconds(std::chrono::milliseconds(row.majorMs))) << row.pps;
        EXPECT_EQ(steps.minor, Microseconds(std::chrono::milliseconds(row.minorMs))) << row.pps;
    }
}

TEST(TimelineFormatTest, FormattersTruncate)
{
    struct Row
    {
        Microseconds t;
        bool hours;
        bool tenths;
        const char *ruler;
        const char *timeline;
    };
    // Digits are cut, not rounded: 1999 ms shows "0:01.9". Without hours, 3725.3 s shows as
    // "62:05". A negative time shows zero on the timeline.
    const Row rows[] = {
        {1999ms, false, true, "0:01.9", "0:01.99"},
        {65s, false, false, "1:05", "1:05.00"},
        {Microseconds(65'309'999), false, true, "1:05.3", "1:05.30"},
        {3725s, true, false, "1:02:05", "1:02:05.00"},
        {Microseconds(3'725'300'000), false, false, "62:05", "62:05.30"},
        {-5s, false, false, "", "0:00.00"},
    };
    for (const Row &row : rows) {
        // An empty ruler string skips the ruler check for that row.
        if (*row.ruler) {
            EXPECT_EQ(formatRulerLabel(row.t, row.hours, row.tenths), QString::fromUtf8(row.ruler));
        }
        EXPECT_EQ(formatTimelineTime(row.t, row.hours), QString::fromUtf8(row.timeline));
    }
    EXPECT_EQ(fmtShort(Microseconds(125'309'999)), QStringLiteral("02:05.30"));
    // fmtShort drops the hour, so 1 h 2 min 5.3 s prints the same as 2 min 5.3 s.
    EXPECT_EQ(fmtShort(Microseconds(3'725'300'000)), QStringLiteral("02:05.30"));
    EXPECT_FALSE(showsHours(Microseconds(3'599'999'999)));
    // Hours are shown from exactly 3600 s.
    EXPECT_TRUE(showsHours(Microseconds(3'600'000'000)));
}

TEST(TimelineGeometryTest, ShadeCoversOnlyWhatLiesOutsideTheProject)
{
    const QSizeF size(100, 20);
    // The arguments are the project's start and end x; each side lying outside them gets one
    // full-height rect.
    EXPECT_TRUE(shadeOutsideRects(size, 0, 100).isEmpty());
    EXPECT_EQ(shadeOutsideRects(size, 30, 100), QList<QRectF>{QRectF(0, 0, 30, 20)});
    EXPECT_EQ(shadeOutsideRects(size, -10, 70), QList<QRectF>{QRectF(70, 0, 30, 20)});
    EXPECT_EQ(shadeOutsideRects(size, 10, 90).size(), 2);
}

TEST(TimelineGeometryTest, DurationForPxRoundsToTheMicrosecond)
{
    EXPECT_EQ(durationForPx(400, 80), Microseconds(5s));
    // -1 px at 3 px/s is -333 333.3 µs, rounded to the microsecond.
    EXPECT_EQ(durationForPx(-1, 3), Microseconds(-333333));
}

} // namespace
} // namespace kolvane
