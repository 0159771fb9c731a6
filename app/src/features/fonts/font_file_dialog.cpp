/*
 * Picks one .ttf or .otf file with the platform's open dialog over the active window; a cancel's
 * empty path becomes nothing.
 */
#include "features/fonts/font_file_dialog.h"

#include <QApplication>
#include <QFileDialog>

namespace kolvane {

std::optional<QString> pickFontFile()
{
    const QString path = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), QString(), QString(), QStringLiteral("Fonts (*.ttf *.otf)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace kolvane
