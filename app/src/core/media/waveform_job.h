#pragma once

#include "core/background/cancel_token.h"
#include "core/media/media_probe.h"
#include "core/timeline/audio_peaks.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace kolvane {

struct WaveformRequest
{
    QString path;
    int audioOrdinal = 0; // clamped to the streams there are
    QString cacheFolder;
};

struct WaveformResult
{
    enum class Status { ok, noAudio, failed, cancelled };
    Status status = Status::failed;
    QList<AudioStreamInfo> streams;
    int audioOrdinal = 0;
    std::shared_ptr<const AudioPeaks> peaks;
    bool fromCache = false;
    QString error;
};

// Peaks so far and the fraction done, from the job's thread.
using WaveformProgress = std::function<void(std::shared_ptr<const AudioPeaks>, double fraction)>;

// The waveform of a media file: from the cache when it holds the file as it
// is now, else decoded and then cached. Blocks: run it on a pool.
[[nodiscard]] WaveformResult computeWaveform(const WaveformRequest &request,
                                             const WaveformProgress &progress = {},
                                             const CancelToken &token = {});

} // namespace kolvane
