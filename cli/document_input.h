#pragma once

#include "core/ass/subtitle_file.h"

#include <QTextStream>

#include <optional>

namespace kolvane::cli {

// The subtitle file at `path` as the editor opens it: decoded, converted from
// SubRip when it is one, repaired. On failure says why in one line on `err`,
// "kolvane-cli COMMAND: cannot read PATH: reason", and gives nothing.
[[nodiscard]] std::optional<AssDocument> readDocument(const char *command,
                                                      const QString &path,
                                                      QTextStream &err,
                                                      const SubtitleReadOptions &options = {});

} // namespace kolvane::cli
