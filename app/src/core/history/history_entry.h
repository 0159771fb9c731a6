#pragma once

#include "core/ass/ass_model.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace kolvane {

// One undo snapshot. The document is a private deep clone made when the entry
// is recorded; lines and styles are shared, so an entry costs one pointer per
// line, not a copy of the text.
struct HistoryEntry
{
    std::shared_ptr<const AssDocument> document;
    std::optional<QString> videoPath;
    QString label;

    [[nodiscard]] static HistoryEntry
    of(const AssDocument &document, std::optional<QString> videoPath, QString label);
};

struct HistoryState
{
    QList<HistoryEntry> past; // oldest first
    HistoryEntry present;
    QList<HistoryEntry> future; // next redo first

    [[nodiscard]] bool canUndo() const { return !past.isEmpty(); }
    [[nodiscard]] bool canRedo() const { return !future.isEmpty(); }
};

} // namespace kolvane
