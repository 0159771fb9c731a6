/*
 * Loads libmpv at run time and resolves its functions into an MpvLibrary table. The static in
 * loaded() runs load once on first use and keeps the outcome, failure included. get hands out the
 * table only when every function resolved and the major API version matches; loadError gives the
 * reason otherwise.
 */
#include "core/preview/mpv_library.h"

#include <QLibrary>
#include <QStringList>

namespace kolvane {
namespace {

constexpr int kApiMajor = 2;

struct Loaded
{
    MpvLibrary functions;
    bool complete = false;
    QString error;
};

// The names libmpv goes by: libmpv.so.2 on Linux, libmpv-2.dll or mpv-2.dll
// on Windows, libmpv.2.dylib on macOS.
bool openLibrary(QLibrary &library, QString *error)
{
    // A set variable replaces the search entirely; if that file fails to load, no other name is
    // tried.
    const QString chosen = qEnvironmentVariable("KOLVANE_LIBMPV");
    if (!chosen.isEmpty()) {
        library.setFileName(chosen);
        if (library.load())
            return true;
        *error = library.errorString();
        return false;
    }
    QStringList errors;
    for (const char *name : {"mpv", "libmpv-2", "mpv-2"}) {
        // Each base name is tried with the major version first, then without; the error kept per
        // name is that of the unversioned try.
        library.setFileNameAndVersion(QString::fromLatin1(name), kApiMajor);
        if (library.load())
            return true;
        library.setFileName(QString::fromLatin1(name));
        if (library.load())
            return true;
        errors.append(library.errorString());
    }
    *error = errors.join(QStringLiteral("; "));
    return false;
}

Loaded load()
{
    Loaded loaded;
    // Destroying a QLibrary leaves the library loaded, as the players need it.
    QLibrary library;
    if (!openLibrary(library, &loaded.error))
        return loaded;
    MpvLibrary &f = loaded.functions;
    QStringList missing;
// Expanded once per listed function, resolving "mpv_" plus its name; missing ones are collected
// rather than stopping at the first, so the error names all of them.
#define KOLVANE_MPV_RESOLVE(name)                                                                  \
    f.name = reinterpret_cast<decltype(f.name)>(library.resolve("mpv_" #name));                    \
    if (!f.name)                                                                                   \
        missing.append(QStringLiteral("mpv_" #name));
    KOLVANE_MPV_FUNCTIONS(KOLVANE_MPV_RESOLVE)
#undef KOLVANE_MPV_RESOLVE
    if (!missing.isEmpty()) {
        loaded.error = library.fileName() + QStringLiteral(" lacks ") + missing.join(u", ");
        return loaded;
    }
    // A library of another major version takes the same calls differently.
    const unsigned long version = f.client_api_version();
    // The major version sits above the low 16 bits and the minor in them: 0x20005 reads as 2.5.
    if (version >> 16 != kApiMajor) {
        loaded.error = QStringLiteral("%1 has API version %2.%3, not %4.x")
                           .arg(library.fileName())
                           .arg(version >> 16)
                           .arg(version & 0xffff)
                           .arg(kApiMajor);
        return loaded;
    }
    loaded.complete = true;
    return loaded;
}

const Loaded &loaded()
{
    static const Loaded instance = load();
    return instance;
}

} // namespace

const MpvLibrary *MpvLibrary::get()
{
    return loaded().complete ? &loaded().functions : nullptr;
}

QString MpvLibrary::loadError()
{
    return loaded().error;
}

} // namespace kolvane
