// Playback with the whole editor screen: list, style pane, timeline and the
// preview (with a 1080p video when libmpv can play one; otherwise the
// editor's own play timer drives the playhead). Plays a 20,000-line document
// and a 2-line one and prints:
// 1. the UI thread's CPU time per second of playback for each, and their
//    ratio: playback should cost about the same whatever the document's size;
// 2. the UI thread's CPU time per display frame (per playhead move: the
//    playhead moves once per frame of the display), goal < 2 ms at 20,000
//    lines: timeline, list, labels and preview together;
// 3. the time from a playhead change to the end of the next paint of both the
//    timeline and the preview's time label, median and 99th percentile, in
//    wall time and in the UI thread's CPU time (which leaves out the time the
//    thread waited for a core on a busy machine).
// Offscreen by default; KOLVANE_BENCH_SCREEN=1 runs it on the display.
// Usage: bench_playback_ui [seconds per run, default 8] [--no-video]
#include "app/kolvane_app.h"
#include "app/providers.h"
#include "core/ass/ass_model.h"
#include "core/editor/editor_controller.h"
#include "core/window/method_channel.h"
#include "features/editor_screen/editor_screen.h"
#include "features/preview/preview_pane.h"
#include "features/preview/video_preview.h"
#include "features/timeline/timeline_widget.h"
#include "hd_video.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

constexpr int kRounds = 3;

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// `count` lines, a new one every 700 ms, each shown for two seconds, so that
// two or three are on screen at any time. Lines too few to last the run stay
// on screen to its end: both runs draw subtitles all along, and differ only in
// the document's size.
AssDocument makeDocument(int count, double seconds)
{
    const bool few = count * 700 < seconds * 1000;
    AssEventList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        AssEventFields f;
        f.id = QStringLiteral("line-%1").arg(i);
        f.start = AssTime(qint64(i) * 700);
        f.end = few ? AssTime(qint64(seconds * 1000) + 60'000) : f.start + AssTime(2000);
        f.text = QStringLiteral("Subtitle number %1, long enough to wrap in the list").arg(i);
        lines.append(AssEvent(std::move(f)));
    }
    return AssDocument().copyWith(std::nullopt, std::move(lines));
}

QString makeVideo(const QTemporaryDir &dir, double seconds)
{
    const QString video = dir.filePath(QStringLiteral("hd.mp4"));
    return makeHdVideo(video, seconds) ? video : QString();
}

// Notes when each watched widget has finished painting after the latest
// unpainted playhead change; one sample per change that all of them painted.
class PaintLatency : public QObject
{
public:
    void watch(QWidget *widget)
    {
        widget->installEventFilter(this);
        m_widgets.append(widget);
    }
    void playheadChanged()
    {
        if (m_pending)
            return; // the earlier change is not painted yet: it sets the latency
        m_pending = true;
        m_painted.clear();
        m_since.start();
        m_cpuSince = threadCpuSeconds();
    }
    [[nodiscard]] const std::vector<double> &samples() const { return m_samples; }
    [[nodiscard]] const std::vector<double> &cpuSamples() const { return m_cpuSamples; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_widgets.contains(watched))
            return false;
        // Painted here, so that the time is taken when the paint ends.
        watched->event(event);
        if (m_pending && !m_painted.contains(watched)) {
            m_painted.append(watched);
            if (m_painted.size() == m_widgets.size()) {
                m_samples.push_back(double(m_since.nsecsElapsed()) / 1e6);
                m_cpuSamples.push_back((threadCpuSeconds() - m_cpuSince) * 1e3);
                m_pending = false;
            }
        }
        return true;
    }

private:
    QList<QObject *> m_widgets;
    QList<QObject *> m_painted;
    QElapsedTimer m_since;
    double m_cpuSince = 0;
    bool m_pending = false;
    std::vector<double> m_samples;
    std::vector<double> m_cpuSamples;
};

struct Run
{
    double cpuPerSecond = 0; // seconds of UI-thread CPU per second of playback
    double cpuPerFrame = 0;  // seconds of UI-thread CPU per playhead move
    std::vector<double> latencies;
    std::vector<double> cpuLatencies;
    bool video = false;
};

// Runs the event loop for `ms`, sleeping between events.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

