/*
 * Reads facts about a media file without decoding it: its length and a description of each audio
 * stream. Both open the file through MediaInput and call avformat_find_stream_info, which reads
 * packets, only when the header left the needed facts blank.
 */
#include "core/media/media_probe.h"

#include "core/media/media_input.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace kolvane {

std::optional<std::chrono::milliseconds> probeMediaDuration(const QString &path)
{
    MediaInput input(path);
    AVFormatContext *context = input.context();
    if (!context)
        return std::nullopt;
    if (context->duration == AV_NOPTS_VALUE || context->duration <= 0)
        avformat_find_stream_info(context, nullptr);
    // Duration is in AV_TIME_BASE units (microseconds); adding half a unit rounds to nearest:
    // 1234567 gives (1234567000 + 500000) / 1000000 = 1235 ms.
    if (context->duration != AV_NOPTS_VALUE && context->duration > 0)
        return std::chrono::milliseconds((context->duration * 1000 + AV_TIME_BASE / 2)
                                         / AV_TIME_BASE);
    return std::nullopt;
}

std::optional<QList<AudioStreamInfo>> probeAudioStreams(const QString &path)
{
    MediaInput input(path);
    AVFormatContext *context = input.context();
    if (!context)
        return std::nullopt;
    // Containers without headers (MPEG-TS) name the streams' codecs only after a look.
    bool described = context->nb_streams > 0;
    // One stream without a known codec is enough to probe; a file with no streams is probed too.
    for (unsigned i = 0; i < context->nb_streams; ++i)
        described = described && context->streams[i]->codecpar->codec_id != AV_CODEC_ID_NONE;
    if (!described)
        avformat_find_stream_info(context, nullptr);
    QList<AudioStreamInfo> streams;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream *stream = context->streams[i];
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        // A missing metadata key gives an empty string.
        const auto tag = [stream](const char *key) {
            const AVDictionaryEntry *entry = av_dict_get(stream->metadata, key, nullptr, 0);
            return entry ? QString::fromUtf8(entry->value) : QString();
        };
        // The ordinal is the number of audio streams already listed, counted the same way
        // decodeAudioPeaks counts audioOrdinal.
        streams.append({.ordinal = int(streams.size()),
                        .streamIndex = int(i),
                        .codec = QString::fromUtf8(avcodec_get_name(stream->codecpar->codec_id)),
                        .channels = stream->codecpar->ch_layout.nb_channels,
                        .language = tag("language"),
                        .title = tag("title")});
    }
    return streams;
}

} // namespace kolvane
