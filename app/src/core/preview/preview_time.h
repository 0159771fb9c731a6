#pragma once

#include "core/ass/ass_model.h"

#include <QString>

#include <chrono>

namespace kolvane {

// The preview's clock text: minutes within the hour, seconds and hundredths,
// "02:03.45"; hours are left out.
[[nodiscard]] QString formatPreviewTime(std::chrono::microseconds time);

// The lines of `document` covering `playhead`, both ends included; comments
// are not shown, so they do not count.
[[nodiscard]] int activeLineCount(const AssDocument &document, std::chrono::microseconds playhead);

} // namespace kolvane