Run play(int lineCount, const QString &video, double seconds)
{
    QTemporaryDir dir;
    MethodChannels channels;
    channels.setHandler(QStringLiteral("kolvane/window"),
                        [](const QString &, const QVariant &) { return MethodResult::success(); });
    Providers::Setup setup;
    setup.boxes = std::make_shared<BoxDatabase>(dir.filePath(QStringLiteral("documents")));
    setup.channels = &channels;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    setup.preferences = [ini] {
        return Preferences::openFile(ini);
    };
    setup.systemLocales = [] {
        return QStringList{QStringLiteral("en-US")};
    };
    Providers providers(std::move(setup));
    providers.preferences().setBoolean(QStringLiteral("hasSeenOnboarding"), true);
    TranslatorInstaller translators;
    translators.install(providers.appLocalizations().state());

    EditorScreen screen(editorScreenServices(providers));
    screen.resize(1400, 900); // wide: list, preview with timeline, style pane
    screen.show();
    settle(500);
    EditorController &editor = providers.editorController();
    editor.loadDocument(makeDocument(lineCount, seconds));
    editor.select(QStringLiteral("line-0")); // the style pane shows its style
    Run run;
    auto *pane = screen.findChild<PreviewPane *>();
    if (!video.isEmpty() && pane) {
        editor.setVideoPath(video);
        for (int waited = 0; !pane->video()->player() && waited < 20000; waited += 50)
            settle(50);
        run.video = pane->video()->player() != nullptr;
    }
    settle(1500); // the autosave and the first renders are done

    PaintLatency latency;
    auto *timeline = screen.findChild<TimelineWidget *>();
    if (timeline && timeline->isVisible())
        latency.watch(timeline);
    if (pane) {
        // The preview's clock text changes with every tick.
        for (QLabel *label : pane->video()->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text().contains(QLatin1Char(':'))) {
                latency.watch(label);
                break;
            }
        }
    }
    QObject::connect(&editor, &EditorController::playheadChanged, &latency, [&latency] {
        latency.playheadChanged();
    });

    int moves = 0;
    QObject::connect(&editor, &EditorController::playheadChanged, &latency, [&moves] { ++moves; });
    editor.togglePlay();
    const double cpu0 = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // A real event loop: it sleeps between events as the program's does.
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    run.cpuPerSecond = (threadCpuSeconds() - cpu0) / elapsed;
    run.cpuPerFrame = (threadCpuSeconds() - cpu0) / std::max(1, moves);
    editor.togglePlay();
    run.latencies = latency.samples();
    run.cpuLatencies = latency.cpuSamples();
    if (pane)
        pane->releaseForExit();
    screen.hide();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("KOLVANE_BENCH_SCREEN"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses a decimal comma
    const QStringList args = app.arguments().mid(1);
    const bool noVideo = args.contains(QStringLiteral("--no-video"));
    double seconds = 8.0;
    for (const QString &arg : args) {
        if (!arg.startsWith(QLatin1Char('-')))
            seconds = std::max(1.0, arg.toDouble());
    }
    QTemporaryDir dir;
    const QString video = noVideo ? QString() : makeVideo(dir, seconds + 5);
    if (video.isEmpty() && !noVideo)
        std::printf("no test video (ffmpeg failed): the play timer drives the playhead\n");

    // Alternating rounds; the least CPU of each size is its cost without
    // the noise of whatever else the machine ran meanwhile.
    double cpu[2] = {1e9, 1e9};
    double perFrame[2] = {1e9, 1e9};
    std::vector<double> latencies[2];
    std::vector<double> cpuLatencies[2];
    const int sizes[2] = {2, 20'000};
    bool withVideo = false;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < 2; ++i) {
            const Run run = play(sizes[i], video, seconds);
            cpu[i] = std::min(cpu[i], run.cpuPerSecond);
            perFrame[i] = std::min(perFrame[i], run.cpuPerFrame);
            latencies[i].insert(latencies[i].end(), run.latencies.begin(), run.latencies.end());
            cpuLatencies[i].insert(
                cpuLatencies[i].end(), run.cpuLatencies.begin(), run.cpuLatencies.end());
            withVideo = run.video;
        }
    }
    std::printf("playback %s, %.0f s per run, %d rounds\n",
                withVideo ? "of a 1080p video" : "on the play timer (no video)",
                seconds,
                kRounds);
    for (int i = 0; i < 2; ++i) {
        std::printf("%6d lines: UI thread %.1f ms CPU per second; playhead-to-paint median "
                    "%.2f ms, p99 %.2f ms (%zu samples); its UI-thread CPU median %.2f ms, "
                    "p99 %.2f ms\n",
                    sizes[i],
                    cpu[i] * 1000,
                    percentile(latencies[i], 0.5),
                    percentile(latencies[i], 0.99),
                    latencies[i].size(),
                    percentile(cpuLatencies[i], 0.5),
                    percentile(cpuLatencies[i], 0.99));
    }
    std::printf("ratio 20000/2 = %.2f (goal <= 1.2)\n", cpu[1] / cpu[0]);
    std::printf("UI thread per display frame: %.3f ms at 2 lines, %.3f ms at 20000 lines "
                "(goal < 2)\n",
                perFrame[0] * 1000,
                perFrame[1] * 1000);
    std::printf("p99 playhead-to-paint = %.2f ms (goal < 16); UI-thread CPU in it p99 = %.2f ms\n",
                percentile(latencies[1], 0.99),
                percentile(cpuLatencies[1], 0.99));
    return 0;
}
