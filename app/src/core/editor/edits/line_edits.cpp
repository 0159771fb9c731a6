/*
 * Edits on the lines of an ASS document: each takes a document and returns an EditResult carrying
 * a new document, a label and either a new selection or the changed ids, or nothing when there is
 * nothing to do. Shift deltas snap to 100 ms and playhead positions round to 10 ms. Edits that
 * change a start pass the moved indices to placeMovedEvents to restore start order. replaceLinesAt
 * is the shared path for index-based replacements, used by updateLines, replaceLines and
 * setEdgeToPlayhead. The id lookups bisect by start first and then fall back to a full scan.
 */
#include "core/editor/edits/line_edits.h"

#include "core/editor/edits/text_split.h"
#include "core/editor/edits/transition_edits.h"
#include "core/editor/event_order.h"
#include "core/editor/id_lookup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kolvane::edits {
namespace {

using namespace std::chrono_literals;

// A line moved by `delta`; a start before zero is held at zero with the
// line's length kept.
AssEvent moved(const AssEvent &line, AssTime delta)
{
    // Example: a line from 200 to 1200 ms moved by -500 ms would start at -300 ms, so it becomes 0
    // to 1000 ms.
    AssTime start = line.start() + delta;
    AssTime end = line.end() + delta;
    if (start < 0ms) {
        start = 0ms;
        end = line.duration();
    }
    return line.copyWith({.start = start, .end = end});
}

// Comparator for the order check in replaceLinesAt.
bool startsBefore(const AssEvent &a, const AssEvent &b)
{
    return a.start() < b.start();
}

// Ids are compared raw: this runs over every line of large documents.
qsizetype indexOf(const AssEventList &events, const QString &id)
{
    // Sizes are compared first. Strings sharing the same buffer match on the pointer alone;
    // otherwise the UTF-16 units are compared with memcmp.
    const qsizetype size = id.size();
    const QChar *data = id.constData();
    for (qsizetype i = 0; i < events.size(); ++i) {
        const QString &other = events[i].id();
        if (other.size() == size
            && (other.constData() == data
                || std::memcmp(other.constData(), data, size_t(size) * sizeof(QChar)) == 0))
            return i;
    }
    return -1;
}

// Most edits keep a line's start: the lines starting then are found by
// bisection, and only a moved line costs the full scan.
qsizetype indexOf(const AssEventList &events, const QString &id, AssTime startHint)
{
    // Finds the first line starting at startHint and checks only the run of lines that share that
    // start. An id not in that run falls back to the full scan.
    auto it = std::lower_bound(
        events.cbegin(), events.cend(), startHint, [](const AssEvent &line, AssTime start) {
            return line.start() < start;
        });
    for (; it != events.cend() && it->start() == startHint; ++it) {
        if (it->id() == id)
            return it - events.cbegin();
    }
    return indexOf(events, id);
}

AssDocument withEvents(const AssDocument &document, AssEventList events)
{
    return document.copyWith(std::nullopt, std::move(events));
}

} // namespace

// delta is truncated to whole milliseconds, then rounded to the nearest 100 ms, with halves
// rounded away from zero. 149,999 µs becomes 149 ms and then 100 ms; 150 ms becomes 200 ms; -250
// ms becomes -300 ms; 40 ms becomes 0.
AssTime snap(Microseconds delta)
{
    const auto ms = std::chrono::duration_cast<AssTime>(delta).count();
    return AssTime(static_cast<qint64>(std::round(double(ms) / 100.0)) * 100);
}

AssTime roundTo10ms(Microseconds time)
{
    // Example: 1,234,567 µs divided by 10,000 is 123.4567, rounded to 123, giving 1230 ms.
    return AssTime(static_cast<qint64>(std::round(double(time.count()) / 10000.0)) * 10);
}

// A split is allowed only when both halves would last at least kMinLineLength after rounding the
// playhead.
std::optional<AssTime> splitPoint(const AssEvent &line, Microseconds playhead)
{
    const AssTime t = roundTo10ms(playhead);
    if (t - line.start() < kMinLineLength || line.end() - t < kMinLineLength)
        return std::nullopt;
    return t;
}

// Unlike addLineAtPlayhead, the start is not rounded, the line is always 2 s long and it is never
// shortened to fit before the next line.
EditResult addLine(const AssDocument &document, Microseconds playhead, const QString &text)
{
    AssEventFields fields;
    fields.start = toAssTime(playhead);
    fields.end = fields.start + 2000ms;
    fields.text = text;
    const AssEvent line(std::move(fields));
    AssEventList events = document.events();
    events.append(line);
    placeMovedEvents(events, {events.size() - 1});
    return {.document = withEvents(document, std::move(events)),
            .label = QStringLiteral("add"),
            .selectedIds = QStringList{line.id()}};
}

