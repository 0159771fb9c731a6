#pragma once

#include "core/ass/ass_model.h"

#include <QList>

namespace kolvane {

// One row-level change that turns the old line list into the new one. Steps
// are meant to be applied in the order given; each step's rows count in the
// list as it is when that step is applied.
struct LineListStep
{
    enum class Kind {
        remove, // rows first..last of the current list go
        insert, // rows first..last of the new list come in at first
        move,   // row first goes so that it ends up at row `to`
        change, // rows first..last keep their ids but hold other data
        reset,  // nothing relates: take the new list as a whole
    };
    Kind kind;
    qsizetype first = 0;
    qsizetype last = 0;
    qsizetype to = 0;
    // Change steps: the row that `first` had in the old list, the span being
    // contiguous there too; -1 when the span gathers rows from all over.
    qsizetype from = 0;

    friend bool operator==(const LineListStep &, const LineListStep &) = default;
};

// The part of both lists that differs: [begin, oldEnd) of the old list and
// [begin, newEnd) of the new one; the rest is the same line objects in the
// same order. One pointer compare per unchanged line at either end.
struct LineListWindow
{
    qsizetype begin = 0;
    qsizetype oldEnd = 0;
    qsizetype newEnd = 0;
};
[[nodiscard]] LineListWindow differingWindow(const AssEventList &before, const AssEventList &after);

// What a list view must be told when a document's line list is replaced by
// another: nothing when the lists share every line, a few row steps for the
// edits the editor makes (changed lines, inserts, deletes, one line moved by
// a reorder or a re-sort), a reset otherwise. Lines are matched first by
// handle (the same line object, one pointer compare) and then by id, so an
// edit of one line of 100,000 costs a pointer scan and yields one change step.
[[nodiscard]] QList<LineListStep> diffLineLists(const AssEventList &before,
                                                const AssEventList &after);

} // namespace kolvane
