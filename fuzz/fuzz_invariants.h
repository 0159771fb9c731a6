/*
 * Holds the invariant checks shared by the fuzz targets. Each check reads bytes with one reader
 * (ASS, SubRip, WebVTT or the byte decoder) and returns an empty text when every property holds.
 * checkDocument is the shared core: the document has styles, its events are sorted by start, and a
 * generate, reparse and regenerate cycle gives identical text. The SubRip and WebVTT checks then
 * pass the document through both cue writers and compare the cues read back with the separators
 * counted in the written text.
 */
#pragma once

// Cheap properties every input must keep; shared by the fuzz targets and by
// the test that replays their corpus in the normal suite. Each returns an
// empty text when the property holds and a description otherwise.

#include "core/ass/subtitle_text_decoder.h"
#include "core/formats/ass/ass_generator.h"
#include "core/formats/ass/ass_parser.h"
#include "core/formats/srt/srt_converter.h"
#include "core/formats/srt/srt_writer.h"
#include "core/formats/webvtt/webvtt_reader.h"
#include "core/formats/webvtt/webvtt_writer.h"

#include <QByteArray>
#include <QString>

namespace kolvane::fuzz {

inline QString checkDocument(const AssDocument &doc)
{
    if (doc.styles().isEmpty())
        return QStringLiteral("a read document has no styles");
    // Equal starts are allowed; only a later event that starts earlier fails.
    for (qsizetype i = 1; i < doc.events().size(); ++i) {
        if (doc.events()[i - 1].start() > doc.events()[i].start())
            return QStringLiteral("events are not sorted by start");
    }
    // Writing, reading and writing again must give the same text.
    const QString written = AssGenerator::generate(doc);
    const AssDocument reread = AssParser::parse(written);
    // The count is compared first, so a lost event is reported as such rather than as a text
    // difference.
    if (reread.events().size() != doc.events().size())
        return QStringLiteral("the written document reads back with another line count");
    if (AssGenerator::generate(reread) != written)
        return QStringLiteral("writing is not stable across a read");
    return {};
}

// What the cue writers make of a document reads back cue for cue.
inline QString checkCueWriters(const AssDocument &doc)
{
    const QString srt = QString::fromUtf8(writeSrt(doc));
    // The SubRip cue count is the number of blank CRLF separators in the output; for WebVTT it is
    // the number of " --> " arrows.
    if (srtToAss(srt, {}).events().size() != srt.count(QLatin1StringView("\r\n\r\n")))
        return QStringLiteral("the written SubRip reads back with another cue count");
    const QString vtt = QString::fromUtf8(writeWebVtt(doc));
    const std::optional<AssDocument> reread = readWebVtt(vtt, {}).document;
    if (!reread || reread->events().size() != vtt.count(QLatin1StringView(" --> ")))
        return QStringLiteral("the written WebVTT reads back with another cue count");
    return {};
}

inline QString checkAss(const QByteArray &bytes)
{
    const AssDocument doc = AssParser::parse(QString::fromUtf8(bytes));
    // Whatever the bytes, the parsed document must contain a style named Default.
    if (!doc.styles().contains(QStringLiteral("Default")))
        return QStringLiteral("the Default style is missing");
    return checkDocument(doc);
}

inline QString checkSrt(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const AssDocument doc = srtToAss(text, QStringLiteral("en"));
    // Each line needs its own timing line, so lines may not outnumber "-->" occurrences. Fewer
    // lines pass, since malformed cues can be dropped.
    if (doc.events().size() > text.count(QLatin1StringView("-->")))
        return QStringLiteral("more lines than timing lines");
    const QString problem = checkDocument(doc);
    return problem.isEmpty() ? checkCueWriters(doc) : problem;
}

inline QString checkWebVtt(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const std::optional<AssDocument> doc = readWebVtt(text, {}).document;
    // Input the WebVTT reader rejects passes.
    if (!doc)
        return {};
    if (doc->events().size() > text.count(QLatin1StringView("-->")))
        return QStringLiteral("more lines than timing lines");
    const QString problem = checkDocument(*doc);
    return problem.isEmpty() ? checkCueWriters(*doc) : problem;
}

inline QString checkDecoder(const QByteArray &bytes)
{
    // The bytes are decoded both with and without the Turkish flag so that the two results can be
    // compared.
    const DecodedText decoded = decodeSubtitleBytes(bytes, false);
    const QString &plain = decoded.text;
    const QString turkish = decodeSubtitleText(bytes, true);
    if (decoded.encoding.isEmpty())
        return QStringLiteral("no encoding named");
    // Each character needs at least one byte; the count is in UTF-16 units.
    if (plain.size() > bytes.size())
        return QStringLiteral("more characters than bytes");
    // These are the UTF-8, UTF-16LE and UTF-16BE byte order marks.
    const bool hasMark = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE")
                         || bytes.startsWith("\xFE\xFF");
    // Unmarked bytes that are already valid UTF-8 (they round-trip through toUtf8) must decode the
    // same way with the flag set.
    if (!hasMark && plain.toUtf8() == bytes && plain != turkish)
        return QStringLiteral("the Turkish flag changed valid UTF-8");
    // The flag may change characters but never the length.
    if (plain.size() != turkish.size())
        return QStringLiteral("the Turkish flag changed the length");
    return {};
}

} // namespace kolvane::fuzz
