#pragma once

#include <QString>

namespace kolvane {

// SubRip formatting as override tags: <i>, <b>, <u> and <s> in any letter
// case, and <font color="..."> (a colour name or #RRGGBB). Tags left open
// are closed at the end of the cue. ASS blocks such as {\an8} pass through
// unchanged, and any other text in angle brackets stays text.
[[nodiscard]] QString srtTagsToAss(QStringView cueText);

} // namespace kolvane
