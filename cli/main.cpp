#include "burn_command.h"
#include "cli_command.h"
#include "convert_command.h"
#include "render_command.h"
#include "snapshot_command.h"

#include <QCoreApplication>

using namespace kolvane::cli;

namespace {

// Every sub-command; adding one is one line here.
constexpr CliCommand commands[] = {
    convertCommand,
    renderCommand,
    snapshotCommand,
    burnCommand,
};

void printUsage(QTextStream &err)
{
    err << "usage:\n";
    for (const CliCommand &command : commands)
        err << "  kolvane-cli " << command.usage << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0] == QLatin1StringView("--help")
        || args[0] == QLatin1StringView("-h")) {
        printUsage(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    for (const CliCommand &command : commands) {
        if (args[0] == QLatin1StringView(command.name))
            return command.run(args.mid(1), out, err);
    }
    err << "kolvane-cli: unknown command " << args[0] << '\n';
    printUsage(err);
    return 2;
}
