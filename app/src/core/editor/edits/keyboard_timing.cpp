/*
 * Keyboard timing edits that take a document, the selection and the playhead and return a result
 * without changing the document they were given. adjacentLine steps by index from the line
 * selected last, or searches the start times when that gives no index. addLineAtPlayhead appends a
 * line and lets placeMovedEvents put it in start order. splitSelectedLine wraps splitAtPlayhead so
 * that the caller can tell a refusal with a message from a key press that does nothing. The
 * searches and the early break in addLineAtPlayhead depend on the events being sorted by start.
 */
#include "core/editor/edits/keyboard_timing.h"

#include "core/editor/edits/line_edits.h"
#include "core/editor/event_order.h"
#include "core/editor/id_lookup.h"

#include <algorithm>

namespace kolvane::edits {
namespace {

// The index of the line selected last, or -1.
qsizetype lastSelected(const AssDocument &document, const QStringList &selected)
{
    // A last selected id that is not in the document also yields the index lookup's result instead
    // of a valid index.
    return selected.isEmpty() ? -1 : indexOfLine(document.events(), selected.last());
}

} // namespace

std::optional<QString> adjacentLine(const AssDocument &document,
                                    const QStringList &selected,
                                    Microseconds playhead,
                                    LineStep step)
{
    const AssEventList &events = document.events();
    qsizetype at = lastSelected(document, selected);
    if (at >= 0) {
        // Stepping past either end gives an index outside the list, which the range check below
        // turns into no line.
        at += step == LineStep::next ? 1 : -1;
    } else {
        const AssTime t = toAssTime(playhead);
        // Lines are kept in start order: the first starting at or after t.
        const auto first = std::lower_bound(
            events.cbegin(), events.cend(), t, [](const AssEvent &line, AssTime time) {
                return line.start() < time;
            });
        // With lines starting at 1 s, 3 s and 5 s and the playhead at 4 s, lower_bound gives index
        // 2. Next then picks the 5 s line and previous picks index 1, the 3 s line. With the
        // playhead before every line, previous gives -1 and so no line.
        at = (first - events.cbegin()) - (step == LineStep::next ? 0 : 1);
    }
    if (at < 0 || at >= events.size())
        return std::nullopt;
    return events[at].id();
}

EditResult
addLineAtPlayhead(const AssDocument &document, const QStringList &selected, Microseconds playhead)
{
    AssEventFields fields;
    // The start is rounded to 10 ms: a playhead at 1,234,567 µs starts the line at 1230 ms.
    fields.start = roundTo10ms(playhead);
    fields.end = fields.start + kDefaultLineLength;
    // The style and layer are taken from the line selected last; otherwise the fields keep their
    // defaults.
    if (const qsizetype from = lastSelected(document, selected); from >= 0) {
        fields.style = document.events()[from].style();
        fields.layer = document.events()[from].layer();
    }
    // Stops short of the next line rather than covering it, unless that
    // would leave too short a line to read.
    for (const AssEvent &line : document.events()) {
        if (line.start() >= fields.end)
            break; // lines are in start order
        // Example: a line from 1000 to 3000 ms and a dialogue line starting at 2500 ms end the new
        // line at 2500 ms, if 1500 ms is at least kMinLineLength. A line starting too close to the
        // new start is skipped, and a later one may still cut the length.
        if (line.start() > fields.start && line.start() < fields.end
            && line.start() - fields.start >= kMinLineLength && !line.isComment()) {
            fields.end = line.start();
            break;
        }
    }
    const AssEvent line(std::move(fields));
    AssEventList events = document.events();
    events.append(line);
    // The line is appended at the end, then placed by its start time.
    placeMovedEvents(events, {events.size() - 1});
    return {.document = document.copyWith(std::nullopt, std::move(events)),
            .label = QStringLiteral("add"),
            .selectedIds = QStringList{line.id()}};
}

TimingEdit
splitSelectedLine(const AssDocument &document, const QStringList &selected, Microseconds playhead)
{
    if (std::optional<EditResult> split = splitAtPlayhead(document, selected, playhead))
        return std::move(*split);
    // Without exactly one selected line that exists, the result is empty: nothing happens and no
    // message appears. Otherwise the playhead was too close to an end of the line.
    if (selected.size() != 1 || indexOfLine(document.events(), selected.first()) < 0)
        return {};
    return EditRefused{StatusText::text("splitNeedsPlayheadInside")};
}

} // namespace kolvane::edits
