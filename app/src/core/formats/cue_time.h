#pragma once

#include "core/ass/ass_model.h"

#include <QString>

namespace kolvane {

// "HH:MM:SS" plus the separator and three millisecond digits, as SubRip
// (",") and WebVTT (".") write times. Hours take as many digits as they
// need; times below zero are written as zero.
[[nodiscard]] QString formatCueTime(AssTime time, QChar millisecondSeparator);

} // namespace kolvane
