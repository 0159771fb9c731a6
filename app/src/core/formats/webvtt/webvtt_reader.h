#pragma once

#include "core/formats/format_table.h"

#include <optional>

namespace kolvane {

// Whether the text starts as a WebVTT file does: "WEBVTT" alone on its line
// or followed by a space or a tab.
[[nodiscard]] bool looksLikeWebVtt(QStringView text);

// WebVTT text as a document with the default style. Cues whose timing does
// not read are skipped; NOTE, STYLE and REGION blocks and cue ids are
// ignored. The cue's place (line and align settings) becomes an \an tag,
// its first voice the line's name. Refuses text without the header.
[[nodiscard]] FormatReadResult readWebVtt(QStringView text, const FormatReadOptions &options);

// One timestamp, "[HH:]MM:SS.mmm", read from `pos`, which moves past it.
// Nothing when it does not read (minutes or seconds past 59, wrong digit
// counts).
[[nodiscard]] std::optional<AssTime> readWebVttTimestamp(QStringView line, qsizetype &pos);

} // namespace kolvane
