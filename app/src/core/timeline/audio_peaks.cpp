/*
 * Keeps a waveform as min/max peak pairs at four bucket widths: the finest is given, and each
 * coarser level is folded from the one before it. A view picks a level for its zoom with levelFor,
 * then asks range for the extremes over each pixel's span of time.
 */
#include "core/timeline/audio_peaks.h"

#include <algorithm>

namespace kolvane {
namespace {

[[nodiscard]] std::vector<PeakPair> coarser(const std::vector<PeakPair> &finer, int factor)
{
    // Rounds up so a partial group at the tail still yields a bucket: 10 finer pairs with factor 4
    // give 3.
    std::vector<PeakPair> out((finer.size() + size_t(factor) - 1) / size_t(factor));
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t from = i * size_t(factor);
        const size_t to = std::min(finer.size(), from + size_t(factor));
        PeakPair pair = finer[from];
        for (size_t j = from + 1; j < to; ++j) {
            pair.min = std::min(pair.min, finer[j].min);
            pair.max = std::max(pair.max, finer[j].max);
        }
        out[i] = pair;
    }
    return out;
}

} // namespace

AudioPeaks::AudioPeaks(std::vector<PeakPair> finest)
{
    m_levels[0] = std::move(finest);
    // Each factor is 4 with these widths.
    for (int i = 1; i < kLevels; ++i)
        m_levels[i] = coarser(m_levels[i - 1], kBucketMs[i] / kBucketMs[i - 1]);
}

std::chrono::microseconds AudioPeaks::duration() const
{
    return std::chrono::microseconds(qint64(m_levels[0].size()) * kBucketMs[0] * 1000);
}

int AudioPeaks::levelFor(double pxPerSecond)
{
    // A bucket narrower than half a pixel means more than two peaks per pixel.
    const double wantedMs = 500.0 / std::max(pxPerSecond, 1e-9);
    int level = 0;
    for (int i = 1; i < kLevels && kBucketMs[i] <= wantedMs; ++i)
        level = i;
    return level;
}

PeakPair
AudioPeaks::range(std::chrono::microseconds from, std::chrono::microseconds to, int level) const
{
    const std::vector<PeakPair> &peaks = m_levels[level];
    const qint64 bucketUs = qint64(kBucketMs[level]) * 1000;
    // At level 0, from 15 ms to 31 ms gives first 1 and last ceil(31000/10000) = 4, so buckets 1
    // to 3 are merged.
    const qint64 first = std::max<qint64>(0, from.count() / bucketUs);
    // At least the bucket `from` falls in, so a range narrower than a bucket shows it.
    const qint64 last = std::min<qint64>(
        qint64(peaks.size()), std::max(first + 1, (to.count() + bucketUs - 1) / bucketUs));
    // A span lying wholly before zero has no audio to show.
    if (from.count() < 0 && to.count() <= 0)
        return {};
    if (first >= last)
        return {};
    PeakPair pair = peaks[size_t(first)];
    for (qint64 i = first + 1; i < last; ++i) {
        pair.min = std::min(pair.min, peaks[size_t(i)].min);
        pair.max = std::max(pair.max, peaks[size_t(i)].max);
    }
    return pair;
}

size_t AudioPeaks::memoryBytes() const
{
    size_t bytes = sizeof(*this);
    for (const std::vector<PeakPair> &level : m_levels)
        bytes += level.capacity() * sizeof(PeakPair);
    return bytes;
}

} // namespace kolvane
