#include "core/install/install_layout.h"

#include <QDir>
#include <QFileInfo>

// The build system passes these for this file alone, so that a new version
// or layout recompiles nothing else.
#ifndef KOLVANE_VERSION
#error "KOLVANE_VERSION must be defined by the build"
#endif
#ifndef KOLVANE_DATA_FROM_BIN
#error "KOLVANE_DATA_FROM_BIN must be defined by the build"
#endif
#ifndef KOLVANE_LIB_FROM_BIN
#error "KOLVANE_LIB_FROM_BIN must be defined by the build"
#endif

namespace kolvane::install_layout {
namespace {

QString besideExecutable(const QString &executablePath, const char *relative)
{
    return QDir::cleanPath(QFileInfo(executablePath).absolutePath() + QLatin1Char('/')
                           + QLatin1String(relative));
}

} // namespace

QString version()
{
    return QStringLiteral(KOLVANE_VERSION);
}

QString dataDir(const QString &executablePath)
{
    return besideExecutable(executablePath, KOLVANE_DATA_FROM_BIN);
}

QString libraryDir(const QString &executablePath)
{
    return besideExecutable(executablePath, KOLVANE_LIB_FROM_BIN);
}

} // namespace kolvane::install_layout
