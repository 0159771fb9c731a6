#pragma once

#include "core/ass/ass_model.h"

#include <optional>

namespace kolvane {

enum class SrtTags {
    convert, // <i>, <font color> ... become override tags
    keep,    // the cue text is taken over as it is
};

// Converts SubRip text into a document with the default style; `uiLanguage`
// becomes the script's Language. Blocks that do not read are skipped; never
// fails.
[[nodiscard]] AssDocument
srtToAss(QStringView text, const QString &uiLanguage, SrtTags tags = SrtTags::convert);

// "HH:MM:SS,mmm" (anything after the first white space ignored); nothing when
// it does not read.
[[nodiscard]] std::optional<AssTime> parseSrtTime(QStringView text);

} // namespace kolvane
