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
    &runSnapshot,
};

} // namespace kolvane::cli
