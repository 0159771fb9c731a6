/*
 * Builds the whole editor screen on an EditorController whose play timer runs on a ManualTimers
 * clock. It checks that seeking and playback ticks reach only the widgets that draw the playhead,
 * and do not reach the `changed` listeners. The document has three timed lines and a second style,
 * so the preview's active-line count changes as the playhead moves. expectShown compares every
 * playhead display against one time. The spies on the list model and the timelines' block-rebuild
 * counters prove that ticks redo no document-wide work.
 */
#include "editor_screen_fixture.h"

#include "core/editor_screen/playhead_value.h"
#include "core/history/history_controller.h"
#include "core/preview/preview_time.h"
#include "core/timing/timers.h"
#include "features/preview/controls_bar.h"
#include "features/preview/preview_pane.h"
#include "features/preview/preview_tab.h"
#include "features/preview/video_preview.h"
#include "features/subtitle_list/subtitle_list_model.h"
#include "features/timeline/timeline_pane.h"
#include "features/timeline/timeline_widget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

// Times are in milliseconds. The text is "Line " plus the id, so every row's text differs.
AssEvent lineAt(int startMs, int endMs, const char *id, const char *style)
{
    AssEventFields f;
    f.id = QLatin1String(id);
    f.start = AssTime(startMs);
    f.end = AssTime(endMs);
    f.style = QLatin1String(style);
    f.text = QStringLiteral("Line ") + QLatin1String(id);
    return AssEvent(std::move(f));
}

// The whole screen (wide: list, preview with timeline and controls, style
// pane) on an editor whose play timer runs on a hand-moved clock.
class PlayheadTickTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        // The editor is built on this fixture's timers and history, so the play timer only fires
        // when m_timers is advanced.
        m_editor = std::make_unique<EditorController>(
            EditorServices{.timers = &m_timers, .history = &m_history});
        settle();
        // Adds a "Sign" style to the empty document's styles so that line "b" refers to a style
        // that exists.
        AssStyleMap styles = AssDocument::empty().styles();
        styles.insert(AssStyle::defaultStyle(QStringLiteral("Sign")));
        // Lines: a is 1000–3000 ms (Default), b is 1500–2500 ms (Sign), c is 4000–6000 ms
        // (Default). At 1600 ms both a and b are active.
        m_editor->loadDocument(
            AssDocument::empty().copyWith(styles,
                                          AssEventList{lineAt(1000, 3000, "a", "Default"),
                                                       lineAt(1500, 2500, "b", "Sign"),
                                                       lineAt(4000, 6000, "c", "Default")}));
        // Selecting before the screen is built makes the screen open with "b" already selected.
        m_editor->select(QStringLiteral("b"));
        Providers &p = *m_providers;
        m_screen = std::make_unique<EditorScreen>(EditorScreenServices{
            .editor = *m_editor,
            .history = m_history,
            .locale = p.localeController(),
            .l10n = p.appLocalizations(),
            .preferences = p.preferences(),
            .windowTitle = p.windowTitle(),
            .timers = m_timers,
            .engine = p.subtitleEngine(),
            .hideTags = p.hideTags(),
            .fonts = &p.fontsController(),
        });
        // At 1400×900 the screen takes the wide layout, which the next assertions require because
        // they look for the list, preview, timeline and controls all at once.
        m_screen->resize(1400, 900);
        m_screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_screen.get()));
        settle();
        ASSERT_TRUE(m_screen->layoutShown().wide);
        // The fonts' coverage comes from background scans, and each new one
        // renews every row's warning: not what the tests here watch for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p.fontsController().state().scanning; },
                                    20'000));
        settle();
    }

    // Every playhead pane shows `t`.
    void expectShown(Microseconds t)
    {
        EXPECT_EQ(m_screen->playhead().value(), t);
        for (auto *pane : m_screen->findChildren<TimelinePane *>()) {
            EXPECT_EQ(pane->timeline()->playhead(), t);
            EXPECT_TRUE(pane->findChild<QLabel *>(QStringLiteral("timeline-time-label"))
                            ->text()
                            .startsWith(formatTimelineTime(t, false) + QStringLiteral(" / ")));
        }
        auto *bar = m_screen->findChild<ControlsBar *>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->timeLabel()->toolTip(), formatAssTime(t));
        // The slider counts milliseconds while `t` is in microseconds: 1600 ms is 1,600,000 µs,
        // which divides down to a slider value of 1600.
        EXPECT_EQ(bar->slider()->value(), t.count() / 1000);
        auto *tab = m_screen->findChild<PreviewTab *>();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->timeStat()->text(), formatAssTime(t));
        auto *preview = m_screen->findChild<PreviewPane *>();
        ASSERT_NE(preview, nullptr);
        QStringList clocks;
        // All label texts on the video are collected rather than one label looked up by name; on
        // failure they are printed joined with '|'.
        for (const QLabel *label : preview->video()->findChildren<QLabel *>())
            clocks.append(label->text());
        EXPECT_TRUE(clocks.contains(formatPreviewTime(t))) << clocks.join(u'|').toStdString();
    }

    // m_timers is declared before m_history because m_history is built from it, and members are
    // initialised in declaration order.
    ManualTimers m_timers;
    HistoryController m_history{m_timers};
    std::unique_ptr<EditorController> m_editor;
};

