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
    "Burn the subtitles into a new video through the editor's export (x264, audio\n"
    "copied, the editor's font set). The video is encoded into a hidden temporary\n"
    "file beside OUT and replaces OUT only once it is complete; a failed or\n"
    "cancelled burn leaves an existing OUT as it was. Progress goes to stderr.\n"
    "FFmpeg is looked for beside kolvane-cli, then on PATH. Exit status 130\n"
    "after Ctrl+C, which stops FFmpeg and leaves no output behind.\n"
    "\n"
    "  -o OUT           the video to write; it gets the container's extension\n"
    "                   when it has another video extension\n"
    "  --container C    mp4, mkv or mov; by default OUT's extension, else mp4\n"
    "  --preset P       fast, standard or quality (standard by default)\n",
    &runBurn,
};

} // namespace kolvane::cli
