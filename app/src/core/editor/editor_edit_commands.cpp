// Commands that change the lines of the document: each ends in one commit.
#include "core/editor/editor_controller.h"

#include "core/editor/id_lookup.h"

#include "core/editor/event_order.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

// A line moved by `delta`; a start before zero is held at zero with the
// line's length kept.
AssEvent moved(const AssEvent &line, AssTime delta)
{
    AssTime start = line.start() + delta;
    AssTime end = line.end() + delta;
    if (start < 0ms) {
        start = 0ms;
        end = line.duration();
    }
    return line.copyWith({.start = start, .end = end});
}

bool startsBefore(const AssEvent &a, const AssEvent &b)
{
    return a.start() < b.start();
}

// Ids are compared raw: this runs over every line of large documents.
qsizetype indexOf(const QList<AssEvent> &events, const QString &id)
{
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
qsizetype indexOf(const QList<AssEvent> &events, const QString &id, AssTime startHint)
{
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

} // namespace

AssTime EditorController::snap(Microseconds delta)
{
    const auto ms = std::chrono::duration_cast<AssTime>(delta).count();
    return AssTime(static_cast<qint64>(std::round(double(ms) / 100.0)) * 100);
}

AssTime EditorController::roundTo10ms(Microseconds time)
{
    return AssTime(static_cast<qint64>(std::round(double(time.count()) / 10000.0)) * 10);
}

std::optional<AssTime> EditorController::splitPoint(const AssEvent &line, Microseconds playhead)
{
    const AssTime t = roundTo10ms(playhead);
    if (t - line.start() < kMinLineLength || line.end() - t < kMinLineLength)
        return std::nullopt;
    return t;
}

void EditorController::addSubtitle()
{
    AssEventFields fields;
    fields.start = toAssTime(m_state.playhead);
    fields.end = fields.start + 2000ms;
    fields.text = m_texts->text("newSubtitleText");
    const AssEvent line(std::move(fields));
    QList<AssEvent> events = m_state.document->events();
    events.append(line);
    placeMovedEvents(events, {events.size() - 1});
    commit(withEvents(std::move(events)),
           QStringLiteral("add"),
           {.selectedIds = QStringList{line.id()}});
}

void EditorController::duplicateSelected()
{
    const IdLookup selected(m_state.selectedIds);
    QList<AssEvent> picked;
    for (const AssEvent &line : m_state.document->events()) {
        if (selected.contains(line.id()))
            picked.append(line);
    }
    if (picked.isEmpty())
        return;
    AssTime earliest = picked.first().start();
    AssTime latest = picked.first().end();
    for (const AssEvent &line : picked) {
        earliest = std::min(earliest, line.start());
        latest = std::max(latest, line.end());
    }
    const AssTime offset = latest - earliest;
    QList<AssEvent> events = m_state.document->events();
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
    commit(withEvents(std::move(events)), QStringLiteral("duplicate"), {.selectedIds = copies});
}

bool EditorController::splitSelectedAtPlayhead()
{
    if (m_state.selectedIds.size() != 1)
        return false;
    QList<AssEvent> events = m_state.document->events();
    const qsizetype at = indexOf(events, m_state.selectedIds.first());
    if (at < 0)
        return false;
    const AssEvent line = events[at];
    const std::optional<AssTime> t = splitPoint(line, m_state.playhead);
    if (!t)
        return false;
    const auto [firstText, secondText] = splitTransitionTexts(*m_state.document, line, *t);
    const AssEvent first = line.copyWith({.end = *t, .text = firstText});
    const AssEvent second = line.copyWith({.id = newEventId(), .start = *t, .text = secondText});
    events[at] = first;
    events.insert(at + 1, second);
    commit(withEvents(std::move(events)),
           QStringLiteral("split"),
           {.selectedIds = QStringList{second.id()}});
    return true;
}

void EditorController::deleteSelected()
{
    if (m_state.selectedIds.isEmpty())
        return;
    const IdLookup selected(m_state.selectedIds);
    QList<AssEvent> events = m_state.document->events();
    events.removeIf([&](const AssEvent &line) { return selected.contains(line.id()); });
    commit(withEvents(std::move(events)), QStringLiteral("delete"), {.selectedIds = QStringList{}});
}

void EditorController::shiftSelected(Microseconds delta)
{
    const AssTime d = snap(delta);
    if (m_state.selectedIds.isEmpty() || d == 0ms)
        return;
    const IdLookup selected(m_state.selectedIds);
    QList<AssEvent> events = m_state.document->events();
    QList<qsizetype> changed;
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (selected.contains(events[i].id())) {
            events[i] = moved(events[i], d);
            changed.append(i);
        }
    }
    if (changed.isEmpty())
        return;
    placeMovedEvents(events, changed);
    commit(
        withEvents(std::move(events)), QStringLiteral("shift"), {.changedEvents = selected.ids()});
}

