#pragma once

class QWidget;

namespace kolvane::platform {

// Windows-only start-up and window touches; no-ops elsewhere.
// Gives a console to a program started under a debugger without one.
void attachConsoleForDebugger();
// Dark title bar when Windows' app mode is dark ("AppsUseLightTheme" = 0).
void applyTitleBarTheme(QWidget &window);

} // namespace kolvane::platform
