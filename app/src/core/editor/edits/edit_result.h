#pragma once

#include "core/ass/ass_model.h"
#include "core/editor/status_text.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace kolvane {

// What one edit makes of the document. The editor commits it as one undo
// step; the changed ids and style names tell it which lines' transition tags
// to regenerate. A message belongs to the edit that set it: without `status`
// the commit clears the status line.
struct EditResult
{
    AssDocument document;
    QString label;
    QSet<QString> changedEvents{};
    QSet<QString> changedStyles{};
    std::optional<QStringList> selectedIds{}; // absent: the selection stays
    std::optional<StatusText> status{};
    bool debounce = false; // typing: merged with the step before it
};

// An edit the rules refuse, with the reason the status line shows.
struct EditRefused
{
    StatusText reason;
};

} // namespace kolvane
