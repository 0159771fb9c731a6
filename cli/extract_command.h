#pragma once

#include "cli_command.h"

namespace kolvane::cli {

// extract VIDEO [--track N] -o OUT [--fonts DIR]: a text subtitle track of a
// video, read as the editor opens it and written in OUT's format; with
// --fonts, the TrueType and OpenType attachments written into DIR.
int runExtract(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand extractCommand{
    "extract",
    "extract VIDEO [--track N] -o OUT.ass [--fonts DIR]",
    "Take a subtitle track out of a video (MKV, MP4, WebM) the way the editor opens\n"
    "it: an ASS/SSA, SRT, WebVTT or MP4 text track is read into a document and\n"
    "written in the format of OUT's extension (.ass, .srt or .vtt). Without\n"
    "--track the track marked default is taken, else the first text track. The\n"
    "tracks are listed on stderr when none can be taken. Picture subtitles (PGS,\n"
    "VobSub) cannot be extracted as text.\n"
    "\n"
    "  -o OUT           the subtitle file to write\n"
    "  --track N        the video's subtitle track N, counted from 0 among its\n"
    "                   subtitle tracks (FFmpeg's 0:s:N)\n"
    "  --fonts DIR      also write the attached TrueType and OpenType fonts into DIR\n",
    &runExtract,
};

} // namespace kolvane::cli
