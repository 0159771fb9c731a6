/*
 * Reads SubRip text into an ASS document. srtToAss unifies line ends, splits the text on blank
 * lines, and hands each block to readBlock. readBlock finds the timing line among the first two
 * lines, reads both times with parseSrtTime, and joins the remaining lines with "\N". A block that
 * does not read is dropped. The surviving events go to documentFromCues with the UI language. Tags
 * are converted per block through srtTagsToAss only when SrtTags::convert is asked for.
 */
#include "core/formats/srt/srt_converter.h"

#include "core/ass/ass_numbers.h"
#include "core/formats/cue_document.h"
#include "core/formats/srt/srt_tags.h"

#include <QRegularExpression>

#include <cmath>

namespace kolvane {

namespace {

std::optional<AssEvent> readBlock(QStringView block, SrtTags tags)
{
    const QList<QStringView> lines = assTrimmed(block).split(u'\n');
    // A block needs a timing line plus at least one more line, so a lone timing line is rejected.
    if (lines.size() < 2)
        return std::nullopt;
    qsizetype timing = -1;
    // The loop stops at the first line containing "-->"; a later arrow in the text lines does not
    // move the timing.
    for (qsizetype i = 0; i < lines.size() && timing < 0; ++i) {
        if (lines[i].contains(QLatin1StringView("-->")))
            timing = i;
    }
    // The cue number is optional, so the timing is the first or second line.
    if (timing < 0 || timing > 1)
        return std::nullopt;
    const QList<QStringView> times = lines[timing].split(u"-->");
    if (times.size() != 2)
        return std::nullopt;
    const auto start = parseSrtTime(times[0]);
    const auto end = parseSrtTime(times[1]);
    if (!start || !end)
        return std::nullopt;

    QString text;
    // Text lines are joined with ASS hard breaks, so "Hello" and "world" become "Hello\Nworld". A
    // block with no line after the timing gives an event with empty text.
    for (qsizetype i = timing + 1; i < lines.size(); ++i) {
        if (i > timing + 1)
            text.append(QLatin1StringView("\\N"));
        text.append(lines[i]);
    }
    return AssEvent(AssEventFields{
        .start = *start,
        .end = *end,
        .text = tags == SrtTags::convert ? srtTagsToAss(text) : std::move(text),
    });
}

} // namespace

std::optional<AssTime> parseSrtTime(QStringView text)
{
    // Cutting at the first white space drops anything after the time, such as the "X1:40 X2:..."
    // coordinates that can follow the end time.
    QStringView piece = assTrimmed(text);
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (isAssSpace(piece[i])) {
            piece = piece.first(i);
            break;
        }
    }
    QString normalized = piece.toString();
    // Comma to dot lets readAssDecimal read the fraction, so "03,456" and "03.456" both read.
    normalized.replace(u',', u'.');
    const QList<QStringView> parts = QStringView(normalized).split(u':');
    if (parts.size() != 3)
        return std::nullopt;
    const auto hours = readAssInt64(parts[0]);
    const auto minutes = readAssInt64(parts[1]);
    const auto seconds = readAssDecimal(parts[2]);
    // The cap keeps seconds times 1000 well inside qint64 before llround (9e12 s is 9e15 ms).
    if (!hours || !minutes || !seconds || std::fabs(*seconds) > 9.0e12)
        return std::nullopt;
    qint64 total = 0;
    qint64 h = 0;
    qint64 m = 0;
    // Every step is checked, and any overflow returns nothing. For example, "01:02:03,456" gives
    // 3,600,000 + 120,000 + 3,456 = 3,723,456 ms.
    if (__builtin_mul_overflow(*hours, qint64(3'600'000), &h)
        || __builtin_mul_overflow(*minutes, qint64(60'000), &m)
        || __builtin_add_overflow(h, m, &total)
        || __builtin_add_overflow(total, qint64(std::llround(*seconds * 1000.0)), &total))
        return std::nullopt;
    return AssTime(total);
}

AssDocument srtToAss(QStringView text, const QString &uiLanguage, SrtTags tags)
{
    QString normalized = text.toString();
    // CRLF is replaced before a lone CR, so that "\r\n" does not turn into two line breaks and
    // split a block.
    normalized.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    normalized.replace(u'\r', u'\n');

    // A line holding only spaces or tabs still separates blocks.
    static const QRegularExpression blockSeparator(QStringLiteral("\\n[ \\t]*\\n"));
    AssEventList events;
    for (QStringView block : QStringView(normalized).split(blockSeparator)) {
        if (auto event = readBlock(block, tags))
            events.append(std::move(*event));
    }
    return documentFromCues(std::move(events), uiLanguage);
}

} // namespace kolvane
