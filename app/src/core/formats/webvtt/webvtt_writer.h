#pragma once

#include "core/formats/format_table.h"

namespace kolvane {

// A document as WebVTT: the WEBVTT line, a STYLE block when the cues use
// colours or strike-out, then one cue per line in start order with
// HH:MM:SS.mmm times and no ids. Italic, bold and underline become <i>, <b>
// and <u>; colours and strike-out become classes (<c.yellow>, or classes
// the STYLE block defines); the line's place becomes line and align
// settings. "&", "<" and ">" are written as character references. Comment
// lines, lines without visible text and lines whose end is not after their
// start (which no player shows, and the format does not allow) are left out;
// overlapping lines stay overlapping cues. Times below zero are written as
// zero.
[[nodiscard]] QByteArray writeWebVtt(const AssDocument &document,
                                     const FormatWriteOptions &options = {});

} // namespace kolvane
