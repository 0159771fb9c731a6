#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace kolvane::cli {

// The font configuration of one run: with --fonts DIR exactly the fonts of
// DIR (written into `scratch`), otherwise the editor's own: shipped, imported
// and installed fonts, with the preview's choice of Han faces. Fonts embedded
// in the script are used either way.
[[nodiscard]] std::optional<QString> fontConfFor(const std::optional<QString> &fontsDir,
                                                 const QString &documentLanguage,
                                                 QTemporaryDir &scratch,
                                                 QString *error);

} // namespace kolvane::cli
