#include "core/editor/event_order.h"

#include <algorithm>

namespace kolvane {
namespace {

bool byStart(const AssEvent &a, const AssEvent &b)
{
    return a.start() < b.start();
}

} // namespace

void placeMovedEvents(QList<AssEvent> &events, const QList<qsizetype> &moved)
{
    if (moved.isEmpty())
        return;
    QList<AssEvent> rest;
    QList<AssEvent> movedLines;
    rest.reserve(events.size() - moved.size());
    movedLines.reserve(moved.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (next < moved.size() && moved[next] == i) {
            movedLines.append(events[i]);
            ++next;
        } else {
            rest.append(events[i]);
        }
    }
    if (!std::is_sorted(rest.cbegin(), rest.cend(), byStart)) {
        // A reorder or a split left the list out of order: sort it all.
        std::stable_sort(events.begin(), events.end(), byStart);
        return;
    }
    std::stable_sort(movedLines.begin(), movedLines.end(), byStart);
    if (movedLines.size() == 1) {
        const auto at = std::upper_bound(rest.cbegin(), rest.cend(), movedLines.first(), byStart);
        rest.insert(at - rest.cbegin(), movedLines.first());
        events = std::move(rest);
        return;
    }
    QList<AssEvent> merged;
    merged.reserve(events.size());
    std::merge(rest.cbegin(),
               rest.cend(),
               movedLines.cbegin(),
               movedLines.cend(),
               std::back_inserter(merged),
               byStart);
    events = std::move(merged);
}

} // namespace kolvane
