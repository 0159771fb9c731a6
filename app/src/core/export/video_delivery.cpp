#include "core/export/video_delivery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace kolvane {
namespace {

// x264 at the presets' rate factors on a busy full HD picture, in bits a
// second; sharper presets keep more detail and so more bits.
constexpr std::array<qint64, 3> kBitsPerSecond{6'000'000, 8'000'000, 12'000'000};
constexpr qint64 kMarginBytes = 32LL * 1024 * 1024;
constexpr qint64 kMarginPercent = 5;
constexpr int kPartialAttempts = 8;

// Writes the file's data to the disk, so that a crash right after the rename
// cannot leave an empty or torn file under the destination's name.
bool syncToDisk(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        *error = file.errorString();
        return false;
    }
#if defined(Q_OS_UNIX)
    const bool synced = ::fsync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    const bool synced = ::_commit(file.handle()) == 0;
#else
    const bool synced = file.flush();
#endif
    if (!synced)
        *error = QString::fromStdString(std::generic_category().message(errno));
    return synced;
}

// Makes the rename itself durable; the file is already whole either way.
void syncFolder([[maybe_unused]] const QString &folder)
{
#if defined(Q_OS_UNIX)
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#endif
}

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

qint64 estimatedBurnBytes(ExportPreset preset, std::optional<Milliseconds> duration)
{
    const qint64 milliseconds = duration ? std::max<qint64>(0, duration->count()) : 0;
    const qint64 video = kBitsPerSecond[static_cast<std::size_t>(preset)] / 8 * milliseconds / 1000;
    return video + video * kMarginPercent / 100 + kMarginBytes;
}

std::optional<SpaceShortfall> spaceShortfall(ExportPreset preset,
                                             std::optional<Milliseconds> duration,
                                             std::optional<qint64> available)
{
    const qint64 needed = estimatedBurnBytes(preset, duration);
    if (!available || *available >= needed)
        return std::nullopt;
    return SpaceShortfall{needed, *available};
}

std::optional<qint64> freeSpaceIn(const QString &folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}

std::optional<QString> createPartialFile(const QString &destination, QString *error)
{
    const QFileInfo info(destination);
    const QString prefix = QLatin1Char('.') + info.fileName() + QStringLiteral(".kolvane-");
    for (int attempt = 0; attempt < kPartialAttempts; ++attempt) {
        const QString token = QString::number(QRandomGenerator::global()->generate(), 16);
        QFile file(info.absoluteDir().filePath(prefix + token + QStringLiteral(".part")));
        // Created with the usual permissions, which the finished video keeps.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        *error = file.errorString();
        if (file.exists())
            continue; // taken: another token
        break;
    }
    return std::nullopt;
}

DeliverResult deliverFinished(const QString &finishedPath, const QString &destination)
{
    QString error;
    if (!syncToDisk(finishedPath, &error))
        return {std::nullopt, error};
    std::error_code renameError;
    // Replaces an existing destination in the same step, on every platform.
    std::filesystem::rename(fsPath(finishedPath), fsPath(destination), renameError);
    if (renameError)
        return {std::nullopt, QString::fromStdString(renameError.message())};
    syncFolder(QFileInfo(destination).absolutePath());
    return {destination, {}};
}

} // namespace kolvane
