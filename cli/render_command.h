#pragma once

#include "cli_command.h"

#include <optional>

namespace kolvane::cli {

// render DOC.ass --time T --size WxH [--storage WxH] -o FRAME.png: renders one
// frame of the document as the editor opens it, with the editor's fonts (or
// those of --fonts DIR), and writes it as a PNG of the frame size, transparent
// where no subtitle is drawn. The storage size defaults to the PlayRes.
// Shared with the snapshot command.
// "2.5" (seconds) or an ASS time "0:00:02.50", in milliseconds.
std::optional<qint64> parseTime(const QString &text);

int runRender(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr CliCommand renderCommand{
    "render",
    "render DOC.ass --time T --size WxH [--storage WxH] [--fonts DIR] -o FRAME.png",
    "Render one frame of the subtitles and write it as a PNG of the frame size,\n"
    "transparent where there is no subtitle.\n"
    "\n"
    "  --time T         the time: seconds (2.5) or an ASS time (0:00:02.50)\n"
    "  --size WxH       the frame size in pixels\n"
    "  --storage WxH    the storage size; the script's PlayRes by default, as in\n"
    "                   the preview without a video\n"
    "  --fonts DIR      only the fonts in DIR (fonts embedded in the script are\n"
    "                   used either way); without it the editor's set: shipped,\n"
    "                   imported and installed fonts\n"
    "  -o FRAME.png     the image to write\n",
    &runRender,
};

} // namespace kolvane::cli
