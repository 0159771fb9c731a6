#include "features/subtitle_list/list_follower.h"

#include "core/editor/editor_controller.h"
#include "features/subtitle_list/subtitle_list_model.h"
#include "features/subtitle_list/subtitle_list_view.h"

#include <QScrollBar>

#include <utility>

namespace kolvane {

ListFollower::ListFollower(EditorController &editor,
                           SubtitleListModel &model,
                           SubtitleListView &view)
    : QObject(&view)
    , m_editor(editor)
    , m_model(model)
    , m_view(view)
    , m_follow(editor.timers())
{
    // Actions are the user's (wheel, keys on the bar, a drag of it); the
    // list's own scrollTo moves the bar without one.
    connect(m_view.verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        m_follow.userScrolled();
    });
    connect(&editor, &EditorController::changed, this, &ListFollower::followEditor);
    connect(&editor, &EditorController::playheadChanged, this, &ListFollower::followPlayhead);
}

void ListFollower::followEditor(EditorChanges what)
{
    if (what & EditorChange::document) {
        // Sorted again on the next tick that needs it, not on every edit.
        m_rowsStale = true;
        m_follow.reset();
    }
    if (what & EditorChange::selection)
        showSelection();
    if (what & EditorChange::playing)
        followPlayhead(m_editor.state().playhead);
}

void ListFollower::followPlayhead(Microseconds position)
{
    if (!m_editor.state().isPlaying || !m_view.isVisible())
        return;
    if (m_rowsStale) {
        m_rows.rebuild(*m_editor.state().document);
        m_rowsStale = false;
    }
    if (const std::optional<int> row = m_follow.rowToShow(m_rows.rowAt(position)))
        show(*row);
}

void ListFollower::showSelection()
{
    const QStringList &selected = m_editor.state().selectedIds;
    const qsizetype before = std::exchange(m_selectedCount, selected.size());
    // One line more (a tap on the timeline or the list) is followed; a
    // select-all is not a reason to jump to the end.
    if (selected.isEmpty() || selected.size() > before + 1 || selected.last() == m_lastSelected) {
        m_lastSelected = selected.isEmpty() ? QString() : selected.last();
        return;
    }
    m_lastSelected = selected.last();
    if (const int row = m_model.rowOf(m_lastSelected); row >= 0)
        show(row);
}

void ListFollower::show(int row)
{
    m_view.scrollTo(m_model.index(row), QAbstractItemView::EnsureVisible);
}

} // namespace kolvane
