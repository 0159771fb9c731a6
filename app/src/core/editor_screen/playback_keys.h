#pragma once

#include "core/editor_screen/editor_shortcuts.h"

namespace kolvane {

class EditorController;

// The playback keys: Left/Right step one video frame while paused (with Shift
// one second), J/K/L play backwards, pause and play forwards.
[[nodiscard]] EditorIntent playbackIntent(EditorController &editor, EditorCommand command);

} // namespace kolvane
