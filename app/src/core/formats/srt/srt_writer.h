#pragma once

#include "core/formats/format_table.h"

#include <QByteArray>

namespace kolvane {

// A document as SubRip: cues numbered from 1 in start order, times as
// HH:MM:SS,mmm, CRLF line ends, UTF-8 (with a byte-order mark when asked).
// Italic, bold, underline, strike-out and primary colour overrides become
// <i>, <b>, <u>, <s> and <font color>; a position other than bottom centre
// becomes a leading {\anN}, which players read. Comment lines and lines
// without visible text are left out; overlapping lines stay overlapping
// cues, and reversed times are written as they are, as the reader takes
// them. Times below zero are written as zero.
[[nodiscard]] QByteArray writeSrt(const AssDocument &document,
                                  const FormatWriteOptions &options = {});

} // namespace kolvane
