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
// Drawn `late` after it was due.
PictureTime::Due due(int n, std::chrono::microseconds late = 2ms)
{
    return {1000s + kFrame * n, 1000s + kFrame * n + late};
}

TEST(PictureTimeTest, APositionThatRanAheadOfTheWaitingPictureNamesTheFrameBefore)
{
    PictureTime times;
    // A picture drawn a frame or more after it was due may find the position
    // already on the next frame, or still on its own.
    const struct
    {
        int picture;
        int position;
        std::chrono::microseconds late;
    } steps[] = {{1, 1, 2ms},
                 {2, 2, 5ms},
                 {3, 4, 45ms},
                 {4, 4, 41ms},
                 {5, 6, 50ms},
                 {6, 6, 3ms},
                 {7, 8, 60ms}};
    for (const auto &s : steps)
        EXPECT_EQ(times.pictureAt(at(s.position), due(s.picture, s.late), 1.0, kFrame),
                  at(s.picture))
            << s.picture;
}

TEST(PictureTimeTest, ASeekStartsAfreshAndAnUnknownDueTimeTrustsThePosition)
{
    PictureTime times;
    EXPECT_EQ(times.pictureAt(at(10), due(10), 1.0, kFrame), at(10));
    EXPECT_EQ(times.pictureAt(at(11), due(11), 1.0, kFrame), at(11));
    // Back to the start: the pictures now run 11 frames earlier against the clock.
    EXPECT_EQ(times.pictureAt(at(0), due(12), 1.0, kFrame), at(0));
    EXPECT_EQ(times.pictureAt(at(2), due(13, 50ms), 1.0, kFrame), at(1));
    EXPECT_EQ(times.pictureAt(at(5), std::nullopt, 1.0, kFrame), at(5));
    // Twice the speed: the video moves two frames per frame of display time.
    PictureTime fast;
    EXPECT_EQ(fast.pictureAt(at(0), due(0), 2.0, kFrame), at(0));
    EXPECT_EQ(fast.pictureAt(at(2), due(1), 2.0, kFrame), at(2));
    EXPECT_EQ(fast.pictureAt(at(5), due(2, 45ms), 2.0, kFrame), at(4));
}

} // namespace
} // namespace kolvane
