/*
 * Opens, re-reads and saves subtitle documents for the editor controller, and also handles videos
 * and fonts, passing every result to the controller through commit, setStatus or publish. A
 * subtitle from disk goes importSubtitle, then openBytes, then commit, and repairAfterOpen commits
 * any repairs as a second step. The path and the encoding the bytes were read in are kept in
 * m_opened so that reopenWithEncoding can read the same file again. Bytes from a video track take
 * the same path but clear m_opened, since there is no file to read again. Saving in place goes
 * through m_writer, exports through writeFileAtomically, and only an ASS save or export becomes
 * the document's save point.
 */
#include "core/editor/editor_file_commands.h"

#include "core/editor/editor_controller.h"
#include "core/editor/edits/style_edits.h"

#include "core/ass/subtitle_file.h"
#include "core/ass/subtitle_text_decoder.h"
#include "core/formats/ass/ass_generator.h"
#include "core/formats/format_table.h"
#include "core/storage/recent_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(logEditor)

namespace kolvane {
namespace {

// Compared against the result of extensionOf, so each entry is lowercase with a leading dot; a
// dropped file with one of these is taken as a video before any subtitle format is tried.
const QStringList kVideoExtensions{".mp4",
                                   ".mkv",
                                   ".mov",
                                   ".webm",
                                   ".avi",
                                   ".m4v",
                                   ".wmv",
                                   ".flv",
                                   ".ts",
                                   ".mpg",
                                   ".mpeg",
                                   ".3gp"};

QString extensionOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    // "Movie.MKV" gives ".mkv", "a.tar.gz" gives ".gz", and "README" gives an empty string, which
    // matches no list.
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toLower();
}

QString baseNameOf(const QString &path)
{
    // The name with its extension, as shown in the status and suggested when saving.
    return QFileInfo(path).fileName();
}

bool isAssPath(const QString &path)
{
    // Only a .ass path becomes the document's save path in rememberFile, so after opening a .srt
    // or .vtt the next save asks for a name.
    return extensionOf(path) == QLatin1String(".ass");
}

// The whole file, or nothing with the reason in `error`.
QByteArray readBytes(const QString &path, QString *error)
{
    QFile file(path);
    // `error` must not be null. Callers detect failure by a non-empty `error`, not by empty bytes,
    // because an empty file reads as empty bytes with no error.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    // A read error after opening still returns the bytes read so far, but sets `error` so that
    // callers discard them.
    if (file.error() != QFileDevice::NoError)
        *error = file.errorString();
    return bytes;
}

// "Opened: name · Read as windows-1250", offering to read it in another one.
StatusText openedInEncoding(const QString &shownName, const QString &encoding, bool reopenable)
{
    StatusText status = StatusText::text("filesOpened", shownName)
                            .then(StatusText::text("readAsEncoding", encoding));
    // The reopen action is offered only when there is a file on disk to read again.
    return reopenable ? status.withAction(kReopenWithEncodingAction) : status;
}

struct ExportTexts
{
    const char *extension;
    const char *title;
    const char *done;
    const char *failed;
};

// Only these three extensions can be exported. Any other makes exportAs return false before a
// dialog opens. The last three fields are text keys.
const ExportTexts kExportTexts[] = {
    {"ass", "saveAssDialogTitle", "assExported", "assExportFailed"},
    {"srt", "saveSrtDialogTitle", "subtitlesExported", "subtitlesExportFailed"},
    {"vtt", "saveVttDialogTitle", "subtitlesExported", "subtitlesExportFailed"},
};

const ExportTexts *exportTextsFor(const QString &extension)
{
    for (const ExportTexts &texts : kExportTexts) {
        // An exact, case-sensitive match: "ASS" finds nothing.
        if (extension == QLatin1StringView(texts.extension))
            return &texts;
    }
    return nullptr;
}

} // namespace

EditorFileCommands::EditorFileCommands(EditorController &editor, const EditorServices &services)
    : m_editor(editor)
    , m_services(services)
{}

SubtitleReadOptions EditorFileCommands::readOptions(const QString &encoding) const
{
    // The Turkish flag comes from the UI locale name starting with "tr". openBytes passes the
    // default empty encoding, while reopenWithEncoding passes the one the user chose.
    return {
        .turkish = m_editor.texts().localeName().startsWith(QLatin1String("tr")),
        .uiLanguage = m_editor.uiLanguage(),
        .encoding = encoding,
    };
}

