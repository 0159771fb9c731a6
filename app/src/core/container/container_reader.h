#pragma once

#include "core/background/cancel_token.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kolvane {

// One subtitle stream of a video file.
struct ContainerTrack
{
    int number = 0;   // among the file's subtitle streams: FFmpeg's "0:s:N"
    QString codec;    // FFmpeg's codec name: "ass", "subrip", "webvtt", "hdmv_pgs_subtitle"
    QString language; // as the file spells it ("eng", "ja"); empty when unset or "und"
    QString title;
    bool isDefault = false;
    bool editable = false; // a text track; picture tracks (PGS, VobSub) are listed only

    friend bool operator==(const ContainerTrack &, const ContainerTrack &) = default;
};

// A font file attached to the container.
struct ContainerFont
{
    QString fileName; // as stored, which may hold anything
    QString mimeType;
    qint64 size = 0;
};

struct ContainerContents
{
    QList<ContainerTrack> tracks;
    QList<ContainerFont> fonts; // TrueType and OpenType attachments only

    [[nodiscard]] bool hasEditableTrack() const;
};

// What a track became: bytes in the format named by `fileName`'s extension,
// to be read like any subtitle file.
struct ExtractedTrack
{
    QByteArray bytes;
    QString fileName; // "track.ass", "track.srt" or "track.vtt"
};

// The subtitle tracks and font attachments of the video at `path`, read from
// its header; nothing, with the reason in `error`, when FFmpeg cannot open it.
// Opens the file: not for the UI thread.
[[nodiscard]] std::optional<ContainerContents> readContainer(const QString &path,
                                                             QString *error = nullptr);

// The text track `number` as a subtitle file: an ASS/SSA track with its own
// header and its lines in their stored order, SubRip and MP4 text as SRT,
// WebVTT as WebVTT. Reads only that track's packets. Nothing, with the
// reason, for a picture track, a missing track or a cancelled token.
[[nodiscard]] std::optional<ExtractedTrack> extractTrack(const QString &path,
                                                         int number,
                                                         QString *error = nullptr,
                                                         const CancelToken &token = {});

// Writes the TrueType and OpenType attachments into `folder` under their own
// names (made safe and unique) and gives the paths written; nothing, with the
// reason, when the file cannot be read or the folder takes no file.
[[nodiscard]] std::optional<QStringList>
extractFonts(const QString &path, const QString &folder, QString *error = nullptr);

// Whether an attachment is a font we import: a TrueType or OpenType MIME type,
// or a .ttf/.otf name when the type says nothing more useful.
[[nodiscard]] bool isFontAttachment(const QString &fileName, const QString &mimeType);

// A track's language ("jpn", "ja", "pt-BR") named in the UI's language
// ("Japanese" under "en"); the code itself when it names no known language.
[[nodiscard]] QString languageName(const QString &code, const QString &uiLocale);

// The MIME type a font file is attached with.
[[nodiscard]] QString fontMimeType(const QString &fileName);

} // namespace kolvane
