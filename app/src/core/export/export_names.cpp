/*
 * Makes export paths end in the container's extension, and picks a free name beside the source
 * video for the save dialog. withContainerExtension replaces a known video extension or appends
 * the container's own. suggestedExportPath numbers a bracketed tag until the name is not taken.
 */
#include "core/export/export_names.h"

#include <QDir>
#include <QFileInfo>

namespace kolvane {
namespace {

// Extensions a user may have typed for a video; one of these is replaced
// instead of kept in front of the container's own.
const QStringList kVideoExtensions{"mp4",
                                   "m4v",
                                   "mkv",
                                   "mov",
                                   "webm",
                                   "avi",
                                   "wmv",
                                   "flv",
                                   "ts",
                                   "m2ts",
                                   "mts",
                                   "mpg",
                                   "mpeg",
                                   "3gp",
                                   "ogv"};

// Upper bound of the numbering loop: if every name up to it is taken, the last one tried, with the
// number 9999, is returned although it exists.
constexpr int kMaxSuggestionNumber = 9999;

} // namespace

QString withContainerExtension(const QString &path, ExportContainer container)
{
    const QString extension = containerExtension(container);
    const QString suffix = QFileInfo(path).suffix();
    // Compared without case, so "clip.MP4" exported as mp4 comes back unchanged.
    if (suffix.compare(extension, Qt::CaseInsensitive) == 0)
        return path;
    // "clip.mov" as mkv: suffix "mov" is chopped, leaving "clip.", and "mkv" is added, giving
    // "clip.mkv".
    if (kVideoExtensions.contains(suffix.toLower()))
        return path.chopped(suffix.size()) + extension;
    // "clip." ends in a dot of its own: no second one.
    return path + (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + extension;
}

QString suggestedExportPath(const QString &videoPath,
                            ExportContainer container,
                            const QString &tag,
                            const std::function<bool(const QString &)> &exists)
{
    const QFileInfo video(videoPath);
    QString base = video.completeBaseName().trimmed();
    // A name that is blank after trimming, such as ".mp4", whose complete base name is empty,
    // falls back to a fixed base.
    if (base.isEmpty())
        base = QStringLiteral("kolvane_hardburn");
    const QDir folder = video.absoluteDir();
    const QString extension = QLatin1Char('.') + containerExtension(container);
    QString path;
    for (int number = 1; number <= kMaxSuggestionNumber; ++number) {
        // The first try has the tag alone; later ones add the number after a space, so tag
        // "subtitled" with number 2 gives "clip (subtitled 2).mp4".
        const QString suffix = number == 1 ? tag : tag + QLatin1Char(' ') + QString::number(number);
        path = folder.filePath(base + QStringLiteral(" (") + suffix + QLatin1Char(')') + extension);
        // A given `exists` is used instead of the file system.
        if (exists ? !exists(path) : !QFileInfo::exists(path))
            break;
    }
    return path;
}

} // namespace kolvane
