/*
 * Resolves the user's folders, preferring subfolders of the override root and falling back to the
 * platform's writable locations; each folder handed out is created if missing, except the platform
 * temp folder.
 */
#include "core/storage/user_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace kolvane {
namespace {

QString ensured(const QString &path)
{
    // A platform location can come back empty; mkpath is skipped then and the empty string is
    // passed on.
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

} // namespace

QString UserFolders::overridden(const char *sub)
{
    const QString root = qEnvironmentVariable(kOverrideVariable);
    if (root.isEmpty())
        return {};
    return ensured(QDir(root).filePath(QString::fromLatin1(sub)));
}

QString UserFolders::documents()
{
    const QString o = overridden("documents");
    return o.isEmpty()
        ? ensured(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        : o;
}

QString UserFolders::appSupport()
{
    const QString o = overridden("support");
    return o.isEmpty()
        ? ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        : o;
}

QString UserFolders::cache()
{
    const QString o = overridden("cache");
    return o.isEmpty() ? ensured(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                       : o;
}

QString UserFolders::temp()
{
    const QString o = overridden("temp");
    return o.isEmpty() ? QDir::tempPath() : o;
}

QString UserFolders::settingsFile()
{
    const QString o = overridden("settings");
    // Only the settings folder is created here, not the ini file.
    return o.isEmpty() ? QString() : QDir(o).filePath(QStringLiteral("kolvane.ini"));
}

} // namespace kolvane
