#pragma once

#include <QList>
#include <Qt>

#include <functional>
#include <optional>

namespace kolvane {

// The commands the editor screen binds to keys.
enum class EditorCommand {
    togglePlay,
    undo,
    redo,
    deleteSelected,
    selectAll,
    addSubtitle,
    pickVideo,
    frameBack,
    frameForward,
    secondBack,
    secondForward,
    playBackward,
    pausePlayback,
    playForward,
    exportAss, // asks for a name ("save as")
    save,      // in place when the document has its file
    nextProblem,
    previousProblem,
    checkSpelling,
    setStartToPlayhead,
    setEndToPlayhead,
    playSelectedLine,
    previousLine,
    nextLine,
    addLineAtPlayhead,
    splitAtPlayhead,
    find,
    replace,
    findNext,
    findPrevious,
};

// One key binding. The modifiers must match exactly: Ctrl+Z is not Ctrl+Shift+Z.
struct EditorShortcut
{
    int key = 0;
    Qt::KeyboardModifiers modifiers{};
    EditorCommand command = EditorCommand::togglePlay;
    // While a text field has the focus the key goes to the field instead.
    bool suppressedWhileTyping = false;
};

[[nodiscard]] const QList<EditorShortcut> &editorShortcuts();

// The binding for a key press, if any. Keypad and group-switch state are not
// part of the chord, so the keypad's Delete counts as Delete. When the layout
// types another script (Cyrillic, Greek, Arabic, Thai...), `key` is that
// script's letter and the press is matched by the Latin key at the same
// position instead, read from `nativeVirtualKey` (QKeyEvent's): Ctrl+Я on a
// Russian layout is Ctrl+Z, as Qt's own shortcuts take it.
[[nodiscard]] std::optional<EditorShortcut>
matchEditorShortcut(int key, Qt::KeyboardModifiers modifiers, quint32 nativeVirtualKey = 0);

// The Latin letter or digit key at the position a native key code names, if
// any: Windows' virtual-key codes, XKB's keysyms elsewhere.
[[nodiscard]] std::optional<int> latinKeyOf(quint32 nativeVirtualKey);

// One shortcut's request: the command to run and whether typing holds it back.
struct EditorIntent
{
    std::function<void()> command;
    bool suppressedWhileTyping = false;
};

// Serves every intent: runs it unless it is held back while typing.
class EditorAction
{
public:
    [[nodiscard]] static bool isEnabled(const EditorIntent &intent, bool typing)
    {
        return !(intent.suppressedWhileTyping && typing);
    }
    // True when the intent ran, so the key was used.
    static bool invoke(const EditorIntent &intent, bool typing)
    {
        if (!isEnabled(intent, typing) || !intent.command)
            return false;
        intent.command();
        return true;
    }
};

} // namespace kolvane
