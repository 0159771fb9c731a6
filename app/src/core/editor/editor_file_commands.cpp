// Opening and saving: subtitle files, videos, dropped files and the ASS export.
#include "core/editor/editor_controller.h"

#include "core/ass/ass_generator.h"
#include "core/ass/subtitle_file.h"
#include "core/ass/subtitle_text_decoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QSaveFile>

Q_DECLARE_LOGGING_CATEGORY(logEditor)

namespace kolvane {
namespace {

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
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toLower();
}

QString baseNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Writes through a temporary file in the same folder and renames it over the
// target, so a failed write never leaves a half-written file behind. The
// explicit flush matters: commit() does not notice a buffered write that
// fails only when the buffer is emptied (a full disk), and would rename a
// cut-off file over the old one.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool EditorController::importSubtitleFile(const QString &path, QString *error)
{
    return importSubtitle(path, error).has_value();
}

std::optional<QString> EditorController::importSubtitle(const QString &path, QString *error)
{
    QString reason;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    const QByteArray bytes = reason.isEmpty() ? file.readAll() : QByteArray();
    if (reason.isEmpty() && file.error() != QFileDevice::NoError)
        reason = file.errorString();
    SubtitleReadResult read;
    if (reason.isEmpty()) {
        const SubtitleReadOptions options{
            .turkish = m_texts->localeName().startsWith(QLatin1String("tr")),
            .uiLanguage = uiLanguage(),
        };
        read = readSubtitleBytes(bytes, path, options);
        reason = read.error;
    }
    if (!read.document) {
        if (error)
            *error = reason;
        return std::nullopt;
    }
    // A file in a legacy encoding says which one was used: when it guessed
    // wrong, the user sees why the text looks garbled.
    const bool utf8 = read.encoding == kUtf8EncodingName;
    const QString name
        = utf8 ? baseNameOf(path) : QStringLiteral("%1 (%2)").arg(baseNameOf(path), read.encoding);
    std::optional<StatusText> status;
    if (!utf8)
        status = StatusText::text("filesOpened", name);
    commit(
        *read.document, QStringLiteral("import"), {.selectedIds = QStringList{}, .status = status});
    repairAfterOpen(status);
    return name;
}

void EditorController::loadDocument(const AssDocument &document)
{
    commit(document, QStringLiteral("import"), {.selectedIds = QStringList{}});
}

std::optional<QString> EditorController::importFont()
{
    if (!m_services.dialogs || !m_services.fontImporter)
        return std::nullopt;
    const std::optional<QString> path = m_services.dialogs->openFontFile();
    if (!path)
        return std::nullopt;
    std::optional<QString> family;
    try {
        family = m_services.fontImporter->importFontFile(*path);
    } catch (const std::exception &e) {
        qCWarning(logEditor).noquote() << "font import failed for" << *path + ":" << e.what();
    }
    if (!family)
        setStatus(StatusText::text("unsupportedFiles", baseNameOf(*path)));
    return family;
}

void EditorController::importAss()
{
    if (!m_services.dialogs)
        return;
    const std::optional<QString> path = m_services.dialogs->openSubtitleFile();
    if (!path)
        return;
    QString error;
    if (!importSubtitleFile(*path, &error)) {
        qCWarning(logEditor).noquote() << "import failed for" << *path + ":" << error;
        setStatus(StatusText::text("unsupportedFiles", baseNameOf(*path)));
    }
}

QString EditorController::openDropped(const QString &path, std::optional<QString> *openedName)
{
    const QString extension = extensionOf(path);
    if (kVideoExtensions.contains(extension)) {
        setVideoPath(path);
        *openedName = baseNameOf(path);
    } else if (extension == QLatin1String(".ass") || extension == QLatin1String(".srt")) {
        QString error;
        *openedName = importSubtitle(path, &error);
        if (!*openedName)
            return error;
    } else if (extension == QLatin1String(".ttf") || extension == QLatin1String(".otf")) {
        if (m_services.fontImporter && m_services.fontImporter->importFontFile(path))
            *openedName = baseNameOf(path);
    }
    return {};
}

void EditorController::openDroppedFiles(const QStringList &paths)
{
    QStringList opened;
    QStringList unsupported;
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
    StatusText status;
    if (!opened.isEmpty())
        status = StatusText::text("filesOpened", opened.join(QStringLiteral(", ")));
    if (!unsupported.isEmpty())
        status = status.then(
            StatusText::text("unsupportedFiles", unsupported.join(QStringLiteral(", "))));
    setStatus(status);
}

bool EditorController::exportAss()
{
    const QByteArray bytes = AssGenerator::generate(*m_state.document).toUtf8();
    if (!m_services.dialogs)
        return false;
    const std::optional<QString> path = m_services.dialogs->saveFile(
        m_texts->text("saveAssDialogTitle"), QStringLiteral("kolvane.ass"), bytes);
    if (!path)
        return false;
    // Written whatever the dialog did: an existing file must get the new content.
    QString error;
    if (!writeAtomically(*path, bytes, &error)) {
        setStatus(StatusText::text("assExportFailed", error));
        return false;
    }
    setStatus(StatusText::text("assExported", *path));
    return true;
}

void EditorController::pickVideo()
{
    if (!m_services.dialogs)
        return;
    if (const std::optional<QString> path = m_services.dialogs->openVideoFile()) {
        clearStatus(); // opening is an action of its own: an older message is stale
        setVideoPath(*path);
    }
}

void EditorController::setVideoPath(const QString &path)
{
    EditorStateChanges changes;
    changes.videoPath = path;
    publish(m_state.copyWith(changes));
    scheduleBackup();
}

void EditorController::remuxVideoForPreview(const QString &path)
{
    const QString temp = m_services.tempFolder.isEmpty() ? QDir::tempPath() : m_services.tempFolder;
    const QString folder = QDir(temp).filePath(QStringLiteral("kolvane_playback"));
    auto fail = [this, path](const QString &error) {
        qCWarning(logEditor).noquote() << "remux for preview failed for" << path + ":" << error;
        if (m_state.videoPath == path) {
            pause();
            setStatus(StatusText::text("videoOpenFailed", baseNameOf(path)));
        }
    };
    if (!m_services.remuxer) {
        fail(QStringLiteral("no video export service"));
        return;
    }
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("cannot create ") + folder);
        return;
    }
    QPointer<EditorController> self(this);
    m_services.remuxer->remuxForPlayback(
        path, folder, [self, path, fail](PlaybackRemuxer::Result r) {
            if (!self)
                return;
            if (!r.path) {
                fail(r.error);
                return;
            }
            // The user may have opened another video meanwhile; that one stays.
            if (self->m_state.videoPath == path)
                self->setVideoPath(*r.path);
        });
}

} // namespace kolvane
