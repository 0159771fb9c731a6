#pragma once

#include <QString>
#include <QStringList>

namespace kolvane {

// What the command line of `kolvane` asks for. Read twice: once before the
// application object exists, for --help and --version (which need no
// display), and again on the arguments the toolkit left, for the rest.
struct HostCommandLine
{
    enum class Action { run, help, version, error };

    Action action = Action::run;
    bool newWindow = false; // start a separate editor even if one runs
    QStringList files;      // as given, in order
    QString error;          // what is wrong, for Action::error

    // `arguments` without the program name.
    [[nodiscard]] static HostCommandLine parse(const QStringList &arguments);
};

// The text of `kolvane --help`; the manual page is generated from it.
[[nodiscard]] QString hostHelpText();
[[nodiscard]] QString hostVersionText();

} // namespace kolvane
