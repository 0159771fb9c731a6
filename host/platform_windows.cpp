/*
 * Windows-only helpers that do nothing on other systems. One attaches a console so output can be
 * seen, and the other sets the title bar's dark mode from the user's app theme setting.
 */
#include "platform_windows.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <QSettings>
#include <cstdio>
#include <dwmapi.h>
#include <windows.h>
#endif

namespace kolvane::platform {

#ifdef Q_OS_WIN

void attachConsoleForDebugger()
{
    // A new console is created only when there is no parent console to attach to and a debugger is
    // present. stdout and stderr are then reopened on it so prints reach it.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
        if (AllocConsole()) {
            FILE *unused = nullptr;
            freopen_s(&unused, "CONOUT$", "w", stdout);
            freopen_s(&unused, "CONOUT$", "w", stderr);
        }
    }
}

void applyTitleBarTheme(QWidget &window)
{
    QSettings personalize(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                                         "CurrentVersion\\Themes\\Personalize"),
                          QSettings::NativeFormat);
    const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
    if (!light.isValid())
        return; // unreadable: leave the title bar as it is
    // An AppsUseLightTheme value of 0 means dark; any other value means light.
    const BOOL dark = light.toInt() == 0;
    constexpr DWORD kUseImmersiveDarkMode = 20;
    DwmSetWindowAttribute(reinterpret_cast<HWND>(window.winId()), kUseImmersiveDarkMode, &dark,
                          sizeof(dark));
}

#else

void attachConsoleForDebugger() {}
void applyTitleBarTheme(QWidget &) {}

#endif

} // namespace kolvane::platform
