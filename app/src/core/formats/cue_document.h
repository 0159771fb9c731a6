#pragma once

#include "core/ass/ass_model.h"

namespace kolvane {

// The document a file of cues reads into: the default style alone, the
// interface language as the script's Language, the events sorted by start.
[[nodiscard]] AssDocument documentFromCues(AssEventList events, const QString &language);

} // namespace kolvane