std::optional<QString> EditorFileCommands::importSubtitle(const QString &path, QString *error)
{
    QString reason;
    const QByteArray bytes = readBytes(path, &reason);
    // Failure is judged by the reason, not the bytes, so an empty but readable file still goes on
    // to the parser.
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return std::nullopt;
    }
    QString encoding;
    std::optional<QString> name
        = openBytes(bytes, path, baseNameOf(path), error, &encoding, /*reopenable=*/true);
    if (!name)
        return std::nullopt;
    // Set only after a successful commit, so a failed import keeps the previous file available for
    // reopening.
    m_opened = OpenedFile{.path = path, .encoding = encoding};
    rememberFile(path, isAssPath(path));
    return name;
}

std::optional<QString> EditorFileCommands::importSubtitleBytes(const QByteArray &bytes,
                                                               const QString &readAs,
                                                               const QString &shownName,
                                                               QString *error)
{
    // A video's track has no file of its own to read again in another encoding.
    QString encoding;
    std::optional<QString> name
        = openBytes(bytes, readAs, shownName, error, &encoding, /*reopenable=*/false);
    // Reset only on success, so a track that fails to read leaves the earlier file reopenable.
    if (name)
        m_opened.reset();
    return name;
}

std::optional<QString> EditorFileCommands::openBytes(const QByteArray &bytes,
                                                     const QString &readAs,
                                                     const QString &shownName,
                                                     QString *error,
                                                     QString *encoding,
                                                     bool reopenable)
{
    const SubtitleReadResult read = readSubtitleBytes(bytes, readAs, readOptions());
    if (!read.document) {
        if (error)
            *error = read.error;
        return std::nullopt;
    }
    *encoding = read.encoding;
    // A file in a legacy encoding says which one was used: when it guessed
    // wrong, the user sees why the text looks garbled, and how to mend it.
    const bool utf8 = read.encoding == kUtf8EncodingName;
    // For example, "episode.srt" read as windows-1250 returns "episode.srt (windows-1250)", while
    // a UTF-8 read returns the plain name and no status.
    const QString name = utf8 ? shownName : QStringLiteral("%1 (%2)").arg(shownName, read.encoding);
    std::optional<StatusText> status;
    if (!utf8)
        status = openedInEncoding(shownName, read.encoding, reopenable);
    m_editor.commit({.document = *read.document,
                     .label = QStringLiteral("import"),
                     .selectedIds = QStringList{},
                     .status = status});
    // The repairs are a second commit made after the import, and they read the document just
    // committed from the editor state. The encoding status is passed again as the leading message
    // of the repair's status.
    repairAfterOpen(status);
    return name;
}

void EditorFileCommands::rememberFile(const QString &path, bool writableAsAss)
{
    // An opened SRT or WebVTT file has no ASS file to write back to: the
    // next save asks for a name.
    m_editor.markSaved(writableAsAss ? std::optional<QString>(path) : std::nullopt);
    // The recent list is optional; without it only the save point is marked.
    if (m_services.recentFiles)
        m_services.recentFiles->add(path);
}

bool EditorFileCommands::reopenWithEncoding(const QString &encoding)
{
    // Returns false with no status when nothing was opened from disk, or when the last load was a
    // video track or a loaded document.
    if (!m_opened)
        return false;
    const QString path = m_opened->path;
    QString reason;
    const QByteArray bytes = readBytes(path, &reason);
    SubtitleReadResult read;
    // The parser runs only when the read succeeded. Either failure leaves its reason in `reason`
    // and `read.document` empty, so the single check below covers both.
    if (reason.isEmpty()) {
        read = readSubtitleBytes(bytes, path, readOptions(encoding));
        reason = read.error;
    }
    if (!read.document) {
        qCWarning(logEditor).noquote() << "reopen failed for" << path + ":" << reason;
        m_editor.setStatus(
            StatusText::text("reopenFailed", baseNameOf(path)).then(StatusText::verbatim(reason)));
        return false;
    }
    // Updated only on success, so a failed reopen keeps the encoding of the reading still shown.
    m_opened->encoding = read.encoding;
    const StatusText status = openedInEncoding(baseNameOf(path), read.encoding, true);
    // The repairs made after opening go into the same step, so that one undo
    // brings back the earlier reading.
    EditResult edit{.document = std::move(*read.document),
                    .label = QStringLiteral("reopen"),
                    .selectedIds = QStringList{},
                    .status = status};
    // Unlike openBytes, the repair's result replaces the reopen edit and is committed as one step.
    // Its label and empty selection are put back so the step is still named "reopen".
    if (std::optional<EditResult> repair
        = edits::repairOpened(edit.document, legacyAliases(), status)) {
        repair->label = edit.label;
        repair->selectedIds = QStringList{};
        edit = std::move(*repair);
    }
    m_editor.commit(std::move(edit));
    return true;
}

