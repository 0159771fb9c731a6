/*
 * Keeps a check index in step with the editor's document and lets the user step through lines
 * flagged as problems. The constructor loads stored rules from preferences, indexes the current
 * events and follows editor changes. follow re-indexes on document changes and signals either the
 * changed rows or everything. setRules saves new rules, re-indexes and signals everything.
 */
#include "core/checks/quality_checks.h"

#include "core/editor/editor_controller.h"
#include "core/storage/preferences.h"

namespace kolvane {

QualityChecks::QualityChecks(EditorController &editor, Preferences *preferences, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_preferences(preferences)
    , m_stored(preferences ? loadRules(*preferences) : StoredRules{})
    , m_index(m_stored.rules)
{
    m_index.update(m_editor.state().document->events());
    connect(&m_editor, &EditorController::changed, this, &QualityChecks::follow);
}

void QualityChecks::follow(EditorChanges what)
{
    // Only document changes can alter check results; other editor changes are ignored.
    if (!(what & EditorChange::document))
        return;
    const int before = m_index.rowCount();
    const QList<int> rows = m_index.update(m_editor.state().document->events());
    // No changed rows and an unchanged row count leave nothing to redraw.
    if (rows.isEmpty() && before == m_index.rowCount())
        return;
    // A replaced document touches every row: one signal instead of a list.
    if (rows.size() > m_index.rowCount() / 2)
        emit allChanged();
    else
        emit rowsChanged(rows);
}

void QualityChecks::setRules(const StoredRules &stored)
{
    // The same preset and rules again cause no save and no signal.
    if (stored.preset == m_stored.preset && stored.rules == m_stored.rules)
        return;
    m_stored = stored;
    if (m_preferences)
        saveRules(*m_preferences, m_stored);
    m_index.setRules(m_stored.rules);
    emit allChanged();
}

std::optional<QString> QualityChecks::nextProblemId(bool forward) const
{
    const EditorState &state = m_editor.state();
    const AssEventList &events = state.document->events();
    int from = -1;
    // With nothing selected, or a selected id no longer in the list, from stays -1; only the first
    // selected id counts.
    if (!state.selectedIds.isEmpty()) {
        const QString &current = state.selectedIds.first();
        for (int i = 0; i < events.size(); ++i) {
            if (events[i].id() == current) {
                from = i;
                break;
            }
        }
    }
    const std::optional<int> row = m_index.nextProblemRow(from, forward);
    // A row past the end of the events counts as no problem found.
    if (!row || *row >= events.size())
        return std::nullopt;
    return events[*row].id();
}

bool QualityChecks::goToProblem(bool forward)
{
    const std::optional<QString> id = nextProblemId(forward);
    if (!id)
        return false;
    m_editor.select(*id);
    // The playhead moves to the start of the newly selected line.
    for (const AssEvent &line : m_editor.state().document->events()) {
        if (line.id() == *id) {
            m_editor.setPlayhead(line.start());
            break;
        }
    }
    return true;
}

} // namespace kolvane
