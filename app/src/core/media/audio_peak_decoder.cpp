/*
 * Turns one audio stream of a media file into min/max pairs per 10 ms for drawing a waveform.
 * decodeAudioPeaks opens the file through MediaInput, has the demuxer drop every other stream,
 * opens a decoder and a resampler that mixes to mono float, and feeds packets through both into a
 * PeakFolder that cuts the samples into buckets. Progress reports pass the folder's partial peaks.
 * After the last packet the decoder and then the resampler are drained before finish() closes the
 * last partial bucket. The libav objects are held by unique_ptrs with the deleters below, so each
 * early return frees them.
 */
#include "core/media/audio_peak_decoder.h"

#include "core/media/media_input.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace kolvane {
namespace {

// Smallest gap between two progress callbacks.
constexpr qint64 kProgressEveryMs = 200;

[[nodiscard]] QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// libav's free functions take a pointer to the pointer; these wrap them as unique_ptr deleters.
struct CodecFree
{
    void operator()(AVCodecContext *c) const { avcodec_free_context(&c); }
};
struct SwrFree
{
    void operator()(SwrContext *s) const { swr_free(&s); }
};
struct FrameFree
{
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
struct PacketFree
{
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};

// Folds mono samples into 10 ms pairs. Bucket b starts at sample
// ceil(b * rate / 100), so rates that are no multiple of 100 keep in step.
class PeakFolder
{
public:
    explicit PeakFolder(int rate)
        : m_rate(rate)
    {}

    // Moves forward without samples; each bucket crossed is closed as an empty pair. Used for the
    // gap before audio that starts late.
    void skipTo(qint64 sample)
    {
        while (m_sample < sample) {
            // Steps at most to the end of the current bucket, so each boundary crossed closes its
            // bucket.
            const qint64 n = std::min(sample - m_sample, bucketEnd() - m_sample);
            m_sample += n;
            if (m_sample == bucketEnd())
                closeBucket();
        }
    }

    // Splits the block at bucket ends; the extremes of each piece merge into the open bucket.
    void add(const float *samples, qint64 count)
    {
        while (count > 0) {
            const qint64 n = std::min(count, bucketEnd() - m_sample);
            const auto [lo, hi] = std::minmax_element(samples, samples + n);
            m_min = std::min(m_min, *lo);
            m_max = std::max(m_max, *hi);
            m_open = true;
            samples += n;
            count -= n;
            m_sample += n;
            if (m_sample == bucketEnd())
                closeBucket();
        }
    }

    // A bucket that has samples but was cut short by the end is closed too; a trailing bucket
    // without samples is not. m_peaks is moved out.
    std::vector<PeakPair> finish()
    {
        if (m_open)
            closeBucket();
        return std::move(m_peaks);
    }
    [[nodiscard]] const std::vector<PeakPair> &peaks() const { return m_peaks; }

private:
    // Bucket b ends at ceil(b * rate / 100). At 22050 Hz: bucket 1 ends at (22050 + 99) / 100 =
    // 221, bucket 2 at (44100 + 99) / 100 = 441, so buckets hold 221 and 220 samples and never
    // drift.
    [[nodiscard]] qint64 bucketEnd() const
    {
        const qint64 b = qint64(m_peaks.size()) + 1;
        return (b * m_rate + 99) / 100;
    }
    void closeBucket()
    {
        // Float audio may exceed ±1; it is clamped, then scaled to kFullScale, and the cast to
        // qint16 truncates toward zero.
        const auto scaled = [](float v) {
            return qint16(std::clamp(v, -1.0f, 1.0f) * float(AudioPeaks::kFullScale));
        };
        m_peaks.push_back(m_open ? PeakPair{scaled(m_min), scaled(m_max)} : PeakPair{});
        // Inverted extremes, so the first sample sets both min and max.
        m_min = 1.0f;
        m_max = -1.0f;
        m_open = false;
    }

    qint64 m_rate;
    qint64 m_sample = 0;
    float m_min = 1.0f;
    float m_max = -1.0f;
    bool m_open = false;
    std::vector<PeakPair> m_peaks;
};

} // namespace

DecodedPeaks decodeAudioPeaks(const QString &path,
                              int audioOrdinal,
                              const PeakProgress &progress,
                              const CancelToken &token)
{
    DecodedPeaks result;
    MediaInput input(path);
    AVFormatContext *format = input.context();
    if (!format) {
        result.error = QStringLiteral("cannot open");
        return result;
    }
    AVStream *stream = nullptr;
    int seen = 0;
    // seen counts audio streams in stream order; the one whose count equals audioOrdinal is kept
    // and every other stream is discarded.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        AVStream *s = format->streams[i];
        const bool audio = s->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
        if (audio && seen++ == audioOrdinal)
            stream = s;
        else
            s->discard = AVDISCARD_ALL; // the demuxer skips what nobody reads
    }
    if (!stream) {
        // No audio stream at all gives noAudio; audio present but the ordinal out of range gives
        // failed, with an empty error.
        result.status = seen == 0 ? DecodedPeaks::Status::noAudio : DecodedPeaks::Status::failed;
        return result;
    }
    // Some containers give the rate or channel count only after reading packets;
    // avformat_find_stream_info fills them in.
    if (stream->codecpar->sample_rate <= 0 || stream->codecpar->ch_layout.nb_channels <= 0)
        avformat_find_stream_info(format, nullptr);
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    std::unique_ptr<AVCodecContext, CodecFree> decoder(avcodec_alloc_context3(codec));
    // A missing decoder or a failed allocation is reported as decoder-not-found, so the error text
    // names that.
    int rc = codec && decoder ? avcodec_parameters_to_context(decoder.get(), stream->codecpar)
                              : AVERROR_DECODER_NOT_FOUND;
    if (rc >= 0)
        rc = avcodec_open2(decoder.get(), codec, nullptr);
    if (rc < 0 || decoder->sample_rate <= 0) {
        result.error = avError(rc);
        return result;
    }
    const int rate = decoder->sample_rate;

