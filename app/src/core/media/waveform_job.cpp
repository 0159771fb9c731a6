/*
 * Computes one media file's waveform peaks for a single audio stream, blocking the calling thread.
 * It probes the file's streams, clamps the requested stream ordinal into range, and tries the peak
 * cache under a key made from the path and that ordinal. Only on a miss does it decode, forwarding
 * partial peaks to the progress callback and writing a successful decode back to the cache. The
 * result's status starts as failed, so any path that sets only an error reports failure.
 */
#include "core/media/waveform_job.h"

#include "core/media/audio_peak_decoder.h"
#include "core/media/peak_cache.h"

namespace kolvane {

WaveformResult computeWaveform(const WaveformRequest &request,
                               const WaveformProgress &progress,
                               const CancelToken &token)
{
    WaveformResult result;
    const std::optional<QList<AudioStreamInfo>> streams = probeAudioStreams(request.path);
    if (!streams) {
        result.error = QStringLiteral("cannot open");
        return result;
    }
    result.streams = *streams;
    if (streams->isEmpty()) {
        result.status = WaveformResult::Status::noAudio;
        return result;
    }
    // The empty case returned above, so the upper bound is at least 0; with 2 streams, ordinal 5
    // becomes 1 and -3 becomes 0.
    result.audioOrdinal = std::clamp(request.audioOrdinal, 0, int(streams->size()) - 1);
    const PeakCache cache(request.cacheFolder);
    const std::optional<PeakCacheKey> key = PeakCacheKey::of(request.path, result.audioOrdinal);
    // When no key can be made the cache is neither read nor written, but decoding still goes
    // ahead.
    if (key) {
        if (std::optional<std::vector<PeakPair>> cached = cache.read(*key)) {
            result.peaks = std::make_shared<const AudioPeaks>(std::move(*cached));
            result.fromCache = true;
            result.status = WaveformResult::Status::ok;
            return result;
        }
    }
    PeakProgress partial;
    if (progress) {
        // Captures progress by reference, which stays valid because decodeAudioPeaks returns
        // before this function does; each partial set is wrapped in a fresh shared AudioPeaks, and
        // without a callback the decoder gets an empty one.
        partial = [&progress](const std::vector<PeakPair> &peaks, double fraction) {
            progress(std::make_shared<const AudioPeaks>(peaks), fraction);
        };
    }
    DecodedPeaks decoded = decodeAudioPeaks(request.path, result.audioOrdinal, partial, token);
    switch (decoded.status) {
    case DecodedPeaks::Status::ok:
        // The cache is written before the peaks are moved into the result, because the move leaves
        // decoded.peaks unusable.
        if (key)
            cache.write(*key, decoded.peaks);
        result.peaks = std::make_shared<const AudioPeaks>(std::move(decoded.peaks));
        result.status = WaveformResult::Status::ok;
        break;
    case DecodedPeaks::Status::noAudio:
        result.status = WaveformResult::Status::noAudio;
        break;
    case DecodedPeaks::Status::cancelled:
        result.status = WaveformResult::Status::cancelled;
        break;
    // Status stays at its default, failed; only the decoder's error is carried over.
    case DecodedPeaks::Status::failed:
        result.error = decoded.error;
        break;
    }
    return result;
}

} // namespace kolvane
