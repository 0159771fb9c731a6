/*
 * Tests computeWaveform end to end. Each test first uses ffmpeg to write a small media file into a
 * temporary folder. It then checks the returned status, the peak levels, the stream data and the
 * cache flag. A request names the file, an audio ordinal and a cache folder. Calling again with
 * the same request is expected to read the cache, a cache file cut short is expected to be
 * computed and written again, and a token cancelled before the call is expected to give the
 * cancelled status with no peaks.
 */
#include "core/media/media_fixture.h"
#include "core/media/media_probe.h"
#include "core/media/peak_cache.h"
#include "core/media/waveform_job.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

// Half scale, as the tone is made.
constexpr double kHalf = 0.5 * AudioPeaks::kFullScale;

// One encoding of the tone file to check. Its name also becomes the test-name suffix through the
// lambda in INSTANTIATE_TEST_SUITE_P.
struct ToneCase
{
    const char *name;
    QStringList encode;               // after the inputs: video, audio
    double tolerance;                 // of the level, in full scales
    // A bucket too near an edge for either check is simply passed over. For example, with a 50 ms
    // settle, a bucket from 960 to 970 ms ends less than 50 ms before 1000 ms, yet it does not
    // start at or after 1050 ms.
    std::chrono::milliseconds settle; // buckets this near an edge are not checked
};

class ToneWaveformTest : public ::testing::TestWithParam<ToneCase>
{
};

// Lossless mono, and stereo AAC (the channels mixed to mono as an average,
// the encoder's start delay removed by the decoder): ~0 / ~0.5 / ~0 in the
// right buckets at every level.
TEST_P(ToneWaveformTest, SilenceToneSilenceInTheRightBuckets)
{
    QTemporaryDir dir;
    const ToneCase &c = GetParam();
    const QString path = dir.filePath(QStringLiteral("tone.mkv"));
    // The AAC case asks toneAudio for two channels so the decoder's mono mix is exercised, and the
    // PCM case asks for one. The -map options take the video from input 0 and the audio from input
    // 1.
    ASSERT_TRUE(test::runFfmpeg(test::smallVideo()
                                + test::toneAudio(QString::fromLatin1(test::kToneExpression),
                                                  c.encode.contains("aac") ? 2 : 1)
                                + QStringList{"-map", "0:v", "-map", "1:a"} + c.encode
                                + QStringList{path}));
    // The cache folder is inside the new temporary folder, so this call always has to decode.
    const WaveformResult result = computeWaveform({path, 0, dir.filePath("cache")});
    ASSERT_EQ(result.status, WaveformResult::Status::ok) << result.error.toStdString();
    ASSERT_TRUE(result.peaks);
    // The length must be within one percent of the expected value, 30e3 out of 3e6.
    EXPECT_NEAR(double(result.peaks->duration().count()), 3e6, 30e3);
    // The case tolerance is a fraction of full scale, so 0.005 means half a percent of
    // AudioPeaks::kFullScale.
    const double tolerance = c.tolerance * AudioPeaks::kFullScale;
    for (int level = 0; level < AudioPeaks::kLevels; ++level) {
        const std::vector<PeakPair> &peaks = result.peaks->level(level);
        // Each level has its own bucket width, and bucket i covers i*bucket up to (i+1)*bucket.
        const auto bucket = std::chrono::milliseconds(AudioPeaks::kBucketMs[level]);
        int toneBuckets = 0;
        for (size_t i = 0; i < peaks.size(); ++i) {
            const auto from = bucket * qint64(i);
            const auto to = from + bucket;
            // True when the bucket, widened by settle on both sides, lies wholly before a or
            // wholly after b.
            const auto clear = [&](std::chrono::milliseconds a, std::chrono::milliseconds b) {
                return to + c.settle <= a || from >= b + c.settle;
            };
            SCOPED_TRACE(testing::Message() << "level " << level << " bucket " << i);
            // A tone bucket must lie fully inside 1000+settle to 2000-settle. With a 50 ms settle
            // it starts at 1050 ms or later and ends at 1950 ms or earlier.
            if (from >= 1000ms + c.settle && to + c.settle <= 2000ms) {
                ++toneBuckets;
                EXPECT_NEAR(peaks[i].max, kHalf, tolerance);
                EXPECT_NEAR(peaks[i].min, -kHalf, tolerance);
            } else if (clear(1000ms, 2000ms)) {
                EXPECT_LE(std::abs(peaks[i].max), tolerance);
                EXPECT_LE(std::abs(peaks[i].min), tolerance);
            }
        }
        // Without this, a level whose buckets all fell near an edge would pass without checking
        // the tone at all.
        EXPECT_GT(toneBuckets, 0) << "level " << level;
    }
}

