#pragma once

#include "cli_command.h"

namespace kolvane::cli {

// convert INPUT OUTPUT: reads an ASS, SRT or WebVTT file in any common
// encoding (or the one named) as the editor opens it and writes it in the
// format OUTPUT's extension names (.ass, .srt, .vtt), as UTF-8, with a
// byte-order mark only when --bom is given. --keep-srt-tags leaves SubRip
// markup as text. A file that is no subtitle file fails and writes nothing.
int runConvert(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand convertCommand{
    "convert",
    "convert INPUT OUTPUT.ass|.srt|.vtt [--turkish] [--encoding NAME] [--keep-srt-tags] [--bom]",
    &runConvert,
};

} // namespace kolvane::cli
