/*
 * Checks which signals the subtitle list model sends as the editor's document changes. One edit in
 * 100,000 lines must be a single dataChanged for its row, and playback must send nothing. Rows
 * must stay in step with the document through adds, moves, deletes, undo, duplication and document
 * loads. A selection change may touch only the rows whose state flips. ModelSignals spies on the
 * six Qt model signals a view reacts to, so a test can check both the one signal it expects and a
 * total showing nothing else was sent.
 */
#include "subtitle_list_fixture.h"

#include <QSignalSpy>

namespace kolvane::testing {
namespace {

// Every signal a view could react to, counted.
struct ModelSignals
{
    // Each QSignalSpy connects when constructed, so only signals sent after the struct is made are
    // counted.
    explicit ModelSignals(QAbstractItemModel &model)
        : changed(&model, &QAbstractItemModel::dataChanged)
        , inserted(&model, &QAbstractItemModel::rowsInserted)
        , removed(&model, &QAbstractItemModel::rowsRemoved)
        , moved(&model, &QAbstractItemModel::rowsMoved)
        , reset(&model, &QAbstractItemModel::modelReset)
        , layout(&model, &QAbstractItemModel::layoutChanged)
    {}
    [[nodiscard]] int total() const
    {
        // QSignalSpy counts are qsizetype, so the sum is cast to int.
        return int(changed.count() + inserted.count() + removed.count() + moved.count()
                   + reset.count() + layout.count());
    }
    QSignalSpy changed, inserted, removed, moved, reset, layout;
};

TEST_F(SubtitleListTest, OneEditOfALargeDocumentIsOneRowSignal)
{
    AssEventList lines;
    for (int i = 0; i < 100'000; ++i)
        lines.append(makeLine(AssTime(i * 1000), AssTime(i * 1000 + 900), QString::number(i)));
    start(lines);
    ASSERT_EQ(model().rowCount(), 100'000);

    ModelSignals spy(model());
    // The edit changes only the text, so the line keeps its start, stays at row 54,321 and needs
    // no move.
    const AssEvent line = doc().events()[54'321];
    editor->updateEvent(line.id(), line.copyWith({.text = QStringLiteral("changed")}));
    ASSERT_EQ(spy.changed.count(), 1);
    EXPECT_EQ(spy.total(), 1);
    // Both the top-left and bottom-right indexes are row 54,321, so the change covers exactly one
    // row.
    EXPECT_EQ(spy.changed[0][0].value<QModelIndex>().row(), 54'321);
    EXPECT_EQ(spy.changed[0][1].value<QModelIndex>().row(), 54'321);
    EXPECT_EQ(model().index(54'321).data().toString(), QStringLiteral("changed"));

    // Playback moves the playhead: nothing in the list changes.
    ModelSignals quiet(model());
    // Playing for 300 ms moves the playhead, and the spy made just before must stay at zero.
    editor->setPlayhead(5s);
    editor->togglePlay();
    timers.advance(300ms);
    editor->togglePlay();
    EXPECT_EQ(quiet.total(), 0);
}

TEST_F(SubtitleListTest, RowsFollowEveryKindOfEdit)
{
    start({makeLine(1000ms, 2000ms, "a"),
           makeLine(3000ms, 4000ms, "b"),
           makeLine(5000ms, 6000ms, "c"),
           makeLine(7000ms, 8000ms, "d")});
    ModelSignals spy(model());
    // Checks ids and identity: each row must hold the same event object as the document at that
    // index, not just an equal one.
    const auto expectInStep = [&](const char *what) {
        EXPECT_EQ(rowIds(), idsOf(doc())) << what;
        for (int row = 0; row < model().rowCount(); ++row)
            EXPECT_TRUE(model().lineAt(row).isSameObject(doc().events()[row])) << what;
    };

    editor->setPlayhead(4500ms);
    editor->addSubtitle();
    expectInStep("add");
    EXPECT_EQ(spy.inserted.count(), 1);
    // Moving a from 1 s to 9 s puts it after d at 7 s. The model must report that as one
    // rowsMoved, not as a removal and an insertion.
    editor->updateEvent("a", line("a").copyWith({.start = 9000ms, .end = 9500ms}));
    expectInStep("later start re-sorts");
    EXPECT_EQ(spy.moved.count(), 1);
    timers.advance(1s); // the edit's undo entry is debounced
    editor->selectAll();
    editor->deleteSelected();
    expectInStep("delete all");
    editor->undo();
    expectInStep("undo");
    editor->select("c");
    editor->duplicateSelected();
    expectInStep("duplicate");
    // A different document replaces every row at once and is reported as one modelReset.
    editor->loadDocument(documentOf({makeLine(0ms, 1000ms, "x")}));
    expectInStep("another document");
    EXPECT_EQ(spy.reset.count(), 1);
    editor->undo();
    expectInStep("undo the import");
}

TEST_F(SubtitleListTest, SelectionChangesRepaintOnlyTheirRows)
{
    start({makeLine(1000ms, 2000ms, "a"),
           makeLine(3000ms, 4000ms, "b"),
           makeLine(5000ms, 6000ms, "c")});
    editor->select("a");
    ModelSignals spy(model());
    editor->select("c");
    ASSERT_EQ(spy.changed.count(), 2); // a out, c in; b untouched
    EXPECT_EQ(spy.total(), 2);
    EXPECT_EQ(spy.changed[0][0].value<QModelIndex>().row(), 0);
    EXPECT_EQ(spy.changed[1][0].value<QModelIndex>().row(), 2);
    // SelectedRole reads the new state of both flipped rows.
    EXPECT_TRUE(model().index(2).data(SubtitleListModel::SelectedRole).toBool());
    EXPECT_FALSE(model().index(0).data(SubtitleListModel::SelectedRole).toBool());
}

} // namespace
} // namespace kolvane::testing
