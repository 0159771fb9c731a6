#pragma once

#include "core/ass/ass_model.h"
#include "core/editor/status_text.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace kolvane {

using Microseconds = std::chrono::microseconds;

// Which end of a line a command moves; the names appear in undo labels.
enum class SubtitleEdge { start, end };
[[nodiscard]] QString subtitleEdgeName(SubtitleEdge edge);

struct EditorStateChanges;

// Everything the editor screens show. Immutable: commands publish a new value.
// The document is shared, never changed in place, so "the same document" is a
// pointer comparison (the autosave relies on it).
struct EditorState
{
    std::shared_ptr<const AssDocument> document = std::make_shared<const AssDocument>();
    std::optional<QString> videoPath{};
    Microseconds playhead{0};
    bool isPlaying = false;
    // Negative plays backwards; the magnitude is between 1 and 4.
    double playbackSpeed = 1.0;
    double timelinePxPerSecond = 80.0;
    std::optional<Microseconds> videoDuration{};
    bool timelineMultiSelect = false;
    QStringList selectedIds{}; // a set in insertion order
    // The status line's message, and that message as text in the language it
    // was last shown in (the controller writes it when it publishes).
    std::optional<StatusText> status{};
    std::optional<QString> statusMessage{};
    // The ASS file the document is saved to in place: the one opened or
    // saved last; none for a new document or an opened SRT or WebVTT file.
    std::optional<QString> documentPath{};
    // Differs from what was last opened or saved (the controller writes it).
    bool modified = false;

    [[nodiscard]] EditorState copyWith(const EditorStateChanges &changes) const;
};

// Absent fields keep their value. The video path can be replaced but not
// cleared; the two flags clear the optional fields that can be.
struct EditorStateChanges
{
    std::optional<std::shared_ptr<const AssDocument>> document{};
    std::optional<QString> videoPath{};
    std::optional<Microseconds> playhead{};
    std::optional<bool> isPlaying{};
    std::optional<double> playbackSpeed{};
    std::optional<double> timelinePxPerSecond{};
    std::optional<Microseconds> videoDuration{};
    std::optional<bool> timelineMultiSelect{};
    std::optional<QStringList> selectedIds{};
    std::optional<StatusText> status{};
    bool clearVideoDuration = false;
    bool clearStatus = false;
    std::optional<std::optional<QString>> documentPath{};
};

// What a new state changed, so that each pane wakes only for what it shows.
enum class EditorChange : unsigned {
    document = 1U << 0,
    selection = 1U << 1,
    playhead = 1U << 2,
    playing = 1U << 3, // playing or paused, or the speed
    zoom = 1U << 4,
    video = 1U << 5, // the path or the duration
    status = 1U << 6,
    multiSelect = 1U << 7,
    file = 1U << 8, // the document's path or its modified mark
};
Q_DECLARE_FLAGS(EditorChanges, EditorChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(EditorChanges)

// Cheap: the document is compared by pointer.
[[nodiscard]] EditorChanges changesBetween(const EditorState &before, const EditorState &after);

} // namespace kolvane
