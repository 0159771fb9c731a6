/*
 * Builds new editor states from partial changes, and reports which parts differ between two states
 * so that each pane refreshes only for what it shows. copyWith starts from a full copy and
 * overwrites only the fields present in the changes. changesBetween compares field by field, with
 * the document compared by shared pointer.
 */
#include "core/editor/editor_state.h"

namespace kolvane {

QString subtitleEdgeName(SubtitleEdge edge)
{
    // Any edge other than start is named "end".
    return edge == SubtitleEdge::start ? QStringLiteral("start") : QStringLiteral("end");
}

EditorState EditorState::copyWith(const EditorStateChanges &c) const
{
    // The copy shares the document pointer. Fields not named in the changes, including modified,
    // which copyWith never sets, carry over.
    EditorState next = *this;
    if (c.document)
        next.document = *c.document;
    // Assigned only when present, so the video path can be replaced but never cleared here.
    if (c.videoPath)
        next.videoPath = c.videoPath;
    if (c.playhead)
        next.playhead = *c.playhead;
    if (c.isPlaying)
        next.isPlaying = *c.isPlaying;
    if (c.playbackSpeed)
        next.playbackSpeed = *c.playbackSpeed;
    if (c.timelinePxPerSecond)
        next.timelinePxPerSecond = *c.timelinePxPerSecond;
    if (c.videoDuration)
        next.videoDuration = c.videoDuration;
    // Applied after the set, so passing a duration together with the clear flag leaves the
    // duration empty.
    if (c.clearVideoDuration)
        next.videoDuration.reset();
    if (c.timelineMultiSelect)
        next.timelineMultiSelect = *c.timelineMultiSelect;
    if (c.selectedIds)
        next.selectedIds = *c.selectedIds;
    if (c.status) {
        next.status = c.status;
        next.statusMessage.reset(); // written anew for the new message
    }
    // Applied after a new status, so when both are given the status ends up cleared.
    if (c.clearStatus) {
        next.status.reset();
        next.statusMessage.reset();
    }
    // The outer optional says whether to change the path; an inner nullopt clears it.
    if (c.documentPath)
        next.documentPath = *c.documentPath;
    return next;
}

EditorChanges changesBetween(const EditorState &before, const EditorState &after)
{
    EditorChanges what;
    // Pointer inequality: a new shared_ptr to equal content still counts as a document change.
    if (before.document != after.document)
        what |= EditorChange::document;
    if (before.selectedIds != after.selectedIds)
        what |= EditorChange::selection;
    if (before.playhead != after.playhead)
        what |= EditorChange::playhead;
    if (before.isPlaying != after.isPlaying || before.playbackSpeed != after.playbackSpeed)
        what |= EditorChange::playing;
    if (before.timelinePxPerSecond != after.timelinePxPerSecond)
        what |= EditorChange::zoom;
    if (before.videoPath != after.videoPath || before.videoDuration != after.videoDuration)
        what |= EditorChange::video;
    if (before.status != after.status || before.statusMessage != after.statusMessage)
        what |= EditorChange::status;
    if (before.timelineMultiSelect != after.timelineMultiSelect)
        what |= EditorChange::multiSelect;
    // A change in the modified mark alone also counts as a file change.
    if (before.documentPath != after.documentPath || before.modified != after.modified)
        what |= EditorChange::file;
    return what;
}

} // namespace kolvane