void EditorFileCommands::loadDocument(const AssDocument &document)
{
    // A document handed in from elsewhere has no file to reread in another encoding. The document
    // path is left as it was.
    m_opened.reset();
    m_editor.commit(
        {.document = document, .label = QStringLiteral("import"), .selectedIds = QStringList{}});
}

QHash<QString, QString> EditorFileCommands::legacyAliases()
{
    // With no alias source, or when it throws, the result is an empty table, so an alias failure
    // never stops a file from opening.
    if (!m_services.fontAliases)
        return {};
    try {
        return m_services.fontAliases->legacyAliases();
    } catch (const std::exception &e) {
        qCWarning(logEditor).noquote() << "font alias lookup failed:" << e.what();
        return {};
    }
}

void EditorFileCommands::repairAfterOpen(const std::optional<StatusText> &leadingMessage)
{
    // Commits nothing when repairOpened finds nothing to repair.
    if (std::optional<EditResult> repair
        = edits::repairOpened(*m_editor.state().document, legacyAliases(), leadingMessage))
        m_editor.commit(std::move(*repair));
}

std::optional<QString> EditorFileCommands::importFont()
{
    // Without a dialog or an importer it returns nothing and sets no status; a cancelled dialog
    // does the same.
    if (!m_services.dialogs || !m_services.fontImporter)
        return std::nullopt;
    const std::optional<QString> path = m_services.dialogs->openFontFile();
    if (!path)
        return std::nullopt;
    std::optional<QString> family;
    try {
        family = m_services.fontImporter->importFontFile(*path);
    } catch (const std::exception &e) {
        // An exception is logged and leaves `family` empty, so the user sees the same
        // "unsupported" status as for a file the importer rejects.
        qCWarning(logEditor).noquote() << "font import failed for" << *path + ":" << e.what();
    }
    if (!family)
        m_editor.setStatus(StatusText::text("unsupportedFiles", baseNameOf(*path)));
    return family;
}

void EditorFileCommands::importAss()
{
    if (!m_services.dialogs)
        return;
    const std::optional<QString> path = m_services.dialogs->openSubtitleFile();
    if (!path)
        return;
    QString error;
    // The detailed reason goes only to the log; the user sees the file named as unsupported.
    if (!importSubtitle(*path, &error)) {
        qCWarning(logEditor).noquote() << "import failed for" << *path + ":" << error;
        m_editor.setStatus(StatusText::text("unsupportedFiles", baseNameOf(*path)));
    }
}

QString EditorFileCommands::openDropped(const QString &path, std::optional<QString> *openedName)
{
    const QString extension = extensionOf(path);
    // Checked in order: video extensions, then any subtitle format formatForFileName recognises,
    // then .ttf and .otf fonts. A video always counts as opened, and its tracks are offered later
    // through a callback.
    if (kVideoExtensions.contains(extension)) {
        setVideoPath(path);
        offerVideoTracks(path);
        *openedName = baseNameOf(path);
    } else if (formatForFileName(path)) {
        QString error;
        *openedName = importSubtitle(path, &error);
        // The error is returned with `openedName` left empty, so the caller both logs it and lists
        // the file as unsupported.
        if (!*openedName)
            return error;
    } else if (extension == QLatin1String(".ttf") || extension == QLatin1String(".otf")) {
        // A rejected font returns an empty error, so it is listed as unsupported without a log
        // line; exceptions from the importer are caught by openDroppedFiles.
        if (m_services.fontImporter && m_services.fontImporter->importFontFile(path))
            *openedName = baseNameOf(path);
    }
    return {};
}

