/*
 * Asks through the platform's save dialog, over the active window and filtered to MP4, MKV and
 * MOV, and turns a cancel's empty path into nothing.
 */
#include "features/export/qt_video_save_dialog.h"

#include <QApplication>
#include <QFileDialog>

namespace kolvane {

std::optional<QString> QtVideoSaveDialog::saveVideo(const QString &title,
                                                    const QString &suggestedPath)
{
    const QString path = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), title, suggestedPath, QStringLiteral("*.mp4 *.mkv *.mov"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace kolvane
