#pragma once

#include "core/formats/format_table.h"

namespace kolvane {

// SubRip (.srt).
[[nodiscard]] SubtitleFormat srtFormat();

} // namespace kolvane
