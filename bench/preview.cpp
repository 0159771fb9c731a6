// Time from a playhead change to the subtitle image painted by the preview's
// layer, with the real engine, worker thread and library. The reference is
// one direct render of the same frame by a context on this thread, measured
// in the same run.
#include "core/ass/ass_parser.h"
#include "core/timing/timers.h"
#include "features/preview/libass_subtitle_layer.h"
#include "features/preview/subtitle_image.h"
#include "renderer/kvl_context.h"
#include "renderer/subtitle_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/storage/preferences.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

QString fontConf(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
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

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    const auto waitFor = [&](const std::function<bool()> &done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 10000)
            app.processEvents(QEventLoop::AllEvents);
        return done();
    };
    waitFor([&] { return engine.status() == EngineStatus::ready; });

    std::vector<double> samples;
    for (int i = 1; i < 400; ++i) {
        const int paints = layer.image()->paintCount();
        QElapsedTimer t;
        t.start();
        layer.setPlayhead(std::chrono::milliseconds(i * 200 + 100));
        // Painted: the new image reached the screen.
        if (!waitFor([&] { return layer.image()->paintCount() > paints; }))
            break;
        samples.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    // Reference: the same frames rendered directly, without worker or painting.
    auto context = KvlContext::create(conf);
    context->setDocument(text);
    context->setSizes(960, 540, 1920, 1080);
    std::vector<double> direct;
    for (int i = 1; i < 400; ++i) {
        QElapsedTimer t;
        t.start();
        (void)context->render(i * 200 + 100);
        direct.push_back(double(t.nsecsElapsed()) / 1e6);
    }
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
    std::printf("ratio painted/direct (median): %.2f\n", median / ref);
    return 0;
}
