#pragma once

#include "core/timeline/audio_peaks.h"

#include <QString>

#include <optional>
#include <vector>

namespace kolvane {

// Which stream of which file, as it was on disk, the peaks belong to.
struct PeakCacheKey
{
    QString path; // absolute
    qint64 size = 0;
    qint64 modifiedMs = 0;
    int audioOrdinal = 0;

    // The key of the file as it is now; nothing when it cannot be read.
    [[nodiscard]] static std::optional<PeakCacheKey> of(const QString &path, int audioOrdinal);
    friend bool operator==(const PeakCacheKey &, const PeakCacheKey &) = default;
};

// The 10 ms peaks of media files, one small binary file each below `folder`:
// a magic and version header, the key, the count and a checksum, then the
// pairs. A file that is damaged, cut short, foreign or of another key reads
// as nothing, so the caller computes the peaks again.
class PeakCache
{
public:
    explicit PeakCache(QString folder);

    [[nodiscard]] QString fileFor(const PeakCacheKey &key) const;
    [[nodiscard]] std::optional<std::vector<PeakPair>> read(const PeakCacheKey &key) const;
    // Writes atomically; false when the folder cannot be written (the peaks
    // are then computed again next time, nothing else is lost).
    bool write(const PeakCacheKey &key, const std::vector<PeakPair> &peaks) const;

    static constexpr char kMagic[8] = {'K', 'V', 'P', 'E', 'A', 'K', 'S', '\0'};
    static constexpr quint32 kVersion = 1;

private:
    QString m_folder;
};

} // namespace kolvane
