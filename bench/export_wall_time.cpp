// Wall time of one burn through the export service (progress reports, probe,
// font configuration) against the same FFmpeg command run by hand, measured
// in the same run, alternating, median of five. Goal: within 5 %.
#include "core/editor/editor_controller.h"
#include "core/editor/localized_editor_texts.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/export/ffmpeg_runner.h"
#include "core/fonts/font_config.h"
#include "core/formats/ass/ass_generator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kolvane;

namespace {

// Five rounds per path; the median of five is the third smallest, v[2].
constexpr int kRounds = 5;

qint64 byService(FfmpegExportService &service,
                 const QString &ass,
                 const QString &conf,
                 const QString &video,
                 const QString &output)
{
    // The clock starts before exportStream, so setting up the stream counts along with the burn.
    QElapsedTimer clock;
    clock.start();
    ExportStream *stream = service.exportStream(
        ass, conf, {ExportContainer::mp4, ExportPreset::standard}, output, video);
    // A local event loop runs until the stream reports finished or failed. Only finished sets ok,
    // so a failure returns -1.
    QEventLoop loop;
    bool ok = false;
    QObject::connect(stream, &ExportStream::finished, &loop, [&] {
        ok = true;
        loop.quit();
    });
    QObject::connect(stream, &ExportStream::failed, &loop, &QEventLoop::quit);
    loop.exec();
    return ok ? clock.elapsed() : -1;
}

// Runs the arguments buildFfmpegArgs makes for the service, with FONTCONFIG_FILE pointing at the
// same font configuration, so both burns use the same command line and fonts.
qint64 byHand(const QString &ass, const QString &conf, const QString &video, const QString &output)
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("ffmpeg"),
                  FfmpegExportService::buildFfmpegArgs(
                      ass, {ExportContainer::mp4, ExportPreset::standard}, output, video));
    // Waits at most 600000 ms, ten minutes; a timeout or a nonzero exit code gives -1.
    const bool ok = process.waitForFinished(600000) && process.exitCode() == 0;
    return ok ? clock.elapsed() : -1;
}

// Takes the vector by value, so sorting leaves the caller's order untouched.
qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the font files go to a test folder
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("source.mp4"));
    QProcess make;
    // A 6 s, 1280x720 test picture with an AAC sine tone, so the burn also carries an audio
    // stream.
    make.start(QStringLiteral("ffmpeg"),
               {"-hide_banner", "-loglevel", "error",     "-y",
                "-f",           "lavfi",     "-i",        "testsrc2=size=1280x720:rate=25",
                "-f",           "lavfi",     "-i",        "sine",
                "-t",           "6",         "-pix_fmt",  "yuv420p",
                "-c:a",         "aac",       "-shortest", video});
    if (!make.waitForFinished(600000) || make.exitCode() != 0)
        return 1;
    const LocalizedEditorTexts texts{englishAppLocalizations()};
    const QString ass = dir.filePath(QStringLiteral("demo.ass"));
    QFile file(ass);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(AssGenerator::generate(EditorController::demoDocument(texts, {})).toUtf8())
               < 0)
        return 1;
    file.close();
    QString error;
    // Writes a font configuration file and returns its path, which both burns use; when nothing is
    // returned, error holds the message.
    const std::optional<QString> conf = writeLocalFontConf({}, &error);
    if (!conf) {
        std::fprintf(stderr, "export_wall_time: %s\n", qPrintable(error));
        return 1;
    }

    FfmpegRunner runner;
    FfmpegExportService service(runner);
    std::vector<qint64> service_ms, hand_ms;
    for (int i = 0; i < kRounds; ++i) {
        // Both burns of a round write the same file name, the service first, then by hand.
        const QString output = dir.filePath(QStringLiteral("out%1.mp4").arg(i));
        service_ms.push_back(byService(service, ass, *conf, video, output));
        hand_ms.push_back(byHand(ass, *conf, video, output));
    }
    // -1 marks a failed burn, and any single failure ends the run.
    if (std::ranges::count(service_ms, -1) || std::ranges::count(hand_ms, -1)) {
        std::fprintf(stderr, "export_wall_time: a burn failed\n");
        return 1;
    }
    // The ratio uses the two medians: service 1050 ms against 1000 ms by hand prints 1.050, right
    // at the goal.
    const qint64 s = median(service_ms), h = median(hand_ms);
    std::printf("burn 6 s 1280x720 (standard): service %lld ms, ffmpeg by hand %lld ms, "
                "ratio %.3f (goal <= 1.05)\n",
                static_cast<long long>(s),
                static_cast<long long>(h),
                double(s) / double(h));
    return 0;
}
