/*
 * Drives EditorController through the EditorTest fixture and inspects its History to fix how edits
 * become undo steps. The fixture's timers are advanced by hand: nudges and single updates wait as
 * a pending step that is recorded after a quiet period, while beginGesture and endGesture wrap
 * many updates into one labelled step. The tests check the fifty-step limit, that undo and redo
 * first record or end whatever is pending or open, that a new change clears redo, that undo
 * restores selection and video path, and that the autosave sees the same document as the history.
 */
#include "../editor/editor_fixture.h"

#include "core/storage/backup_service.h"
#include "support/shown_text.h"

#include <QTemporaryDir>

namespace kolvane::testing {
namespace {

using History = EditorTest;

TEST_F(History, KeepsFiftyStepsAndDropsTheOldest)
{
    start({makeLine(0ms, 1000ms, "a")});
    // updateEvents with a label records a step with no timer advance. The starting "a" plus 51
    // edits make 52 snapshots; the present holds "51" and past keeps the 50 newest, "1" to "50",
    // so the "a" state is dropped.
    for (int i = 1; i <= 51; ++i)
        editor->updateEvents({{"a", line("a").copyWith({.text = QString::number(i)})}}, "edit");
    EXPECT_EQ(history.state().past.size(), 50);
    EXPECT_EQ(history.state().past.first().document->events()[0].text(), "1");
    // Sixty undos against fifty available steps stop at "1", and the redo side then holds all
    // fifty.
    for (int i = 0; i < 60; ++i)
        editor->undo();
    EXPECT_EQ(line("a").text(), "1");
    EXPECT_EQ(history.state().future.size(), 50);
    EXPECT_FALSE(history.state().canUndo());
}

TEST_F(History, QuickNudgesCollapseIntoOneStep)
{
    start({makeLine(1000ms, 2000ms, "a")});
    // Nudges 250 ms apart keep postponing the step, so nothing is recorded until 310 ms after the
    // last one; the five nudges then form a single step labelled with the event id.
    for (int i = 0; i < 5; ++i) {
        editor->shiftEvent("a", 100ms);
        timers.advance(250ms);
    }
    EXPECT_EQ(history.state().past.size(), 0);
    timers.advance(60ms);
    EXPECT_EQ(history.state().past.size(), 1);
    EXPECT_EQ(history.state().present.label, "edit:a");

    // A pause of 301 ms after each nudge makes each its own step, giving three past entries; three
    // undos return to the starting 1000 ms.
    editor->shiftEvent("a", 100ms);
    timers.advance(301ms);
    editor->shiftEvent("a", 100ms);
    timers.advance(301ms);
    EXPECT_EQ(history.state().past.size(), 3);
    editor->undo();
    editor->undo();
    editor->undo();
    EXPECT_EQ(line("a").start(), 1000ms);
}

TEST_F(History, UndoRightAfterADialogSaveUndoesThatSave)
{
    start({makeLine(1000ms, 2000ms, "a")});
    // A dialog save also waits as pending; undoing 100 ms later undoes the save itself rather than
    // an earlier step.
    editor->updateEvent("a", line("a").copyWith({.text = "saved"}));
    timers.advance(100ms);
    editor->undo();
    EXPECT_EQ(line("a").text(), "a");
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Undone");
    editor->redo();
    EXPECT_EQ(line("a").text(), "saved");
    EXPECT_EQ(test::shown(editor->state().statusMessage), "Redone");
    timers.advance(1000ms);
    // Only the starting state is in past after the redo, so the later timer added no duplicate
    // step.
    EXPECT_EQ(history.state().past.size(), 1); // the timer left nothing behind
}

TEST_F(History, AGestureIsOneStepUnderItsLabel)
{
    start({makeLine(1000ms, 2000ms, "a")});
    editor->beginGesture();
    // Thirty updates 120 ms apart inside a gesture record nothing; only endGesture records them,
    // as one step under its label.
    for (int i = 1; i <= 30; ++i) {
        editor->updateEvent(
            "a", line("a").copyWith({.start = 1000ms + i * 100ms, .end = 2000ms + i * 100ms}));
        timers.advance(120ms);
    }
    EXPECT_EQ(history.state().past.size(), 0);
    editor->endGesture("timeline");
    editor->endGesture("timeline"); // no open transaction: nothing
    EXPECT_EQ(history.state().past.size(), 1);
    EXPECT_EQ(history.state().present.label, "timeline");
    timers.advance(1000ms);
    editor->undo();
    EXPECT_EQ(line("a").start(), 1000ms);
}

TEST_F(History, AShortGestureAbsorbsAPendingEdit)
{
    start({makeLine(1000ms, 2000ms, "a")});
    // A text edit still pending when the gesture starts is folded into the gesture's step, so one
    // undo reverts both the text and the start.
    editor->updateEvent("a", line("a").copyWith({.text = "typed"}));
    editor->beginGesture();
    editor->updateEvent("a", line("a").copyWith({.start = 1500ms}));
    editor->endGesture("timeline");
    timers.advance(1000ms);
    EXPECT_EQ(history.state().past.size(), 1);
    editor->undo();
    EXPECT_EQ(line("a").text(), "a");
    EXPECT_EQ(line("a").start(), 1000ms);
}

// A plain step right after a debounced one: the waiting edit becomes its own
// step first, so the history's present is what the screen shows.
TEST_F(History, AStepRightAfterANudgeKeepsBothInOrder)
{
    // The nudge is still pending when the delete arrives, so it is recorded as its own step first;
    // the two undos then walk back in order.
    start({makeLine(1000ms, 2000ms, "a"), makeLine(3000ms, 4000ms, "b")});
    editor->shiftEvent("a", 100ms);
    timers.advance(100ms);
    editor->select("b");
    editor->deleteSelected();
    timers.advance(1000ms);
    ASSERT_EQ(editor->state().document->events().size(), 1);
    EXPECT_EQ(history.state().present.document->events().size(), 1);
    EXPECT_EQ(history.state().present.label, "delete");

    editor->undo();
    ASSERT_EQ(editor->state().document->events().size(), 2);
    EXPECT_EQ(line("a").start(), 1100ms);
    editor->undo();
    EXPECT_EQ(line("a").start(), 1000ms);
}

TEST_F(History, UndoFiltersTheSelectionAndRestoresTheVideoPath)
{
    start({makeLine(0ms, 1000ms, "a")});
    editor->setVideoPath("/videos/one.mp4");
    editor->addSubtitle();
    const QString added = editor->state().selectedIds.value(0);
    editor->addToSelection("a");
    editor->setVideoPath("/videos/two.mp4");
    editor->shiftSelected(1000ms);
    // Undo restores the selection and video path stored with the target entry; the second undo
    // drops the added line's id because the restored document no longer has it.
    editor->undo();
    EXPECT_EQ(editor->state().videoPath, "/videos/one.mp4");
    EXPECT_EQ(editor->state().selectedIds, (QStringList{added, "a"}));
    editor->undo();
    EXPECT_EQ(editor->state().selectedIds, QStringList{"a"});
    // The first entry has no video path: the current one stays.
    EXPECT_EQ(editor->state().videoPath, "/videos/one.mp4");
}

TEST_F(History, ANewEditEndsTheRedoChain)
{
    start({makeLine(0ms, 1000ms, "a")});
    editor->addSubtitle();
    // The delete after an undo starts a new branch, so redo changes neither the document nor the
    // status message.
    editor->undo();
    editor->select("a");
    editor->deleteSelected();
    editor->setStatus("kept");
    const auto before = editor->state().document;
    editor->redo();
    EXPECT_EQ(editor->state().document, before);
    EXPECT_EQ(test::shown(editor->state().statusMessage), "kept");
    EXPECT_FALSE(history.state().canRedo());
}

TEST_F(History, RedoCommitsAWaitingEditFirst)
{
    // History is used directly here; pushing with true leaves the entry waiting, and redo records
    // it first, which empties the redo side, so redo returns false.
    const HistoryEntry added = HistoryEntry::of(AssDocument::empty(), std::nullopt, "add");
    history.push(added);
    ASSERT_TRUE(history.undo());
    history.push(HistoryEntry::of(AssDocument::empty(), std::nullopt, "edit:a"), true);
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(history.state().present.label, "edit:a");
    EXPECT_FALSE(history.hasPending());
}

// Add, undo, nudge, redo before the nudge's step is recorded: the nudge is a
// new change, so there is nothing left to redo, and the screen, the history
// and the autosave all keep the nudge.
TEST_F(History, RedoWhileANudgeWaitsKeepsTheNudge)
{
    // A controller with a BackupService on a temporary folder is built so the autosave can be read
    // back; processEvents drains the event queue before start().
    QTemporaryDir folder;
    BackupService backup(std::make_shared<BoxDatabase>(folder.path()), timers);
    services.backup = &backup;
    editor = std::make_unique<EditorController>(services);
    QCoreApplication::processEvents();
    start({makeLine(1000ms, 2000ms, "a")});

    editor->addSubtitle();
    editor->undo();
    editor->shiftEvent("a", 100ms);
    timers.advance(200ms);
    editor->redo();
    EXPECT_EQ(idsOf(doc()), QStringList{"a"});
    EXPECT_EQ(line("a").start(), 1100ms);

    // Once both timers are due, the history's present and the restored autosave both hold only "a"
    // at the nudged 1100 ms.
    timers.advance(1000ms); // the history's and the autosave's timers are due
    const AssDocument &present = *history.state().present.document;
    EXPECT_EQ(idsOf(present), QStringList{"a"});
    ASSERT_FALSE(present.events().isEmpty());
    EXPECT_EQ(present.events().first().start(), 1100ms);
    const std::optional<AssDocument> saved = backup.restore();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->events().size(), 1);
    EXPECT_EQ(saved->events()[0].start(), 1100ms);

