/*
 * Finds the fine-bucket boundary nearest to a time where the audio level steps sharply. Each
 * bucket's level is the larger magnitude of its two peaks. stepAt averages kSide buckets on each
 * side of a boundary and scores loud over quiet. nearestLevelEdge scans boundaries within reach
 * and keeps the nearest, but lets a sharper neighbour replace it.
 */
#include "core/timeline/waveform_snap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kolvane {
namespace {

constexpr double kAudible = 0.01 * AudioPeaks::kFullScale; // -40 dBFS
constexpr double kStepRatio = 4.0;                         // 12 dB
// Buckets averaged on each side, so one quiet bucket inside a word is no edge.
constexpr int kSide = 2;

[[nodiscard]] double levelOf(const PeakPair &pair)
{
    return std::max(std::abs(int(pair.min)), std::abs(int(pair.max)));
}

[[nodiscard]] double sideLevel(const std::vector<PeakPair> &peaks, qint64 from, qint64 to)
{
    double sum = 0;
    int n = 0;
    for (qint64 i = std::max<qint64>(from, 0); i < std::min<qint64>(to, qint64(peaks.size()));
         ++i) {
        sum += levelOf(peaks[size_t(i)]);
        ++n;
    }
    // A side cut short by either end of the peaks averages fewer buckets; a side with none reads
    // as silence.
    return n ? sum / n : 0.0;
}

// How sharp the step at the start of bucket `i` is; 0 when it is no edge.
[[nodiscard]] double stepAt(const std::vector<PeakPair> &peaks, qint64 i)
{
    const double before = sideLevel(peaks, i - kSide, i);
    const double after = sideLevel(peaks, i, i + kSide);
    const double loud = std::max(before, after);
    const double quiet = std::min(before, after);
    // The quiet side is floored at 1, so silence cannot divide by zero; given an audible loud
    // side, 400 over 50 scores 8 and counts, while 400 over 150 gives 2.7 and is no edge.
    if (loud < kAudible || loud < kStepRatio * std::max(quiet, 1.0))
        return 0.0;
    return loud / std::max(quiet, 1.0);
}

} // namespace

std::optional<std::chrono::microseconds> nearestLevelEdge(const AudioPeaks &peaks,
                                                          std::chrono::microseconds t,
                                                          std::chrono::microseconds reach)
{
    const std::vector<PeakPair> &fine = peaks.level(0);
    const qint64 bucketUs = qint64(AudioPeaks::kBucketMs[0]) * 1000;
    // Boundary 0 is skipped, having no before side; last goes one bucket past the floored end, and
    // the distance test below drops any boundary beyond reach.
    const qint64 first = std::max<qint64>(1, (t - reach).count() / bucketUs);
    const qint64 last
        = std::min<qint64>(qint64(fine.size()) - 1, (t + reach).count() / bucketUs + 1);
    std::optional<std::chrono::microseconds> best;
    qint64 bestDistance = 0;
    double bestStep = 0;
    for (qint64 i = first; i <= last; ++i) {
        const std::chrono::microseconds at(i * bucketUs);
        const qint64 distance = std::abs((at - t).count());
        if (distance > reach.count())
            continue;
        const double step = stepAt(fine, i);
        if (step <= 0)
            continue;
        // Averaging smears one step over neighbouring boundaries; the sharpest wins there.
        const bool sameEdge = best && std::abs((at - *best).count()) <= kSide * bucketUs;
        // Within kSide buckets of the current best, a boundary replaces it only when sharper;
        // farther away, only when nearer to t.
        if (!best || (sameEdge && step > bestStep) || (!sameEdge && distance < bestDistance)) {
            best = at;
            bestDistance = distance;
            bestStep = step;
        }
    }
    return best;
}

} // namespace kolvane
