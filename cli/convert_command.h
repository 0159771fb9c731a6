#pragma once

#include "cli_command.h"

namespace kolvane::cli {

// convert INPUT OUTPUT.ass [--turkish]: reads an ASS or SRT file in any common
// encoding and writes the normalized ASS as UTF-8 without a byte-order mark.
int runConvert(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand convertCommand{
    "convert",
    "convert INPUT OUTPUT.ass [--turkish]",
    &runConvert,
};

} // namespace kolvane::cli
