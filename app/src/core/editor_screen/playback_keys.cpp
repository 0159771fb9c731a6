/*
 * Maps the playback commands to intents whose closures call the editor controller. The closures
 * capture the controller by reference, so it must outlive every intent returned here.
 */
#include "core/editor_screen/playback_keys.h"

#include "core/editor/editor_controller.h"

namespace kolvane {

EditorIntent playbackIntent(EditorController &editor, EditorCommand command)
{
    switch (command) {
    case EditorCommand::frameBack:
        return {[&editor] {
            editor.stepFrames(-1);
        }};
    case EditorCommand::frameForward:
        return {[&editor] {
            editor.stepFrames(1);
        }};
    case EditorCommand::secondBack:
        return {[&editor] {
            editor.stepSeconds(-1);
        }};
    case EditorCommand::secondForward:
        return {[&editor] {
            editor.stepSeconds(1);
        }};
    case EditorCommand::playBackward:
        return {[&editor] {
            editor.playBackward();
        }};
    case EditorCommand::pausePlayback:
        return {[&editor] {
            editor.pause();
        }};
    case EditorCommand::playForward:
        return {[&editor] {
            editor.playForward();
        }};
    // Any other command gives an empty intent with no function, so EditorAction::invoke returns
    // false and the key is left unused.
    default:
        return {};
    }
}

} // namespace kolvane
