#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/transition_spec.h"
#include "core/editor/editor_controller.h"

#include <QList>
#include <QString>

#include <optional>

namespace kolvane {

// The transition choices the user is making for the selected lines, written
// only when applied. An absent value is "mixed": the lines differ there and
// each keeps its own when applying.
class TransitionDraft
{
public:
    static constexpr int kShownWhenMixed = 400;
    static constexpr int kStepMs = 100;

    // The entrance offers every effect; the exit none of the entrance-only ones.
    [[nodiscard]] static QList<TransitionPreset> entranceChoices();
    [[nodiscard]] static QList<TransitionPreset> exitChoices();

    // Reloads the choices from `selected` (document order) when the selection
    // or their markers changed since the last call; otherwise keeps them.
    void syncFrom(const AssEventList &selected);

    [[nodiscard]] const TransitionChanges &pending() const { return m_pending; }
    [[nodiscard]] bool forcedFade() const { return m_forcedFade; }
    // A selected line sets its own position, so no slide can be chosen.
    [[nodiscard]] bool slideLocked() const { return m_slideLocked; }
    [[nodiscard]] bool canApply() const { return m_selectedCount > 0; }

    // A refused slide (while locked) changes nothing and gives false.
    bool chooseEntrance(TransitionPreset preset);
    bool chooseExit(TransitionPreset preset);
    // Snapped to whole 100 ms steps within 100-2000.
    void setEntranceMs(int ms);
    void setExitMs(int ms);

private:
    void forceFadeIfBothSlide();

    QString m_syncKey;
    TransitionChanges m_pending{TransitionPreset::none, 400, TransitionPreset::none, 400};
    bool m_forcedFade = false;
    bool m_slideLocked = false;
    qsizetype m_selectedCount = 0;
};

// The selected lines in document order.
[[nodiscard]] AssEventList selectedLines(const EditorState &state);

} // namespace kolvane
