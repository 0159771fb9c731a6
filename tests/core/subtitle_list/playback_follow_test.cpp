#include "core/subtitle_list/playback_follow.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

AssDocument documentWithStarts(const QList<AssTime> &starts)
{
    AssEventList events;
    for (const AssTime start : starts) {
        AssEventFields fields;
        fields.id = QString::number(events.size());
        fields.start = start;
        fields.end = start + 1000ms;
        events.append(AssEvent(std::move(fields)));
    }
    const AssDocument empty = AssDocument::empty();
    return AssDocument(empty.infoPtr(), empty.styles(), std::move(events));
}

TEST(RowsByStart, FindsTheLineThatStartedLastInDocumentOrderOrNot)
{
    // Rows out of time order, two starting together.
    RowsByStart rows;
    rows.rebuild(documentWithStarts({5000ms, 1000ms, 3000ms, 3000ms}));
    const struct
    {
        std::chrono::microseconds at;
        std::optional<int> row;
    } cases[] = {
        {0us, std::nullopt},
        {999'999us, std::nullopt},
        {1'000'000us, 1},
        {2'500'000us, 1},
        {3'000'000us, 3}, // of two starting together, the later row
        {4'999'999us, 3},
        {60'000'000us, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rows.rowAt(c.at), c.row) << c.at.count();
    rows.rebuild(AssDocument::empty());
    EXPECT_EQ(rows.rowAt(10s), std::nullopt);
}

TEST(PlaybackFollow, ShowsEachNewRowOnceAndHoldsForThreeSecondsAfterAUserScroll)
{
    ManualTimers timers;
    PlaybackFollow follow(timers);
    EXPECT_TRUE(follow.isEnabled());
    EXPECT_EQ(follow.rowToShow(2), 2);
    EXPECT_EQ(follow.rowToShow(2), std::nullopt); // shown already: the user may scroll away
    EXPECT_EQ(follow.rowToShow(std::nullopt), std::nullopt);

    follow.userScrolled();
    EXPECT_EQ(follow.rowToShow(3), std::nullopt);
    timers.advance(2000ms);
    follow.userScrolled(); // a second scroll starts the wait again
    timers.advance(2999ms);
    EXPECT_EQ(follow.rowToShow(3), std::nullopt);
    timers.advance(1ms);
    EXPECT_FALSE(follow.isHeld());
    // After the hold the current line comes back, even when it did not change.
    EXPECT_EQ(follow.rowToShow(2), 2);

    follow.setEnabled(false);
    EXPECT_EQ(follow.rowToShow(4), std::nullopt);
    follow.setEnabled(true);
    EXPECT_EQ(follow.rowToShow(4), 4);
}

} // namespace
} // namespace kolvane