void EditorController::shiftEvent(const QString &id, Microseconds delta)
{
    const AssTime d = snap(delta);
    if (d == 0ms)
        return;
    const qsizetype at = indexOf(m_state.document->events(), id);
    if (at >= 0)
        updateEvent(id, moved(m_state.document->events()[at], d));
}

bool EditorController::setSelectedEdgeToPlayhead(SubtitleEdge edge)
{
    if (m_state.selectedIds.size() != 1)
        return false;
    const QString id = m_state.selectedIds.first();
    const qsizetype at = indexOf(m_state.document->events(), id);
    if (at < 0)
        return false;
    const AssEvent &line = m_state.document->events()[at];
    const AssTime t = roundTo10ms(m_state.playhead);
    const AssTime start = edge == SubtitleEdge::start ? t : line.start();
    const AssTime end = edge == SubtitleEdge::end ? t : line.end();
    if (end - start < kMinLineLength) {
        setStatus(StatusText::text("setEdgeTooShort"));
        return false;
    }
    updateEvents({{id, line.copyWith({.start = start, .end = end})}},
                 QStringLiteral("edge:") + subtitleEdgeName(edge));
    return true;
}

void EditorController::updateEvent(const QString &id, const AssEvent &event)
{
    QList<AssEvent> events = m_state.document->events();
    const qsizetype at = indexOf(events, id, event.start());
    if (at < 0)
        return;
    const bool startChanged = events[at].start() != event.start();
    events[at] = event;
    if (startChanged)
        placeMovedEvents(events, {at});
    commit(withEvents(std::move(events)),
           QStringLiteral("edit:") + id,
           {.changedEvents = {id, event.id()}, .debounce = true});
}

void EditorController::updateEvents(const QHash<QString, AssEvent> &replacements,
                                    const QString &label)
{
    if (replacements.isEmpty())
        return;
    const QList<AssEvent> &lines = m_state.document->events();
    const IdLookup keys(replacements.keys());
    QList<std::pair<qsizetype, AssEvent>> at;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (keys.contains(lines[i].id()))
            at.append({i, replacements.value(lines[i].id())});
    }
    replaceEventsAt(at, label);
}

void EditorController::replaceEventsAt(const QList<std::pair<qsizetype, AssEvent>> &replacements,
                                       const QString &label)
{
    if (replacements.isEmpty())
        return;
    QList<AssEvent> events = m_state.document->events();
    QList<qsizetype> moved; // only lines whose start changed need placing
    QSet<QString> changedIds;
    for (const auto &[index, event] : replacements) {
        changedIds.insert(events[index].id());
        changedIds.insert(event.id());
        if (events[index].start() != event.start())
            moved.append(index);
        events[index] = event;
    }
    if (!moved.isEmpty())
        placeMovedEvents(events, moved);
    else if (!std::is_sorted(events.cbegin(), events.cend(), startsBefore))
        sortEventsByStart(events); // a reorder left the list out of order

    commit(withEvents(std::move(events)), label, {.changedEvents = changedIds});
}

void EditorController::reorderEvents(int oldIndex, int newIndex)
{
    QList<AssEvent> events = m_state.document->events();
    if (oldIndex < 0 || oldIndex >= events.size() || newIndex < 0 || newIndex > events.size())
        return;
    const AssEvent line = events.takeAt(oldIndex);
    events.insert(oldIndex < newIndex ? newIndex - 1 : newIndex, line);
    commit(withEvents(std::move(events)), QStringLiteral("reorder"));
}

void EditorController::clearAll()
{
    auto info = std::make_shared<AssScriptInfo>();
    info->language = uiLanguage();
    const AssDocument empty = AssDocument::empty();
    commit(AssDocument(std::move(info), empty.styles(), {}),
           QStringLiteral("clear"),
           {.selectedIds = QStringList{}});
}

} // namespace kolvane