    // Mixed to mono as the average of the channels: the rows of the mix are
    // scaled to sum to one, so a tone on both sides keeps its level.
    SwrContext *rawSwr = nullptr;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    rc = swr_alloc_set_opts2(&rawSwr,
                             &mono,
                             AV_SAMPLE_FMT_FLT,
                             rate,
                             &decoder->ch_layout,
                             decoder->sample_fmt,
                             rate,
                             0,
                             nullptr);
    std::unique_ptr<SwrContext, SwrFree> swr(rawSwr);
    if (rc >= 0) {
        av_opt_set_double(swr.get(), "rematrix_maxval", 1.0, 0);
        rc = swr_init(swr.get());
    }
    if (rc < 0) {
        result.error = avError(rc);
        return result;
    }

    // Length in seconds from the stream's duration, else the container's in AV_TIME_BASE units; 0
    // when neither is known, and progress then reports 0.
    const double total = stream->duration != AV_NOPTS_VALUE
                             ? double(stream->duration) * av_q2d(stream->time_base)
                             : double(std::max<int64_t>(format->duration, 0)) / AV_TIME_BASE;
    // The container's start time is taken off the first frame's pts, so peaks count from the
    // media's start.
    const int64_t start = format->start_time == AV_NOPTS_VALUE ? 0 : format->start_time;
    PeakFolder folder(rate);
    std::vector<float> mixed;
    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    QElapsedTimer sinceReport;
    sinceReport.start();
    // Only the first decoded frame sets the leading gap.
    bool first = true;
    double doneSeconds = 0;

    const auto takeFrames = [&]() -> bool {
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            if (first && frame->pts != AV_NOPTS_VALUE) {
                // Audio that starts after the video keeps its place on the timeline.
                const int64_t at = av_rescale_q(frame->pts, stream->time_base, {1, rate})
                                   - av_rescale_q(start, AV_TIME_BASE_Q, {1, rate});
                // Example: time base 1/1000, first pts 500, start 0, rate 48000 gives at = 24000
                // samples, so 50 empty buckets of 480 samples come first. A first frame before the
                // start is not shifted.
                folder.skipTo(std::max<int64_t>(at, 0));
            }
            first = false;
            if (frame->pts != AV_NOPTS_VALUE)
                doneSeconds = double(frame->pts) * av_q2d(stream->time_base);
            // Room for all the resampler can give for this frame, including samples it held back;
            // a negative estimate becomes 0.
            mixed.resize(size_t(std::max(swr_get_out_samples(swr.get(), frame->nb_samples), 0)));
            auto *out = reinterpret_cast<uint8_t *>(mixed.data());
            const int n = swr_convert(swr.get(),
                                      &out,
                                      int(mixed.size()),
                                      const_cast<const uint8_t **>(frame->extended_data),
                                      frame->nb_samples);
            // The frame is released before n is checked, so its buffers are returned on failure
            // too.
            av_frame_unref(frame.get());
            if (n < 0)
                return false;
            folder.add(mixed.data(), n);
        }
        return true;
    };

    while (true) {
        if (token.isCancelled()) {
            result.status = DecodedPeaks::Status::cancelled;
            return result;
        }
        rc = av_read_frame(format, packet.get());
        // A read error and the end of the file both end the loop; the peaks so far are kept.
        if (rc < 0)
            break;
        if (packet->stream_index == stream->index) {
            // A damaged packet is skipped: the rest of the track still draws.
            avcodec_send_packet(decoder.get(), packet.get());
            if (!takeFrames()) {
                av_packet_unref(packet.get());
                result.error = QStringLiteral("cannot mix the audio");
                return result;
            }
        }
        av_packet_unref(packet.get());
        // Called on this thread at most every 200 ms; the fraction comes from the last pts seen.
        if (progress && sinceReport.elapsed() >= kProgressEveryMs) {
            sinceReport.restart();
            progress(folder.peaks(), total > 0 ? std::clamp(doneSeconds / total, 0.0, 1.0) : 0.0);
        }
    }
    // A null packet puts the decoder into drain mode; takeFrames then receives its buffered
    // frames, and a failure there is ignored.
    avcodec_send_packet(decoder.get(), nullptr);
    takeFrames();
    // What the resampler still holds.
    mixed.resize(size_t(std::max(swr_get_out_samples(swr.get(), 0), 0)));
    // swr_convert with no input hands out the samples the resampler still buffers.
    if (!mixed.empty()) {
        auto *out = reinterpret_cast<uint8_t *>(mixed.data());
        const int n = swr_convert(swr.get(), &out, int(mixed.size()), nullptr, 0);
        if (n > 0)
            folder.add(mixed.data(), n);
    }
    // Status is ok even when no frame decoded, which leaves the peaks empty.
    result.peaks = folder.finish();
    result.status = DecodedPeaks::Status::ok;
    return result;
}

} // namespace kolvane
