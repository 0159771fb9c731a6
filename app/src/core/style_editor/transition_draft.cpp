/*
 * Keeps the transition pane's pending entrance and exit choices for the current selection.
 * syncFrom reads the selected lines' transition specs into the pending values, keeping a value
 * only where every line agrees; the choose and set methods then edit those values under two rules:
 * slides are refused for lines with a user position, and an entrance and exit that are both slides
 * turn the exit into a fade.
 */
#include "core/style_editor/transition_draft.h"

#include "core/ass/ass_transitions.h"
#include "core/editor/id_lookup.h"

#include <algorithm>
#include <cmath>

namespace kolvane {
namespace {

// The one value all specs share, or nothing when they differ.
template<typename T, typename Field>
std::optional<T> shared(const QList<TransitionSpec> &specs, Field field)
{
    // Reads specs.first(), so callers must pass a non-empty list.
    const T first = field(specs.first());
    for (const TransitionSpec &spec : specs) {
        if (field(spec) != first)
            return std::nullopt;
    }
    return first;
}

int snapped(int ms)
{
    const int steps = int(std::lround(double(ms) / TransitionDraft::kStepMs));
    // Rounds to the nearest multiple of kStepMs, then keeps it within the allowed transition
    // length.
    return std::clamp(steps * TransitionDraft::kStepMs, kMinTransitionMs, kMaxTransitionMs);
}

} // namespace

QList<TransitionPreset> TransitionDraft::entranceChoices()
{
    return allTransitionPresets();
}

QList<TransitionPreset> TransitionDraft::exitChoices()
{
    QList<TransitionPreset> choices;
    for (TransitionPreset preset : allTransitionPresets()) {
        if (canBeExit(preset))
            choices.append(preset);
    }
    return choices;
}

void TransitionDraft::syncFrom(const AssEventList &selected)
{
    QStringList ids;
    QStringList markers;
    QList<TransitionSpec> specs;
    bool slideLocked = false;
    for (const AssEvent &line : selected) {
        const TransitionSpec spec
            = TransitionEngine::parse(line.text()).spec.value_or(TransitionSpec{});
        ids.append(line.id());
        markers.append(spec.toMarker());
        specs.append(spec);
        slideLocked = slideLocked || TransitionEngine::hasUserPosition(line.text());
    }
    m_slideLocked = slideLocked;
    m_selectedCount = selected.size();
    const QString key
        = ids.join(QLatin1Char(',')) + QLatin1Char('#') + markers.join(QLatin1Char(','));
    // The same lines with the same transitions keep the pending edits and the forced-fade flag;
    // only a change in selection or in a line's marker resets them.
    if (key == m_syncKey)
        return;
    m_syncKey = key;
    m_forcedFade = false;
    // An empty selection leaves the earlier pending values as they are.
    if (specs.isEmpty())
        return;
    m_pending.inPreset = shared<TransitionPreset>(specs, [](auto &s) { return s.inPreset; });
    m_pending.inMs = shared<int>(specs, [](auto &s) { return s.inMs; });
    m_pending.outPreset = shared<TransitionPreset>(specs, [](auto &s) { return s.outPreset; });
    m_pending.outMs = shared<int>(specs, [](auto &s) { return s.outMs; });
}

bool TransitionDraft::chooseEntrance(TransitionPreset preset)
{
    if (m_slideLocked && isSlide(preset))
        return false;
    m_pending.inPreset = preset;
    forceFadeIfBothSlide();
    return true;
}

bool TransitionDraft::chooseExit(TransitionPreset preset)
{
    if ((m_slideLocked && isSlide(preset)) || !canBeExit(preset))
        return false;
    m_pending.outPreset = preset;
    forceFadeIfBothSlide();
    return true;
}

void TransitionDraft::setEntranceMs(int ms)
{
    m_pending.inMs = snapped(ms);
}

void TransitionDraft::setExitMs(int ms)
{
    m_pending.outMs = snapped(ms);
}

void TransitionDraft::forceFadeIfBothSlide()
{
    const bool both = m_pending.inPreset && isSlide(*m_pending.inPreset) && m_pending.outPreset
                      && isSlide(*m_pending.outPreset);
    m_forcedFade = both;
    // The flag is recomputed on every choice, so picking a non-slide clears it.
    if (both)
        m_pending.outPreset = TransitionPreset::fade;
}

AssEventList selectedLines(const EditorState &state)
{
    AssEventList lines;
    // Lines come back in document order, not selection order.
    if (state.selectedIds.isEmpty())
        return lines;
    const IdLookup selected(state.selectedIds);
    for (const AssEvent &line : state.document->events()) {
        if (selected.contains(line.id()))
            lines.append(line);
    }
    return lines;
}

} // namespace kolvane
