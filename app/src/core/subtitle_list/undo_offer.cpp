#include "core/subtitle_list/undo_offer.h"

#include "core/editor/editor_controller.h"
#include "core/timing/timers.h"

namespace kolvane {

UndoOffer::UndoOffer(EditorController &editor)
    : QObject(&editor)
    , m_editor(editor)
    , m_result(editor.state().document)
    , m_expiry(editor.timers().singleShot(kLifetime, [this] { withdraw(); }))
{
    connect(&editor, &EditorController::changed, this, [this](EditorChanges what) {
        if (what & EditorChange::document)
            follow();
    });
}

UndoOffer::~UndoOffer() = default;

bool UndoOffer::undo()
{
    if (!m_stands)
        return false;
    withdraw();
    m_editor.undo();
    return true;
}

void UndoOffer::follow()
{
    // Every later edit, undo, redo or open publishes another document.
    if (m_editor.state().document != m_result)
        withdraw();
}

void UndoOffer::withdraw()
{
    if (!m_stands)
        return;
    m_stands = false;
    disconnect(&m_editor, nullptr, this, nullptr);
    emit withdrawn();
    // Later: this may run inside the expiry timer's callback or the editor's signal.
    deleteLater();
}

} // namespace kolvane
