#pragma once

#include "core/formats/format_table.h"

namespace kolvane {

// ASS through the document core's own reader and writer.
[[nodiscard]] SubtitleFormat assFormat();

} // namespace kolvane
