#pragma once

#include "core/background/cancel_token.h"
#include "core/timeline/audio_peaks.h"

#include <QString>

#include <functional>
#include <vector>

namespace kolvane {

struct DecodedPeaks
{
    enum class Status { ok, noAudio, failed, cancelled };
    Status status = Status::failed;
    std::vector<PeakPair> peaks; // per 10 ms, from the media's start
    QString error;               // libav's words when it failed
};

// Called on the decoding thread now and then with the peaks so far and the
// fraction of the stream done.
using PeakProgress = std::function<void(const std::vector<PeakPair> &peaks, double fraction)>;

// Decodes audio stream `audioOrdinal` (counted among the audio streams) of
// `path`, mixes it to mono and keeps the min/max of every 10 ms. Returns
// early, `cancelled`, once the token is cancelled. Blocks: run it on a pool.
[[nodiscard]] DecodedPeaks decodeAudioPeaks(const QString &path,
                                            int audioOrdinal,
                                            const PeakProgress &progress = {},
                                            const CancelToken &token = {});

} // namespace kolvane
