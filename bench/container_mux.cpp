// A track export (the video and audio copied, the subtitles and their fonts
// added) through BurnJob against the same copy typed by hand, on a long
// 1080p MKV, alternating, median of three; and the time to take one track
// out of that file. Goals: the export within 1.2x the hand-typed command,
// the extraction under a second for a two-hour file.
//
// The long file is a ten-second 1080p segment copied over and over (quick to
// make on a shared machine); --minutes N sets its length (120 by default).
#include "core/formats/ass/ass_parser.h"
#include "core/container/container_reader.h"
#include "core/export/burn_job.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/export/ffmpeg_runner.h"
#include "core/fonts/font_config.h"
#include "renderer/kvl_font_native.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

using namespace kolvane;

namespace {

// An odd count makes the median a single middle run.
constexpr int kRounds = 3;

// Runs ffmpeg from the PATH with only errors logged and waits with no timeout; true only when it
// exits with status 0.
bool ffmpeg(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{"-hide_banner", "-loglevel", "error"} + args);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

// Lines over the whole length, two styles, a font change now and then.
QByteArray longScript(int minutes)
{
    // The two styles use Arimo and Bangers, and the \fn tag below uses Tinos, the same three fonts
    // that byHand attaches.
    QByteArray out = "[Script Info]\nScriptType: v4.00+\nPlayResX: 1920\nPlayResY: 1080\n"
                     "Language: en\n\n[V4+ Styles]\nFormat: Name, Fontname, Fontsize\n"
                     "Style: Default,Arimo,60\nStyle: Sign,Bangers,50\n\n[Events]\n"
                     "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
                     "Effect, Text\n";
    // One two-second line every three seconds, with every tenth line in the Sign style; 120
    // minutes gives 2400 lines.
    for (int s = 0; s < minutes * 60; s += 3) {
        const auto at = [](int seconds) {
            // Formats as h:mm:ss.00, for example 3725 seconds as 1:02:05.00.
            return QStringLiteral("%1:%2:%3.00")
                .arg(seconds / 3600)
                .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                .toLatin1();
        };
        out += "Dialogue: 0," + at(s) + ',' + at(s + 2) + (s % 30 ? ",Default" : ",Sign")
               + ",,0,0,0,," + (s % 60 ? "" : "{\\fnTinos}") + "Line at " + QByteArray::number(s)
               + "\n";
    }
    return out;
}

qint64 byJob(FfmpegExportService &service,
             const std::shared_ptr<const AssDocument> &document,
             const QString &video,
             const QString &conf,
             BackgroundPool &scans,
             const QString &output)
{
    // The time covers building the job, starting it and the event loop up to finished or failed.
    QElapsedTimer clock;
    clock.start();
    BurnJob job(service,
                {document,
                 video,
                 {ExportContainer::mkv, ExportPreset::standard, ExportMethod::track},
                 output,
                 conf,
                 fontScanner(scans)});
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&job, &BurnJob::finished, &loop, [&] {
        // Only finished sets ok, so a failure returns -1 after printing the error.
        ok = true;
        loop.quit();
    });
    QObject::connect(&job, &BurnJob::failed, &loop, [&](const ExportException &e) {
        std::fprintf(stderr, "container_mux: %s\n", qPrintable(e.toString()));
        loop.quit();
    });
    job.start();
    loop.exec();
    return ok ? clock.elapsed() : -1;
}

qint64
byHand(const QString &video, const QString &ass, const QStringList &fonts, const QString &output)
{
    // Every stream of both inputs is mapped and copied without re-encoding, like a track export.
    QStringList args{"-y", "-i", video, "-i", ass, "-map", "0", "-map", "1", "-c", "copy"};
    for (qsizetype i = 0; i < fonts.size(); ++i)
        args << "-attach" << fonts[i] << QStringLiteral("-metadata:s:t:%1").arg(i)
             << "mimetype=font/ttf";
    args << output;
    QElapsedTimer clock;
    clock.start();
    return ffmpeg(args) ? clock.elapsed() : -1;
}

