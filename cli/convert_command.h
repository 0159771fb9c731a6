#pragma once

#include "cli_command.h"

namespace kolvane::cli {

// convert INPUT OUTPUT.ass [--turkish] [--encoding NAME]: reads an ASS or SRT
// file in any common encoding (or the one named) as the editor opens it and
// writes what the editor would save, as UTF-8 without a byte-order mark. A file that is no subtitle
// file fails and writes nothing.
int runConvert(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand convertCommand{
    "convert",
    "convert INPUT OUTPUT.ass [--turkish] [--encoding NAME]",
    &runConvert,
};

} // namespace kolvane::cli
