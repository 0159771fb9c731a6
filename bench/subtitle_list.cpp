// The subtitle list on a 100,000-line document, offscreen at 420 x 700:
// (a) one line edited through the editor until the visible rows are painted,
// (b) one screen of scrolling painted, (c) opening the file with the list
// showing it against parsing the file alone. Medians in milliseconds. The
// rows carry their quality badges, kept up to date by the checks.
#include "common/theme/app_theme.h"
#include "common/widgets/message_bars.h"
#include "core/ass/subtitle_file.h"
#include "core/checks/quality_checks.h"
#include "core/editor/editor_controller.h"
#include "core/formats/ass/ass_generator.h"
#include "core/history/history_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/storage/preferences.h"
#include "core/timing/timers.h"
#include "features/subtitle_list/subtitle_list_view.h"
#include "features/subtitle_list/subtitle_list_widget.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QThread>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using namespace kolvane;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kLines = 100'000;

class NoBars : public MessageBars
{
public:
    void show(MessageBar) override {}
};

QByteArray bigFile()
{
    QList<AssEvent> events;
    events.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        AssEventFields f;
        f.start = AssTime(qint64(i) * 1500);
        f.end = f.start + 1200ms;
        f.text
            = i % 3 == 0
                  ? QStringLiteral("{\\i1}Line %1{\\i0} of the long document,\\Nwith a second line")
                        .arg(i)
                  : QStringLiteral("Line %1 with some words that make a subtitle").arg(i);
        events.append(AssEvent(f));
    }
    const AssDocument empty = AssDocument::empty();
    return AssGenerator::generate(AssDocument(empty.infoPtr(), empty.styles(), events)).toUtf8();
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// CPU time of the UI thread: on a shared machine the wall clock mostly
// measures the other processes, and what the user waits for is this thread
// (work handed to a background thread, like freeing a replaced document,
// does not delay the next frame).
double cpuNowMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Timing
{
    double wall;
    double cpu;
};

// `apart`: an untimed pause before each run. Edits come at typing speed, tens
// of milliseconds apart, by when the history has freed the replaced
// document on its own thread; back to back, that freeing would fight the
// next edit for the same lines' reference counts, which no user sees.
constexpr std::chrono::milliseconds kTypingPause{5};

Timing medianOf(int runs, const std::function<void()> &run, std::chrono::milliseconds apart = {})
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        if (apart.count() > 0)
            QThread::msleep(static_cast<unsigned long>(apart.count()));
        const auto t0 = Clock::now();
        const double c0 = cpuNowMs();
        run();
        cpu.push_back(cpuNowMs() - c0);
        wall.push_back(ms(Clock::now() - t0));
    }
    return {median(wall), median(cpu)};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppTheme::apply(app, AppTheme::dark());

    QTemporaryDir dir;
    auto preferences = Preferences::openFile(dir.filePath(QStringLiteral("settings.ini")));
    LocaleController locale(*preferences);
    CurrentLocalizations l10n(locale, [] { return QStringList{QStringLiteral("en-US")}; });
    ManualTimers timers;
    HistoryController history(timers);
    EditorController editor({.timers = &timers, .history = &history});
    QCoreApplication::processEvents();
    NoBars bars;
    // With the quality badges on, as the editor screen shows the list.
    QualityChecks checks(editor, nullptr);
    SubtitleListWidget list(editor, l10n, bars);
    list.setQualityChecks(&checks);
    list.resize(420, 700);
    list.show();
    QCoreApplication::processEvents();
    // Laid out once on screen, then hidden: every frame below is painted
    // exactly once, by the render into `frame`, not a second time by the
    // platform's own repaint.
    list.hide();
    SubtitleListView &view = *list.view();
    QImage frame(view.viewport()->size() * view.devicePixelRatio(),
                 QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(view.devicePixelRatio());
    const auto paint = [&] {
        QCoreApplication::sendPostedEvents(); // the delayed relayout, if any
        view.viewport()->render(&frame);
    };

    const QByteArray file = bigFile();
    const QString name = QStringLiteral("big.ass");
    // Each parsed document is kept, as opening keeps it (on screen and in the
    // undo history): otherwise the next parse reuses the memory just freed
    // while opening has to get fresh pages, and the ratio measures that.
    std::vector<AssDocument> kept;
    const Timing parse = medianOf(5, [&] {
        SubtitleReadResult read = readSubtitleBytes(file, name);
        if (!read.document || read.document->events().size() != kLines)
            std::abort();
        kept.push_back(std::move(*read.document));
    });
    const Timing open = medianOf(5, [&] {
        editor.loadDocument(*readSubtitleBytes(file, name).document);
        paint();
    });
    if (view.model()->rowCount() != kLines)
        std::abort();

    // (a) Edit a visible line, alternating its text so every run is a change.
    view.scrollTo(view.model()->index(kLines / 2, 0), QAbstractItemView::PositionAtTop);
    paint();
    int edits = 0;
    const auto editLine = [&] {
        const AssEvent line = editor.state().document->events()[kLines / 2 + 1];
        editor.updateEvent(line.id(),
                           line.copyWith({.text = QStringLiteral("Edit %1").arg(++edits)}));
    };
    const Timing edit = medianOf(
        200,
        [&] {
            editLine();
            paint();
        },
        kTypingPause);
    const Timing paintOnly = medianOf(200, paint);
    const Timing commandOnly = medianOf(200, editLine, kTypingPause);
    const Timing playhead
        = medianOf(200, [&] { editor.setPlayhead(editor.state().playhead + 100ms); });

    // The editor's own share: the same command with the list not listening.
    QObject::disconnect(&editor, nullptr, view.model(), nullptr);
    const Timing editorOnly = medianOf(200, editLine, kTypingPause);

    const Timing openEditorOnly = medianOf(5, [&] {
        editor.loadDocument(*readSubtitleBytes(file, name).document);
    });

    // (b) One screen down per run.
    view.scrollToTop();
    paint();
    const Timing scroll = medianOf(200, [&] {
        QScrollBar *bar = view.verticalScrollBar();
        bar->setValue(bar->value() + view.viewport()->height());
        paint();
    });

    std::printf("subtitle list, %d lines, viewport %dx%d; medians, UI thread CPU time (wall time)\n",
                kLines,
                view.viewport()->width(),
                view.viewport()->height());
    std::printf(
        "(a) edit one line -> signals -> repaint: %.3f ms (%.3f) goal < 2\n", edit.cpu, edit.wall);
    std::printf("    the editor command with the model:  %.3f ms (%.3f)\n",
                commandOnly.cpu,
                commandOnly.wall);
    std::printf("    the editor command without the list: %.3f ms (%.3f)\n",
                editorOnly.cpu,
                editorOnly.wall);
    std::printf(
        "    repaint of the visible rows alone:  %.3f ms (%.3f)\n", paintOnly.cpu, paintOnly.wall);
    std::printf(
        "    playhead tick reaching the list:    %.4f ms (%.4f)\n", playhead.cpu, playhead.wall);
    std::printf("(b) scroll one screen and paint:        %.3f ms (%.3f) goal < 4\n",
                scroll.cpu,
                scroll.wall);
    std::printf("(c) parse alone: %.1f ms (%.1f); open with the list showing: %.1f ms (%.1f); "
                "ratio %.2f (%.2f) goal < 1.5\n",
                parse.cpu,
                parse.wall,
                open.cpu,
                open.wall,
                open.cpu / parse.cpu,
                open.wall / parse.wall);
    std::printf("    open without the list listening: %.1f ms (%.1f)\n",
                openEditorOnly.cpu,
                openEditorOnly.wall);
    return 0;
}
