/*
 * Opens a text subtitle track from a video in two background steps with a question in between.
 * First the pool reads the container, then the chooser is asked on this thread which track to
 * open. The pool then extracts that track and, when asked for, the attached fonts into a temporary
 * folder. The fonts are imported and `open` is called back on this thread. Each offer takes a
 * token from m_requests and passes it to both pool runs and to the extraction. askAndExtract also
 * stops when that token is cancelled by the time the chooser returns.
 */
#include "core/container/container_import.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <memory>

namespace kolvane {
namespace {

// Log category for container reads; a video without readable tracks is only logged at info level,
// since the caller then opens it without asking.
Q_LOGGING_CATEGORY(logContainer, "kolvane.container")

struct Extraction
{
    // Empty when the track could not be extracted; `error` then holds the reason, which may be
    // empty.
    std::optional<ExtractedTrack> track;
    QString error;
    // Held through a shared_ptr because QTemporaryDir cannot be copied while an Extraction is
    // returned by value from the worker.
    std::shared_ptr<QTemporaryDir> fontFolder; // removed once the fonts are imported
    // Paths of the font files written into fontFolder; empty when fonts were not asked for or
    // could not be extracted.
    QStringList fonts;
};

} // namespace

ContainerImport::ContainerImport(FontImporter *fonts, QObject *parent)
    : QObject(parent)
    , m_fonts(fonts)
    , m_tempFolder(QDir::tempPath())
{}

void ContainerImport::offerTracks(const QString &videoPath, Open open)
{
    // Taken on the calling thread and captured by the result callback, so the later extraction
    // runs under the same token.
    const CancelToken token = m_requests.next();
    m_pool.run(
        [videoPath] {
            // The worker captures only the path and never touches `this`.
            QString error;
            std::optional<ContainerContents> contents = readContainer(videoPath, &error);
            if (!contents)
                qCInfo(logContainer).noquote() << "no tracks read from" << videoPath << error;
            return contents;
        },
        this,
        [this, videoPath, open, token](const std::optional<ContainerContents> &contents) {
            // A video with no text track opens as before, without a question.
            if (contents && contents->hasEditableTrack() && m_chooser)
                askAndExtract(videoPath, *contents, open, token);
        },
        token);
}

void ContainerImport::askAndExtract(const QString &videoPath,
                                    const ContainerContents &contents,
                                    const Open &open,
                                    const CancelToken &token)
{
    // A copy, so the fonts can be hidden from the chooser when there is no importer to take them.
    ContainerContents offered = contents;
    if (!m_fonts)
        offered.fonts.clear();
    // The chooser runs on this thread; the token is checked afterwards because it may have been
    // cancelled while the question was open.
    const std::optional<TrackChoice> choice = m_chooser->choose(videoPath, offered);
    if (!choice || token.isCancelled())
        return;
    // Stays false when the chooser was offered no fonts, whatever the user ticked.
    const bool withFonts = choice->importFonts && !offered.fonts.isEmpty();
    m_pool.run(
        [videoPath, number = choice->number, withFonts, temp = m_tempFolder, token] {
            Extraction out;
            out.track = extractTrack(videoPath, number, &out.error, token);
            // No font folder is made when the track failed, so fonts are only imported alongside a
            // track.
            if (!out.track || !withFonts)
                return out;
            // QTemporaryDir replaces the trailing XXXXXX with random characters, so concurrent
            // imports get separate folders.
            out.fontFolder = std::make_shared<QTemporaryDir>(
                QDir(temp).filePath(QStringLiteral("kolvane_fonts_XXXXXX")));
            QString fontError;
            // An invalid folder leaves fontError empty; the warning is logged and the track is
            // still opened without fonts.
            if (const std::optional<QStringList> written
                = out.fontFolder->isValid()
                      ? extractFonts(videoPath, out.fontFolder->path(), &fontError)
                      : std::nullopt)
                out.fonts = *written;
            else
                qCWarning(logContainer).noquote()
                    << "attached fonts of" << videoPath << "not extracted:" << fontError;
            return out;
        },
        this,
        [this, open](const Extraction &out) {
            // Fonts first: the document's first preview already finds them.
            QStringList families;
            // m_fonts is non-null here: fonts are only written when withFonts held, which needs
            // offered fonts, and those were cleared when m_fonts is null.
            for (const QString &font : out.fonts) {
                if (const std::optional<QString> family = m_fonts->importFontFile(font))
                    families.append(*family);
                else
                    qCWarning(logContainer).noquote() << "attached font not imported:" << font;
            }
            if (!families.isEmpty())
                emit fontsImported(families);
            // `open` is called exactly once per chosen track, with either the bytes or an error
            // text that is never empty.
            if (out.track)
                open({out.track->bytes, out.track->fileName, {}});
            else
                open({{}, {}, out.error.isEmpty() ? QStringLiteral("unreadable") : out.error});
        },
        token);
}

} // namespace kolvane
