#include "core/storage/recent_files.h"

#include "core/storage/preferences.h"

#include <QDir>
#include <QFileInfo>

namespace kolvane {
namespace {

const QString kKey = QStringLiteral("recentFiles");
// A path never holds a newline on the platforms we run on.
const QChar kSeparator = QLatin1Char('\n');

} // namespace

RecentFiles::RecentFiles(Preferences &preferences)
    : m_preferences(preferences)
{}

QStringList RecentFiles::withFront(QStringList paths, const QString &path)
{
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > kMaxFiles)
        paths.removeLast();
    return paths;
}

void RecentFiles::add(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    m_preferences.setText(kKey, withFront(paths(), absolute).join(kSeparator));
}

QStringList RecentFiles::paths() const
{
    QStringList paths
        = m_preferences.text(kKey).value_or(QString()).split(kSeparator, Qt::SkipEmptyParts);
    // A hand-edited store may hold more than the list keeps.
    while (paths.size() > kMaxFiles)
        paths.removeLast();
    return paths;
}

QList<RecentFile> RecentFiles::files() const
{
    QList<RecentFile> files;
    for (const QString &path : paths())
        files.append({path, QFileInfo(path).isFile()});
    return files;
}

} // namespace kolvane
