// 1. Time from a playhead change to the subtitle image painted by the
// preview's layer, with the real engine, worker thread and library. The
// reference is one direct render of the same frame by a context on this
// thread, measured in the same run.
// 2. The UI thread's share of a core while a 1080p video plays in the video
// preview with a two-line subtitle over it (decoding runs on libmpv's own
// threads; the whole process's share is printed beside it).
// Offscreen by default (the software renderer); run it under a display with
// KOLVANE_BENCH_SCREEN=1 to measure the OpenGL renderer.
#include "core/editor/editor_controller.h"
#include "core/formats/ass/ass_parser.h"
#include "core/history/history_controller.h"
#include "core/timing/timers.h"
#include "features/preview/libass_subtitle_layer.h"
#include "features/preview/subtitle_image.h"
#include "features/preview/video_preview.h"
#include "hd_video.h"
#include "renderer/kvl_context.h"
#include "renderer/subtitle_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <ctime>

#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/storage/preferences.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

// Writes a fontconfig file that loads the fonts under the source tree's assets/subtitle_fonts,
// keeps its cache inside the temporary folder and answers requests for Arial with Arimo, so the
// Default style's Arial resolves the same way on any machine.
QString fontConf(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    // When the file cannot be opened nothing is written, but the path is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(
            QStringLiteral(
                "<?xml version=\"1.0\"?>\n<fontconfig><dir>%1/assets/subtitle_fonts</dir>"
                "<cachedir>%2</cachedir><alias binding=\"same\"><family>Arial</family>"
                "<accept><family>Arimo</family></accept></alias></fontconfig>\n")
                .arg(QStringLiteral(KOLVANE_SOURCE_DIR), dir.filePath(QStringLiteral("cache")))
                .toUtf8());
    return path;
}

// Every event line starts where the previous one ends, 600 lines over 120 seconds: line i runs
// from i*200 to i*200+200 ms.
QString documentText()
{
    QString text = QStringLiteral(
        "[Script Info]\nScriptType: v4.00+\nPlayResX: 1920\nPlayResY: 1080\n\n[V4+ Styles]\n"
        "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, "
        "BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, "
        "BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"
        "Style: Default,Arial,64,&H00FFFFFF,&H00FFFFFF,&H00000000,&H7F000000,0,0,0,0,100,100,0,0,"
        "1,3,2,2,20,20,40,1\n\n[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, "
        "MarginR, MarginV, Effect, Text\n");
    // A new line every 200 ms, so every sampled playhead needs a new picture.
    for (int i = 0; i < 600; ++i)
        text
            += QStringLiteral("Dialogue: 0,%1,%2,Default,,0,0,0,,Line number %3 of the benchmark\n")
                   .arg(formatAssTime(AssTime(i * 200)), formatAssTime(AssTime(i * 200 + 200)))
                   .arg(i);
    return text;
}

// The thread clock counts only the calling thread, while the process clock adds every thread, so
// its share can exceed one core.
double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Ignores every remux request and never calls its callback.
class NoRemux final : public PlaybackRemuxer
{
public:
    void remuxForPlayback(const QString &, const QString &, Done) override {}
};

// Plays `seconds` of a 1080p video in the preview with a two-line subtitle
// and prints the CPU shares.
void playbackCpu(QApplication &app,
                 SubtitleEngine &engine,
                 CurrentLocalizations &l10n,
                 const QTemporaryDir &dir,
                 double seconds)
{
    const QString video = dir.filePath(QStringLiteral("hd.mp4"));
    // The video lasts two seconds longer than the timed run, so playback does not reach its end
    // while it is measured.
    if (!makeHdVideo(video, seconds + 2)) {
        std::printf("playback: the test video could not be made\n");
        return;
    }
    QtTimers timers;
    HistoryController history(timers);
    NoRemux remuxer;
    EditorServices services;
    services.timers = &timers;
    services.history = &history;
    services.remuxer = &remuxer;
    EditorController editor(services);
    // Keeps the header and styles (all text before the first Dialogue line), then adds one line
    // lasting ten minutes whose \N break shows two lines over the whole run.
    const QString text = documentText().section(QStringLiteral("Dialogue:"), 0, 0)
                         + QStringLiteral("Dialogue: 0,0:00:00.00,0:10:00.00,Default,,0,0,0,,"
                                          "The first line of two\\Nand here is the second\n");
    VideoPreview preview(editor, timers, l10n, {.audio = false, .render = VideoRenderApi::openGl});
    auto *layer = new LibassSubtitleLayer(
        engine, timers, l10n, std::make_shared<const AssDocument>(AssParser::parse(text)), 0ms);
    preview.setSubtitleLayer(layer, [layer](QSizeF size) { layer->setVideoSize(size); });
    // Both the preview and the layer receive every playhead change; with the preview as context,
    // the connection ends when the preview is destroyed.
    QObject::connect(&editor,
                     &EditorController::playheadChanged,
                     &preview,
                     [&](std::chrono::microseconds playhead) {
                         preview.setPlayhead(playhead);
                         layer->setPlayhead(playhead);
                     });
    preview.resize(960, 540);
    preview.show();
    preview.setVideoPath(video);
    QElapsedTimer wait;
    wait.start();
    // Waits up to 20 seconds for the player to appear, handling events for at most 20 ms per pass.
    while (!preview.player() && wait.elapsed() < 20000)
        app.processEvents(QEventLoop::AllEvents, 20);
    if (!preview.player()) {
        std::printf("playback: the video did not open\n");
        return;
    }
    int pictures = 0;
    // Counts painted pictures for the paints-per-second figure.
    QObject::connect(&preview, &VideoPreview::picturePainted, [&] { ++pictures; });
    editor.togglePlay();
    preview.syncPlayState();
    const double ui0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double all0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    QElapsedTimer wall;
    wall.start();
    // A real event loop: it sleeps between events as the program's does.
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    // CPU seconds divided by wall seconds give a fraction of a core: 2 s of CPU over 8 s is 0.25,
    // printed as 25.0 %.
    const double ui = (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - ui0) / elapsed;
    const double all = (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - all0) / elapsed;
    std::printf("playback of 1080p at 25 fps in a 960x540 preview (%s renderer): "
                "%.1f paints a second\n",
                preview.renderApi() == VideoRenderApi::openGl ? "OpenGL" : "software",
                pictures / elapsed);
    std::printf("UI thread: %.1f %% of a core; whole process (decoding included): %.1f %%\n",
                ui * 100,
                all * 100);
    editor.togglePlay();
    preview.syncPlayState();
    preview.releaseForExit();
}

