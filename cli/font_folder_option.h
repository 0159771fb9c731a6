#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace kolvane::cli {

// The font configuration of one run: with --fonts DIR exactly the fonts of
// DIR (written into `scratch`), otherwise the shipped and imported fonts.
// Fonts embedded in the script are used either way.
[[nodiscard]] std::optional<QString> fontConfFor(const std::optional<QString> &fontsDir,
                                                 const QString &documentLanguage,
                                                 QTemporaryDir &scratch,
                                                 QString *error);

} // namespace kolvane::cli
