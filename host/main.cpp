#include "app/app_main.h"
#include "app/error_hooks.h"
#include "app/providers.h"
#include "core/window/method_channel.h"
#include "main_window.h"
#include "platform_windows.h"

int main(int argc, char **argv)
{
    kolvane::platform::attachConsoleForDebugger();
    kolvane::GuardedApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kolvane"));
    app.setOrganizationName(QStringLiteral("Kolvane"));

    kolvane::MainWindow window;
    kolvane::MethodChannels channels;
    kolvane::registerWindowChannel(channels, window);

    QStringList arguments = app.arguments();
    arguments.removeFirst();
    const auto providers = kolvane::appMain(window, channels, arguments);
    window.show();
    return app.exec();
}
