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

TEST(PreviewTimeTest, ProjectLengthCoversTheVideoAndEveryLine)
{
    const AssDocument doc
        = AssDocument::empty().copyWith(std::nullopt, QList<AssEvent>{line(0, 150'000)});
    EXPECT_EQ(previewProjectLength(AssDocument::empty(), std::nullopt, 120s), 120s);
    EXPECT_EQ(previewProjectLength(doc, std::nullopt, 120s), 150s);
    EXPECT_EQ(previewProjectLength(doc, 600'000'500us, 120s), 600001ms);
}

} // namespace
} // namespace kolvane
