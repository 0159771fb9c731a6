#pragma once

#include "core/export/burn_job.h"

#include <QTextStream>

#include <optional>

namespace kolvane::cli {

// Runs a burn or a track export to its end with its progress on `err`, each
// plain line led by `command`; Ctrl+C cancels it. The failure, or nothing
// when the video was written.
[[nodiscard]] std::optional<ExportException>
runJobToEnd(BurnJob &job, const QString &command, QTextStream &err);

// The failure in a line: what happened, where, and the details.
[[nodiscard]] QString describeExportError(const ExportException &error);

[[nodiscard]] int exitCodeFor(const ExportException &error);

} // namespace kolvane::cli
