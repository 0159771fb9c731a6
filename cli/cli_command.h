#pragma once

#include <QStringList>

#include <QTextStream>

namespace kolvane::cli {

// One sub-command of kolvane-cli. `args` holds what follows the command name;
// the result is the process exit code.
struct CliCommand
{
    const char *name;
    const char *usage;
    int (*run)(const QStringList &args, QTextStream &out, QTextStream &err);
};

} // namespace kolvane::cli
