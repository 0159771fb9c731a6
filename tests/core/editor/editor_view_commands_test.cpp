/*
 * Tests the editor's viewing commands, which leave the document unchanged: timeline selection by
 * tap and long press, the multiple selection mode, the zoom range, the play timer on manual timers
 * and on a video clock, and the video duration. It also tests the status line, which the next edit
 * or open clears and a language switch re-renders. EditorView starts each test on three
 * back-to-back one-second lines. EditorLanguage gives the editor the program's text tables in a
 * locale it can switch.
 */
#include "editor_fixture.h"

#include "core/editor/localized_editor_texts.h"
#include "support/shown_text.h"

#include <functional>

namespace kolvane::testing {
namespace {

class EditorView : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        start({makeLine(0ms, 1000ms, "a"),
               makeLine(1000ms, 2000ms, "b"),
               makeLine(2000ms, 3000ms, "c")});
    }
    void selectExactly(const QStringList &ids)
    {
        editor->clearSelection();
        for (const QString &id : ids)
            editor->addToSelection(id);
    }
};

TEST_F(EditorView, TapAndLongPressFollowTheSelectionMode)
{
    const struct
    {
        bool multi;
        bool longPress;
        QStringList before;
        QString id;
        QStringList after;
    } cases[] = {
        {false, false, {"a"}, "a", {}},         // tapping the only selected block deselects it
        {false, false, {"a"}, "b", {"b"}},      // another block is selected alone
        {false, false, {"a", "b"}, "a", {"a"}}, // with several selected, a tap selects one
        {false, false, {}, "c", {"c"}},
        {true, false, {"a", "b"}, "a", {"b"}}, // multiple selection: taps toggle
        {true, false, {"a"}, "c", {"a", "c"}},
        {false, true, {"a", "b"}, "b", {"a", "b"}}, // long press on a selected block keeps all
        {false, true, {"a", "b"}, "c", {"c"}},
        {true, true, {"a"}, "c", {"a", "c"}},
        {true, true, {"a", "c"}, "a", {"a", "c"}},
    };
    for (const auto &c : cases) {
        // Each case sets the mode and the selection afresh, so no case depends on the one before.
        editor->setTimelineMultiSelect(c.multi);
        selectExactly(c.before);
        if (c.longPress)
            editor->longPressTimelineBlock(c.id);
        else
            editor->tapTimelineBlock(c.id);
        EXPECT_EQ(editor->state().selectedIds, c.after)
            << c.multi << c.longPress << c.before.join(',').toStdString() << c.id.toStdString();
    }
    EXPECT_FALSE(history.state().canUndo()); // selection is not an edit

    selectExactly({"a"});
    // An id that is not in the document leaves the selection as it was for all three commands.
    editor->tapTimelineBlock("gone");
    editor->longPressTimelineBlock("gone");
    editor->select("gone");
    EXPECT_EQ(editor->state().selectedIds, QStringList{"a"});
}

TEST_F(EditorView, LeavingMultipleSelectionKeepsTheLastSelected)
{
    editor->setTimelineMultiSelect(true);
    selectExactly({"b", "c", "a"});
    editor->setTimelineMultiSelect(false);
    // The last one added, a, stays, not the first one in timeline order.
    EXPECT_EQ(editor->state().selectedIds, QStringList{"a"});
    EXPECT_FALSE(editor->state().timelineMultiSelect);
}

TEST_F(EditorView, ZoomIsClamped)
{
    const struct
    {
        double in, out;
    } cases[] = {{0.001, 0.01}, {1000, 400}, {80, 80}, {std::nan(""), 0.01}, {-5, 0.01}};
    for (const auto &c : cases)
        EXPECT_EQ(editor->setZoom(c.in).timelinePxPerSecond, c.out) << c.in;
}

