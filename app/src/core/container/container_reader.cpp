/*
 * Uses FFmpeg to list a video's subtitle streams and font attachments, to turn one text subtitle
 * stream into a standalone ASS, SRT or WebVTT file, and to write the font attachments to disk.
 * Each entry point opens the file on its own through openInput, which probes packets only when the
 * header leaves a stream's codec unknown. Tracks are numbered by position among the subtitle
 * streams (subtitleStreams), so a number listed by readContainer names the same stream in
 * extractTrack. extractTrack gathers the track's packets as millisecond Cues, sorts them by start,
 * fills in missing ends and passes them to the writer for the codec.
 */
#include "core/container/container_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace kolvane {
namespace {

// End given to a cue without a duration when no later cue starts after it: a cue at 12000 ms then
// ends at 17000 ms.
constexpr qint64 kMissingDurationMs = 5000;

// Compared against the trimmed, lowercased MIME type, so every entry here must be lowercase.
const QStringList kFontMimeTypes{"font/ttf",
                                 "font/otf",
                                 "font/sfnt",
                                 "application/x-truetype-font",
                                 "application/x-font-ttf",
                                 "application/x-font-truetype",
                                 "application/x-font-otf",
                                 "application/x-font-opentype",
                                 "application/vnd.ms-opentype",
                                 "application/font-sfnt"};

// The buffer is zeroed and sized by FFmpeg's own maximum for error messages.
QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

struct InputCloser
{
    // avformat_close_input takes a pointer to the pointer, so the deleter passes the address of
    // its local copy.
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;

struct PacketFree
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};

// FFmpeg calls this during blocking reads; a non-zero return aborts the current operation with an
// error.
int isCancelled(void *opaque)
{
    return static_cast<const CancelToken *>(opaque)->isCancelled() ? 1 : 0;
}

// Opens the file; a token makes a long read stop when it is cancelled.
Input openInput(const QString &path, QString *error, const CancelToken *token = nullptr)
{
    // Allocated here rather than by avformat_open_input so the interrupt callback is in place
    // before the open starts reading.
    AVFormatContext *context = avformat_alloc_context();
    if (!context) {
        if (error)
            *error = QStringLiteral("out of memory");
        return nullptr;
    }
    if (token) {
        context->interrupt_callback.callback = &isCancelled;
        // The opaque slot is a plain void pointer and isCancelled only reads through it; the token
        // must outlive the returned Input.
        context->interrupt_callback.opaque = const_cast<CancelToken *>(token);
    }
    const int opened
        = avformat_open_input(&context, QFile::encodeName(path).constData(), nullptr, nullptr);
    if (opened < 0) {
        if (error)
            *error = ffmpegError(opened);
        return nullptr; // avformat_open_input freed the context
    }
    Input input(context);
    // Containers that describe their streams in a header (Matroska, MP4) need
    // no look at the packets; others (MPEG-TS) do.
    bool known = true;
    // `known` stays true only while every stream has a codec id or is an attachment.
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVCodecParameters *par = context->streams[i]->codecpar;
        known
            = known
              && (par->codec_id != AV_CODEC_ID_NONE || par->codec_type == AVMEDIA_TYPE_ATTACHMENT);
    }
    // A file with no streams in its header is probed too, since some containers reveal streams
    // only from packets. A failed probe is ignored and the input is still returned.
    if (!known || context->nb_streams == 0)
        avformat_find_stream_info(context, nullptr);
    return input;
}

QString metadata(const AVStream *stream, const char *key)
{
    // With flags 0 av_dict_get matches the key case-insensitively; a missing key gives an empty
    // string.
    const AVDictionaryEntry *entry = av_dict_get(stream->metadata, key, nullptr, 0);
    return entry ? QString::fromUtf8(entry->value) : QString();
}

// The codecs treated as editable text; the same test decides readContainer's `editable` and
// whether extractTrack accepts a track.
bool isTextCodec(AVCodecID id)
{
    switch (id) {
    case AV_CODEC_ID_ASS:
    case AV_CODEC_ID_SSA:
    case AV_CODEC_ID_SUBRIP:
    case AV_CODEC_ID_TEXT:
    case AV_CODEC_ID_MOV_TEXT:
    case AV_CODEC_ID_WEBVTT:
        return true;
    default:
        return false;
    }
}