// Picks index floor(p * size), capped at the last element; with 399 samples, p = 0.5 picks index
// 199 and p = 0.99 picks 395. The vector must not be empty.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("KOLVANE_BENCH_SCREEN"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses a decimal comma
    QTemporaryDir dir;
    const QString conf = fontConf(dir);
    const QString text = documentText();
    auto prefs = Preferences::openFile(dir.filePath(QStringLiteral("p.ini")));
    LocaleController locale(*prefs);
    CurrentLocalizations l10n(locale, [] { return QStringList{QStringLiteral("en")}; });

    QtTimers timers;
    SubtitleEngine engine;
    engine.setConf(conf, 1);
    LibassSubtitleLayer layer(
        engine, timers, l10n, std::make_shared<const AssDocument>(AssParser::parse(text)), 0ms);
    layer.resize(960, 540);
    layer.show();
    // Polls for up to 10 seconds; processEvents returns at once when nothing is queued, so the
    // loop spins rather than sleeps. It checks done() once more after the loop, so the result
    // reflects the state at return.
    const auto waitFor = [&](const std::function<bool()> &done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 10000)
            app.processEvents(QEventLoop::AllEvents);
        return done();
    };
    // The layer renders nothing until the engine is ready, and only then does timing start.
    waitFor([&] { return engine.status() == EngineStatus::ready; });

    std::vector<double> samples;
    // Playhead i*200+100 falls in the middle of line i (for example i = 1 gives 300 ms, inside
    // 200–400 ms), so each sample asks for a different subtitle than the one before.
    for (int i = 1; i < 400; ++i) {
        // The paint count before the change is the baseline; the sample ends on the first paint
        // after it.
        const int paints = layer.image()->paintCount();
        QElapsedTimer t;
        t.start();
        layer.setPlayhead(std::chrono::milliseconds(i * 200 + 100));
        // Painted: the new image reached the screen.
        if (!waitFor([&] { return layer.image()->paintCount() > paints; }))
            break;
        // After a 10-second timeout the loop stops, so there can be fewer than 399 samples.
        samples.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    // Reference: the same frames rendered directly, without worker or painting.
    auto context = KvlContext::create(conf);
    context->setDocument(text);
    // Uses the layer's 960x540 size and the document's 1920x1080 PlayRes, so the reference renders
    // the same frames at the same scale.
    context->setSizes(960, 540, 1920, 1080);
    std::vector<double> direct;
    for (int i = 1; i < 400; ++i) {
        QElapsedTimer t;
        // Times only the render call; its result is discarded.
        t.start();
        (void)context->render(i * 200 + 100);
        direct.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Checked before any percentile call, which needs at least one sample.
    if (samples.empty()) {
        std::printf("no frame was painted\n");
        return 1;
    }
    const double median = percentile(samples, 0.5);
    const double p99 = percentile(samples, 0.99);
    const double ref = percentile(direct, 0.5);
    std::printf("playhead change -> subtitle painted: median %.2f ms, p99 %.2f ms (%zu samples)\n",
                median,
                p99,
                samples.size());
    std::printf("direct render on this thread: median %.2f ms\n", ref);
    // For example, a 3.0 ms painted median against a 1.5 ms direct median prints 2.00: the cost of
    // the worker, handoff and painting above the render itself.
    std::printf("ratio painted/direct (median): %.2f\n", median / ref);
    // Runs after the latency measurement and reuses the same engine and localizations, for 8
    // seconds of playback.
    playbackCpu(app, engine, l10n, dir, 8);
    return 0;
}