    editor->undo();
    EXPECT_EQ(line("a").start(), 1000ms);
}

TEST_F(History, UndoAndRedoEndAnOpenGestureFirst)
{
    start({makeLine(1000ms, 2000ms, "a")});
    editor->addSubtitle();
    editor->undo();
    editor->beginGesture();
    editor->updateEvent("a", line("a").copyWith({.start = 1500ms}));
    // Redo during an open gesture ends the gesture as a new step first, so there is nothing left
    // to redo; the later endGesture finds nothing open.
    editor->redo(); // the drag is a new step: nothing to redo
    EXPECT_EQ(idsOf(doc()), QStringList{"a"});
    EXPECT_EQ(line("a").start(), 1500ms);
    EXPECT_FALSE(history.isTransactionOpen());
    editor->endGesture("timeline"); // already ended
    EXPECT_EQ(history.state().past.size(), 1);

    editor->beginGesture();
    editor->updateEvent("a", line("a").copyWith({.start = 1800ms}));
    // Undo during a gesture first records the drag so far as a step, then undoes it.
    editor->undo(); // undoes the drag so far
    EXPECT_EQ(line("a").start(), 1500ms);
    editor->undo();
    EXPECT_EQ(line("a").start(), 1000ms);
    editor->redo();
    editor->redo();
    EXPECT_EQ(line("a").start(), 1800ms);
    timers.advance(1000ms);
    const AssEventList &lines = history.state().present.document->events();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().start(), 1800ms);
}

TEST_F(History, SnapshotsDoNotShareTheScriptInfo)
{
    start({makeLine(0ms, 1000ms, "a")});
    editor->addSubtitle();
    // The snapshot's script info is a separate object, while the events themselves are shared with
    // the editor's document.
    EXPECT_NE(&history.state().present.document->info(), &editor->state().document->info());
    EXPECT_TRUE(history.state().present.document->events()[0].isSameObject(doc().events()[0]));
}

} // namespace
} // namespace kolvane::testing
