#pragma once

#include "cli_command.h"

namespace kolvane::cli {

// check FILE --spelling LANG: one problem per misspelt word of the shown
// lines, as "line, start, kind, value" rows. Exit 0 when clean, 1 when
// something was found, 2 on a wrong command line or an unknown language.
int runCheck(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand checkCommand{
    "check",
    "check FILE --spelling LANG [--format text|tsv]",
    "Check a subtitle file and list its problems, one a line: the line number,\n"
    "its start time, the kind of problem and the value found. Exits with 0 when\n"
    "nothing was found, 1 when something was and 2 when the command line is wrong.\n"
    "Words in override tags and drawings are not checked, nor the words of the\n"
    "file's own ignore list.\n"
    "\n"
    "  --spelling LANG  check the spelling with the Hunspell dictionary of LANG\n"
    "                   (en_US, ru_RU, pt_BR, ...), plus the words added in the\n"
    "                   editor; dictionaries imported there are found too\n"
    "  --format FORMAT  text (the default) or tsv: tab-separated, no header\n",
    &runCheck,
};

} // namespace kolvane::cli
