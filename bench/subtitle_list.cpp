// The subtitle list on a 100,000-line document, offscreen at 420 x 700:
// (a) one line edited through the editor until the visible rows are painted,
// (b) one screen of scrolling painted, (c) opening the file with the list
// showing it against parsing the file alone. Medians in milliseconds.
#include "common/theme/app_theme.h"
#include "common/widgets/message_bars.h"
#include "core/ass/ass_generator.h"
#include "core/ass/subtitle_file.h"
#include "core/editor/editor_controller.h"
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
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

double medianOf(int runs, const std::function<void()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        run();
        times.push_back(ms(Clock::now() - t0));
    }
    return median(times);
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
    SubtitleListWidget list(editor, l10n, bars);
    list.resize(420, 700);
    list.show();
    QCoreApplication::processEvents();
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
    const double parse = medianOf(5, [&] {
        const AssDocument doc = readSubtitleBytes(file, name, false, QStringLiteral("en"));
        if (doc.events().size() != kLines)
            std::abort();
    });
    const double open = medianOf(5, [&] {
        editor.loadDocument(readSubtitleBytes(file, name, false, QStringLiteral("en")));
        paint();
    });
    if (view.model()->rowCount() != kLines)
        std::abort();

    // (a) Edit a visible line, alternating its text so every run is a change.
    view.scrollTo(view.model()->index(kLines / 2, 0), QAbstractItemView::PositionAtTop);
    paint();
    int edits = 0;
    const double edit = medianOf(200, [&] {
        const AssEvent line = editor.state().document->events()[kLines / 2 + 1];
        editor.updateEvent(line.id(),
                           line.copyWith({.text = QStringLiteral("Edit %1").arg(++edits)}));
        paint();
    });
    const double paintOnly = medianOf(200, paint);
    const double playhead
        = medianOf(200, [&] { editor.setPlayhead(editor.state().playhead + 100ms); });

    // (b) One screen down per run.
    view.scrollToTop();
    paint();
    const double scroll = medianOf(200, [&] {
        QScrollBar *bar = view.verticalScrollBar();
        bar->setValue(bar->value() + view.viewport()->height());
        paint();
    });

    std::printf("subtitle list, %d lines, viewport %dx%d\n",
                kLines,
                view.viewport()->width(),
                view.viewport()->height());
    std::printf("(a) edit one line -> signals -> repaint: %.3f ms median (goal < 2)\n", edit);
    std::printf("    repaint of the visible rows alone:  %.3f ms median\n", paintOnly);
    std::printf("    playhead tick reaching the list:    %.4f ms median\n", playhead);
    std::printf("(b) scroll one screen and paint:        %.3f ms median (goal < 4)\n", scroll);
    std::printf("(c) parse alone: %.1f ms; open with the list showing: %.1f ms; ratio %.2f "
                "(goal < 1.5)\n",
                parse,
                open,
                open / parse);
    return 0;
}
