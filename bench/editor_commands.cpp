// Editing commands on a 20,000-line document: median and 99th percentile per
// call, and the memory the undo history holds after 101 recorded steps.
#include "big_document.h"
#include "core/editor/editor_controller.h"
#include "core/history/history_controller.h"
#include "core/storage/backup_service.h"
#include "core/timing/timers.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace kolvane;
using namespace std::chrono_literals;

using bench::bigDocument;
using bench::kLines;

// An editor with autosave scheduling (never firing) over the big document.
struct Rig
{
    Rig()
        : boxes(std::make_shared<BoxDatabase>(folder.path()))
        , backup(boxes, timers)
        , history(timers)
        , editor({.timers = &timers, .history = &history, .backup = &backup})
    {
        // Delivers any events already queued by the constructors above before the big document is
        // loaded.
        QCoreApplication::processEvents();
        editor.loadDocument(bigDocument());
    }
    // Reads the id of the i-th line of the editor's current document; i must lie in [0, number of
    // lines).
    QString idAt(int i) const { return editor.state().document->events()[i].id(); }
    void select(int count)
    {
        // Starts from an empty selection, then adds count lines drawn from [0, kLines); draws may
        // repeat, so the same line can be picked more than once.
        editor.clearSelection();
        for (int i = 0; i < count; ++i)
            editor.addToSelection(idAt(int(random.bounded(kLines))));
    }

    // Declaration order is construction order, and the constructor depends on it. boxes opens its
    // database in the folder's path, and the editor takes the addresses of timers, history and
    // backup, so moving any of these below a member that uses it would pass unbuilt objects.
    QTemporaryDir folder;
    ManualTimers timers;
    std::shared_ptr<BoxDatabase> boxes;
    BackupService backup;
    HistoryController history;
    EditorController editor;
    // Fixed seed, so every run selects and edits the same lines.
    QRandomGenerator random{42};
};

// Times each call of `fn` and reports the median and the 99th percentile.
template<typename Fn> void timed(benchmark::State &state, Fn fn)
{
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        fn();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    // Sorted samples give the percentiles by index: with 2000 calls the median is us[1000] and the
    // 99th percentile us[1980]; with 30 calls the 99th is us[29], the slowest.
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

void BM_updateEventStartChange(benchmark::State &state)
{
    Rig rig;
    timed(state, [&] {
        const AssEvent line
            = rig.editor.state().document->events()[int(rig.random.bounded(kLines))];
        // A random start below kLines * 1500, with the end one second later, so each call moves
        // the line's timing.
        const AssTime start(qint64(rig.random.bounded(kLines * 1500)));
        rig.editor.updateEvent(line.id(), line.copyWith({.start = start, .end = start + 1000ms}));
    });
}

void BM_shiftSelected100(benchmark::State &state)
{
    Rig rig;
    rig.select(100);
    // Alternating +1000 ms and -1000 ms returns the selection to its original times every two
    // calls, so the lines do not drift.
    bool forward = true;
    timed(state, [&] {
        rig.editor.shiftSelected(forward ? 1000ms : -1000ms);
        forward = !forward;
    });
}

void BM_setLinePropertyOfSelected100(benchmark::State &state)
{
    Rig rig;
    rig.select(100);
    // Alternating 72 and 60 makes every call set a font size different from the current one.
    bool big = true;
    timed(state, [&] {
        rig.editor.setLinePropertyOfSelected(LineProperty::fontSize, big ? 72.0 : 60.0);
        big = !big;
    });
}

void BM_undo(benchmark::State &state)
{
    Rig rig;
    rig.select(1);
    std::vector<double> us;
    for (auto _ : state) {
        // The shift that records the step to undo is outside both the benchmark's time and the
        // samples, so every undo has one fresh step and only undo is measured.
        state.PauseTiming();
        rig.editor.shiftSelected(100ms);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        rig.editor.undo();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

void BM_backupSaveNow(benchmark::State &state)
{
    Rig rig;
    const auto document = rig.editor.state().document;
    int n = 0;
    // Each call gets a new video path, /media/v0.mp4, /media/v1.mp4 and so on. Only the call
    // itself is timed; pending writes are awaited after the loop, before rig and its folder go
    // away.
    timed(state, [&] { rig.backup.saveNow(document, QStringLiteral("/media/v%1.mp4").arg(n++)); });
    rig.backup.waitForWrites();
}

// The whole save: generating the ASS text and writing it, done off the UI thread.
void BM_backupBackgroundWrite(benchmark::State &state)
{
    Rig rig;
    const auto document = rig.editor.state().document;
    int n = 0;
    timed(state, [&] {
        rig.backup.saveNow(document, QStringLiteral("/media/v%1.mp4").arg(n++));
        // Waiting inside the timed call adds the background write to each sample.
        rig.backup.waitForWrites();
    });
}

// Heap held by the history after 101 recorded steps of the big document, each
// step moving one line (50 past entries and the present remain).
void BM_historyMemory(benchmark::State &state)
{
    for (auto _ : state) {
        Rig rig;
        rig.select(1);
        // Returns freed heap to the system before the baseline. uordblks counts the bytes in
        // allocated blocks, so the difference is everything still allocated after the 101 shifts.
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 101; ++i)
            rig.editor.shiftSelected(100ms);
        const size_t after = mallinfo2().uordblks;
        state.counters["history_MB"] = double(after - before) / (1024.0 * 1024.0);
        state.counters["entries"]
            = double(rig.history.state().past.size() + 1 + rig.history.state().future.size());
    }
}

BENCHMARK(BM_updateEventStartChange)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_shiftSelected100)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_setLinePropertyOfSelected100)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_undo)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_backupSaveNow)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_backupBackgroundWrite)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_historyMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Built before any benchmark and alive until main returns, so the rigs' Qt objects and
    // processEvents run with an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
