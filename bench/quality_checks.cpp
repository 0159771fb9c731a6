// The quality checks over a 20,000-line document: (a) every line measured
// and judged from scratch, (b) the index following one edited line, a text
// edit and a timing edit that moves the line's neighbours' gaps. Medians in
// milliseconds of CPU time.
#include "core/checks/quality_index.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using namespace kolvane;
using namespace std::chrono_literals;

constexpr int kLines = 20'000;

double cpuNowMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double medianOf(int runs, const std::function<void()> &prepare, const std::function<void()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const double c0 = cpuNowMs();
        run();
        times.push_back(cpuNowMs() - c0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Mixed scripts, tags and breaks, two layers, some overlaps: what a real
// translated episode holds.
AssEventList document()
{
    const QString texts[] = {
        QStringLiteral("{\\i1}Where were you{\\i0} last night?\\NI waited for hours."),
        QStringLiteral("Не знаю, что сказать тебе сейчас."),
        QStringLiteral("こんにちは、元気ですか？\\N今日はいい天気ですね。"),
        QStringLiteral("किताब कहाँ है? मुझे नहीं पता।"),
        QStringLiteral("สวัสดีครับ ยินดีที่ได้รู้จัก"),
        QStringLiteral("We did it! 👍🏽🎉"),
    };
    AssEventList lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        AssEventFields f;
        f.layer = i % 10 == 0 ? 1 : 0;
        f.start = AssTime(qint64(i) * 1800);
        f.end = f.start + AssTime(1000 + (i % 7) * 300);
        f.text = texts[i % 6] + QString::number(i);
        lines.append(AssEvent(f));
    }
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const AssEventList lines = document();

    QualityIndex scratch;
    const double fromScratch = medianOf(
        15, [&] { scratch = QualityIndex(); }, [&] { scratch.update(lines); });

    QualityIndex index;
    index.update(lines);
    AssEventList edited = lines;
    // The list before each edit stays alive until the next one, as the
    // editor's undo history keeps it (and frees it off the UI thread): the
    // index lets go of its share without freeing 20,000 lines in the run.
    AssEventList previous;
    int edits = 0;
    const double textEdit = medianOf(
        201,
        [&] {
            previous = edited;
            const int at = kLines / 2 + (edits % 50);
            edited.replace(at, edited[at].copyWith({.text = QStringLiteral("Edit %1").arg(++edits)}));
        },
        [&] { index.update(edited); });
    const double timingEdit = medianOf(
        201,
        [&] {
            previous = edited;
            const int at = kLines / 3 + (edits % 50);
            const AssEvent &line = edited[at];
            edited.replace(at,
                           line.copyWith({.end = line.end() + AssTime((++edits % 2) ? 900 : -900)}));
        },
        [&] { index.update(edited); });

    std::printf("quality checks, %d lines; medians, CPU time\n", kLines);
    std::printf("(a) from scratch:           %.3f ms goal < 20\n", fromScratch);
    std::printf("(b) after one text edit:    %.4f ms goal < 0.5\n", textEdit);
    std::printf("    after one timing edit:  %.4f ms goal < 0.5\n", timingEdit);
    std::printf("    lines with problems: %d\n", index.problemLineCount());
    return 0;
}
