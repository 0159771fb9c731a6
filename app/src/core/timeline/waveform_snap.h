#pragma once

#include "core/timeline/audio_peaks.h"

#include <chrono>
#include <optional>

namespace kolvane {

// The nearest sharp rise or fall of the audio's level within `reach` of `t`:
// a 10 ms boundary where the level on one side is at least 12 dB above the
// other, and the louder side is audible (above about -40 dBFS). Nothing when
// there is none, so an edge dragged over steady sound stays where it is.
[[nodiscard]] std::optional<std::chrono::microseconds>
nearestLevelEdge(const AudioPeaks &peaks,
                 std::chrono::microseconds t,
                 std::chrono::microseconds reach = std::chrono::milliseconds(100));

} // namespace kolvane
