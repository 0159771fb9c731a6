#pragma once

#include <QString>

namespace kolvane {

// Where the program's own files sit relative to its executable. An installed
// copy keeps them in the usual folders of its prefix (bin/, lib/,
// share/kolvane/); the build folder keeps everything beside the executables.
// Only relative paths are compiled in, so an installed tree can be moved.
namespace install_layout {

// The version of the program, as the build names it ("0.1.0").
[[nodiscard]] QString version();

// The installed data folder for `executablePath`: <prefix>/share/kolvane.
[[nodiscard]] QString dataDir(const QString &executablePath);

// The installed folder of the program's libraries: <prefix>/lib.
[[nodiscard]] QString libraryDir(const QString &executablePath);

} // namespace install_layout
} // namespace kolvane
