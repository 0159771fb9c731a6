#pragma once

#include "core/checks/quality_index.h"
#include "core/checks/quality_rules.h"
#include "core/editor/editor_state.h"

#include <QList>
#include <QObject>

namespace kolvane {

class EditorController;
class Preferences;

// The editor's document measured against the user's rules, for the panes that
// show problems (list badges and filter, timeline marks, next/previous problem).
// Follows document changes through the index, so an edit costs the lines it
// touched; new rules re-judge every line without measuring texts again.
class QualityChecks : public QObject
{
    Q_OBJECT
public:
    // Without preferences the rules are the streaming preset and are not kept.
    QualityChecks(EditorController &editor, Preferences *preferences, QObject *parent = nullptr);

    [[nodiscard]] const QualityIndex &index() const { return m_index; }
    [[nodiscard]] const StoredRules &stored() const { return m_stored; }
    void setRules(const StoredRules &stored);

    // The id of the next (or previous) line with a problem after the first
    // selected line, wrapping around.
    [[nodiscard]] std::optional<QString> nextProblemId(bool forward) const;
    // Selects it and moves the playhead to its start; false when there is none.
    bool goToProblem(bool forward);

signals:
    // The rows (in the editor's document) whose problems may have changed.
    void rowsChanged(const QList<int> &rows);
    // Every row may have changed: new rules or a new document.
    void allChanged();

private:
    void follow(EditorChanges what);

    EditorController &m_editor;
    Preferences *m_preferences;
    StoredRules m_stored;
    QualityIndex m_index;
};

} // namespace kolvane
