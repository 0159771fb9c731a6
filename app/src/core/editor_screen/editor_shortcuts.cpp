#include "core/editor_screen/editor_shortcuts.h"

namespace kolvane {

const QList<EditorShortcut> &editorShortcuts()
{
    using C = EditorCommand;
    static const QList<EditorShortcut> shortcuts{
        {Qt::Key_Space, Qt::NoModifier, C::togglePlay, true},
        {Qt::Key_Z, Qt::ControlModifier, C::undo, true},
        {Qt::Key_Y, Qt::ControlModifier, C::redo, true},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, C::redo, true},
        {Qt::Key_Delete, Qt::NoModifier, C::deleteSelected, true},
        {Qt::Key_Backspace, Qt::NoModifier, C::deleteSelected, true},
        {Qt::Key_A, Qt::ControlModifier, C::selectAll, true},
        {Qt::Key_N, Qt::ControlModifier, C::addSubtitle, false},
        {Qt::Key_O, Qt::ControlModifier, C::pickVideo, false},
        {Qt::Key_Left, Qt::NoModifier, C::frameBack, true},
        {Qt::Key_Right, Qt::NoModifier, C::frameForward, true},
        {Qt::Key_Left, Qt::ShiftModifier, C::secondBack, true},
        {Qt::Key_Right, Qt::ShiftModifier, C::secondForward, true},
        {Qt::Key_J, Qt::NoModifier, C::playBackward, true},
        {Qt::Key_K, Qt::NoModifier, C::pausePlayback, true},
        {Qt::Key_L, Qt::NoModifier, C::playForward, true},
        {Qt::Key_S, Qt::ControlModifier, C::save, false},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, C::exportAss, false},
        {Qt::Key_F8, Qt::NoModifier, C::nextProblem, false},
        {Qt::Key_F8, Qt::ShiftModifier, C::previousProblem, false},
        {Qt::Key_F7, Qt::NoModifier, C::checkSpelling, false},
        {Qt::Key_BracketLeft, Qt::NoModifier, C::setStartToPlayhead, true},
        {Qt::Key_BracketRight, Qt::NoModifier, C::setEndToPlayhead, true},
        {Qt::Key_P, Qt::NoModifier, C::playSelectedLine, true},
        {Qt::Key_Up, Qt::AltModifier, C::previousLine, true},
        {Qt::Key_Down, Qt::AltModifier, C::nextLine, true},
        {Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, C::addLineAtPlayhead, false},
        {Qt::Key_Slash, Qt::NoModifier, C::splitAtPlayhead, true},
        {Qt::Key_F, Qt::ControlModifier, C::find, false},
        {Qt::Key_H, Qt::ControlModifier, C::replace, false},
        {Qt::Key_F3, Qt::NoModifier, C::findNext, false},
        {Qt::Key_F3, Qt::ShiftModifier, C::findPrevious, false},
    };
    return shortcuts;
}

namespace {

std::optional<EditorShortcut> bindingOf(int key, Qt::KeyboardModifiers chord)
{
    for (const EditorShortcut &s : editorShortcuts()) {
        if (s.key == key && s.modifiers == chord)
            return s;
    }
    return std::nullopt;
}

// Keys of the Latin-1 range: letters, digits and punctuation of a Latin layout.
bool isLatinKey(int key)
{
    return key >= 0x20 && key <= 0xff;
}

} // namespace

std::optional<int> latinKeyOf(quint32 nativeVirtualKey)
{
#if defined(Q_OS_MACOS)
    // macOS key codes number positions in their own order.
    Q_UNUSED(nativeVirtualKey);
    return std::nullopt;
#else
    // Qt::Key_A..Key_Z and Key_0..Key_9 are the ASCII upper-case letters and
    // digits, as are the virtual-key codes and the upper-case keysyms.
    const quint32 code = nativeVirtualKey;
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return int(code);
#if !defined(Q_OS_WIN)
    // Lower-case keysyms; on Windows these codes are the keypad's.
    if (code >= 'a' && code <= 'z')
        return int(code - 'a' + 'A');
#endif
    return std::nullopt;
#endif
}

std::optional<EditorShortcut>
matchEditorShortcut(int key, Qt::KeyboardModifiers modifiers, quint32 nativeVirtualKey)
{
    const Qt::KeyboardModifiers chord
        = modifiers
          & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (std::optional<EditorShortcut> direct = bindingOf(key, chord))
        return direct;
    // Only a letter of another script falls back to its key's position: on a
    // Latin layout (AZERTY, Dvorak) the letter typed is the one meant.
    if (isLatinKey(key) || key >= Qt::Key_Escape)
        return std::nullopt;
    if (const std::optional<int> latin = latinKeyOf(nativeVirtualKey))
        return bindingOf(*latin, chord);
    return std::nullopt;
}

} // namespace kolvane
