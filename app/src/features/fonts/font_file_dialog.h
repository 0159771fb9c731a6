#pragma once

#include <QString>

#include <optional>

namespace kolvane {

// The platform's open dialog for one .ttf or .otf file; nothing when cancelled.
[[nodiscard]] std::optional<QString> pickFontFile();

} // namespace kolvane
