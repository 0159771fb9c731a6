// Replace all over a 20,000-line document through the editor (the edit, the
// commit, the undo step): median and 99th percentile per call, the history
// entries each call adds (the goal: one, under 100 ms), and the ratio to a
// bare QString::replace over every line's text measured in the same run.
#include "core/find/find_replace.h"
#include "big_document.h"
#include "core/editor/editor_controller.h"
#include "core/history/history_controller.h"
#include "core/timing/timers.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace kolvane;
using namespace std::chrono_literals;

using bench::bigDocument;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double p99(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The least any replace all must do: one replace per line's text.
double bareReplaceMs(const AssDocument &document)
{
    std::vector<double> ms;
    for (int run = 0; run < 10; ++run) {
        const auto t0 = std::chrono::steady_clock::now();
        qsizetype total = 0;
        for (const AssEvent &line : document.events())
            total += QString(line.text())
                         .replace(QStringLiteral("words"), QStringLiteral("terms"))
                         .size();
        benchmark::DoNotOptimize(total);
        ms.push_back(msSince(t0));
    }
    return median(ms);
}

// Each call swaps the words back, so that every call replaces on every line.
void replaceAllThroughEditor(benchmark::State &state, FindQuery there, FindQuery back)
{
    ManualTimers timers;
    HistoryController history(timers);
    EditorController editor({.timers = &timers, .history = &history});
    QCoreApplication::processEvents();
    editor.loadDocument(bigDocument());
    const double reference = bareReplaceMs(*editor.state().document);
    const TextMatcher forth(there), returning(back);
    std::vector<double> ms;
    double entries = 0;
    bool forward = true;
    for (auto _ : state) {
        const qsizetype before = history.state().past.size();
        const auto t0 = std::chrono::steady_clock::now();
        editor.replaceAllFound(forward ? forth : returning);
        ms.push_back(msSince(t0));
        entries = std::max(entries, double(history.state().past.size() - before));
        forward = !forward;
    }
    state.counters["median_ms"] = median(ms);
    state.counters["p99_ms"] = p99(ms);
    state.counters["ratio_to_bare"] = median(ms) / reference;
    state.counters["history_entries"] = entries;
}

void BM_replaceAllPlain(benchmark::State &state)
{
    replaceAllThroughEditor(state,
                            {.pattern = "words", .replacement = "terms"},
                            {.pattern = "terms", .replacement = "words"});
}

void BM_replaceAllRegexGroups(benchmark::State &state)
{
    replaceAllThroughEditor(state,
                            {.pattern = "(some) (\\w+)$", .replacement = "\\2 \\1", .regex = true},
                            {.pattern = "(\\w+) (some)$", .replacement = "$2 $1", .regex = true});
}

void BM_replaceAllWholeWords(benchmark::State &state)
{
    replaceAllThroughEditor(state,
                            {.pattern = "long", .replacement = "short", .wholeWord = true},
                            {.pattern = "short", .replacement = "long", .wholeWord = true});
}

BENCHMARK(BM_replaceAllPlain)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_replaceAllRegexGroups)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_replaceAllWholeWords)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
