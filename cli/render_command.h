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
    &runRender,
};

} // namespace kolvane::cli