// The file's subtitle streams, in order: the index of number N is at [N].
QList<int> subtitleStreams(const AVFormatContext *context)
{
    // With a video stream 0, an audio stream 1 and subtitle streams 2 and 4, this gives [2, 4], so
    // track 1 is stream 4.
    QList<int> streams;
    for (unsigned i = 0; i < context->nb_streams; ++i)
        if (context->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE)
            streams.append(int(i));
    return streams;
}

QByteArray attachmentBytes(const AVStream *stream)
{
    const AVCodecParameters *par = stream->codecpar;
    // A stream without extradata yields an empty array, which extractFonts skips and which gives
    // an ASS or WebVTT file a default header.
    if (!par->extradata || par->extradata_size <= 0)
        return {};
    return QByteArray(reinterpret_cast<const char *>(par->extradata), par->extradata_size);
}

bool isFontStream(const AVStream *stream)
{
    // Both conditions must hold: an attachment stream, and a font by name or MIME type.
    return stream->codecpar->codec_type == AVMEDIA_TYPE_ATTACHMENT
           && isFontAttachment(metadata(stream, "filename"), metadata(stream, "mimetype"));
}

// One packet of the track, in milliseconds.
struct Cue
{
    // Times in milliseconds; `end` stays -1 until extractTrack fills in a cue without a duration.
    qint64 start = 0;
    qint64 end = 0;
    QByteArray data;
    QByteArray identifier; // WebVTT
    QByteArray settings;   // WebVTT
};

QByteArray sideData(const AVPacket *packet, AVPacketSideDataType type)
{
    size_t size = 0;
    const uint8_t *data = av_packet_get_side_data(packet, type, &size);
    // Empty when the packet carries no side data of that type.
    return data ? QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)) : QByteArray();
}

