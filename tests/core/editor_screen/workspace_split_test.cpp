/*
 * Checks WorkspaceSplit's text round trip, how its column shares become pixel widths, and how the
 * timeline height is clamped.
 */
#include "core/editor_screen/workspace_split.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(WorkspaceSplit, ReadsItsTextAndFallsBackOnAnythingElse)
{
    const WorkspaceSplit dragged{{4, 2, 3}, 400};
    EXPECT_EQ(WorkspaceSplit::fromText(dragged.toText()), dragged);
    // Each string breaks one rule: it is empty, has too few or too many shares, has a missing or
    // non-numeric height, a zero share or a negative height.
    for (const char *bad :
         {"", "5,3,3", "5,3;200", "5,3,3;x", "5,0,3;200", "5,3,3;-1", "a,b,c;200", "5,3,3,1;200"})
        EXPECT_EQ(WorkspaceSplit::fromText(QString::fromLatin1(bad)), WorkspaceSplit{}) << bad;
}

TEST(WorkspaceSplit, ColumnsKeepTheirProportionsAndFillTheWidth)
{
    WorkspaceSplit split;
    EXPECT_EQ(split.columnSizes(1200), (QList<int>{500, 400, 300}));
    // 5:4:3 of 1001 gives 417 and 333 rounded down, and the last column takes the remaining 251,
    // so the three fill the width.
    EXPECT_EQ(split.columnSizes(1001), (QList<int>{417, 333, 251}));
    split.setColumnSizes({600, 200, 200});
    EXPECT_EQ(split.columnSizes(500), (QList<int>{300, 100, 100}));
    split.setColumnSizes({600, 0, 200}); // a collapsed column is ignored
    EXPECT_EQ(split.columnShares, (QList<int>{600, 200, 200}));
}

TEST(WorkspaceSplit, TheTimelineTakesAtMostHalfTheWindow)
{
    const struct
    {
        int wanted, window, height;
    } cases[] = {
        {220, 1000, 220},
        {900, 1000, 500}, // half the window
        {10, 1000, WorkspaceSplit::kMinTimelineHeight},
        {400, 200, WorkspaceSplit::kMinTimelineHeight}, // a tiny window keeps the minimum
    };
    // The height is the wanted one capped at half the window, but never below kMinTimelineHeight,
    // even when half is smaller.
    for (const auto &c : cases)
        EXPECT_EQ(WorkspaceSplit::timelineHeightFor(c.wanted, c.window), c.height)
            << c.wanted << " in " << c.window;
}

} // namespace
} // namespace kolvane
