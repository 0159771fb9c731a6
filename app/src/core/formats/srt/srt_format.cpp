/*
 * Registers SubRip in the format table, with sniffSrt to recognise it, readSrt to read it and
 * writeSrt to write it. srtToAss never fails on its own, so readSrt reports an error when the
 * conversion yields no events at all.
 */
#include "core/formats/srt/srt_format.h"

#include "core/formats/srt/srt_converter.h"
#include "core/formats/srt/srt_writer.h"

#include <QRegularExpression>

namespace kolvane {

namespace {

// A timing line anywhere: SubRip files have no header to go by.
bool sniffSrt(QStringView text)
{
    // The multiline option lets "^" match at any line start. Digit counts are open and either ","
    // or "." is accepted, which is looser than parseSrtTime.
    static const QRegularExpression timing(
        QStringLiteral("^[ \\t]*\\d+:\\d+:\\d+[,.]\\d+[ \\t]*-->[ \\t]*\\d+:\\d+:\\d+[,.]\\d+"),
        QRegularExpression::MultilineOption);
    return timing.match(text).hasMatch();
}

FormatReadResult readSrt(QStringView text, const FormatReadOptions &options)
{
    AssDocument document = srtToAss(
        text, options.uiLanguage, options.keepSrtTags ? SrtTags::keep : SrtTags::convert);
    // Text with no readable block counts as not SubRip rather than as an empty document.
    if (document.events().isEmpty())
        return {.document = std::nullopt,
                .error = QStringLiteral("no subtitle blocks found (not a SubRip file)")};
    return {.document = std::move(document), .error = {}};
}

} // namespace

SubtitleFormat srtFormat()
{
    return {
        .name = QStringLiteral("SubRip"),
        .extensions = {QStringLiteral("srt")},
        .sniff = &sniffSrt,
        .read = &readSrt,
        .write = &writeSrt,
    };
}

} // namespace kolvane
