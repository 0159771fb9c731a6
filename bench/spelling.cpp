// Spell checking with the en_US dictionary: (a) a 20,000-line document
// checked in the background from load to results, (b) one edited line of it
// re-checked, from the edit to its results (medians), (c) the UI thread's CPU
// time of typing a phrase in the edit dialog word by word, with a pause after
// each word (the worst case: every word is checked), divided by the
// keystrokes, checking on against off (the same field, with no checker). It
// counts the keys, the pauses' checks being asked for and their answers
// redrawing the underlines; the checks themselves run on the spelling pool
// and are left out. The keystrokes'
// medians alone are printed too.
#include "core/edit_dialog/hide_tags_controller.h"
#include "core/editor/editor_controller.h"
#include "core/history/history_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/spelling/spelling_service.h"
#include "core/storage/preferences.h"
#include "core/timing/timers.h"
#include "features/edit_dialog/spelling_highlighter.h"
#include "features/edit_dialog/subtitle_edit_dialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

using namespace kolvane;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kLines = 20'000;

AssDocument document()
{
    // Subtitle-like lines, each with its own number and one misspelling in four.
    const QStringList texts{
        QStringLiteral("{\\i1}Where were you last night,{\\i0}\\Nwhen the lights went out? %1"),
        QStringLiteral("I told you we shoud never have come back here. %1"),
        QStringLiteral("The train leaves at seven, and Marcus will wait for nobody. %1"),
        QStringLiteral("Nobody knows what happened to the old lighthouse keeper %1"),
    };
    AssEventList events;
    for (int i = 0; i < kLines; ++i) {
        AssEventFields f;
        f.start = AssTime(qint64(i) * 1500);
        f.end = f.start + 1200ms;
        f.text = texts[i % texts.size()].arg(i);
        events.append(AssEvent(f));
    }
    auto info = std::make_shared<AssScriptInfo>();
    info->language = QStringLiteral("en");
    return AssDocument(info, AssDocument::empty().styles(), events);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Bench
{
    ManualTimers timers;
    HistoryController history{timers};
    std::unique_ptr<EditorController> editor = std::make_unique<EditorController>(
        EditorServices{.timers = &timers, .history = &history});
    QTemporaryDir words;
    SpellingService spelling{*editor,
                             SpellingService::Folders{systemDictionaryFolders(), words.path()}};
};

struct Typing
{
    std::vector<double> keys; // each keystroke's UI-thread CPU, ms
    double total = 0;         // all of it, pauses and answers included, ms
    int keystrokes = 0;
};

Typing typingCpu(Bench &b, bool checking)
{
    QTemporaryDir dir;
    auto preferences = Preferences::openFile(dir.filePath(QStringLiteral("settings.ini")));
    LocaleController locale(*preferences);
    CurrentLocalizations l10n(locale, [] { return QStringList{QStringLiteral("en-US")}; });
    HideTagsController hideTags(preferences.get());
    SubtitleEditDialog dialog({.editor = *b.editor,
                               .hideTags = hideTags,
                               .l10n = l10n,
                               .spelling = checking ? &b.spelling : nullptr},
                              b.editor->state().document->events()[1]);
    dialog.show();
    auto *field = dialog.findChild<QPlainTextEdit *>(QStringLiteral("edit-text"));
    b.spelling.waitForIdle();
    QCoreApplication::processEvents();
    // Each pause's answer is awaited in the event loop, as the program does:
    // the thread sleeps meanwhile, and the pool keeps its thread (a
    // waitForIdle() would join it, and the next check start a new one).
    int answers = 0;
    QEventLoop answered;
    QTimer tooLong;
    tooLong.setSingleShot(true);
    tooLong.setInterval(5s);
    QObject::connect(&tooLong, &QTimer::timeout, &answered, [&] { answered.exit(1); });
    if (auto *underlines = dialog.findChild<SpellingHighlighter *>()) {
        QObject::connect(underlines, &SpellingHighlighter::checked, &answered, [&] {
            ++answers;
            answered.quit();
        });
    }
    Typing result;
    const QString typed = QStringLiteral("and then she sayd nothing more to anyone ");
    for (int round = 0; round < 3; ++round) {
        for (const QString &word : typed.split(u' ', Qt::SkipEmptyParts)) {
            for (const QChar c : word + u' ') {
                const double before = threadCpuMs();
                QTest::keyClick(field, c.toLatin1());
                QCoreApplication::processEvents();
                const double key = threadCpuMs() - before;
                result.keys.push_back(key);
                result.total += key;
                ++result.keystrokes;
            }
            // The user stops after each word, the worst case: every word is
            // checked, and its answer and new underlines are UI work too.
            const int expected = answers + 1;
            tooLong.start();
            const double before = threadCpuMs();
            b.timers.advance(SpellingHighlighter::kTypingPause);
            if (checking) {
                while (answers < expected) {
                    if (answered.exec() != 0) {
                        std::printf("unexpected: no answer after a pause in typing\n");
                        std::exit(1);
                    }
                }
            }
            QCoreApplication::processEvents();
            result.total += threadCpuMs() - before;
            tooLong.stop();
        }
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Bench b;
    std::vector<double> full;
    std::vector<double> one;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        b.editor->loadDocument(document());
        b.spelling.waitForIdle();
        full.push_back(ms(Clock::now() - start));
        if (b.spelling.misspellings().size() < kLines / 4) {
            std::printf("unexpected: only %lld lines with misspellings\n",
                        qlonglong(b.spelling.misspellings().size()));
            return 1;
        }
        for (int i = 0; i < 20; ++i) {
            const AssEvent line = b.editor->state().document->events()[100 + i];
            const auto edit = Clock::now();
            b.editor->updateEvent(line.id(),
                                  line.copyWith({.text = line.text() + QStringLiteral(" agian")}));
            b.spelling.waitForIdle();
            one.push_back(ms(Clock::now() - edit));
        }
    }
    std::printf("full check of %d lines: %.1f ms (goal < 1000)\n", kLines, median(full));
    std::printf("one edited line re-checked: %.3f ms (goal < 2)\n", median(one));
    // Off and on take turns, so a busy spell of the machine weighs on both;
    // the figure is the median of fifteen turns' ratios, which one preempted
    // keystroke in a turn does not move.
    Typing off;
    Typing on;
    std::vector<double> ratios;
    for (int turn = 0; turn < 15; ++turn) {
        double perKey[2] = {};
        for (const bool checking : {false, true}) {
            const Typing t = typingCpu(b, checking);
            Typing &all = checking ? on : off;
            all.keys.insert(all.keys.end(), t.keys.begin(), t.keys.end());
            all.total += t.total;
            all.keystrokes += t.keystrokes;
            perKey[checking ? 1 : 0] = t.total / t.keystrokes;
        }
        ratios.push_back(perKey[1] / perKey[0]);
    }
    std::printf("keystroke UI time, pauses and answers included: %.3f ms checking off, %.3f ms "
                "on; ratio, median of %zu turns: %.2f (goal <= 1.2)\n",
                off.total / off.keystrokes,
                on.total / on.keystrokes,
                ratios.size(),
                median(ratios));
    std::printf("keystroke alone, median: %.3f ms checking off, %.3f ms on\n",
                median(off.keys),
                median(on.keys));
    return 0;
}
