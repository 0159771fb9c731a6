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
        {Qt::Key_S, Qt::ControlModifier, C::exportAss, false},
    };
    return shortcuts;
}

std::optional<EditorShortcut> matchEditorShortcut(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers chord
        = modifiers
          & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const EditorShortcut &s : editorShortcuts()) {
        if (s.key == key && s.modifiers == chord)
            return s;
    }
    return std::nullopt;
}

} // namespace kolvane
