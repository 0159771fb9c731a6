#pragma once

#include <QProcess>
#include <QString>

// A 1080p, 25 fps H.264 test picture of `seconds`, made with ffmpeg at `path`;
// false when ffmpeg failed.
inline bool makeHdVideo(const QString &path, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner",
                  "-loglevel",
                  "error",
                  "-y",
                  "-f",
                  "lavfi",
                  "-i",
                  "testsrc2=size=1920x1080:rate=25",
                  "-t",
                  QString::number(seconds),
                  "-pix_fmt",
                  "yuv420p",
                  "-c:v",
                  "libx264",
                  "-preset",
                  "ultrafast",
                  path});
    return ffmpeg.waitForFinished(180000) && ffmpeg.exitCode() == 0;
}
