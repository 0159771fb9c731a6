/*
 * Drives a TimelinePane over the editor fixture with two overlapping lines, a from 1 to 3 s and b
 * from 2 to 5 s, and checks results through the editor's state. Buttons and panels are found by
 * object name. Message bars are captured by RecordedBars, so the delete test can run the undo
 * action itself. Tests cover which actions a selection enables, zoom steps, the optional style
 * button, pausing on a drag, double tap to edit, merged undo for a block drag, delete with undo,
 * and multi-select.
 */
#include "common/widgets/message_bars.h"
#include "core/editor/editor_fixture.h"
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/storage/preferences.h"
#include "features/timeline/timeline_pane.h"
#include "features/timeline/timeline_widget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kolvane::testing {
namespace {

using namespace std::chrono_literals;

// Keeps every bar instead of displaying it, so tests can read its text and persistence and call
// its action.
class RecordedBars final : public MessageBars
{
public:
    void show(MessageBar bar) override { bars.append(std::move(bar)); }
    QList<MessageBar> bars;
};

class TimelinePaneTest : public EditorTest
{
protected:
    // An empty showStyle leaves the pane without a style button. Calling makePane again replaces
    // the existing pane.
    void makePane(std::function<void()> showStyle = {})
    {
        pane = std::make_unique<TimelinePane>(*editor, bars, *l10n, std::move(showStyle));
        pane->resize(900, 320);
        pane->show();
    }
    void SetUp() override
    {
        EditorTest::SetUp();
        // The locale controller reads the preferences and the localizations read the controller,
        // so each is built after what it takes.
        preferences = Preferences::openFile(dir.filePath(QStringLiteral("settings.ini")));
        locales = std::make_unique<LocaleController>(*preferences);
        l10n = std::make_unique<CurrentLocalizations>(*locales, [] { return QStringList{"en"}; });
        translator.install(l10n->state());
        start({makeLine(1000ms, 3000ms, "a"), makeLine(2000ms, 5000ms, "b")});
        makePane();
    }

    [[nodiscard]] QToolButton *button(const char *name) const
    {
        return pane->findChild<QToolButton *>(QLatin1String(name));
    }
    [[nodiscard]] bool shown(const char *name) const
    {
        QWidget *w = pane->findChild<QWidget *>(QLatin1String(name));
        // isVisibleTo the pane ignores whether the top-level window is shown, so only visibility
        // within the pane counts.
        return w && w->isVisibleTo(pane.get());
    }

