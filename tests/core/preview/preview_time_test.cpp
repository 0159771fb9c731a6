#include "core/preview/preview_time.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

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
    EXPECT_EQ(formatPreviewTime(1h + 2min + 3456ms), "02:03.45");
    EXPECT_EQ(formatPreviewTime(65250ms), "01:05.25");
    EXPECT_EQ(formatPreviewTime(-5ms), "00:00.00");
}

TEST(PreviewTimeTest, ActiveLinesIncludeBothEndsAndSkipComments)
{
    const AssDocument doc = AssDocument::empty().copyWith(
        std::nullopt,
        QList<AssEvent>{line(0, 2000), line(1000, 1500), line(500, 3000), line(0, 5000, true)});
    EXPECT_EQ(activeLineCount(doc, 1500ms), 3);
    EXPECT_EQ(activeLineCount(doc, 1500001us), 2);
}

} // namespace
} // namespace kolvane
