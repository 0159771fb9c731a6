#include "core/subtitle_list/line_list_diff.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace kolvane {
namespace {

using Kind = LineListStep::Kind;
using Lines = AssEventList;

// Beyond this many separate runs of changed rows one step spanning them all
// is cheaper for a view than a signal per run.
constexpr qsizetype kMaxChangeRuns = 64;

// Change steps for the rows of `after` in [first, last] that hold another line
// object than their row in `before` (`oldRowOf` maps a new row to its old one).
void appendChanges(QList<LineListStep> &steps,
                   const Lines &before,
                   const Lines &after,
                   qsizetype first,
                   qsizetype last,
                   const std::function<qsizetype(qsizetype)> &oldRowOf)
{
    QList<LineListStep> runs;
    for (qsizetype row = first; row <= last; ++row) {
        const qsizetype oldRow = oldRowOf(row);
        if (after[row].isSameObject(before[oldRow]))
            continue;
        LineListStep *run = runs.isEmpty() ? nullptr : &runs.last();
        if (run && run->last == row - 1 && run->from + (row - run->first) == oldRow)
            run->last = row;
        else
            runs.append({Kind::change, row, row, 0, oldRow});
    }
    if (runs.size() > kMaxChangeRuns) {
        const LineListStep &top = runs.first();
        const LineListStep &bottom = runs.last();
        const bool contiguous = top.from + (bottom.last - top.first) == oldRowOf(bottom.last);
        runs = {{Kind::change, top.first, bottom.last, 0, contiguous ? top.from : -1}};
    }
    steps.append(runs);
}

bool sameIds(const Lines &a, qsizetype aFrom, const Lines &b, qsizetype bFrom, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        if (a[aFrom + i].id() != b[bFrom + i].id())
            return false;
    }
    return true;
}

// The rows of `longer` in [begin, longEnd) that are not in `shorter`'s
// [begin, shortEnd), matched in order by id; none when `shorter` is not an
// ordered subset. Runs ascend; `kept` maps each row of `shorter` to its row in
// `longer`.
std::optional<QList<LineListStep>> extraRuns(const Lines &longer,
                                             qsizetype longEnd,
                                             const Lines &shorter,
                                             qsizetype shortEnd,
                                             qsizetype begin,
                                             Kind kind,
                                             QList<qsizetype> &kept)
{
    QList<LineListStep> runs;
    qsizetype s = begin;
    for (qsizetype l = begin; l < longEnd; ++l) {
        if (s < shortEnd && longer[l].id() == shorter[s].id()) {
            kept.append(l);
            ++s;
        } else if (!runs.isEmpty() && runs.last().last == l - 1) {
            runs.last().last = l;
        } else {
            runs.append({kind, l, l});
        }
    }
    if (s != shortEnd)
        return std::nullopt;
    return runs;
}

std::optional<QList<LineListStep>>
removals(const Lines &before, const Lines &after, const LineListWindow &w)
{
    QList<qsizetype> kept;
    auto runs = extraRuns(before, w.oldEnd, after, w.newEnd, w.begin, Kind::remove, kept);
    if (!runs)
        return std::nullopt;
    // From the bottom up, so every run's rows still count in the old list.
    QList<LineListStep> steps(runs->crbegin(), runs->crend());
    appendChanges(steps, before, after, w.begin, w.newEnd - 1, [&](qsizetype row) {
        return kept[row - w.begin];
    });
    return steps;
}

std::optional<QList<LineListStep>>
insertions(const Lines &before, const Lines &after, const LineListWindow &w)
{
    QList<qsizetype> kept;
    auto runs = extraRuns(after, w.newEnd, before, w.oldEnd, w.begin, Kind::insert, kept);
    if (!runs)
        return std::nullopt;
    // Top down: each run's rows are its rows in the new list.
    QList<LineListStep> steps = *runs;
    for (qsizetype oldRow = w.begin; oldRow < w.oldEnd; ++oldRow) {
        const qsizetype row = kept[oldRow - w.begin];
        if (!after[row].isSameObject(before[oldRow]))
            steps.append({Kind::change, row, row, 0, oldRow});
    }
    return steps;
}

// One row taken out and put back elsewhere, as a reorder or the re-sort after
// a time change does; the moved line may hold new data.
std::optional<QList<LineListStep>>
move(const Lines &before, const Lines &after, const LineListWindow &w)
{
    const qsizetype count = w.oldEnd - w.begin;
    if (count < 2 || count != w.newEnd - w.begin)
        return std::nullopt;
    const qsizetype top = w.begin;
    const qsizetype bottom = w.oldEnd - 1;
    QList<LineListStep> steps;
    if (before[top].id() == after[bottom].id() && sameIds(before, top + 1, after, top, count - 1)) {
        steps.append({Kind::move, top, top, bottom});
        appendChanges(steps, before, after, top, bottom, [&](qsizetype row) {
            return row == bottom ? top : row + 1;
        });
        return steps;
    }
    if (before[bottom].id() == after[top].id() && sameIds(before, top, after, top + 1, count - 1)) {
        steps.append({Kind::move, bottom, bottom, top});
        appendChanges(steps, before, after, top, bottom, [&](qsizetype row) {
            return row == top ? bottom : row - 1;
        });
        return steps;
    }
    return std::nullopt;
}

} // namespace

LineListWindow differingWindow(const Lines &before, const Lines &after)
{
    // A document whose lines stayed (a style edit, new script info) keeps
    // their list: nothing to walk.
    if (before.isSharedWith(after))
        return {before.size(), before.size(), after.size()};
    constexpr qsizetype chunk = AssEventList::kChunk;
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype begin = 0;
    while (begin < shorter) {
        // A chunk both lists share holds the same lines: skip it whole.
        if (begin % chunk == 0 && begin + chunk <= shorter && before.sameChunkAt(begin, after)) {
            begin += chunk;
            continue;
        }
        if (!before[begin].isSameObject(after[begin]))
            break;
        ++begin;
    }
    qsizetype oldEnd = before.size();
    qsizetype newEnd = after.size();
    // Chunks line up at the end only when no line came or went.
    const bool aligned = before.size() == after.size();
    while (oldEnd > begin && newEnd > begin) {
        const qsizetype chunkStart = (oldEnd - 1) / chunk * chunk;
        if (aligned && chunkStart >= begin && (oldEnd % chunk == 0 || oldEnd == before.size())
            && before.sameChunkAt(oldEnd - 1, after)) {
            oldEnd = newEnd = chunkStart;
            continue;
        }
        if (!before[oldEnd - 1].isSameObject(after[newEnd - 1]))
            break;
        --oldEnd;
        --newEnd;
    }
    return {begin, oldEnd, newEnd};
}

QList<LineListStep> diffLineLists(const Lines &before, const Lines &after)
{
    const LineListWindow w = differingWindow(before, after);
    const qsizetype oldCount = w.oldEnd - w.begin;
    const qsizetype newCount = w.newEnd - w.begin;
    if (oldCount == 0 && newCount == 0)
        return {};
    if (oldCount == newCount && sameIds(before, w.begin, after, w.begin, oldCount)) {
        QList<LineListStep> steps;
        appendChanges(
            steps, before, after, w.begin, w.newEnd - 1, [](qsizetype row) { return row; });
        return steps;
    }
    std::optional<QList<LineListStep>> steps;
    if (oldCount > newCount)
        steps = removals(before, after, w);
    else if (newCount > oldCount)
        steps = insertions(before, after, w);
    else
        steps = move(before, after, w);
    if (steps)
        return *steps;
    return {{Kind::reset, 0, after.size() - 1}};
}

} // namespace kolvane