// What the export does after ffmpeg and the hand-typed command does not: the
// finished file is written to the disk before it takes the destination's
// name, so a crash cannot leave a torn video there.
qint64 syncToDisk(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    // The file is opened read-write so its handle can be passed to fsync; an open or sync failure
    // returns -1.
    if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0)
        return -1;
    return clock.elapsed();
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    // Takes the upper middle for an even count; the vectors here always hold kRounds values.
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int minutes = 120;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf("--minutes"); at >= 0 && at + 1 < args.size())
        minutes = std::max(1, args[at + 1].toInt());

    QTemporaryDir dir;
    const QString segment = dir.filePath("segment.mkv");
    const QString video = dir.filePath("long.mkv");
    const QString ass = dir.filePath("subs.ass");
    QElapsedTimer making;
    making.start();
    if (!ffmpeg({"-y",
                 "-f",
                 "lavfi",
                 "-i",
                 "testsrc2=size=1920x1080:rate=25",
                 "-f",
                 "lavfi",
                 "-i",
                 "sine=frequency=440:sample_rate=48000",
                 "-t",
                 "10",
                 "-pix_fmt",
                 "yuv420p",
                 "-c:v",
                 "libx264",
                 "-preset",
                 "ultrafast",
                 "-b:v",
                 "1500k",
                 "-c:a",
                 "aac",
                 segment})
        || !ffmpeg({"-y",
                    "-stream_loop",
                    QString::number(minutes * 6 - 1),
                    "-i",
                    segment,
                    "-c",
                    "copy",
                    video})) {
        std::fprintf(stderr, "container_mux: cannot make the video\n");
        return 1;
    }
    QFile file(ass);
    // The script is written to disk so that the hand-typed command reads it as a file, while the
    // job is given the parsed document.
    if (!file.open(QIODevice::WriteOnly) || file.write(longScript(minutes)) < 0)
        return 1;
    file.close();
    std::printf("video: %d min 1080p, %.0f MB, made in %lld s\n",
                minutes,
                double(QFileInfo(video).size()) / 1e6,
                making.elapsed() / 1000);

    // KOLVANE_SOURCE_DIR must be defined at build time; the fonts are read from the source tree.
    const QString shipped = QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts");
    QString error;
    // The returned conf path is passed to the job; on failure, error holds the reason.
    const std::optional<QString> conf
        = writeFolderFontConf(shipped, dir.filePath("conf"), "en", &error);
    if (!conf) {
        std::fprintf(stderr, "container_mux: %s\n", qPrintable(error));
        return 1;
    }
    QFile script(ass);
    script.open(QIODevice::ReadOnly);
    // The document is parsed from the same file that the hand-typed command attaches, so both
    // exports carry the same subtitles.
    const auto document = std::make_shared<const AssDocument>(
        AssParser::parse(QString::fromUtf8(script.readAll())));
    const QStringList fonts{shipped + "/Arimo-Regular.ttf",
                            shipped + "/Bangers-Regular.ttf",
                            shipped + "/Tinos-Regular.ttf"};

    FfmpegRunner runner;
    FfmpegExportService service(runner);
    BackgroundPool scans(QStringLiteral("font-scan"));
    // Each round runs the hand-typed command first and then the job, so neither one always gets
    // the warmer cache.
    std::vector<qint64> job, hand, handSynced;
    for (int round = 0; round < kRounds; ++round) {
        hand.push_back(byHand(video, ass, fonts, dir.filePath("hand.mkv")));
        const qint64 sync = syncToDisk(dir.filePath("hand.mkv"));
        // A failure in either the copy or the sync marks the synced time as -1.
        handSynced.push_back(hand.back() < 0 || sync < 0 ? -1 : hand.back() + sync);
        job.push_back(byJob(service, document, video, *conf, scans, dir.filePath("job.mkv")));
        QFile::remove(dir.filePath("hand.mkv"));
        // The job's file from the last round is kept, because the extraction below reads it.
        if (round + 1 < kRounds)
            QFile::remove(dir.filePath("job.mkv"));
        // Any failed run ends the benchmark with status 1 instead of taking a median that includes
        // -1.
        if (job.back() < 0 || hand.back() < 0 || handSynced.back() < 0)
            return 1;
    }
    const qint64 jobMs = median(job);
    const qint64 handMs = median(hand);
    const qint64 syncedMs = median(handSynced);
    std::printf("track export: job %lld ms, ffmpeg -c copy by hand %lld ms, ratio %.2f; by hand "
                "and written to the disk as the job does %lld ms, ratio %.2f (goal <= 1.20)\n",
                jobMs,
                handMs,
                double(jobMs) / double(std::max<qint64>(1, handMs)),
                syncedMs,
                double(jobMs) / double(std::max<qint64>(1, syncedMs)));

    std::vector<qint64> extraction;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        // Track 0 of the exported file is extracted once per round, and each round is timed
        // separately.
        if (!extractTrack(dir.filePath("job.mkv"), 0, &error)) {
            std::fprintf(stderr, "container_mux: %s\n", qPrintable(error));
            return 1;
        }
        extraction.push_back(clock.elapsed());
    }
    std::printf("track extraction: %lld ms for %d min (goal < 1000 ms for 120 min)\n",
                median(extraction),
                minutes);
    return 0;
}
