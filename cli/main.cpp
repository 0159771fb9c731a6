/*
 * Dispatches kolvane-cli. The first argument is matched against the command table, which also
 * produces the usage summary and the full help. The remaining arguments go to that command's run
 * function, along with the stdout and stderr streams. With no argument the usage goes to stderr
 * and the exit code is 2. --help, -h and --version are recognised only as the first argument.
 */
#include "burn_command.h"
#include "check_command.h"
#include "cli_command.h"
#include "convert_command.h"
#include "extract_command.h"
#include "mux_command.h"
#include "render_command.h"
#include "snapshot_command.h"

#include "core/install/install_layout.h"

#include <QCoreApplication>

#include <algorithm>

using namespace kolvane::cli;

namespace {

// Every sub-command; adding one is one line here.
constexpr CliCommand commands[] = {
    convertCommand,
    renderCommand,
    snapshotCommand,
    burnCommand,
    checkCommand,
    extractCommand,
    muxCommand,
};

bool isHelp(const QString &arg)
{
    return arg == QLatin1StringView("--help") || arg == QLatin1StringView("-h");
}

// The short form after a mistake goes to err. The full help goes to out and exits with 0.
void printUsage(QTextStream &err)
{
    err << "usage:\n";
    for (const CliCommand &command : commands)
        err << "  kolvane-cli " << command.usage << '\n';
    err << "Run \"kolvane-cli --help\" for more.\n";
}

// help is printed as it stands, so each command's text must end with its own newline.
void printCommandHelp(const CliCommand &command, QTextStream &out)
{
    out << "Usage: kolvane-cli " << command.usage << "\n" << command.help;
}

// The whole manual: the manual page is generated from this output.
void printHelp(QTextStream &out)
{
    out << "Usage: kolvane-cli COMMAND [ARGUMENT]...\n"
           "Work on ASS subtitles without a display, the way the Kolvane editor does.\n"
           "\n"
           "Every command reads its subtitle file as the editor opens it (any common\n"
           "encoding, SRT converted by its extension, the repairs made on opening) and\n"
           "hands the renderer what the editor would save.\n"
           "\n"
           "Commands:\n";
    for (const CliCommand &command : commands)
        out << "  kolvane-cli " << command.usage << '\n';
    for (const CliCommand &command : commands) {
        out << '\n' << "The " << command.name << " command:\n";
        printCommandHelp(command, out);
    }
    out << "\n"
           "Options of the program:\n"
           "  -h, --help       show this help and exit; after a command, that command's\n"
           "  --version        show the version and exit\n"
           "\n"
           "Environment:\n"
           "  KOLVANE_USER_DIR=DIR  find the imported fonts and write the font\n"
           "                   configuration below DIR instead of the usual folders\n"
           "  KOLVANE_LIBMPV=LIB  load this libmpv (a path or a name) for snapshot\n"
           "\n"
           "Exit status:\n"
           "  0 success, 1 the work failed, 2 a wrong command line, 130 stopped by\n"
           "  Ctrl+C.\n";
}

} // namespace

int main(int argc, char **argv)
{
    // The application object supplies the decoded arguments and lets the event loop used while
    // burning run.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name.
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        printUsage(err);
        return exitUsage;
    }
    if (isHelp(args[0])) {
        printHelp(out);
        return 0;
    }
    if (args[0] == QLatin1StringView("--version")) {
        out << "kolvane-cli " << kolvane::install_layout::version() << '\n';
        return 0;
    }
    // Names are compared exactly and case-sensitively. An unknown first word, including an unknown
    // option, is an unknown command.
    for (const CliCommand &command : commands) {
        if (args[0] != QLatin1StringView(command.name))
            continue;
        // Help wins over whatever else is on the line, as in other tools.
        const QStringList rest = args.mid(1);
        // Any -h or --help after the command prints that command's help, even when it sits where
        // an option's value would go, as in "-o --help".
        if (std::any_of(rest.cbegin(), rest.cend(), isHelp)) {
            printCommandHelp(command, out);
            return 0;
        }
        return command.run(rest, out, err);
    }
    err << "kolvane-cli: unknown command " << args[0] << '\n';
    printUsage(err);
    return exitUsage;
}