// Copies are shifted by the span of all picked lines, so they follow the originals. For example,
// lines at 1–3 s and 2–5 s span 1–5 s; the offset is 4 s and the copies sit at 5–7 s and 6–9 s.
// Copies get new ids and become the selection. No match returns nothing.
std::optional<EditResult> duplicateLines(const AssDocument &document, const QStringList &ids)
{
    const IdLookup selected(ids);
    AssEventList picked;
    for (const AssEvent &line : document.events()) {
        if (selected.contains(line.id()))
            picked.append(line);
    }
    if (picked.isEmpty())
        return std::nullopt;
    AssTime earliest = picked.first().start();
    AssTime latest = picked.first().end();
    for (const AssEvent &line : picked) {
        earliest = std::min(earliest, line.start());
        latest = std::max(latest, line.end());
    }
    const AssTime offset = latest - earliest;
    AssEventList events = document.events();
    QList<qsizetype> added;
    QStringList copies;
    for (const AssEvent &line : picked) {
        const AssEvent copy = line.copyWith(
            {.id = newEventId(), .start = line.start() + offset, .end = line.end() + offset});
        copies.append(copy.id());
        added.append(events.size());
        events.append(copy);
    }
    placeMovedEvents(events, added);
    return EditResult{.document = withEvents(document, std::move(events)),
                      .label = QStringLiteral("duplicate"),
                      .selectedIds = copies};
}

std::optional<EditResult>
splitAtPlayhead(const AssDocument &document, const QStringList &selected, Microseconds playhead)
{
    if (selected.size() != 1)
        return std::nullopt;
    AssEventList events = document.events();
    const qsizetype at = indexOf(events, selected.first());
    if (at < 0)
        return std::nullopt;
    const AssEvent line = events[at];
    const std::optional<AssTime> t = splitPoint(line, playhead);
    if (!t)
        return std::nullopt;
    // share is the fraction of the line before the split, used to divide the words. A line from 0
    // to 4000 ms split at 1000 ms gives 0.25.
    const double share = double((*t - line.start()).count()) / double(line.duration().count());
    const auto [firstWords, secondWords] = splitTextAt(line.text(), share);
    // Each half's text is generated from its own words. Only the first result is kept for the
    // first half and only the second for the second half.
    const QString firstText
        = splitTransitionTexts(document, line.copyWith({.text = firstWords}), *t).first;
    const QString secondText
        = splitTransitionTexts(document, line.copyWith({.text = secondWords}), *t).second;
    const AssEvent first = line.copyWith({.end = *t, .text = firstText});
    // The second half gets a new id and becomes the selection. It is inserted right after the
    // first half without calling placeMovedEvents.
    const AssEvent second = line.copyWith({.id = newEventId(), .start = *t, .text = secondText});
    events.replace(at, first);
    events.insert(at + 1, second);
    return EditResult{.document = withEvents(document, std::move(events)),
                      .label = QStringLiteral("split"),
                      .selectedIds = QStringList{second.id()}};
}

// Ids that match no line are ignored. With a non-empty list this still returns a result, and it
// always clears the selection.
std::optional<EditResult> deleteLines(const AssDocument &document, const QStringList &ids)
{
    if (ids.isEmpty())
        return std::nullopt;
    const IdLookup selected(ids);
    AssEventList events = document.events();
    events.removeIf([&](const AssEvent &line) { return selected.contains(line.id()); });
    return EditResult{.document = withEvents(document, std::move(events)),
                      .label = QStringLiteral("delete"),
                      .selectedIds = QStringList{}};
}

std::optional<EditResult>
shiftLines(const AssDocument &document, const QStringList &ids, Microseconds delta)
{
    // A delta that snaps to zero, such as 40 ms, returns nothing, and so do ids that match no
    // line.
    const AssTime d = snap(delta);
    if (ids.isEmpty() || d == 0ms)
        return std::nullopt;
    const IdLookup selected(ids);
    AssEventList events = document.events();
    QList<qsizetype> changed;
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (selected.contains(events[i].id())) {
            events.replace(i, moved(events[i], d));
            changed.append(i);
        }
    }
    if (changed.isEmpty())
        return std::nullopt;
    placeMovedEvents(events, changed);
    return EditResult{.document = withEvents(document, std::move(events)),
                      .label = QStringLiteral("shift"),
                      .changedEvents = selected.ids()};
}

// Goes through updateLine, so the result is labelled "edit:<id>" and is debounced. Since the start
// has moved, the hinted lookup there falls back to the full scan.
std::optional<EditResult>
shiftLine(const AssDocument &document, const QString &id, Microseconds delta)
{
    const AssTime d = snap(delta);
    if (d == 0ms)
        return std::nullopt;
    const qsizetype at = indexOf(document.events(), id);
    if (at < 0)
        return std::nullopt;
    return updateLine(document, id, moved(document.events()[at], d));
}

