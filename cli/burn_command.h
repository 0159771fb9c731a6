#pragma once

#include "cli_command.h"

namespace kolvane::cli {

// burn VIDEO SUBS.ass -o OUT: the subtitles drawn into a new video by the
// editor's export, with a progress bar on stderr. Ctrl+C stops it and leaves
// neither the output nor a temporary file.
int runBurn(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand burnCommand{
    "burn",
    "burn VIDEO SUBS.ass -o OUT [--container mp4|mkv|mov] [--preset fast|standard|quality]",
    &runBurn,
};

} // namespace kolvane::cli
