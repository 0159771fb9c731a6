#include "core/preview/picture_time.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

// 25 fps: frame n is at n * 40 ms and due on the display at 1000 s + n * 40 ms.
constexpr std::chrono::microseconds kFrame = 40ms;
std::chrono::microseconds at(int n)
{
    return kFrame * n;
}
std::chrono::microseconds due(int n)
{
    return 1000s + kFrame * n;
}

TEST(PictureTimeTest, APositionThatRanAheadOfTheWaitingPictureNamesTheFrameBefore)
{
    PictureTime times;
    // {picture drawn, frame the position names}: a late draw reads the next frame.
    const struct
    {
        int picture;
        int position;
    } steps[] = {{1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 6}, {6, 7}, {7, 7}};
    for (const auto &s : steps)
        EXPECT_EQ(times.pictureAt(at(s.position), due(s.picture), 1.0, kFrame), at(s.picture))
            << s.picture;
}

TEST(PictureTimeTest, ASeekStartsAfreshAndAnUnknownDueTimeTrustsThePosition)
{
    PictureTime times;
    EXPECT_EQ(times.pictureAt(at(10), due(10), 1.0, kFrame), at(10));
    EXPECT_EQ(times.pictureAt(at(11), due(11), 1.0, kFrame), at(11));
    // Back to the start: the pictures now run 11 frames earlier against the clock.
    EXPECT_EQ(times.pictureAt(at(0), due(12), 1.0, kFrame), at(0));
    EXPECT_EQ(times.pictureAt(at(2), due(13), 1.0, kFrame), at(1));
    EXPECT_EQ(times.pictureAt(at(5), std::nullopt, 1.0, kFrame), at(5));
    // Twice the speed: the video moves two frames per frame of display time.
    PictureTime fast;
    EXPECT_EQ(fast.pictureAt(at(0), due(0), 2.0, kFrame), at(0));
    EXPECT_EQ(fast.pictureAt(at(2), due(1), 2.0, kFrame), at(2));
    EXPECT_EQ(fast.pictureAt(at(5), due(2), 2.0, kFrame), at(4));
}

} // namespace
} // namespace kolvane
