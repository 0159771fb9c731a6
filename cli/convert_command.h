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
    "Read an ASS or SRT file (SRT by its extension) in any common encoding as the\n"
    "editor opens it and write what the editor would save, as UTF-8. An existing\n"
    "output is replaced atomically. A file that is no subtitle file (no ASS\n"
    "section, or an SRT without a single cue) fails with the reason and writes\n"
    "nothing. Uses no fonts.\n"
    "\n"
    "  --turkish        a file in no clear encoding holds Turkish letters\n"
    "                   (windows-1254 instead of windows-1252)\n"
    "  --encoding NAME  the file's encoding (GBK, Shift_JIS, windows-1251, ...)\n"
    "                   instead of the one uchardet finds\n",
    &runConvert,
};

} // namespace kolvane::cli
