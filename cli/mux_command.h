#pragma once

#include "cli_command.h"

namespace kolvane::cli {

// mux VIDEO SUBS.ass -o OUT.mkv: the video and audio copied, the subtitles
// added as a default track with the fonts they use attached. The same job,
// progress, cancel and delivery rules as burn.
int runMux(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand muxCommand{
    "mux",
    "mux VIDEO SUBS.ass -o OUT.mkv [--fonts DIR]",
    "Add the subtitles to a copy of the video as a subtitle track, without\n"
    "re-encoding the picture or the sound. In MKV the track is ASS, marked default,\n"
    "in the document's language, and the font files its styles and \\fn tags use\n"
    "(as the editor's font set resolves them) are attached. OUT.mp4 or OUT.mov\n"
    "get an MP4 text track instead: the text only, without styling or fonts.\n"
    "The copy is written into a hidden temporary file beside OUT and replaces OUT\n"
    "only once complete; Ctrl+C or a failure leave no output behind (exit\n"
    "status 130 after Ctrl+C). Progress goes to stderr.\n"
    "\n"
    "  -o OUT           the video to write: .mkv, or .mp4/.mov for text only\n"
    "  --fonts DIR      resolve the fonts from DIR only instead of the editor's set\n",
    &runMux,
};

} // namespace kolvane::cli
