#include "renderer/bindings.h"

#include "core/install/install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace kolvane {
namespace {

QString platformFileName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("kolvane_ass.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("libkolvane_ass.dylib");
#else
    return QStringLiteral("libkolvane_ass.so");
#endif
}

// Beside the executable (the build folder, Windows), then in the installed
// library folder; the system's search path only when neither has it.
QString standardLocation()
{
    if (QCoreApplication::instance()) {
        const QString executable = QCoreApplication::applicationFilePath();
        for (const QString &folder :
             {QFileInfo(executable).absolutePath(), install_layout::libraryDir(executable)}) {
            const QString candidate = QDir(folder).filePath(platformFileName());
            if (QFileInfo::exists(candidate))
                return candidate;
        }
    }
    return QStringLiteral("kolvane_ass");
}

} // namespace

KvlLibrary::KvlLibrary(QString fileName)
    : m_library(std::move(fileName))
{}

std::shared_ptr<KvlLibrary> KvlLibrary::standard()
{
    static const std::shared_ptr<KvlLibrary> library
        = std::make_shared<KvlLibrary>(standardLocation());
    return library;
}

void *KvlLibrary::lookUp(const char *name)
{
    // QLibrary itself is not meant to be driven from two threads at once.
    std::lock_guard lock(m_mutex);
    if (!m_library.isLoaded() && !m_library.load())
        throw std::invalid_argument(m_library.errorString().toStdString());
    void *address = reinterpret_cast<void *>(m_library.resolve(name));
    if (!address)
        throw std::invalid_argument(m_library.errorString().toStdString());
    return address;
}

} // namespace kolvane