// AAC gets eight times the PCM tolerance and a 50 ms settle, because lossy coding blurs both the
// level and the edges.
INSTANTIATE_TEST_SUITE_P(
    Encodings,
    ToneWaveformTest,
    ::testing::Values(
        ToneCase{"monoPcm", {"-c:v", "mpeg4", "-c:a", "pcm_s16le"}, 0.005, 0ms},
        ToneCase{"stereoAac", {"-c:v", "mpeg4", "-c:a", "aac", "-b:a", "192k"}, 0.04, 50ms}),
    [](const auto &info) { return std::string(info.param.name); });

// A readable file with no audio is its own status (noAudio), not an error. A missing file is a
// failure.
TEST(WaveformJobTest, AVideoWithoutAudioGivesNoPeaksAndNoError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("silent.mkv"));
    ASSERT_TRUE(test::makeSilentVideo(path));
    const WaveformResult result = computeWaveform({path, 0, dir.filePath("cache")});
    EXPECT_EQ(result.status, WaveformResult::Status::noAudio);
    EXPECT_FALSE(result.peaks);
    EXPECT_TRUE(result.streams.isEmpty());
    EXPECT_TRUE(result.error.isEmpty());

    // The path was never written. Here the cache folder is the temporary folder itself.
    const WaveformResult missing = computeWaveform({dir.filePath("none.mkv"), 0, dir.path()});
    EXPECT_EQ(missing.status, WaveformResult::Status::failed);
    EXPECT_FALSE(missing.peaks);
}

TEST(WaveformJobTest, ASecondOpenReadsTheCacheAndADamagedCacheIsComputedAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone.mkv"));
    ASSERT_TRUE(test::makeToneVideo(path));
    const WaveformRequest request{path, 0, dir.filePath("cache")};
    const WaveformResult first = computeWaveform(request);
    ASSERT_TRUE(first.peaks);
    // The first call decodes, so the result must not be flagged as coming from the cache.
    EXPECT_FALSE(first.fromCache);

    const WaveformResult second = computeWaveform(request);
    EXPECT_TRUE(second.fromCache);
    ASSERT_TRUE(second.peaks);
    // Peaks read from the cache must equal the decoded ones exactly.
    EXPECT_EQ(second.peaks->level(0), first.peaks->level(0));

    // Cut short: not trusted, computed again and written anew.
    const QString cached = PeakCache(request.cacheFolder).fileFor(*PeakCacheKey::of(path, 0));
    // The file is located with the same PeakCache folder and PeakCacheKey, for this path and
    // ordinal 0, that computeWaveform uses.
    QFile file(cached);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Dropping the last six bytes leaves a cache file that must be rejected rather than read.
    ASSERT_TRUE(file.resize(file.size() - 6));
    file.close();
    const WaveformResult third = computeWaveform(request);
    EXPECT_FALSE(third.fromCache);
    ASSERT_TRUE(third.peaks);
    EXPECT_EQ(third.peaks->level(0), first.peaks->level(0));
    // Once the recomputed peaks have been written, the next call reads the cache again.
    EXPECT_TRUE(computeWaveform(request).fromCache);
}

TEST(WaveformJobTest, TheChosenStreamIsDecodedAndACancelledJobStops)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.mkv"));
    // The second stream holds the tone at a quarter of full scale.
    ASSERT_TRUE(test::runFfmpeg(test::smallVideo() + test::toneAudio()
                                + test::toneAudio(QStringLiteral("0.25*sin(2*PI*220*t)"))
                                + QStringList{"-map",
                                              "0:v",
                                              "-map",
                                              "1:a",
                                              "-map",
                                              "2:a",
                                              "-c:v",
                                              "mpeg4",
                                              "-c:a",
                                              "pcm_s16le",
                                              "-metadata:s:a:1",
                                              "language=fra",
                                              path}));
    // Only audio streams are listed. Ordinal 1 maps to container stream index 2 because stream 0
    // is the video.
    const std::optional<QList<AudioStreamInfo>> streams = probeAudioStreams(path);
    ASSERT_TRUE(streams);
    ASSERT_EQ(streams->size(), 2);
    EXPECT_EQ((*streams)[1].language, QStringLiteral("fra"));
    EXPECT_EQ((*streams)[1].streamIndex, 2);

    // Ordinal 1 picks the second audio stream, whose tone is at a quarter of full scale. A peak
    // near that level shows that this stream was decoded and not the first.
    const WaveformResult second = computeWaveform({path, 1, dir.filePath("cache")});
    ASSERT_TRUE(second.peaks);
    EXPECT_EQ(second.audioOrdinal, 1);
    EXPECT_NEAR(second.peaks->range(200ms, 300ms, 0).max, 0.25 * AudioPeaks::kFullScale, 200);

    Generation jobs;
    // The token comes from jobs, and jobs is cancelled before computeWaveform runs, so the job is
    // already cancelled when it starts.
    const CancelToken token = jobs.next();
    jobs.cancel();
    const WaveformResult cancelled = computeWaveform({path, 0, dir.filePath("other")}, {}, token);
    EXPECT_EQ(cancelled.status, WaveformResult::Status::cancelled);
    EXPECT_FALSE(cancelled.peaks);
}

} // namespace
} // namespace kolvane
