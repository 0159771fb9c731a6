#pragma once

#include "cli_command.h"

namespace kolvane::cli {

// burn VIDEO SUBS.ass -o OUT: the subtitles, read as the editor opens them,
// drawn into a new video by the editor's burn, with a progress bar on stderr.
// OUT gets the container's extension. An existing OUT is replaced only by a
// finished video: Ctrl+C or a failure leave it as it was, and no temporary
// file behind.
int runBurn(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand burnCommand{
    "burn",
    "burn VIDEO SUBS.ass -o OUT [--container mp4|mkv|mov] [--preset fast|standard|quality]",
    &runBurn,
};

} // namespace kolvane::cli
