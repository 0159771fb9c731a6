// The document commands: each asks an edit of the current document and
// selection and commits what it returns.
#include "core/editor/editor_controller.h"

#include "core/editor/edits/keyboard_timing.h"
#include "core/editor/edits/line_edits.h"
#include "core/editor/edits/script_info_edits.h"
#include "core/editor/edits/style_edits.h"
#include "core/editor/edits/transition_edits.h"

namespace kolvane {

// Forwards to edits::splitPoint.
std::optional<AssTime> EditorController::splitPoint(const AssEvent &line, Microseconds playhead)
{
    return edits::splitPoint(line, playhead);
}

void EditorController::addSubtitle()
{
    // addLine returns an edit whatever the selection, so every call commits one undo step, with
    // the localized placeholder as the new line's text.
    commit(edits::addLine(*m_state.document, m_state.playhead, m_texts->text("newSubtitleText")));
}

void EditorController::duplicateSelected()
{
    // apply drops a missing edit, so an empty selection or unknown ids change nothing.
    apply(edits::duplicateLines(*m_state.document, m_state.selectedIds));
}

bool EditorController::splitSelectedAtPlayhead()
{
    return commitOrRefuse(
        edits::splitSelectedLine(*m_state.document, m_state.selectedIds, m_state.playhead));
}

bool EditorController::commitOrRefuse(edits::TimingEdit edit)
{
    // A refused timing edit shows its reason in the status and commits nothing.
    if (const auto *refused = std::get_if<EditRefused>(&edit)) {
        setStatus(refused->reason);
        return false;
    }
    if (auto *result = std::get_if<EditResult>(&edit)) {
        commit(std::move(*result));
        return true;
    }
    // Neither a refusal nor a result: nothing is committed and nothing is shown.
    return false;
}

void EditorController::deleteSelected()
{
    apply(edits::deleteLines(*m_state.document, m_state.selectedIds));
}

void EditorController::shiftSelected(Microseconds delta)
{
    apply(edits::shiftLines(*m_state.document, m_state.selectedIds, delta));
}

void EditorController::shiftEvent(const QString &id, Microseconds delta)
{
    apply(edits::shiftLine(*m_state.document, id, delta));
}

bool EditorController::setSelectedEdgeToPlayhead(SubtitleEdge edge)
{
    return commitOrRefuse(
        edits::setEdgeToPlayhead(*m_state.document, m_state.selectedIds, m_state.playhead, edge));
}

void EditorController::addLineAtPlayhead()
{
    // Committed unconditionally, like addSubtitle: the edit always yields a result.
    commit(edits::addLineAtPlayhead(*m_state.document, m_state.selectedIds, m_state.playhead));
}

bool EditorController::replaceFound(const TextMatcher &matcher, const find::FindHit &hit)
{
    // True only when replaceHit returned an edit; the same holds for replaceAllFound below.
    return apply(find::replaceHit(*m_state.document, matcher, hit));
}

bool EditorController::replaceAllFound(const TextMatcher &matcher)
{
    return apply(find::replaceAll(*m_state.document, matcher));
}

void EditorController::updateEvent(const QString &id, const AssEvent &event)
{
    apply(edits::updateLine(*m_state.document, id, event));
}

void EditorController::updateEvents(const QHash<QString, AssEvent> &events, const QString &label)
{
    apply(edits::updateLines(*m_state.document, events, label));
}

void EditorController::updateScriptInfo(const AssScriptInfo &info, const QString &label)
{
    apply(edits::replaceScriptInfo(*m_state.document, info, label));
}

void EditorController::reorderEvents(int oldIndex, int newIndex)
{
    // The index pair goes straight to reorderLines, which decides what a move out of range does.
    apply(edits::reorderLines(*m_state.document, oldIndex, newIndex));
}

void EditorController::clearAll()
{
    // The new document is built from the UI language alone, not from the current one; because it
    // is committed, clearing is one undo step.
    commit(edits::clearAll(uiLanguage()));
}

void EditorController::updateStyle(const QString &name, const AssStyle &style)
{
    apply(edits::updateStyle(*m_state.document, name, style));
}

void EditorController::setStyleOfSelected(const QString &name)
{
    apply(edits::setStyleOfLines(*m_state.document, m_state.selectedIds, name));
}

void EditorController::setLinePropertyOfSelected(LineProperty property, const LineValue &value)
{
    // A single change goes through the list path as one pair, labelled "line:" plus the property's
    // name.
    setLinePropertiesOfSelected({{property, value}},
                                QStringLiteral("line:") + linePropertyName(property));
}

void EditorController::setLinePropertiesOfSelected(const LineValues &values, const QString &label)
{
    // The values are applied in their given order to every selected line, as a single undo step
    // under the given label.
    apply(edits::setLinePropertiesOfLines(*m_state.document, m_state.selectedIds, values, label));
}

void EditorController::setTransitionOfSelected(const TransitionChanges &changes)
{
    // The transition changes go to every selected line; commit then regenerates the transitions
    // that changed.
    apply(edits::setTransitionOfLines(*m_state.document, m_state.selectedIds, changes));
}

} // namespace kolvane
