/*
 * Implements the editor's FileDialogs with QFileDialog's static functions, each parented to the
 * active window and filtered by extension. chosen() turns the empty path that a cancelled dialog
 * returns into no value.
 */
#include "common/widgets/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace kolvane {
namespace {

std::optional<QString> chosen(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

std::optional<QString> QtFileDialogs::openSubtitleFile()
{
    return chosen(QFileDialog::getOpenFileName(
        QApplication::activeWindow(), {}, {}, QStringLiteral("*.ass *.srt *.vtt")));
}

std::optional<QString> QtFileDialogs::openVideoFile()
{
    return chosen(QFileDialog::getOpenFileName(
        QApplication::activeWindow(),
        {},
        {},
        QStringLiteral("*.mp4 *.mkv *.mov *.webm *.avi *.m4v *.wmv *.flv *.ts *.mpg "
                       "*.mpeg *.3gp")));
}

std::optional<QString> QtFileDialogs::openFontFile()
{
    // The font filter lists the upper-case suffixes too.
    return chosen(QFileDialog::getOpenFileName(
        QApplication::activeWindow(), {}, {}, QStringLiteral("*.ttf *.otf *.TTF *.OTF")));
}

std::optional<QString>
QtFileDialogs::saveFile(const QString &title, const QString &suggestedName, const QByteArray &)
{
    // The editor writes the bytes itself once a destination is chosen. The
    // filter is the suggested name's format.
    const QString suffix = QFileInfo(suggestedName).suffix();
    // A name without a suffix gets the "*.ass" filter; "subs.srt" gives "*.srt".
    const QString filter
        = QStringLiteral("*.") + (suffix.isEmpty() ? QStringLiteral("ass") : suffix);
    // The title is passed through, and the dialog starts at suggestedName.
    return chosen(
        QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedName, filter));
}

} // namespace kolvane
