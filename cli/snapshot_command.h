#pragma once

#include "cli_command.h"

namespace kolvane::cli {

// snapshot VIDEO SUBS.ass --time T [-o FRAME.png]: the picture the preview
// shows at T, at the video's own size: the video frame decoded by the
// preview's player with the subtitles rendered and laid over it the same way.
int runSnapshot(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand snapshotCommand{
    "snapshot",
    "snapshot VIDEO SUBS.ass --time T [--fonts DIR] [-o FRAME.png]",
    "Write the picture the preview shows at T: the video frame through the same\n"
    "player and the subtitles through the same renderer, at the video's own size,\n"
    "so that the preview can be compared with an export without a display.\n"
    "\n"
    "  --time T         the time: seconds (2.5) or an ASS time (0:00:02.50)\n"
    "  --fonts DIR      only the fonts in DIR (fonts embedded in the script are\n"
    "                   used either way); without it the editor's set: shipped,\n"
    "                   imported and installed fonts\n"
    "  -o FRAME.png     the image to write (frame.png by default)\n",
    &runSnapshot,
};

} // namespace kolvane::cli