    QTemporaryDir dir;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<LocaleController> locales;
    std::unique_ptr<CurrentLocalizations> l10n;
    TranslatorInstaller translator;
    RecordedBars bars;
    std::unique_ptr<TimelinePane> pane;
};

TEST_F(TimelinePaneTest, SplitFollowsThePlayheadWithOneLineSelected)
{
    editor->select("a");
    // With the editor's playhead at 1150 ms split stays disabled; enabling follows the pane's own
    // playhead, which is set next to 1200 ms.
    editor->setPlayhead(1150ms);
    EXPECT_FALSE(button("timeline-split")->isEnabled());
    pane->setPlayhead(1200ms); // the screen's copy moves first during playback
    EXPECT_TRUE(button("timeline-split")->isEnabled());
    EXPECT_TRUE(button("timeline-edit")->isEnabled());
    EXPECT_FALSE(shown("timeline-selection-chip"));
    EXPECT_FALSE(shown("timeline-zoom-in"));
    EXPECT_EQ(pane->findChild<QLabel *>("timeline-time-label")->text(),
              QStringLiteral("0:01.20 / 0:10.00"));
}

TEST_F(TimelinePaneTest, TwoSelectedShowTheChipAndDisableSingleLineActions)
{
    editor->setPlayhead(2500ms);
    editor->select("a");
    editor->addToSelection("b");
    ASSERT_TRUE(shown("timeline-selection-chip"));
    const auto *chip = pane->findChild<QWidget *>("timeline-selection-chip");
    EXPECT_EQ(chip->findChild<QLabel *>()->text(), QStringLiteral("2 selected"));
    for (const char *name : {"timeline-split", "timeline-edit", "set-start", "set-end"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    // Forward shifts every selected line by 100 ms, here 1000 to 1100 ms and 2000 to 2100 ms.
    button("timeline-forward")->click();
    EXPECT_EQ(line("a").start(), 1100ms);
    EXPECT_EQ(line("b").start(), 2100ms);
    button("timeline-clear-selection")->click();
    EXPECT_TRUE(editor->state().selectedIds.isEmpty());
    EXPECT_TRUE(shown("timeline-zoom-in"));
}

TEST_F(TimelinePaneTest, ZoomActionsStepByAQuarterAndStopAtTheFit)
{
    for (int i = 0; i < 3; ++i)
        button("timeline-zoom-in")->click();
    // Each zoom-in multiplies by 1.25: 80, 100, 125, 156.25 px/s.
    EXPECT_DOUBLE_EQ(editor->state().timelinePxPerSecond, 156.25);
    for (int i = 0; i < 30; ++i)
        button("timeline-zoom-out")->click();
    // Thirty zoom-outs would go far below the fit, but the zoom stops at fitZoom.
    EXPECT_DOUBLE_EQ(editor->state().timelinePxPerSecond, pane->fitZoom());
    button("timeline-zoom-in")->click();
    button("timeline-fit")->click();
    EXPECT_DOUBLE_EQ(editor->state().timelinePxPerSecond, pane->fitZoom());
}

TEST_F(TimelinePaneTest, StyleButtonOnlyWhenTheStyleEditorIsElsewhere)
{
    editor->select("a");
    EXPECT_EQ(button("timeline-style"), nullptr);
    int shownStyle = 0;
    makePane([&] { ++shownStyle; });
    ASSERT_NE(button("timeline-style"), nullptr);
    button("timeline-style")->click();
    EXPECT_EQ(shownStyle, 1);
}

TEST_F(TimelinePaneTest, DragAcrossTheTimelineDuringPlaybackPauses)
{
    editor->setPlayhead(2s);
    editor->togglePlay();
    ASSERT_TRUE(editor->state().isPlaying);
    TimelineWidget *timeline = pane->timeline();
    // Pressing near the bottom edge, a drag 80 px to the left moves the playhead forward from 2 s
    // to 2.5 s and pauses playback.
    const int y = timeline->height() - 10;
    QTest::mousePress(timeline, Qt::LeftButton, {}, QPoint(500, y));
    QTest::mouseMove(timeline, QPoint(460, y));
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, QPoint(420, y));
    EXPECT_FALSE(editor->state().isPlaying);
    EXPECT_EQ(editor->state().playhead, 2500ms);
}

TEST_F(TimelinePaneTest, DoubleTapSelectsAndAsksForTheEditor)
{
    editor->setPlayhead(2s);
    QSignalSpy edits(pane.get(), &TimelinePane::editRequested);
    TimelineWidget *timeline = pane->timeline();
    const QPoint a = timeline->blockRect("a").center().toPoint();
    QTest::mouseClick(timeline, Qt::LeftButton, {}, a);
    QTest::mouseClick(timeline, Qt::LeftButton, {}, a);
    EXPECT_EQ(editor->state().selectedIds, QStringList{"a"});
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits[0][0].toString(), QStringLiteral("a"));
}

TEST_F(TimelinePaneTest, DraggingASelectedBlockIsOneUndoStep)
{
    editor->setPlayhead(2s);
    editor->select("a");
    TimelineWidget *timeline = pane->timeline();
    const QPoint a = timeline->blockRect("a").center().toPoint();
    QTest::mousePress(timeline, Qt::LeftButton, {}, a);
    // Five 8 px moves make 40 px, which moves a by 500 ms. A single undo restores its start, so
    // the whole drag counts as one step.
    for (int dx = 8; dx <= 40; dx += 8)
        QTest::mouseMove(timeline, a + QPoint(dx, 0));
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, a + QPoint(40, 0));
    EXPECT_EQ(line("a").start(), 1500ms);
    editor->undo();
    EXPECT_EQ(line("a").start(), 1000ms);
}

TEST_F(TimelinePaneTest, DeleteOffersUndo)
{
    EXPECT_FALSE(button("timeline-delete")->isEnabled());
    editor->select("a");
    button("timeline-delete")->click();
    EXPECT_EQ(doc().events().size(), 1);
    ASSERT_EQ(bars.bars.size(), 1);
    EXPECT_EQ(bars.bars[0].text, QStringLiteral("1 subtitle deleted"));
    // The bar stays until it is dismissed, and its action undoes the delete, bringing the second
    // line back.
    EXPECT_TRUE(bars.bars[0].persistent);
    bars.bars[0].action();
    EXPECT_EQ(doc().events().size(), 2);
}

TEST_F(TimelinePaneTest, MultiSelectToggleAndAdd)
{
    button("timeline-multi-select")->click();
    EXPECT_TRUE(editor->state().timelineMultiSelect);
    EXPECT_TRUE(button("timeline-multi-select")->isChecked());
    button("timeline-add")->click();
    EXPECT_EQ(doc().events().size(), 3);
}

} // namespace
} // namespace kolvane::testing
