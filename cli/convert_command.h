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
    "Read an ASS, SRT or WebVTT file in any common encoding as the editor opens\n"
    "it and write it in the format OUTPUT's extension names, as UTF-8. An\n"
    "existing output is replaced atomically. A file that is no subtitle file (no\n"
    "ASS section, an SRT without a single cue, no WEBVTT line) fails with the\n"
    "reason and writes nothing. Uses no fonts.\n"
    "\n"
    "  --turkish        a file in no clear encoding holds Turkish letters\n"
    "                   (windows-1254 instead of windows-1252)\n"
    "  --encoding NAME  the file's encoding (GBK, Shift_JIS, windows-1251, ...)\n"
    "                   instead of the one uchardet and ICU find\n"
    "  --keep-srt-tags  keep SRT tags such as <i> as text instead of ASS tags\n"
    "  --bom            write a byte-order mark\n",
    &runConvert,
};

} // namespace kolvane::cli