// Without exactly one selected line that exists, the result is empty. A resulting length under
// kMinLineLength, including an end before the start, is refused with a message.
EdgeEdit setEdgeToPlayhead(const AssDocument &document,
                           const QStringList &selected,
                           Microseconds playhead,
                           SubtitleEdge edge)
{
    if (selected.size() != 1)
        return {};
    const QString &id = selected.first();
    const qsizetype at = indexOf(document.events(), id);
    if (at < 0)
        return {};
    const AssEvent &line = document.events()[at];
    const AssTime t = roundTo10ms(playhead);
    const AssTime start = edge == SubtitleEdge::start ? t : line.start();
    const AssTime end = edge == SubtitleEdge::end ? t : line.end();
    if (end - start < kMinLineLength)
        return EditRefused{StatusText::text("setEdgeTooShort")};
    // With one replacement, replaceLinesAt always returns a result, so the dereference below
    // holds.
    std::optional<EditResult> edit
        = replaceLinesAt(document,
                         {{at, line.copyWith({.start = start, .end = end})}},
                         QStringLiteral("edge:") + subtitleEdgeName(edge));
    return std::move(*edit);
}

// The lookup is hinted with the new start, which finds lines whose start is unchanged quickly. The
// old and new ids are both reported, in case the event carries a different id. Debouncing merges
// typing into one undo step.
std::optional<EditResult>
updateLine(const AssDocument &document, const QString &id, const AssEvent &event)
{
    AssEventList events = document.events();
    const qsizetype at = indexOf(events, id, event.start());
    if (at < 0)
        return std::nullopt;
    const bool startChanged = events[at].start() != event.start();
    events.replace(at, event);
    if (startChanged)
        placeMovedEvents(events, {at});
    return EditResult{.document = withEvents(document, std::move(events)),
                      .label = QStringLiteral("edit:") + id,
                      .changedEvents = {id, event.id()},
                      .debounce = true};
}

// Ids that match no line are skipped. Replacements are applied in document order, whatever the
// hash's order.
std::optional<EditResult> updateLines(const AssDocument &document,
                                      const QHash<QString, AssEvent> &replacements,
                                      const QString &label)
{
    if (replacements.isEmpty())
        return std::nullopt;
    const AssEventList &lines = document.events();
    const IdLookup keys(replacements.keys());
    QList<std::pair<qsizetype, AssEvent>> at;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (keys.contains(lines[i].id()))
            at.append({i, replacements.value(lines[i].id())});
    }
    return replaceLinesAt(document, at, label);
}

// Indices must be valid positions in the document's events. Both the old and new ids of each slot
// are reported. Lines whose start changed are placed again; otherwise the list is sorted only if
// it is found out of order.
std::optional<EditResult> replaceLinesAt(const AssDocument &document,
                                         const QList<std::pair<qsizetype, AssEvent>> &replacements,
                                         const QString &label)
{
    if (replacements.isEmpty())
        return std::nullopt;
    AssEventList events = document.events();
    QList<qsizetype> moved; // only lines whose start changed need placing
    QSet<QString> changedIds;
    for (const auto &[index, event] : replacements) {
        changedIds.insert(events[index].id());
        changedIds.insert(event.id());
        if (events[index].start() != event.start())
            moved.append(index);
        events.replace(index, event);
    }
    if (!moved.isEmpty())
        placeMovedEvents(events, moved);
    else if (!std::is_sorted(events.cbegin(), events.cend(), startsBefore))
        sortEventsByStart(events); // a reorder left the list out of order
    return EditResult{.document = withEvents(document, std::move(events)),
                      .label = label,
                      .changedEvents = std::move(changedIds)};
}

// A replace callback that returns nothing leaves that line as it is. If no line is replaced, the
// result is empty.
std::optional<EditResult>
replaceLines(const AssDocument &document,
             const QStringList &ids,
             const std::function<std::optional<AssEvent>(const AssEvent &)> &replace,
             const QString &label)
{
    if (ids.isEmpty())
        return std::nullopt;
    const IdLookup selected(ids);
    QList<std::pair<qsizetype, AssEvent>> replaced;
    const AssEventList &lines = document.events();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!selected.contains(lines[i].id()))
            continue;
        if (std::optional<AssEvent> line = replace(lines[i]))
            replaced.append({i, std::move(*line)});
    }
    return replaceLinesAt(document, replaced, label);
}

// newIndex is an insertion point in the list before removal and may equal its size. Moving down
// subtracts one after the take: in five lines, moving index 1 to 3 re-inserts at 2, just before
// the old index-3 line. The start order is not restored here.
std::optional<EditResult> reorderLines(const AssDocument &document, int oldIndex, int newIndex)
{
    AssEventList events = document.events();
    if (oldIndex < 0 || oldIndex >= events.size() || newIndex < 0 || newIndex > events.size())
        return std::nullopt;
    const AssEvent line = events.takeAt(oldIndex);
    events.insert(oldIndex < newIndex ? newIndex - 1 : newIndex, line);
    return EditResult{.document = withEvents(document, std::move(events)),
                      .label = QStringLiteral("reorder")};
}

// Fresh script info with only the language set, the empty document's styles and no lines; the
// selection is cleared.
EditResult clearAll(const QString &language)
{
    auto info = std::make_shared<AssScriptInfo>();
    info->language = language;
    const AssDocument empty = AssDocument::empty();
    return {.document = AssDocument(std::move(info), empty.styles(), {}),
            .label = QStringLiteral("clear"),
            .selectedIds = QStringList{}};
}

} // namespace kolvane::edits
