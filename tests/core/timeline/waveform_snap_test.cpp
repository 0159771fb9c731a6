#include "core/media/media_fixture.h"
#include "core/timeline/waveform_snap.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

// The tone file's peaks, decoded once for every case.
class WaveformSnapTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_peaks = test::toneVideoPeaks();
        ASSERT_TRUE(s_peaks);
    }
    static void TearDownTestSuite() { s_peaks.reset(); }
    static inline std::shared_ptr<const AudioPeaks> s_peaks;
};

TEST_F(WaveformSnapTest, AnEdgeNearTheToneSnapsOntoItsStartOrEnd)
{
    ASSERT_TRUE(s_peaks);
    struct Case
    {
        std::chrono::milliseconds dragged;
        std::optional<std::chrono::milliseconds> snapped;
    };
    const Case cases[] = {
        {1050ms, 1000ms},       // just after the rise
        {930ms, 1000ms},        // just before it
        {1000ms, 1000ms},       // already on it
        {2080ms, 2000ms},       // the fall
        {1905ms, 2000ms},       // 95 ms before the fall
        {500ms, std::nullopt},  // silence all around
        {1500ms, std::nullopt}, // a steady tone is no edge
        {880ms, std::nullopt},  // 120 ms away: out of reach
        {2150ms, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "dragged to " << c.dragged.count() << " ms");
        const std::optional<std::chrono::microseconds> edge = nearestLevelEdge(*s_peaks, c.dragged);
        EXPECT_EQ(edge,
                  c.snapped ? std::optional<std::chrono::microseconds>(*c.snapped) : std::nullopt);
    }
}

TEST_F(WaveformSnapTest, LevelsKeepAtMostTwoPeaksPerPixelWhereTheyCan)
{
    // pixels per second -> level
    const std::pair<double, int> cases[]
        = {{400, 0}, {13, 0}, {12.5, 1}, {3.2, 1}, {3.125, 2}, {0.79, 2}, {0.78, 3}, {0.01, 3}};
    for (const auto &[pps, level] : cases)
        EXPECT_EQ(AudioPeaks::levelFor(pps), level) << pps << " px/s";
    // A stretch narrower than a bucket still shows the bucket it falls in.
    EXPECT_GT(s_peaks->range(1500ms, 1501ms, 3).max, 16000);
    EXPECT_EQ(s_peaks->range(-20ms, -10ms, 0), PeakPair{});
    EXPECT_EQ(s_peaks->range(4000ms, 5000ms, 0), PeakPair{});
}

} // namespace
} // namespace kolvane
