/*
 * Turns the argument list into a HostCommandLine and supplies the texts printed for --help and
 * --version. parse makes a single pass that collects files and flags and keeps the first error. It
 * then settles the action in this order: help, version, the recorded error, or else run.
 */
#include "command_line.h"

#include "core/install/install_layout.h"

namespace kolvane {

HostCommandLine HostCommandLine::parse(const QStringList &arguments)
{
    HostCommandLine line;
    bool help = false;
    bool version = false;
    // Set by `--`. From then on, every argument is a file, even one that starts with a dash.
    bool onlyFiles = false;
    for (const QString &argument : arguments) {
        // A lone `-` and any argument not starting with a dash both count as files.
        if (onlyFiles || argument == QLatin1String("-") || !argument.startsWith(u'-')) {
            line.files.append(argument);
        } else if (argument == QLatin1String("--")) {
            onlyFiles = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            help = true;
        } else if (argument == QLatin1String("--version")) {
            version = true;
        } else if (argument == QLatin1String("--new-window")) {
            line.newWindow = true;
        } else if (line.error.isEmpty()) {
            line.error = QStringLiteral("unknown option %1").arg(argument);
        }
    }
    // Help and version win over a mistake elsewhere on the line.
    if (help || version) {
        // Help wins over version; for example, `--version -h -z` gives Action::help with no error.
        // Files and newWindow stay as parsed.
        line.action = help ? Action::help : Action::version;
        line.error.clear();
    } else if (!line.error.isEmpty()) {
        // With neither flag nor error, action stays run.
        line.action = Action::error;
    }
    return line;
}

QString hostHelpText()
{
    // The options listed here must match those that parse() accepts.
    return QStringLiteral(
        "Usage: kolvane [OPTION]... [FILE]...\n"
        "Edit ASS subtitles over a video.\n"
        "\n"
        "Opens the videos, ASS and SRT subtitle files and TTF or OTF fonts given as\n"
        "FILE the way a drop of them on the window would, after the autosave of the\n"
        "last session is restored. When an editor of the same user (and the same\n"
        "KOLVANE_USER_DIR) is already running, the files are handed to it and this\n"
        "start ends.\n"
        "\n"
        "Options:\n"
        "  --new-window     start a separate editor even when one is running\n"
        "  -h, --help       show this help and exit\n"
        "  --version        show the version and exit\n"
        "  --               take every following argument as a FILE\n"
        "\n"
        "The toolkit's own options (-platform NAME, -style NAME, ...) work as well.\n"
        "\n"
        "Environment:\n"
        "  KOLVANE_USER_DIR=DIR  keep everything the program writes below DIR:\n"
        "                   documents/ (the autosave and font databases), support/\n"
        "                   (imported fonts, font configuration), cache/, temp/ and\n"
        "                   settings/kolvane.ini (the preferences)\n"
        "  KOLVANE_LOG_FILE=FILE  append a copy of the developer log to FILE\n"
        "  KOLVANE_VIDEO_RENDER=software  draw the video preview without OpenGL\n"
        "  KOLVANE_LIBMPV=LIB  load exactly this libmpv (a path or a name)\n"
        "  KOLVANE_STARTUP_TIMING=1  print the time from start to the first frame\n"
        "                   and quit\n"
        "\n"
        "Exit status:\n"
        "  0 the editor was closed, or quit on SIGTERM or SIGINT (which keep the\n"
        "  autosave), or the files were handed to the running editor; 1 the running\n"
        "  editor did not take them; 2 a wrong command line.\n");
}

QString hostVersionText()
{
    // A single line ending in a newline, so it can go to stdout as it is.
    return QStringLiteral("kolvane %1\n").arg(install_layout::version());
}

} // namespace kolvane
