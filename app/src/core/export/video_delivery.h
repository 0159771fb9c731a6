#pragma once

#include "core/export/export_types.h"

#include <QString>

#include <optional>

namespace kolvane {

// What a burn of `duration` is likely to take on the disk: the preset's usual
// bitrate for a full HD picture over the whole video, and a margin for the
// audio, the container and a longer video than probed. Only the margin when
// the duration is unknown.
[[nodiscard]] qint64 estimatedBurnBytes(ExportPreset preset, std::optional<Milliseconds> duration);

struct SpaceShortfall
{
    qint64 needed = 0;
    qint64 available = 0;

    friend bool operator==(const SpaceShortfall &, const SpaceShortfall &) = default;
};

// The shortfall when `available` bytes are fewer than the burn likely needs;
// nothing when it fits or when the free space is unknown (the encode then
// reports a full disk itself).
[[nodiscard]] std::optional<SpaceShortfall> spaceShortfall(ExportPreset preset,
                                                           std::optional<Milliseconds> duration,
                                                           std::optional<qint64> available);

// The bytes this user may still write in `folder`, or nothing when unknown.
[[nodiscard]] std::optional<qint64> freeSpaceIn(const QString &folder);

// Makes the empty, hidden file an encode for `destination` is written to,
// ".clip.mp4.kolvane-1a2b3c4d.part": in the same folder, so that the finished
// file is put in place by a rename, never a copy. Nothing, with the reason,
// when the folder takes no new file.
[[nodiscard]] std::optional<QString> createPartialFile(const QString &destination, QString *error);

struct DeliverResult
{
    std::optional<QString> path; // the destination, when the file got there
    QString error;
};

// Puts a finished encode in place: flushes it to the disk, then renames it
// over the destination in one step, so the destination is always either the
// old file or the whole new one. On failure the encode stays where it was.
// Blocks while the disk catches up: not for the UI thread.
[[nodiscard]] DeliverResult deliverFinished(const QString &finishedPath,
                                            const QString &destination);

} // namespace kolvane
