// The timing fixes of the quality checks: each asks its edit of the current
// document and selection and commits what it returns.
#include "core/editor/editor_controller.h"

#include "core/editor/edits/timing_fixes.h"

namespace kolvane {
namespace {

bool nothingToFix(EditorController &editor, bool applied)
{
    if (!applied)
        editor.setStatus(StatusText::text("qualityNothingToFix"));
    return applied;
}

} // namespace

bool EditorController::extendSelectedForReadingSpeed(const QualityRules &rules)
{
    return nothingToFix(
        *this, apply(edits::extendForReadingSpeed(*m_state.document, m_state.selectedIds, rules)));
}

bool EditorController::enforceMinimumGapOnSelected(AssTime minGap)
{
    return nothingToFix(
        *this, apply(edits::enforceMinimumGap(*m_state.document, m_state.selectedIds, minGap)));
}

bool EditorController::closeSmallGapsOfSelected(AssTime below, AssTime minGap)
{
    return nothingToFix(
        *this, apply(edits::closeSmallGaps(*m_state.document, m_state.selectedIds, below, minGap)));
}

} // namespace kolvane
