#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/transition_spec.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace kolvane {

struct ParsedTransition
{
    std::optional<TransitionSpec> spec; // absent: the text has no valid marker
    QString body;                       // the user's own text and blocks
};

struct NormalizedTransition
{
    TransitionSpec spec;
};

struct TransitionDurations
{
    qint64 inMs = 0;
    qint64 outMs = 0;
    bool operator==(const TransitionDurations &) const = default;
};

// Turns a line's transition choice into ordinary override tags in front of
// the line, behind the marker block that remembers the choice:
//   {kolvane:tr ...}{generated tags}body
// Every function is pure and accepts any text.
class TransitionEngine
{
public:
    // The transition and the body; without a marker, none and the text unchanged.
    [[nodiscard]] static ParsedTransition parse(const QString &text);
    [[nodiscard]] static QString strip(const QString &text);
    // The marker's transition, or the default one.
    [[nodiscard]] static TransitionSpec specOf(const QString &text);
    // Whether the body places the line itself (\pos or \move).
    [[nodiscard]] static bool hasUserPosition(const QString &text);

    [[nodiscard]] static NormalizedTransition normalize(const TransitionSpec &spec,
                                                        bool userPosition);
    // Shrinks the two durations in proportion when the line is too short.
    [[nodiscard]] static TransitionDurations
    clampDurations(qint64 inMs, qint64 outMs, qint64 lineMs);
    // Where a line with alignment `alignment` is placed, in script pixels.
    [[nodiscard]] static QPointF
    anchor(const AssEvent &event, const AssStyle &style, const AssScriptInfo &info, int alignment);
    // The first \an of the body's blocks, else the style's; 1-9.
    [[nodiscard]] static int effectiveAlignment(const QString &body, const AssStyle &style);

    // The event's new text. Works on the body of the current text, so it can
    // be applied again to its own output: the result does not change.
    [[nodiscard]] static QString apply(const TransitionSpec &spec,
                                       const AssEvent &event,
                                       const AssStyle &style,
                                       const AssScriptInfo &info);
};

} // namespace kolvane
