// Selection, playback and view commands: they change what is shown, never the
// document, so they record no undo step and schedule no autosave.
#include "core/editor/editor_controller.h"

#include "core/timing/timers.h"

#include <algorithm>
#include <cmath>

namespace kolvane {
namespace {

EditorStateChanges selection(QStringList ids)
{
    EditorStateChanges changes;
    changes.selectedIds = std::move(ids);
    return changes;
}

} // namespace

bool EditorController::hasLine(const QString &id) const
{
    for (const AssEvent &line : m_state.document->events()) {
        if (line.id() == id)
            return true;
    }
    return false;
}

void EditorController::select(const QString &id, bool toggle)
{
    if (!hasLine(id))
        return;
    if (!toggle) {
        publish(m_state.copyWith(selection({id})));
        return;
    }
    QStringList ids = m_state.selectedIds;
    if (!ids.removeOne(id))
        ids.append(id);
    publish(m_state.copyWith(selection(std::move(ids))));
}

void EditorController::addToSelection(const QString &id)
{
    if (m_state.selectedIds.contains(id) || !hasLine(id))
        return;
    publish(m_state.copyWith(selection(m_state.selectedIds + QStringList{id})));
}

void EditorController::selectAll()
{
    QStringList ids;
    ids.reserve(m_state.document->events().size());
    for (const AssEvent &line : m_state.document->events())
        ids.append(line.id());
    publish(m_state.copyWith(selection(std::move(ids))));
}

const EditorState &EditorController::clearSelection()
{
    publish(m_state.copyWith(selection({})));
    return m_state;
}

void EditorController::setTimelineMultiSelect(bool on)
{
    EditorStateChanges changes;
    changes.timelineMultiSelect = on;
    if (!on && m_state.selectedIds.size() > 1)
        changes.selectedIds = QStringList{m_state.selectedIds.last()};
    publish(m_state.copyWith(changes));
}

void EditorController::tapTimelineBlock(const QString &id)
{
    const QStringList &ids = m_state.selectedIds;
    const bool toggle = m_state.timelineMultiSelect || (ids.size() == 1 && ids.first() == id);
    select(id, toggle);
}

void EditorController::longPressTimelineBlock(const QString &id)
{
    if (m_state.timelineMultiSelect)
        addToSelection(id);
    else if (!m_state.selectedIds.contains(id))
        select(id);
}

void EditorController::setPlayhead(Microseconds position)
{
    EditorStateChanges changes;
    changes.playhead = position;
    publish(m_state.copyWith(changes));
}

void EditorController::togglePlay()
{
    EditorStateChanges changes;
    if (m_state.isPlaying) {
        stopPlayTimer();
        changes.isPlaying = false;
        publish(m_state.copyWith(changes));
        return;
    }
    changes.isPlaying = true;
    publish(m_state.copyWith(changes));
    if (!m_videoClock)
        startPlayTimer();
}

void EditorController::pause()
{
    if (m_state.isPlaying)
        togglePlay();
}

void EditorController::startPlayTimer()
{
    m_playTimer = m_timers.periodic(kPlayTick, [this] { onPlayTick(); });
}

void EditorController::onPlayTick()
{
    EditorStateChanges changes;
    const Microseconds next = m_state.playhead + kPlayTick;
    if (next > kPlayLimit) {
        stopPlayTimer();
        changes.isPlaying = false;
        changes.playhead = Microseconds(0);
    } else {
        changes.playhead = next;
    }
    publish(m_state.copyWith(changes));
}

void EditorController::stopPlayTimer()
{
    // The handle may belong to the tick that is running: release it last.
    auto timer = std::move(m_playTimer);
}

void EditorController::setVideoClock(bool active)
{
    m_videoClock = active;
    if (active)
        stopPlayTimer();
    else if (m_state.isPlaying && !m_playTimer)
        startPlayTimer(); // "playing" never means a playhead that stands still
}

void EditorController::setVideoDuration(std::optional<Microseconds> duration)
{
    if (duration == m_state.videoDuration)
        return;
    EditorStateChanges changes;
    changes.videoDuration = duration;
    changes.clearVideoDuration = !duration.has_value();
    publish(m_state.copyWith(changes));
}

const EditorState &EditorController::setZoom(double pxPerSecond)
{
    EditorStateChanges changes;
    // NaN would slip through a clamp and poison every layout computation.
    changes.timelinePxPerSecond
        = std::isnan(pxPerSecond) ? kMinZoom : std::clamp(pxPerSecond, kMinZoom, kMaxZoom);
    publish(m_state.copyWith(changes));
    return m_state;
}

} // namespace kolvane
