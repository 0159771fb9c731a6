#include "core/editor/editor_file_commands.h"

#include "core/editor/editor_controller.h"
#include "core/editor/edits/style_edits.h"

#include "core/ass/subtitle_file.h"
#include "core/ass/subtitle_text_decoder.h"
#include "core/formats/format_table.h"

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

// The whole file, or nothing with the reason in `error`.
QByteArray readBytes(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        *error = file.errorString();
    return bytes;
}

// "Opened: name · Read as windows-1250", offering to read it in another one.
StatusText openedInEncoding(const QString &path, const QString &encoding)
{
    return StatusText::text("filesOpened", baseNameOf(path))
        .then(StatusText::text("readAsEncoding", encoding))
        .withAction(kReopenWithEncodingAction);
}

struct ExportTexts
{
    const char *extension;
    const char *title;
    const char *done;
    const char *failed;
};

const ExportTexts kExportTexts[] = {
    {"ass", "saveAssDialogTitle", "assExported", "assExportFailed"},
    {"srt", "saveSrtDialogTitle", "subtitlesExported", "subtitlesExportFailed"},
    {"vtt", "saveVttDialogTitle", "subtitlesExported", "subtitlesExportFailed"},
};

const ExportTexts *exportTextsFor(const QString &extension)
{
    for (const ExportTexts &texts : kExportTexts) {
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
    SubtitleReadResult read;
    if (reason.isEmpty()) {
        read = readSubtitleBytes(bytes, path, readOptions());
        reason = read.error;
    }
    if (!read.document) {
        if (error)
            *error = reason;
        return std::nullopt;
    }
    m_opened = OpenedFile{.path = path, .encoding = read.encoding};
    // A file in a legacy encoding says which one was used: when it guessed
    // wrong, the user sees why the text looks garbled, and how to mend it.
    const bool utf8 = read.encoding == kUtf8EncodingName;
    const QString name
        = utf8 ? baseNameOf(path) : QStringLiteral("%1 (%2)").arg(baseNameOf(path), read.encoding);
    std::optional<StatusText> status;
    if (!utf8)
        status = openedInEncoding(path, read.encoding);
    m_editor.commit({.document = std::move(*read.document),
                     .label = QStringLiteral("import"),
                     .selectedIds = QStringList{},
                     .status = status});
    repairAfterOpen(status);
    return name;
}

bool EditorFileCommands::reopenWithEncoding(const QString &encoding)
{
    if (!m_opened)
        return false;
    const QString path = m_opened->path;
    QString reason;
    const QByteArray bytes = readBytes(path, &reason);
    SubtitleReadResult read;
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
    m_opened->encoding = read.encoding;
    const StatusText status = openedInEncoding(path, read.encoding);
    // The repairs made after opening go into the same step, so that one undo
    // brings back the earlier reading.
    EditResult edit{.document = std::move(*read.document),
                    .label = QStringLiteral("reopen"),
                    .selectedIds = QStringList{},
                    .status = status};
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
    m_opened.reset();
    m_editor.commit(
        {.document = document, .label = QStringLiteral("import"), .selectedIds = QStringList{}});
}

QHash<QString, QString> EditorFileCommands::legacyAliases()
{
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
    if (std::optional<EditResult> repair
        = edits::repairOpened(*m_editor.state().document, legacyAliases(), leadingMessage))
        m_editor.commit(std::move(*repair));
}

std::optional<QString> EditorFileCommands::importFont()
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
    if (!importSubtitle(*path, &error)) {
        qCWarning(logEditor).noquote() << "import failed for" << *path + ":" << error;
        m_editor.setStatus(StatusText::text("unsupportedFiles", baseNameOf(*path)));
    }
}

QString EditorFileCommands::openDropped(const QString &path, std::optional<QString> *openedName)
{
    const QString extension = extensionOf(path);
    if (kVideoExtensions.contains(extension)) {
        setVideoPath(path);
        *openedName = baseNameOf(path);
    } else if (formatForFileName(path)) {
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

void EditorFileCommands::openDroppedFiles(const QStringList &paths)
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
    const SubtitleFormat *format = formatForFileName(QStringLiteral("x.") + extension);
    if (!texts || !format || !m_services.dialogs)
        return false;
    const QByteArray bytes = format->write(*m_editor.state().document, {});
    const std::optional<QString> chosen = m_services.dialogs->saveFile(
        m_editor.texts().text(texts->title), exportBaseName() + u'.' + extension, bytes);
    if (!chosen)
        return false;
    // A name typed without an extension gets the format's, so that the file
    // opens as what it is.
    const QString path
        = QFileInfo(*chosen).suffix().isEmpty() ? *chosen + u'.' + extension : *chosen;
    // Written whatever the dialog did: an existing file must get the new content.
    QString error;
    if (!writeAtomically(path, bytes, &error)) {
        m_editor.setStatus(StatusText::text(texts->failed, error));
        return false;
    }
    m_editor.setStatus(StatusText::text(texts->done, path));
    return true;
}

void EditorFileCommands::pickVideo()
{
    if (!m_services.dialogs)
        return;
    if (const std::optional<QString> path = m_services.dialogs->openVideoFile()) {
        m_editor.clearStatus(); // opening is an action of its own: an older message is stale
        setVideoPath(*path);
    }
}

void EditorFileCommands::setVideoPath(const QString &path)
{
    EditorStateChanges changes;
    changes.videoPath = path;
    m_editor.publish(m_editor.state().copyWith(changes));
    m_editor.scheduleBackup();
}

void EditorFileCommands::remuxVideoForPreview(const QString &path)
{
    const QString temp = m_services.tempFolder.isEmpty() ? QDir::tempPath() : m_services.tempFolder;
    const QString folder = QDir(temp).filePath(QStringLiteral("kolvane_playback"));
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