TEST_F(PlayheadTickTest, ATickReachesOnlyThePanesThatDrawThePlayhead)
{
    // Everything but the playhead panes watches `changed`; document-wide work
    // shows in the list's row signals and the timeline's block layout.
    QSignalSpy changed(m_editor.get(), &EditorController::changed);
    QSignalSpy moved(m_editor.get(), &EditorController::playheadChanged);
    auto *model = m_screen->findChild<SubtitleListModel *>();
    ASSERT_NE(model, nullptr);
    QSignalSpy rows(model, &QAbstractItemModel::dataChanged);
    QSignalSpy layout(model, &QAbstractItemModel::layoutChanged);
    QSignalSpy summary(model, &SubtitleListModel::summaryChanged);
    auto *tab = m_screen->findChild<PreviewTab *>();
    // Records each timeline's rebuild count now, so that the end of the test can prove no tick
    // rebuilt the blocks.
    QList<std::pair<TimelineWidget *, int>> rebuilds;
    for (auto *pane : m_screen->findChildren<TimelinePane *>())
        rebuilds.append({pane->timeline(), pane->timeline()->blockRebuilds()});

    // A seek: the playhead panes follow, nothing else hears of it.
    m_editor->setPlayhead(1600ms);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(moved.count(), 1);
    expectShown(1600ms);
    // Two lines are active at 1600 ms: a (1000–3000) and b (1500–2500).
    EXPECT_EQ(tab->activeStat()->text(), m_providers->appLocalizations().text("activeCount", "2"));

    // Playback: starting it is one change of kind "playing"; each tick of the
    // play timer moves the playhead alone.
    m_editor->togglePlay();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<EditorChanges>(), EditorChanges(EditorChange::playing));
    changed.clear();
    // One tick moves the playhead by exactly kPlayTick and adds one playheadChanged, which makes
    // two counting the seek.
    m_timers.advance(EditorController::kPlayTick);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(moved.count(), 2);
    expectShown(1600ms + EditorController::kPlayTick);
    // Sixty-nine more ticks make 1 + 1 + 69 = 71 moves and seventy ticks past 1600 ms. By then
    // only one line is active, per the count checked below.
    m_timers.advance(EditorController::kPlayTick * 69);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(moved.count(), 71);
    expectShown(1600ms + EditorController::kPlayTick * 70);
    EXPECT_EQ(tab->activeStat()->text(), m_providers->appLocalizations().text("activeCount", "1"));
    settle(); // the panes paint

    // The model sent no row, layout or summary signals while playing.
    EXPECT_EQ(rows.count() + layout.count() + summary.count(), 0);
    for (const auto &[timeline, before] : rebuilds)
        EXPECT_EQ(timeline->blockRebuilds(), before);
    // Stops playback so the play timer is not left running into teardown.
    m_editor->togglePlay();
}

TEST_F(PlayheadTickTest, AnEditThatMovesThePlayheadTooSaysSoInOneChange)
{
    QSignalSpy changed(m_editor.get(), &EditorController::changed);
    QSignalSpy moved(m_editor.get(), &EditorController::playheadChanged);
    // Playback that reaches its limit stops and goes back to the start.
    m_editor->setPlayhead(EditorController::kPlayLimit);
    m_editor->togglePlay();
    changed.clear();
    m_timers.advance(EditorController::kPlayTick);
    EXPECT_FALSE(m_editor->state().isPlaying);
    ASSERT_EQ(changed.count(), 1);
    // Stopping and jumping back to zero arrive together, as one `changed` carrying both flags
    // rather than two signals.
    EXPECT_EQ(changed[0][0].value<EditorChanges>(), EditorChange::playing | EditorChange::playhead);
    // Two moves: the seek to kPlayLimit, then the jump back to zero.
    EXPECT_EQ(moved.count(), 2);
    expectShown(0us);
}

} // namespace
} // namespace kolvane
