// Timeline painting under playback: a 20,000-line project, playhead updates
// at 60 Hz, each frame painted offscreen into an image. Prints the median and
// 95th percentile paint times, the block rebuilds against the bucket changes,
// and the ratio of the median to a reference measured in the same run (one
// full-size image blit), so numbers from different machines compare.

#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/storage/preferences.h"
#include "core/timing/timers.h"
#include "features/timeline/timeline_widget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

constexpr int kLines = 20'000;
constexpr QSize kSize(900, 260);

AssEventList makeLines(Microseconds span)
{
    AssEventList lines;
    const qint64 step = span.count() / 1000 / kLines;
    for (int i = 0; i < kLines; ++i) {
        AssEventFields f;
        f.id = QStringLiteral("line-%1").arg(i);
        f.start = AssTime(i * step);
        f.end = f.start + AssTime(step * (2 + i % 3)); // two or three lines overlap
        f.text = QStringLiteral("Subtitle number %1, long enough to be cut").arg(i);
        lines.append(AssEvent(std::move(f)));
    }
    return lines;
}

struct Result
{
    double median = 0;
    double p95 = 0;
    double max = 0;
    int rebuilds = 0;
    int bucketChanges = 0;
};

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// Plays `frames` frames at 60 Hz from `from`, painting each.
Result play(TimelineWidget &w, QImage &image, Microseconds from, int frames)
{
    std::vector<double> ms;
    const int rebuildsBefore = w.blockRebuilds();
    qint64 bucket = w.bucket();
    Result r;
    QElapsedTimer timer;
    for (int i = 0; i < frames; ++i) {
        timer.start();
        w.setPlayhead(from + Microseconds(i * 16'667));
        w.render(&image);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (w.bucket() != bucket) {
            bucket = w.bucket();
            ++r.bucketChanges;
        }
    }
    r.median = percentile(ms, 0.5);
    r.p95 = percentile(ms, 0.95);
    r.max = *std::max_element(ms.begin(), ms.end());
    r.rebuilds = w.blockRebuilds() - rebuildsBefore;
    return r;
}

double referenceBlitMs(const QImage &source)
{
    QImage target(source.size(), source.format());
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < 200; ++i) {
        timer.start();
        QPainter p(&target);
        p.drawImage(0, 0, source);
        p.end();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return percentile(ms, 0.5);
}

void print(const char *name, const Result &r, double reference)
{
    std::printf("%-34s median %.3f ms  p95 %.3f ms  max %.3f ms  rebuilds %d / bucket changes %d"
                "  ratio to reference %.1f\n",
                name,
                r.median,
                r.p95,
                r.max,
                r.rebuilds,
                r.bucketChanges,
                r.median / reference);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ManualTimers timers;
    const QTemporaryDir dir;
    auto preferences = Preferences::openFile(dir.filePath(QStringLiteral("settings.ini")));
    LocaleController locale(*preferences);
    CurrentLocalizations l10n(locale, [] { return QStringList{QStringLiteral("en-US")}; });
    TimelineWidget w(timers, l10n);
    w.resize(kSize);
    w.show();
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);

    const Microseconds twoHours = 2h;
    AssEventList lines = makeLines(twoHours);
    w.setEvents(lines);
    w.setLength(twoHours + 5s);
    w.render(&image); // first paint builds the layers
    const double reference = referenceBlitMs(image);
    std::printf("reference: one %dx%d image blit, median %.3f ms\n",
                kSize.width(),
                kSize.height(),
                reference);

    w.setPxPerSecond(80);
    print("playback at 80 px/s (60 s)", play(w, image, 10min, 3600), reference);

    w.setSelectedIds({QStringLiteral("line-100")});
    print("playback at 80 px/s, selection", play(w, image, 20min, 600), reference);

    w.setPxPerSecond(0.01); // the fit zoom of the project
    print("playback at the fit zoom (2 h)", play(w, image, 30min, 600), reference);

    // Worst case at the fit: every line is in the strip and the selection changes.
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < 30; ++i) {
        timer.start();
        w.setSelectedIds({QStringLiteral("line-%1").arg(i * 100)});
        w.render(&image);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%-34s median %.3f ms  max %.3f ms\n",
                "selection change at the fit (redraw)",
                percentile(ms, 0.5),
                *std::max_element(ms.begin(), ms.end()));

    // A document edit reaching the timeline, at 80 px/s: one line's text
    // (what typing does), then one line's end (what a drag does).
    w.setPxPerSecond(80);
    w.render(&image);
    for (const bool timing : {false, true}) {
        ms.clear();
        for (int i = 0; i < 60; ++i) {
            const qsizetype at = kLines / 2 + i % 10;
            const AssEvent &line = lines[at];
            lines.replace(at,
                          timing ? line.copyWith({.end = line.end() + AssTime(i % 2 ? -100 : 100)})
                                 : line.copyWith({.text = QStringLiteral("Edit %1").arg(i)}));
            timer.start();
            w.setEvents(lines);
            w.render(&image);
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("%-34s median %.3f ms  max %.3f ms\n",
                    timing ? "one line's end moved (redraw)" : "one line's text edited (redraw)",
                    percentile(ms, 0.5),
                    *std::max_element(ms.begin(), ms.end()));
    }
    return 0;
}
