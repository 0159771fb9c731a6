/*
 * Tiny clips are generated and checked by calling the real ffmpeg and ffprobe programs as child
 * processes. runTool is the shared launcher: makeClip builds input videos, frameAt pulls one
 * decoded frame as packed RGB, and pixel and isRed read colors out of that buffer. streamFields
 * and decodesCleanly inspect outputs through ffprobe and ffmpeg. runToEnd connects to an
 * ExportStream's signals and uses waitFor, which spins the Qt event loop, so the queued progress,
 * finished and failed signals are delivered while the test waits.
 */
#pragma once

// Real FFmpeg runs on tiny generated clips: a 320x180 test pattern with a
// sine tone, and a subtitle that paints a solid red box.
#include "core/export/ffmpeg_export_service.h"
#include "core/export/ffmpeg_runner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kolvane::test {

// Pixel offsets in frameAt's buffer assume this width, so clips decoded at any other size give
// wrong indexes.
inline constexpr int kClipWidth = 320;
inline constexpr int kClipHeight = 180;

// The red box covers x 20..140, y 20..80 from 0:00:00 to 0:00:05.
inline constexpr const char *kRedBoxAss = R"([Script Info]
ScriptType: v4.00+
PlayResX: 320
PlayResY: 180

[V4+ Styles]
Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding
Style: Default,Arimo,20,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,0,0,7,0,0,0,1

[Events]
Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text
Dialogue: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,{\pos(20,20)\1c&H0000FF&\p1}m 0 0 l 120 0 120 60 0 60{\p0}
)";

inline bool waitFor(const std::function<bool()> &done, int ms = 60000)
{
    // Events are processed while polling, so signals can reach the lambdas. The final done() call
    // reports whether the wait succeeded or timed out.
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return done();
}

// ffmpeg or ffprobe, quietly; standard output, or nothing when it failed.
inline std::optional<QByteArray> runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    // The banner and log output are silenced so that standard output carries only the tool's data.
    process.start(tool, QStringList{"-hide_banner", "-loglevel", "error"} + arguments);
    // A timeout, a crash or a nonzero exit all return nothing.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

inline bool makeClip(const QString &path, int seconds = 2)
{
    // Video and tone come from lavfi sources. "-t" caps the length, and "-shortest" ends the file
    // with the shorter stream.
    return runTool("ffmpeg",
                   {"-y", "-f", "lavfi", "-i",
                    QStringLiteral("testsrc2=size=%1x%2:rate=25").arg(kClipWidth).arg(kClipHeight),
                    "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000",
                    "-t", QString::number(seconds), "-pix_fmt", "yuv420p", "-c:a", "aac",
                    "-shortest", path})
        .has_value();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure, as does failing to open the file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The frame at `seconds`, as packed RGB.
inline QByteArray frameAt(const QString &video, double seconds)
{
    // "-ss" before "-i" seeks in the input. A failed run yields an empty buffer, which makes pixel
    // return -1 values.
    return runTool("ffmpeg",
                   {"-ss", QString::number(seconds), "-i", video, "-frames:v", "1",
                    "-f", "rawvideo", "-pix_fmt", "rgb24", "-"})
        .value_or(QByteArray());
}

struct Rgb
{
    int r, g, b;
};

inline Rgb pixel(const QByteArray &rgb, int x, int y)
{
    // Three bytes per pixel, row by row: (80,50) sits at (50*320+80)*3 = 48,240.
    const qsizetype at = (qsizetype(y) * kClipWidth + x) * 3;
    // An out-of-range read returns -1 channels, and isRed rejects those.
    if (at + 2 >= rgb.size())
        return {-1, -1, -1};
    return {uchar(rgb[at]), uchar(rgb[at + 1]), uchar(rgb[at + 2])};
}

inline bool isRed(Rgb c)
{
    return c.r > 200 && c.g < 60 && c.b < 60;
}

// One ffprobe field per stream, such as "codec_type" or "codec_name".
inline QStringList streamFields(const QString &video, const QString &field)
{
    const QByteArray out = runTool("ffprobe",
                                   {"-show_entries", "stream=" + field, "-of", "csv=p=0", video})
                               .value_or(QByteArray());
    // "csv=p=0" prints one bare value per line, one line per stream, in stream order.
    return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
}

// Decoding every packet succeeds and reports nothing.
inline ::testing::AssertionResult decodesCleanly(const QString &video)
{
    QProcess process;
    process.start("ffmpeg", {"-v", "error", "-i", video, "-f", "null", "-"});
    // The run must exit with 0 and also print nothing on standard error.
    const bool ran = process.waitForFinished(60000) && process.exitCode() == 0;
    const QByteArray errors = process.readAllStandardError().trimmed();
    if (ran && errors.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << video.toStdString() << ": " << errors.toStdString();
}

// Runs one export to its end.
struct ExportOutcome
{
    QList<FfmpegProgress> events;
    bool finished = false;
    std::optional<ExportException> error;
};

inline ExportOutcome runToEnd(ExportStream *stream,
                              const std::function<void(const FfmpegProgress &)> &onEvent = {})
{
    ExportOutcome outcome;
    bool closed = false;
    QObject context; // ends the connections with this call
    // The lambdas capture locals by reference, so they must not outlive this call, which is why
    // they are tied to context.
    QObject::connect(stream, &ExportStream::progress, &context, [&](const FfmpegProgress &event) {
        outcome.events.append(event);
        if (onEvent)
            onEvent(event);
    });
    QObject::connect(stream, &ExportStream::finished, &context, [&] {
        outcome.finished = true;
        closed = true;
    });
    QObject::connect(stream, &ExportStream::failed, &context, [&](const ExportException &e) {
        outcome.error = e;
        closed = true;
    });
    // After 120 s the outcome is returned as it stands, with finished false and no error.
    waitFor([&] { return closed; }, 120000);
    return outcome;
}

} // namespace kolvane::test
