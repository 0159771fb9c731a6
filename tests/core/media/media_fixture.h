#pragma once

// Small media files made with ffmpeg's lavfi sources at test time:
// "tone": 1 s silence, 1 s of 440 Hz at half scale (-6 dBFS), 1 s silence.
#include "core/media/audio_peak_decoder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include <memory>

namespace kolvane::test {

inline constexpr const char *kToneExpression = "if(between(t,1,2-1/48000),0.5*sin(2*PI*440*t),0)";

inline bool runFfmpeg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

inline QStringList smallVideo(int seconds = 3)
{
    return {"-f",
            "lavfi",
            "-i",
            QStringLiteral("testsrc2=size=64x36:rate=10:duration=%1").arg(seconds)};
}

inline QStringList toneAudio(const QString &expression = QString::fromLatin1(kToneExpression),
                             int channels = 1)
{
    QString channelExpr = expression;
    for (int i = 1; i < channels; ++i)
        channelExpr += QLatin1Char('|') + expression;
    return {"-f", "lavfi", "-i", QStringLiteral("aevalsrc='%1':s=48000:d=3").arg(channelExpr)};
}

// A video whose one audio stream (lossless) holds the tone.
inline bool makeToneVideo(const QString &path)
{
    return runFfmpeg(
        smallVideo() + toneAudio()
        + QStringList{"-map", "0:v", "-map", "1:a", "-c:v", "mpeg4", "-c:a", "pcm_s16le", path});
}

// The tone video's peaks, or nothing when it could not be made or decoded.
inline std::shared_ptr<const AudioPeaks> toneVideoPeaks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone.mkv"));
    if (!makeToneVideo(path))
        return nullptr;
    DecodedPeaks decoded = decodeAudioPeaks(path, 0);
    if (decoded.status != DecodedPeaks::Status::ok)
        return nullptr;
    return std::make_shared<const AudioPeaks>(std::move(decoded.peaks));
}

inline bool makeSilentVideo(const QString &path)
{
    return runFfmpeg(smallVideo() + QStringList{"-c:v", "mpeg4", path});
}

} // namespace kolvane::test