void EditorFileCommands::openDroppedFiles(const QStringList &paths)
{
    QStringList opened;
    QStringList unsupported;
    // Each path is handled on its own, and an exception from one does not stop the others.
    for (const QString &path : paths) {
        std::optional<QString> openedName;
        QString error;
        try {
            error = openDropped(path, &openedName);
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
            openedName.reset();
        }
        if (!error.isEmpty())
            qCWarning(logEditor).noquote() << "drop failed for" << path + ":" << error;
        if (openedName)
            opened.append(*openedName);
        else
            unsupported.append(baseNameOf(path));
    }
    // Dropping "a.srt" and "b.pdf" shows "filesOpened a.srt" followed by "unsupportedFiles b.pdf".
    // This combined status replaces the encoding status that each import set.
    StatusText status;
    if (!opened.isEmpty())
        status = StatusText::text("filesOpened", opened.join(QStringLiteral(", ")));
    if (!unsupported.isEmpty())
        status = status.then(
            StatusText::text("unsupportedFiles", unsupported.join(QStringLiteral(", "))));
    // The reopen action lost with that per-file status is added back when the file now open came
    // from this drop and was not read as UTF-8.
    if (m_opened && m_opened->encoding != kUtf8EncodingName && paths.contains(m_opened->path))
        status = status.withAction(kReopenWithEncodingAction);
    m_editor.setStatus(status);
}

bool EditorFileCommands::exportAss()
{
    return exportAs(QStringLiteral("ass"));
}

QString EditorFileCommands::exportBaseName() const
{
    // The opened file's name is preferred, then the video's, skipping a path whose
    // completeBaseName is empty. For example, "/v/show.ep1.mkv" gives "show.ep1", and with neither
    // path the result is "kolvane".
    for (const std::optional<QString> &path :
         {m_opened ? std::optional(m_opened->path) : std::nullopt, m_editor.state().videoPath}) {
        if (path && !QFileInfo(*path).completeBaseName().isEmpty())
            return QFileInfo(*path).completeBaseName();
    }
    return QStringLiteral("kolvane");
}

bool EditorFileCommands::exportAs(const QString &extension)
{
    const ExportTexts *texts = exportTextsFor(extension);
    // A file name built from the extension picks the format the same way a dropped file's name
    // would.
    const SubtitleFormat *format = formatForFileName(QStringLiteral("x.") + extension);
    if (!texts || !format || !m_services.dialogs)
        return false;
    // Generated before the dialog opens, because some dialogs write the bytes themselves.
    const QByteArray bytes = format->write(*m_editor.state().document, {});
    const std::optional<QString> &current = m_editor.state().documentPath;
    // An ASS export of a document that already has a path suggests that file's name; anything else
    // suggests the base name plus the extension, such as "show.srt".
    const QString suggested = current && extension == QLatin1String("ass")
                                  ? baseNameOf(*current)
                                  : exportBaseName() + u'.' + extension;
    const std::optional<QString> chosen = m_services.dialogs->saveFile(
        m_editor.texts().text(texts->title), suggested, bytes);
    if (!chosen)
        return false;
    // A name typed without an extension gets the format's, so that the file
    // opens as what it is.
    const QString path
        = QFileInfo(*chosen).suffix().isEmpty() ? *chosen + u'.' + extension : *chosen;
    // Written whatever the dialog did: an existing file must get the new content.
    QString error;
    // On failure the status shows the error text, and no save point is set.
    if (!writeFileAtomically(path, bytes, &error)) {
        m_editor.setStatus(StatusText::text(texts->failed, error));
        return false;
    }
    // Only an ASS file holds the whole document: it becomes the file Ctrl+S
    // writes. An SRT or WebVTT export is a copy for elsewhere.
    if (extension == QLatin1String("ass")) {
        // The in-place writer is told of the file just written, and rememberFile makes it the
        // document path that save() writes to next.
        m_writer.markWritten(path);
        rememberFile(path, true);
    }
    // The success status shows the full path, not only the file name.
    m_editor.setStatus(StatusText::text(texts->done, path));
    return true;
}

