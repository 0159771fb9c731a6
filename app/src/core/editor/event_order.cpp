#include "core/editor/event_order.h"

#include <algorithm>

namespace kolvane {
namespace {

bool byStart(const AssEvent &a, const AssEvent &b)
{
    return a.start() < b.start();
}

// One moved line: rotate it into place instead of rebuilding the list, so a
// single edit moves pointers only between its old and its new position.
void placeOne(AssEventList &events, qsizetype at)
{
    // Reads through const iterators, which copy no chunk; only the rotation
    // writes, and it detaches just the chunks between the two places.
    const auto begin = events.cbegin();
    const auto end = events.cend();
    const auto it = begin + at;
    const bool leftSorted = std::is_sorted(begin, it, byStart);
    const bool rightSorted = std::is_sorted(it + 1, end, byStart);
    const bool joined = at == 0 || at + 1 >= events.size() || !byStart(*(it + 1), *(it - 1));
    if (!leftSorted || !rightSorted || !joined) {
        sortEventsByStart(events);
        return;
    }
    const auto writable = [&](AssEventList::const_iterator i) {
        return events.mutableBegin() + (i - begin);
    };
    if (at > 0 && byStart(*it, *(it - 1))) {
        const auto to = std::upper_bound(begin, it, *it, byStart);
        std::rotate(writable(to), writable(it), writable(it + 1));
    } else if (it + 1 != end && byStart(*(it + 1), *it)) {
        const auto to = std::lower_bound(it + 1, end, *it, byStart);
        std::rotate(writable(it), writable(it + 1), writable(to));
    }
}

} // namespace

void placeMovedEvents(AssEventList &events, const QList<qsizetype> &moved)
{
    if (moved.isEmpty())
        return;
    if (moved.size() == 1) {
        placeOne(events, moved.first());
        return;
    }
    // The lines this list alone holds are moved out, the others copied once.
    QList<AssEvent> all = std::move(events).toList();
    QList<AssEvent> rest;
    QList<AssEvent> movedLines;
    rest.reserve(all.size() - moved.size());
    movedLines.reserve(moved.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (next < moved.size() && moved[next] == i) {
            movedLines.append(std::move(all[i]));
            ++next;
        } else {
            rest.append(std::move(all[i]));
        }
    }
    std::stable_sort(movedLines.begin(), movedLines.end(), byStart);
    if (!std::is_sorted(rest.cbegin(), rest.cend(), byStart)) {
        // A reorder or a split left the list out of order: sort it all.
        rest.append(movedLines);
        std::stable_sort(rest.begin(), rest.end(), byStart);
        events = std::move(rest);
        return;
    }
    QList<AssEvent> merged;
    merged.reserve(rest.size() + movedLines.size());
    std::merge(std::make_move_iterator(rest.begin()),
               std::make_move_iterator(rest.end()),
               std::make_move_iterator(movedLines.begin()),
               std::make_move_iterator(movedLines.end()),
               std::back_inserter(merged),
               byStart);
    events = std::move(merged);
}

} // namespace kolvane
