#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/line_property.h"
#include "core/ass/override_tags.h"

namespace kolvane {

// Per-line looks kept as tags in the line's leading override block. A value
// equal to the style's writes no tag at all, so lines stay clean; margins go to
// the event's own columns. Lines carrying a transition keep it: its generated
// tags are rebuilt after every change.
class LineOverrides
{
public:
    // The tags standing for `property` at `value`, in writing order; empty for
    // the margins and for a value of the wrong kind.
    [[nodiscard]] static TagMap tagsOf(LineProperty property, const LineValue &value);

    [[nodiscard]] static TagMap readTags(const QString &text);
    [[nodiscard]] static QString setTags(const QString &text, const TagChanges &changes);

    // A value of the wrong kind, or a number that is not finite, leaves the
    // event unchanged.
    [[nodiscard]] static AssEvent set(const AssEvent &event,
                                      LineProperty property,
                                      const LineValue &value,
                                      const AssStyle &style,
                                      const AssScriptInfo &info);
    [[nodiscard]] static AssEvent setAll(const AssEvent &event,
                                         const LineValues &values,
                                         const AssStyle &style,
                                         const AssScriptInfo &info);

    // The style with one field replaced; yes/no becomes -1 or 0.
    [[nodiscard]] static AssStyle
    styleWith(const AssStyle &style, LineProperty property, const LineValue &value);

    // The style as the line looks: its leading block's overrides and its
    // non-zero margins applied.
    [[nodiscard]] static AssStyle effective(const AssEvent &event, const AssStyle &style);
};

} // namespace kolvane
