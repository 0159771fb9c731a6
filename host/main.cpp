#include "app/app_main.h"
#include "app/error_hooks.h"
#include "app/providers.h"
#include "command_line.h"
#include "core/storage/user_folders.h"
#include "core/window/method_channel.h"
#include "main_window.h"
#include "platform_windows.h"
#include "quit_signals.h"
#include "single_instance.h"
#include "startup_timing.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// --help and --version need no display: they are answered before the
// toolkit starts, from the raw arguments.
std::optional<int> answerEarly(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto action = kolvane::HostCommandLine::parse(arguments).action;
    if (action == kolvane::HostCommandLine::Action::help)
        std::fputs(kolvane::hostHelpText().toLocal8Bit().constData(), stdout);
    else if (action == kolvane::HostCommandLine::Action::version)
        std::fputs(kolvane::hostVersionText().toLocal8Bit().constData(), stdout);
    else
        return std::nullopt;
    return 0;
}

// Files handed over by a later start open the way dropped files do, like
// those of the command line, and bring the window forward.
void acceptHandedOverFiles(kolvane::SingleInstance &instance,
                           QWidget &window,
                           kolvane::EditorController &editor)
{
    QObject::connect(&instance,
                     &kolvane::SingleInstance::filesReceived,
                     &window,
                     [&window, &editor](const QStringList &paths) {
                         if (window.isMinimized())
                             window.showNormal();
                         window.raise();
                         window.activateWindow();
                         if (!paths.isEmpty())
                             kolvane::openAsDropped(editor, paths, "another start");
                     });
}

} // namespace

int main(int argc, char **argv)
{
    kolvane::StartupTiming timing;
    kolvane::platform::attachConsoleForDebugger();
    if (const std::optional<int> code = answerEarly(argc, argv))
        return *code;
    kolvane::GuardedApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kolvane"));
    app.setOrganizationName(QStringLiteral("Kolvane"));
    app.setDesktopFileName(QStringLiteral("org.kolvane.Kolvane"));

    // The toolkit has taken its own options out by now.
    const kolvane::HostCommandLine line = kolvane::HostCommandLine::parse(app.arguments().mid(1));
    if (line.action == kolvane::HostCommandLine::Action::error) {
        std::fprintf(stderr,
                     "kolvane: %s\nRun \"kolvane --help\" for the options.\n",
                     line.error.toLocal8Bit().constData());
        return 2;
    }
    QStringList files;
    for (const QString &file : line.files) {
        if (!file.isEmpty())
            files.append(QFileInfo(file).absoluteFilePath());
    }
    kolvane::SingleInstance instance(kolvane::UserFolders::documents());
    switch (instance.start(files, line.newWindow)) {
    case kolvane::SingleInstance::Role::handedOver:
        return 0;
    case kolvane::SingleInstance::Role::noAnswer:
        std::fputs("kolvane: the running editor did not take the files; "
                   "\"kolvane --new-window\" starts another one\n",
                   stderr);
        return 1;
    case kolvane::SingleInstance::Role::serving:
    case kolvane::SingleInstance::Role::alone:
        break;
    }
    QObject::connect(
        &app, &QCoreApplication::aboutToQuit, &instance, [&instance] { instance.stop(); });

    kolvane::QuitSignals quitSignals;
    QObject::connect(
        &quitSignals, &kolvane::QuitSignals::quitRequested, &app, &QCoreApplication::quit);

    // Declared in this order so that they are destroyed in the reverse one:
    // the window's widgets refer to the providers, which use the channels.
    kolvane::MethodChannels channels;
    std::unique_ptr<kolvane::Providers> providers;
    kolvane::MainWindow window;
    kolvane::registerWindowChannel(channels, window);

    providers = kolvane::appMain(window, channels, files);
    acceptHandedOverFiles(instance, window, providers->editorController());
    timing.watch(window);
    window.show();
    return app.exec();
}
