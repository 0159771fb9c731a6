#pragma once

#include "core/editor/edits/edit_result.h"

#include <optional>

namespace kolvane::edits {

// The document with `info` as its script info; nothing when it is the same.
[[nodiscard]] std::optional<EditResult>
replaceScriptInfo(const AssDocument &document, const AssScriptInfo &info, const QString &label);

} // namespace kolvane::edits
