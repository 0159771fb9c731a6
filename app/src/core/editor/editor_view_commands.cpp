// Selection, playback and view commands: they change what is shown, never the
// document, so they record no undo step and schedule no autosave.
#include "core/editor/editor_controller.h"

#include <algorithm>
#include <cmath>

namespace kolvane {
namespace {

// A change set that holds only a new selection, with every other field left unset.
EditorStateChanges selection(QStringList ids)
{
    EditorStateChanges changes;
    changes.selectedIds = std::move(ids);
    return changes;
}

} // namespace

// Linear scan over all lines; commands use it to ignore ids of lines that are gone.
bool EditorController::hasLine(const QString &id) const
{
    for (const AssEvent &line : m_state.document->events()) {
        if (line.id() == id)
            return true;
    }
    return false;
}

// Without toggle, the selection becomes this one line. With toggle, the id is removed if present,
// otherwise appended, which makes it the line selected last.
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

// Appends without reordering. An id already selected or naming no line changes nothing and
// publishes nothing.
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

// Leaving multi-select with several lines selected keeps only the one selected last.
void EditorController::setTimelineMultiSelect(bool on)
{
    EditorStateChanges changes;
    changes.timelineMultiSelect = on;
    if (!on && m_state.selectedIds.size() > 1)
        changes.selectedIds = QStringList{m_state.selectedIds.last()};
    publish(m_state.copyWith(changes));
}

// Toggles in multi-select mode, and also when the tapped block is the only selected one, so a
// second tap deselects it. Otherwise the tap replaces the selection.
void EditorController::tapTimelineBlock(const QString &id)
{
    const QStringList &ids = m_state.selectedIds;
    const bool toggle = m_state.timelineMultiSelect || (ids.size() == 1 && ids.first() == id);
    select(id, toggle);
}

// Outside multi-select, a long press on a line that is already selected keeps the whole current
// selection.
void EditorController::longPressTimelineBlock(const QString &id)
{
    if (m_state.timelineMultiSelect)
        addToSelection(id);
    else if (!m_state.selectedIds.contains(id))
        select(id);
}

// The clock is moved before publishing. While playing, an armed line stop may pull the playhead
// back to the line's end and stop playback.
void EditorController::setPlayhead(Microseconds position)
{
    EditorStateChanges changes;
    changes.playhead = position;
    m_clock.seek(position);
    if (m_state.isPlaying)
        stopAtLineEnd(changes);
    publish(m_state.copyWith(changes));
}

// Disarming first means the end of a line played earlier no longer halts playback after the jump.
bool EditorController::selectAdjacentLine(edits::LineStep step)
{
    const std::optional<QString> id
        = edits::adjacentLine(*m_state.document, m_state.selectedIds, m_state.playhead, step);
    if (!id)
        return false;
    m_lineStop.disarm();
    EditorStateChanges changes = selection({*id});
    for (const AssEvent &line : m_state.document->events()) {
        if (line.id() == *id)
            changes.playhead = line.start();
    }
    // The playing clock goes on from the new line, not from where it was.
    if (changes.playhead)
        m_clock.seek(*changes.playhead);
    publish(m_state.copyWith(changes));
    return true;
}

// Plays the line selected last from its start and arms a stop at its end. An id that matches no
// line does nothing.
void EditorController::playSelectedLine()
{
    if (m_state.selectedIds.isEmpty())
        return;
    const QString &id = m_state.selectedIds.last();
    for (const AssEvent &line : m_state.document->events()) {
        if (line.id() != id)
            continue;
        EditorStateChanges changes;
        changes.playhead = line.start();
        changes.isPlaying = true;
        m_lineStop.arm(line.end());
        m_clock.seek(line.start());
        publish(m_state.copyWith(changes));
        // The clock follows the published state, which a watcher may already have changed.
        m_clock.setPlaying(m_state.isPlaying);
        return;
    }
}

// Any armed line stop is dropped. Pausing also resets the speed to 1.0 in both the state and the
// clock.
void EditorController::togglePlay()
{
    m_lineStop.disarm();
    EditorStateChanges changes;
    changes.isPlaying = !m_state.isPlaying;
    if (m_state.isPlaying) {
        m_clock.setPlaying(false);
        // Play starts again at normal speed, forwards.
        changes.playbackSpeed = 1.0;
        m_clock.setSpeed(1.0);
    }
    publish(m_state.copyWith(changes));
    // A watcher may have paused again meanwhile: the clock follows what is shown.
    m_clock.setPlaying(m_state.isPlaying);
}

void EditorController::pause()
{
    if (m_state.isPlaying)
        togglePlay();
}

// Precondition: changes.playhead is set, because it is dereferenced; both callers set it first.
// The stop compares the old playhead with the new one.
void EditorController::stopAtLineEnd(EditorStateChanges &changes)
{
    if (const auto end = m_lineStop.stopFor(m_state.playhead, *changes.playhead)) {
        changes.playhead = *end;
        changes.isPlaying = false;
        m_clock.setPlaying(false);
    }
}

// A clock that reports it stopped also makes the state stop playing and resets the speed to 1.0.
void EditorController::onClockTick(PlaybackClock::Position position)
{
    EditorStateChanges changes;
    changes.playhead = position.playhead;
    if (!position.playing) {
        changes.isPlaying = false;
        changes.playbackSpeed = 1.0;
        m_clock.setSpeed(1.0);
    }
    stopAtLineEnd(changes);
    publish(m_state.copyWith(changes));
}

void EditorController::setVideoClock(bool active)
{
    m_clock.setVideoClock(active);
}

// The clear flag is needed because an empty optional in the change set would otherwise mean
// "unchanged" rather than "no duration". An equal value publishes nothing.
void EditorController::setVideoDuration(std::optional<Microseconds> duration)
{
    if (duration == m_state.videoDuration)
        return;
    EditorStateChanges changes;
    changes.videoDuration = duration;
    changes.clearVideoDuration = !duration.has_value();
    publish(m_state.copyWith(changes));
}

void EditorController::reportVideoPosition(Microseconds position)
{
    m_clock.videoReport(position);
}

void EditorController::setVideoFrameRate(double fps)
{
    m_clock.setFrameRate(fps);
}

// The speed comes from the current playing state and speed stepped in direction -1; playForward
// below uses +1.
void EditorController::playBackward()
{
    playAtSpeed(PlaybackClock::nextSpeed(m_state.isPlaying, m_state.playbackSpeed, -1));
}

void EditorController::playForward()
{
    playAtSpeed(PlaybackClock::nextSpeed(m_state.isPlaying, m_state.playbackSpeed, +1));
}

void EditorController::playAtSpeed(double speed)
{
    m_clock.setSpeed(speed);
    EditorStateChanges changes;
    changes.playbackSpeed = speed;
    changes.isPlaying = true;
    publish(m_state.copyWith(changes));
    m_clock.setPlaying(m_state.isPlaying);
}

// Ignored while playing. The step size depends on the clock's frame rate.
void EditorController::stepFrames(int frames)
{
    if (m_state.isPlaying)
        return;
    setPlayhead(PlaybackClock::stepFrames(m_state.playhead, m_clock.frameRate(), frames));
}

// Ignored while playing. The result is held at zero, so a playhead at 2 s stepped by -5 s lands on
// 0.
void EditorController::stepSeconds(int seconds)
{
    if (m_state.isPlaying)
        return;
    setPlayhead(std::max(Microseconds(0), m_state.playhead + std::chrono::seconds(seconds)));
}

// Out-of-range values are clamped to [kMinZoom, kMaxZoom]; NaN maps to kMinZoom. The updated state
// is returned.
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
