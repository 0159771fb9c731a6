/*
 * Without a fonts folder, returns the editor's render configuration for the document's and the
 * system locale's languages. With one, writes a configuration of that folder alone into the
 * scratch folder, which must exist.
 */
#include "font_folder_option.h"

#include "core/fonts/font_config.h"

#include <QLocale>

namespace kolvane::cli {

std::optional<QString> fontConfFor(const std::optional<QString> &fontsDir,
                                   const QString &documentLanguage,
                                   QTemporaryDir &scratch,
                                   QString *error)
{
    if (!fontsDir)
        return writeRenderFontConf(documentLanguage, QLocale::system().name(), error);
    if (!scratch.isValid()) {
        if (error)
            *error = QStringLiteral("no temporary folder: ") + scratch.errorString();
        return std::nullopt;
    }
    return writeFolderFontConf(*fontsDir, scratch.path(), documentLanguage, error);
}

} // namespace kolvane::cli
