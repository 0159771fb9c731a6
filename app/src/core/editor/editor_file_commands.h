#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/subtitle_file.h"
#include "core/editor/status_text.h"
#include "core/storage/file_writer.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace kolvane {

class EditorController;
struct EditorServices;

// The status action that offers to read the opened file in another encoding;
// also the text key of its button.
inline constexpr const char *kReopenWithEncodingAction = "reopenWithEncoding";

// The subtitle file the document was last opened from, and the encoding its
// bytes were read in.
struct OpenedFile
{
    QString path;
    QString encoding;
};

// Opening and saving: subtitle files, videos, dropped files, fonts and the
// ASS export. It talks to the dialogs, the remuxer, the font importer and the
// font aliases; what it opens reaches the editor through the editor's own
// commit and publish, so an opened file is an undo step like any edit.
class EditorFileCommands
{
public:
    // Both outlive this object: the editor owns it.
    EditorFileCommands(EditorController &editor, const EditorServices &services);

    void openDroppedFiles(const QStringList &paths);
    void importAss();
    // The name to show for the opened file, or nothing (with the reason in `error`).
    [[nodiscard]] std::optional<QString> importSubtitle(const QString &path, QString *error);
    // The same for bytes read elsewhere (a video's track): `readAs` picks the
    // format by its extension, `shownName` is what the status shows.
    [[nodiscard]] std::optional<QString> importSubtitleBytes(const QByteArray &bytes,
                                                             const QString &readAs,
                                                             const QString &shownName,
                                                             QString *error);
    void loadDocument(const AssDocument &document);
    bool exportAss();
    bool save();
    bool openRecent(const QString &path);
    // Asks where to and writes the document in the format of `extension`
    // ("ass", "srt", "vtt"); false when cancelled or not written (said in the
    // status).
    bool exportAs(const QString &extension);
    // Nothing until a subtitle file opens; loading a document forgets it.
    [[nodiscard]] const std::optional<OpenedFile> &openedFile() const { return m_opened; }
    // Reads the opened file again in `encoding`, as one undo step. False
    // (said in the status) when there is no file or it no longer reads.
    bool reopenWithEncoding(const QString &encoding);
    void pickVideo();
    void setVideoPath(const QString &path);
    void remuxVideoForPreview(const QString &path);
    [[nodiscard]] std::optional<QString> importFont();
    void repairAfterOpen(const std::optional<StatusText> &leadingMessage);

private:
    [[nodiscard]] QHash<QString, QString> legacyAliases();
    // The error, if any; `openedName` is set to what the status shows for a file that opened.
    [[nodiscard]] QString openDropped(const QString &path, std::optional<QString> *openedName);
    // Asks for one of the video's subtitle tracks, when it has any.
    void offerVideoTracks(const QString &path);
    // Reads and commits a subtitle; `reopenable` offers another encoding in
    // the status. The name to show, or nothing with the reason in `error`.
    [[nodiscard]] std::optional<QString> openBytes(const QByteArray &bytes,
                                                   const QString &readAs,
                                                   const QString &shownName,
                                                   QString *error,
                                                   QString *encoding,
                                                   bool reopenable);

    // Remembers what was opened or saved: the save point, the recent list.
    void rememberFile(const QString &path, bool writableAsAss);
    [[nodiscard]] SubtitleReadOptions readOptions(const QString &encoding = {}) const;
    // The base of a suggested export name: the opened file's, the video's or the program's.
    [[nodiscard]] QString exportBaseName() const;

    EditorController &m_editor;
    const EditorServices &m_services;
    InPlaceWriter m_writer;
    std::optional<OpenedFile> m_opened;
};

} // namespace kolvane
