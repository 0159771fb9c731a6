#pragma once

#include "core/export/export_types.h"
#include "core/fonts/font_native.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kolvane {

class AssDocument;

// What goes into the container beside the subtitle track.
struct SubtitleTrackExtras
{
    QStringList fonts; // font files to attach (Matroska only)
    QString language;  // the track's ISO 639-2 code; empty when unknown
};

// FFmpeg's arguments for a copy of `videoPath`'s video and audio with the
// ASS file as a default subtitle track: ASS in Matroska, with the fonts
// attached; MP4 text (the styling dropped) in MP4 and MOV, which take no
// attachments. Nothing is re-encoded but the subtitles.
[[nodiscard]] QStringList buildMuxArgs(const QString &assPath,
                                       ExportContainer container,
                                       const QString &outputPath,
                                       const QString &videoPath,
                                       const SubtitleTrackExtras &extras);

// The families the document's lines are drawn with: the fonts of the styles
// the lines use and every \fn of their override blocks, each once, in the
// order first met.
[[nodiscard]] QStringList documentFontFamilies(const AssDocument &document);

// The files of the families as a font configuration's scan resolves them
// (the family itself, else its metric-compatible stand-in), each file once.
// A family that only a fallback would draw has no file.
[[nodiscard]] QStringList fontFilesFor(const QStringList &families, const QList<FontFace> &faces);

// The Matroska language of a document language ("fr", "pt-BR", "fra"): the
// ISO 639-2 code, or empty when there is none.
[[nodiscard]] QString trackLanguageCode(const QString &documentLanguage);

// What a copy of a `sourceBytes` video needs on the disk, with a margin for
// the subtitles, the fonts and the container.
[[nodiscard]] qint64 estimatedMuxBytes(qint64 sourceBytes);

} // namespace kolvane