bool EditorFileCommands::save()
{
    const std::optional<QString> path = m_editor.state().documentPath;
    // A document with no path is saved through the ASS export dialog.
    if (!path)
        return exportAss();
    // Always written as UTF-8 ASS, whatever encoding the file was opened in.
    const QByteArray bytes = AssGenerator::generate(*m_editor.state().document).toUtf8();
    QString error;
    // On failure rememberFile is not called, so the save point and the recent list stay as they
    // were.
    if (!m_writer.save(*path, bytes, &error)) {
        qCWarning(logEditor).noquote() << "save failed for" << *path + ":" << error;
        m_editor.setStatus(StatusText::text("fileSaveFailed", baseNameOf(*path))
                               .then(StatusText::verbatim(error)));
        return false;
    }
    rememberFile(*path, true);
    m_editor.setStatus(StatusText::text("fileSaved", baseNameOf(*path)));
    return true;
}

bool EditorFileCommands::openRecent(const QString &path)
{
    QString error;
    // A missing file is detected before any read, leaving `error` empty in the log. Both a missing
    // file and an unreadable one show "recentFileMissing".
    if (QFileInfo(path).isFile() && importSubtitle(path, &error))
        return true;
    qCWarning(logEditor).noquote() << "recent file failed for" << path + ":" << error;
    m_editor.setStatus(StatusText::text("recentFileMissing", baseNameOf(path)));
    return false;
}

void EditorFileCommands::pickVideo()
{
    if (!m_services.dialogs)
        return;
    if (const std::optional<QString> path = m_services.dialogs->openVideoFile()) {
        m_editor.clearStatus(); // opening is an action of its own: an older message is stale
        setVideoPath(*path);
        offerVideoTracks(*path);
    }
}

void EditorFileCommands::offerVideoTracks(const QString &path)
{
    if (!m_services.videoTracks)
        return;
    // The editor owns this object: while it lives, so does `this`.
    QPointer<EditorController> editor(&m_editor);
    // `path` is captured by value for the later call. If the controller is already gone the
    // callback does nothing; otherwise a track error or a failed read is logged and reported
    // against the video's name.
    m_services.videoTracks->offerTracks(path, [this, editor, path](VideoTrackOffer::Track track) {
        if (!editor)
            return;
        QString error = track.error;
        if (error.isEmpty()
            && importSubtitleBytes(track.bytes, track.readAs, baseNameOf(path), &error))
            return;
        qCWarning(logEditor).noquote() << "subtitle track of" << path << "not opened:" << error;
        m_editor.setStatus(StatusText::text("videoTrackNotRead", baseNameOf(path)));
    });
}

void EditorFileCommands::setVideoPath(const QString &path)
{
    EditorStateChanges changes;
    changes.videoPath = path;
    // The new path goes through publish rather than commit, with no undo label, and a backup is
    // then scheduled.
    m_editor.publish(m_editor.state().copyWith(changes));
    m_editor.scheduleBackup();
}

void EditorFileCommands::remuxVideoForPreview(const QString &path)
{
    // An empty temp folder setting falls back to the system temp directory; the copies go into a
    // "kolvane_playback" subfolder.
    const QString temp = m_services.tempFolder.isEmpty() ? QDir::tempPath() : m_services.tempFolder;
    const QString folder = QDir(temp).filePath(QStringLiteral("kolvane_playback"));
    // Playback is paused and a status shown only if the failed video is still the current one; a
    // failure for an earlier video reaches only the log.
    auto fail = [this, path](const QString &error) {
        qCWarning(logEditor).noquote() << "remux for preview failed for" << path + ":" << error;
        if (m_editor.state().videoPath == path) {
            m_editor.pause();
            m_editor.setStatus(StatusText::text("videoOpenFailed", baseNameOf(path)));
        }
    };
    if (!m_services.remuxer) {
        fail(QStringLiteral("no video export service"));
        return;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("cannot create ") + folder);
        return;
    }
    // The editor owns this object: while it lives, so does `fail`'s `this`.
    QPointer<EditorController> editor(&m_editor);
    m_services.remuxer->remuxForPlayback(
        path, folder, [editor, path, fail](PlaybackRemuxer::Result r) {
            if (!editor)
                return;
            // No path means the remux failed, and `error` explains why.
            if (!r.path) {
                fail(r.error);
                return;
            }
            // The user may have opened another video meanwhile; that one stays.
            if (editor->state().videoPath == path)
                editor->setVideoPath(*r.path);
        });
}

} // namespace kolvane
