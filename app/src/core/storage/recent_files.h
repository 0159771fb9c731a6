#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kolvane {

class Preferences;

// One file of the "Open recent" list; a file that is gone stays listed, shown
// greyed out, so that a moved folder does not silently empty the list.
struct RecentFile
{
    QString path;
    bool exists = false;
    friend bool operator==(const RecentFile &, const RecentFile &) = default;
};

// The files opened or saved last, newest first, kept in the preferences.
class RecentFiles
{
public:
    static constexpr int kMaxFiles = 10;

    explicit RecentFiles(Preferences &preferences);

    // Moves `path` to the front (made absolute), dropping the oldest past ten.
    void add(const QString &path);
    [[nodiscard]] QStringList paths() const;
    [[nodiscard]] QList<RecentFile> files() const;

    // `paths` with `path` in front, without duplicates, at most kMaxFiles.
    [[nodiscard]] static QStringList withFront(QStringList paths, const QString &path);

private:
    Preferences &m_preferences;
};

} // namespace kolvane
