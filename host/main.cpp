#include "app/app_main.h"
#include "app/error_hooks.h"
#include "app/providers.h"
#include "core/window/method_channel.h"
#include "main_window.h"
#include "platform_windows.h"
#include "quit_signals.h"
#include "startup_timing.h"

int main(int argc, char **argv)
{
    kolvane::StartupTiming timing;
    kolvane::platform::attachConsoleForDebugger();
    kolvane::GuardedApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kolvane"));
    app.setOrganizationName(QStringLiteral("Kolvane"));
    kolvane::QuitSignals quitSignals;
    QObject::connect(
        &quitSignals, &kolvane::QuitSignals::quitRequested, &app, &QCoreApplication::quit);

    // Declared in this order so that they are destroyed in the reverse one:
    // the window's widgets refer to the providers, which use the channels.
    kolvane::MethodChannels channels;
    std::unique_ptr<kolvane::Providers> providers;
    kolvane::MainWindow window;
    kolvane::registerWindowChannel(channels, window);

    QStringList arguments = app.arguments();
    arguments.removeFirst();
    providers = kolvane::appMain(window, channels, arguments);
    timing.watch(window);
    window.show();
    return app.exec();
}
