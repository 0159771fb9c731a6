#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace kolvane {

// One audio stream of a media file, as a chooser lists it.
struct AudioStreamInfo
{
    int ordinal = 0;     // among the file's audio streams, from 0
    int streamIndex = 0; // among all its streams
    QString codec;
    int channels = 0;
    QString language; // empty when the file names none
    QString title;
    friend bool operator==(const AudioStreamInfo &, const AudioStreamInfo &) = default;
};

// The media's length from its container (libavformat, in process); nothing
// when the file does not open or says no length. Blocks: call it off the UI thread.
[[nodiscard]] std::optional<std::chrono::milliseconds> probeMediaDuration(const QString &path);

// The file's audio streams in order; nothing when the file does not open.
[[nodiscard]] std::optional<QList<AudioStreamInfo>> probeAudioStreams(const QString &path);

} // namespace kolvane
