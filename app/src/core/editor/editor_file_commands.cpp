#include "core/editor/editor_file_commands.h"

#include "core/editor/editor_controller.h"
#include "core/editor/edits/style_edits.h"

#include "core/formats/ass/ass_generator.h"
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

} // namespace

EditorFileCommands::EditorFileCommands(EditorController &editor, const EditorServices &services)
    : m_editor(editor)
    , m_services(services)
{}

std::optional<QString> EditorFileCommands::importSubtitle(const QString &path, QString *error)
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
            .turkish = m_editor.texts().localeName().startsWith(QLatin1String("tr")),
            .uiLanguage = m_editor.uiLanguage(),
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
    m_editor.commit({.document = std::move(*read.document),
                     .label = QStringLiteral("import"),
                     .selectedIds = QStringList{},
                     .status = status});
    repairAfterOpen(status);
    return name;
}

void EditorFileCommands::loadDocument(const AssDocument &document)
{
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
    m_editor.setStatus(status);
}

bool EditorFileCommands::exportAss()
{
    const QByteArray bytes = AssGenerator::generate(*m_editor.state().document).toUtf8();
    if (!m_services.dialogs)
        return false;
    const std::optional<QString> path = m_services.dialogs->saveFile(
        m_editor.texts().text("saveAssDialogTitle"), QStringLiteral("kolvane.ass"), bytes);
    if (!path)
        return false;
    // Written whatever the dialog did: an existing file must get the new content.
    QString error;
    if (!writeAtomically(*path, bytes, &error)) {
        m_editor.setStatus(StatusText::text("assExportFailed", error));
        return false;
    }
    m_editor.setStatus(StatusText::text("assExported", *path));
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
