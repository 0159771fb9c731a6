#pragma once

#include "core/formats/format_table.h"

namespace kolvane {

// WebVTT (.vtt).
[[nodiscard]] SubtitleFormat webVttFormat();

} // namespace kolvane
