#pragma once

#include <QStringList>

#include <QTextStream>

namespace kolvane::cli {

// Exit codes every command shares: 0 success, 1 the work failed, 2 the
// command line was wrong, 130 stopped by Ctrl+C (the shells' 128 + SIGINT).
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;
inline constexpr int exitCancelled = 130;

// One sub-command of kolvane-cli. `args` holds what follows the command name;
// the result is the process exit code. `help` is what "CMD --help" prints
// after the usage line, and the manual page is made from the same text:
// a paragraph of description, then one "  --option  meaning" line each.
struct CliCommand
{
    const char *name;
    const char *usage;
    const char *help;
    int (*run)(const QStringList &args, QTextStream &out, QTextStream &err);
};

} // namespace kolvane::cli