TEST_F(EditorView, PlayTimerAdvancesAndWrapsAfterTenMinutes)
{
    constexpr auto tick = EditorController::kPlayTick;
    // 599.95 s is 50 ms short of ten minutes, so a 100 ms advance runs past the end. Play stops,
    // the playhead returns to 0 and no timer is left.
    editor->setPlayhead(Microseconds(599'950'000));
    editor->togglePlay();
    EXPECT_TRUE(editor->state().isPlaying);
    timers.advance(100ms);
    EXPECT_FALSE(editor->state().isPlaying);
    EXPECT_EQ(editor->state().playhead, 0ms);
    EXPECT_EQ(timers.pending(), 0);

    editor->togglePlay();
    timers.advance(tick * 20);
    EXPECT_EQ(editor->state().playhead, tick * 20);
    // Pausing stops the timer, so a further second of time moves nothing.
    editor->togglePlay();
    timers.advance(1000ms);
    EXPECT_EQ(editor->state().playhead, tick * 20);
    EXPECT_FALSE(editor->state().isPlaying);
}

TEST_F(EditorView, WithAVideoThePlayheadRunsOnItsClockAndFollowsAReportThatDisagrees)
{
    constexpr auto tick = EditorController::kPlayTick;
    // At 25 fps a frame lasts 40 ms. A report 20 ms off falls within a frame and is ignored, while
    // 1 s is further off and is taken as the new position.
    editor->setVideoFrameRate(25);
    editor->togglePlay();
    editor->setVideoClock(true);
    timers.advance(tick * 10);
    EXPECT_EQ(editor->state().playhead, tick * 10);
    editor->reportVideoPosition(tick * 10 + 20ms); // within a frame: ignored
    EXPECT_EQ(editor->state().playhead, tick * 10);
    editor->reportVideoPosition(1s);
    EXPECT_EQ(editor->state().playhead, 1s);
    timers.advance(tick);
    // Ticks resume from the reported position.
    EXPECT_EQ(editor->state().playhead, 1s + tick);
    editor->togglePlay();
    EXPECT_EQ(timers.pending(), 0);
}

TEST_F(EditorView, PlaybackThatLosesItsVideoKeepsMovingUntilPaused)
{
    constexpr auto tick = EditorController::kPlayTick;
    editor->togglePlay();
    editor->setVideoClock(true);
    editor->reportVideoPosition(2s);
    // With the video clock gone, the editor's own ticks carry on from the last reported 2 s. They
    // continue the same way when a clock returns, so the two runs of 10 ticks add up.
    editor->setVideoClock(false); // the video was replaced or removed
    timers.advance(tick * 10);
    EXPECT_EQ(editor->state().playhead, 2s + tick * 10);
    editor->setVideoClock(true); // the new video took over
    timers.advance(tick * 10);
    EXPECT_EQ(editor->state().playhead, 2s + tick * 20);

    editor->setVideoClock(false);
    // Pausing stops play and its timer; a second pause leaves it stopped.
    editor->pause(); // and it did not open
    EXPECT_FALSE(editor->state().isPlaying);
    EXPECT_EQ(timers.pending(), 0);
    editor->pause();
    EXPECT_FALSE(editor->state().isPlaying);
}

TEST_F(EditorView, VideoDurationAndStatus)
{
    int published = 0;
    // Counts the changed signals, so the check shows that setting the same duration twice
    // publishes only once.
    QObject::connect(editor.get(), &EditorController::changed, [&] { ++published; });
    editor->setVideoDuration(5000ms);
    editor->setVideoDuration(5000ms);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(editor->state().videoDuration, Microseconds(5000ms));
    editor->setVideoDuration(std::nullopt);
    EXPECT_EQ(editor->state().videoDuration, std::nullopt);
    // setStatus returns the new state, which holds the message.
    EXPECT_EQ(editor->setStatus("hello").statusMessage, "hello");
    editor->clearStatus();
    EXPECT_EQ(editor->state().statusMessage, std::nullopt);
}

} // namespace
} // namespace kolvane::testing