QByteArray clockTime(qint64 ms, char separator, bool centiseconds)
{
    // Negative times are written as zero.
    ms = std::max<qint64>(0, ms);
    const qint64 hours = ms / 3'600'000;
    const int minutes = int(ms / 60'000 % 60);
    const int seconds = int(ms / 1000 % 60);
    if (centiseconds) {
        // The centisecond form rounds to the nearest hundredth and takes every field from that
        // rounded count, so the carry propagates. For example, 3599995 ms becomes cs 360000 and is
        // written "1:00:00.00", with hours unpadded.
        const qint64 cs = (ms + 5) / 10;
        return QStringLiteral("%1:%2:%3.%4")
            .arg(cs / 360'000)
            .arg(int(cs / 6000 % 60), 2, 10, QLatin1Char('0'))
            .arg(int(cs / 100 % 60), 2, 10, QLatin1Char('0'))
            .arg(int(cs % 100), 2, 10, QLatin1Char('0'))
            .toLatin1();
    }
    // The millisecond form pads hours to two digits: 3723004 ms with ',' gives "01:02:03,004".
    return QStringLiteral("%1:%2:%3%4%5")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(QLatin1Char(separator))
        .arg(int(ms % 1000), 3, 10, QLatin1Char('0'))
        .toLatin1();
}

QByteArray withoutTrailingNewlines(QByteArray text)
{
    // Removes any mix of CR and LF at the end, so a CRLF ending goes too.
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

// Matroska keeps an ASS line as "ReadOrder,Layer,Style,Name,MarginL,MarginR,
// MarginV,Effect,Text" with the times on the block; the header holds the rest.
QByteArray assFile(const QByteArray &header, const QList<Cue> &cues)
{
    QByteArray out = header;
    if (!out.isEmpty() && !out.endsWith('\n'))
        out += '\n';
    // A header without an [Events] section gets one with the standard format line, so the Dialogue
    // lines that follow belong to a section.
    if (!out.contains("[Events]"))
        out += "\n[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
               "Effect, Text\n";
    struct Line
    {
        qint64 order;
        QByteArray text;
    };
    QList<Line> lines;
    lines.reserve(cues.size());
    for (const Cue &cue : cues) {
        QList<QByteArray> fields;
        qsizetype from = 0;
        // Only the first eight commas split, so the ninth field, the text, can itself hold commas.
        for (int i = 0; i < 8; ++i) {
            const qsizetype comma = cue.data.indexOf(',', from);
            if (comma < 0)
                break;
            fields.append(cue.data.mid(from, comma - from));
            from = comma + 1;
        }
        if (fields.size() != 8)
            continue; // not a Matroska ASS block
        // The text is kept up to the end of the block, commas included.
        fields.append(withoutTrailingNewlines(cue.data.mid(from)));
        bool numbered = false;
        // A ReadOrder that is not a number falls back to the count of lines kept so far.
        const qint64 order = fields[0].trimmed().toLongLong(&numbered);
        // ReadOrder is dropped and the block's times go after Layer. For example,
        // "3,0,Default,,0,0,0,,Hi, you" at 1500 to 4000 ms becomes "Dialogue:
        // 0,0:00:01.50,0:00:04.00,Default,,0,0,0,,Hi, you".
        QByteArray line = "Dialogue: " + fields[1] + ',' + clockTime(cue.start, '.', true) + ','
                          + clockTime(cue.end, '.', true);
        for (int i = 2; i < 9; ++i)
            line += ',' + fields[i];
        lines.append({numbered ? order : lines.size(), line});
    }
    // The stored order is the script's; the blocks are in time order.
    std::stable_sort(
        lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.order < b.order; });
    // The stable sort keeps lines with equal order in their time order.
    for (const Line &line : lines)
        out += line.text + '\n';
    return out;
}

QByteArray cueText(AVCodecID codec, const QByteArray &data)
{
    // Every codec but MP4 text is taken as plain text with its trailing line breaks removed.
    if (codec != AV_CODEC_ID_MOV_TEXT)
        return withoutTrailingNewlines(data);
    // tx3g: a 16-bit big-endian length, the text, then style boxes.
    if (data.size() < 2)
        return {};
    // For example, the bytes 00 05 followed by "Hello" and style boxes give "Hello". mid stops at
    // the end of the data when the length claims more.
    const int length = (uchar(data[0]) << 8) | uchar(data[1]);
    return withoutTrailingNewlines(data.mid(2, length));
}

QByteArray srtFile(AVCodecID codec, const QList<Cue> &cues)
{
    QByteArray out;
    int index = 0;
    for (const Cue &cue : cues) {
        const QByteArray text = cueText(codec, cue.data);
        // Blank cues are skipped and the counter advances only for written cues, so the SRT
        // numbers stay consecutive.
        if (text.trimmed().isEmpty())
            continue;
        out += QByteArray::number(++index) + '\n' + clockTime(cue.start, ',', false) + " --> "
               + clockTime(cue.end, ',', false) + '\n' + text + "\n\n";
    }
    return out;
}

QByteArray webvttFile(const QByteArray &header, const QList<Cue> &cues)
{
    // The track's own header is kept only when it starts with "WEBVTT"; otherwise a bare signature
    // line is written. The blank line then ends the header.
    QByteArray out = header.startsWith("WEBVTT") ? withoutTrailingNewlines(header) : "WEBVTT";
    out += "\n\n";
    for (const Cue &cue : cues) {
        // The cue identifier and settings come from the packet's side data; each is written only
        // when present.
        if (!cue.identifier.isEmpty())
            out += cue.identifier + '\n';
        out += clockTime(cue.start, '.', false) + " --> " + clockTime(cue.end, '.', false);
        if (!cue.settings.isEmpty())
            out += ' ' + cue.settings;
        out += '\n' + withoutTrailingNewlines(cue.data) + "\n\n";
    }
    return out;
}

QString safeFileName(const QString &stored, const QString &mimeType)
{
    // Backslashes become slashes first so fileName() drops a folder part written in either style:
    // "..\\fonts\\A:b.ttf" becomes "A_b.ttf".
    QString name
        = QFileInfo(QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    for (QChar &c : name)
        if (c.unicode() < 0x20 || QStringLiteral(":*?\"<>|").contains(c))
            c = QLatin1Char('_');
    // Leading dots are dropped, so the name can be neither hidden nor "..".
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("font");
    const QString suffix = QFileInfo(name).suffix().toLower();
    // A name without a .ttf or .otf suffix gets one appended, keeping its own: "Font.bin" with
    // "font/otf" becomes "Font.bin.otf".
    if (suffix != QLatin1String("ttf") && suffix != QLatin1String("otf"))
        name += mimeType.contains(QLatin1String("otf"))
                        || mimeType.contains(QLatin1String("opentype"))
                    ? QStringLiteral(".otf")
                    : QStringLiteral(".ttf");
    return name;
}

QString uniquePath(const QDir &folder, const QString &name)
{
    QString candidate = folder.filePath(name);
    const QFileInfo info(name);
    // A name already taken gets a count before its suffix, from 2 upwards: "A.ttf", then "A
    // (2).ttf", then "A (3).ttf".
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = folder.filePath(
            QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    return candidate;
}

} // namespace

bool ContainerContents::hasEditableTrack() const
{
    return std::any_of(
        tracks.cbegin(), tracks.cend(), [](const ContainerTrack &t) { return t.editable; });
}

bool isFontAttachment(const QString &fileName, const QString &mimeType)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // Either test is enough: a .ttf or .otf name, or a MIME type from kFontMimeTypes.
    return suffix == QLatin1String("ttf") || suffix == QLatin1String("otf")
           || kFontMimeTypes.contains(mimeType.trimmed().toLower());
}

QString languageName(const QString &code, const QString &uiLocale)
{
    // QLocale reads the two- and three-letter codes files use; ICU names the
    // language in the UI's.
    const QLocale locale(code);
    // An empty code, or one QLocale cannot tie to a language, is returned unchanged.
    if (code.isEmpty() || locale.language() == QLocale::C)
        return code;
    const QString tag = locale.bcp47Name();
    icu::UnicodeString name;
    // ICU names the language of `tag` in the UI locale's language; an empty result falls back to
    // the code.
    icu::Locale(tag.toLatin1().constData())
        .getDisplayLanguage(icu::Locale(uiLocale.toLatin1().constData()), name);
    if (name.isEmpty())
        return code;
    std::string utf8;
    name.toUTF8String(utf8);
    return QString::fromStdString(utf8);
}

QString fontMimeType(const QString &fileName)
{
    // Any suffix other than .otf, in any case, is reported as TrueType.
    return QFileInfo(fileName).suffix().compare(QLatin1String("otf"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("font/otf")
               : QStringLiteral("font/ttf");
}

std::optional<ContainerContents> readContainer(const QString &path, QString *error)
{
    // Opened without a token, so reading the header cannot be cancelled.
    const Input input = openInput(path, error);
    if (!input)
        return std::nullopt;
    ContainerContents contents;
    const QList<int> streams = subtitleStreams(input.get());
    // `n` becomes the track number, matching the index extractTrack looks up.
    for (qsizetype n = 0; n < streams.size(); ++n) {
        const AVStream *stream = input->streams[streams[n]];
        const AVCodecID codec = stream->codecpar->codec_id;
        QString language = metadata(stream, "language");
        // "und" is the code for an undetermined language and is stored as empty.
        if (language == QLatin1String("und"))
            language.clear();
        contents.tracks.append({.number = int(n),
                                .codec = QString::fromUtf8(avcodec_get_name(codec)),
                                .language = language,
                                .title = metadata(stream, "title"),
                                .isDefault = (stream->disposition & AV_DISPOSITION_DEFAULT) != 0,
                                .editable = isTextCodec(codec)});
    }
    // Fonts are searched among every stream, not only the subtitle streams; the size is that of
    // the attachment's data.
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream *stream = input->streams[i];
        if (isFontStream(stream))
            contents.fonts.append({metadata(stream, "filename"),
                                   metadata(stream, "mimetype"),
                                   stream->codecpar->extradata_size});
    }
    return contents;
}

std::optional<ExtractedTrack>
extractTrack(const QString &path, int number, QString *error, const CancelToken &token)
{
    const auto fail = [error](const QString &reason) -> std::optional<ExtractedTrack> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    QString openError;
    const Input input = openInput(path, &openError, &token);
    if (!input)
        return fail(openError);
    const QList<int> streams = subtitleStreams(input.get());
    // The number is checked against the same subtitle-stream list readContainer numbered from.
    if (number < 0 || number >= streams.size())
        return fail(QStringLiteral("no subtitle track %1").arg(number));
    const int index = streams[number];
    AVStream *stream = input->streams[index];
    const AVCodecID codec = stream->codecpar->codec_id;
    if (!isTextCodec(codec))
        return fail(QStringLiteral("track %1 is not a text track").arg(number));
    // Only this track's packets are read; the demuxer skips over the rest.
    for (unsigned i = 0; i < input->nb_streams; ++i)
        input->streams[i]->discard = int(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

    const AVRational ms{1, 1000};
    QList<Cue> cues;
    const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    int read = 0;
    while ((read = av_read_frame(input.get(), packet.get())) >= 0) {
        if (packet->stream_index == index) {
            // The presentation time is preferred, then the decoding time; a packet with neither
            // starts at 0.
            const int64_t at = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
            Cue cue;
            cue.start = at == AV_NOPTS_VALUE ? 0 : av_rescale_q(at, stream->time_base, ms);
            // A packet without a positive duration gets -1, filled in after sorting.
            cue.end = packet->duration > 0
                          ? cue.start + av_rescale_q(packet->duration, stream->time_base, ms)
                          : -1;
            cue.data = QByteArray(reinterpret_cast<const char *>(packet->data), packet->size);
            cue.identifier = sideData(packet.get(), AV_PKT_DATA_WEBVTT_IDENTIFIER);
            cue.settings = sideData(packet.get(), AV_PKT_DATA_WEBVTT_SETTINGS);
            cues.append(std::move(cue));
        }
        av_packet_unref(packet.get());
    }
    // A cancelled token aborts av_read_frame with an error, so cancellation is checked before that
    // error is reported as a read failure.
    if (token.isCancelled())
        return fail(QStringLiteral("cancelled"));
    // Only end of file finishes normally; any other error drops every cue read so far.
    if (read != AVERROR_EOF)
        return fail(ffmpegError(read));

    // The stable sort keeps packets with the same start in the order they were read.
    std::stable_sort(
        cues.begin(), cues.end(), [](const Cue &a, const Cue &b) { return a.start < b.start; });
    // For example, cues at 1000 and 3000 ms without durations end at 3000 and 8000 ms.
    for (qsizetype i = 0; i < cues.size(); ++i)
        if (cues[i].end < 0)
            cues[i].end = i + 1 < cues.size() && cues[i + 1].start > cues[i].start
                              ? cues[i + 1].start
                              : cues[i].start + kMissingDurationMs;
    // For ASS and WebVTT tracks the stream's extradata holds the file header.
    const QByteArray header = attachmentBytes(stream);
    switch (codec) {
    case AV_CODEC_ID_ASS:
    case AV_CODEC_ID_SSA:
        return ExtractedTrack{assFile(header, cues), QStringLiteral("track.ass")};
    case AV_CODEC_ID_WEBVTT:
        return ExtractedTrack{webvttFile(header, cues), QStringLiteral("track.vtt")};
    // SubRip, plain text and MP4 text all become SRT through cueText.
    default:
        return ExtractedTrack{srtFile(codec, cues), QStringLiteral("track.srt")};
    }
}

std::optional<QStringList> extractFonts(const QString &path, const QString &folder, QString *error)
{
    // The file is opened again here, independently of any earlier read of it.
    const Input input = openInput(path, error);
    if (!input)
        return std::nullopt;
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create ") + folder;
        return std::nullopt;
    }
    const QDir dir(folder);
    QStringList written;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream *stream = input->streams[i];
        const QByteArray bytes = attachmentBytes(stream);
        // Non-font attachments and fonts without data are skipped.
        if (!isFontStream(stream) || bytes.isEmpty())
            continue;
        const QString target = uniquePath(
            dir, safeFileName(metadata(stream, "filename"), metadata(stream, "mimetype")));
        QFile file(target);
        // A failed write removes that partial file and fails the whole call, while files written
        // before it stay in the folder.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            if (error)
                *error = file.errorString();
            file.remove();
            return std::nullopt;
        }
        written.append(target);
    }
    return written;
}

} // namespace kolvane
