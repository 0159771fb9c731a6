#include "core/edit_dialog/line_times.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

// A typo must never save as zero: the line would jump to the start of the video.
TEST(LineTimes, OnlyReadableTimesWithTheEndNotBeforeTheStartCanBeSaved)
{
    const struct
    {
        const char *start;
        const char *end;
        std::optional<AssTime> wantStart;
        std::optional<AssTime> wantEnd;
        bool valid;
    } cases[] = {
        {"1:02:03.45", "1:02:05.00", 3'723'450ms, 3'725'000ms, true},
        {" 0:00:01.00 ", "0:00:01.00", 1000ms, 1000ms, true}, // zero length is allowed
        {"0:00:00.00", "5", 0ms, 5000ms, true},
        {"letters", "0:00:02.00", std::nullopt, 2000ms, false},
        {"0:00:01.00", "", 1000ms, std::nullopt, false},
        {"0:0l:01.00", "0:00:02.00", std::nullopt, 2000ms, false},
        {"1:2:3:4", "0:00:02.00", std::nullopt, 2000ms, false},
        {"0:00:01.00", "-1:00:00.00", 1000ms, std::nullopt, false}, // below zero
        {"0:00:03.00", "0:00:02.99", 3000ms, 2990ms, false},        // end before start
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " / " + c.end);
        const LineTimes times = readLineTimes(QString::fromUtf8(c.start), QString::fromUtf8(c.end));
        EXPECT_EQ(times.start, c.wantStart);
        EXPECT_EQ(times.end, c.wantEnd);
        EXPECT_EQ(times.valid(), c.valid);
        EXPECT_EQ(times.endBeforeStart(), c.wantStart && c.wantEnd && *c.wantEnd < *c.wantStart);
    }
}

} // namespace
} // namespace kolvane