namespace kolvane::testing {
namespace {

// A message belongs to the action that set it: "Undone" must not stay on
// through the edits and opens that follow.
TEST_F(EditorView, TheNextEditOrOpenClearsTheStatus)
{
    const struct
    {
        const char *action;
        std::function<void(EditorController &)> run;
    } actions[] = {
        {"add",
         [](EditorController &e) {
             e.addSubtitle();
         }},
        {"split",
         [](EditorController &e) {
             e.select("b");
             e.setPlayhead(1500ms);
             ASSERT_TRUE(e.splitSelectedAtPlayhead());
         }},
        {"delete",
         [](EditorController &e) {
             e.select("a");
             e.deleteSelected();
         }},
        {"edit",
         [](EditorController &e) {
             e.updateEvent("c", makeLine(2000ms, 2500ms, "c"));
         }},
        {"open",
         [](EditorController &e) {
             e.loadDocument(documentOf({makeLine(0ms, 1s, "x")}));
         }},
    };
    for (const auto &a : actions) {
        SCOPED_TRACE(a.action);
        // Each action starts from a fresh load of the three lines, so one action's edit cannot
        // reach the next.
        start({makeLine(0ms, 1000ms, "a"),
               makeLine(1000ms, 2000ms, "b"),
               makeLine(2000ms, 3000ms, "c")});
        // An add followed by an undo leaves the Undone status that each action must clear.
        editor->addSubtitle();
        editor->undo();
        ASSERT_EQ(test::shown(editor->state().statusMessage), "Undone");
        // Looking around is no new action.
        editor->clearSelection();
        editor->setPlayhead(500ms);
        EXPECT_EQ(test::shown(editor->state().statusMessage), "Undone");
        a.run(*editor);
        EXPECT_EQ(editor->state().statusMessage, std::nullopt);
        // Both the shown message and the status behind it are cleared.
        EXPECT_EQ(editor->state().status, std::nullopt);
    }
}

// The editor with the program's real text tables, in a language the test switches.
class EditorLanguage : public EditorTest
{
protected:
    void SetUp() override
    {
        // The text tables must be in the services before the base SetUp builds the editor from
        // them.
        services.texts = &texts;
        EditorTest::SetUp();
    }
    void switchTo(const char16_t *tag)
    {
        l10n = lookupAppLocalizations(AppLocale::fromTag(tag));
        // Re-renders the stored status in the new language.
        editor->retranslateStatus();
    }

    AppLocalizations l10n = lookupAppLocalizations(AppLocale::fromTag(u"en"));
    // The tables reach l10n through this lambda, so switchTo() changes the language without
    // rebuilding the editor. l10n is declared above texts, so it is built first.
    LocalizedEditorTexts texts{[this] {
        return l10n;
    }};
};

TEST_F(EditorLanguage, TheStatusFollowsALanguageSwitch)
{
    // Two keyed parts and one verbatim part, joined by " · ". The verbatim part stays as written
    // in any language.
    const StatusText opened = StatusText::text("filesOpened", "a.srt")
                                  .then(StatusText::plural("migratedFontNames", 2))
                                  .then(StatusText::verbatim("disk full"));
    editor->setStatus(opened);
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Opened: a.srt · Updated 2 font names · disk full");

    int published = 0;
    QObject::connect(editor.get(), &EditorController::changed, [&] { ++published; });
    switchTo(u"de");
    const QString german = l10n.text("filesOpened", "a.srt") + " · "
                           + l10n.plural("migratedFontNames", 2) + " · disk full";
    EXPECT_NE(german, "Opened: a.srt · Updated 2 font names · disk full");
    EXPECT_EQ(editor->state().statusMessage, german);
    // The switch publishes one change, and repeating it in the same language publishes none.
    EXPECT_EQ(published, 1);
    editor->retranslateStatus(); // the same language again: nothing to publish
    EXPECT_EQ(published, 1);

    editor->addSubtitle();
    editor->undo();
    // The Undone status set while German was active follows the switch to Japanese.
    switchTo(u"ja");
    EXPECT_EQ(test::shown(editor->state().statusMessage), l10n.text("undone"));
    EXPECT_NE(test::shown(editor->state().statusMessage), "Undone");
}

} // namespace
} // namespace kolvane::testing
