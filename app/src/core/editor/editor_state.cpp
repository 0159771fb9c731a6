#include "core/editor/editor_state.h"

namespace kolvane {

QString subtitleEdgeName(SubtitleEdge edge)
{
    return edge == SubtitleEdge::start ? QStringLiteral("start") : QStringLiteral("end");
}

EditorState EditorState::copyWith(const EditorStateChanges &c) const
{
    EditorState next = *this;
    if (c.document)
        next.document = *c.document;
    if (c.videoPath)
        next.videoPath = c.videoPath;
    if (c.playhead)
        next.playhead = *c.playhead;
    if (c.isPlaying)
        next.isPlaying = *c.isPlaying;
    if (c.timelinePxPerSecond)
        next.timelinePxPerSecond = *c.timelinePxPerSecond;
    if (c.videoDuration)
        next.videoDuration = c.videoDuration;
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
    if (c.clearStatus) {
        next.status.reset();
        next.statusMessage.reset();
    }
    return next;
}

} // namespace kolvane
