/*
 * Serializes an ASS document in a fixed order: script info, then styles with their Format line,
 * then events with theirs, then each kept raw section line for line. Sections are separated by one
 * empty line. The output grows in one string, reserved from a size estimate so large documents
 * need few reallocations. Styles, events and integers are formatted by their own types and
 * helpers.
 */
#include "core/formats/ass/ass_generator.h"

#include "core/ass/ass_numbers.h"

#include <charconv>
#include <cmath>

namespace kolvane {

namespace {

void appendLine(QString &out, QLatin1StringView key, QStringView value)
{
    out.append(key);
    out.append(value);
    out.append(u'\n');
}

// One line that reads back as a comment, whatever the text holds.
void appendComment(QString &out, const QString &comment)
{
    // A comment that already starts with ";" is kept as is. Others get "; " so the reader treats
    // the line as a comment, e.g. "note" becomes "; note".
    if (!comment.startsWith(u';'))
        out.append(QLatin1StringView("; "));
    for (const QChar c : comment)
        out.append(c == u'\n' || c == u'\r' ? QChar(u' ') : c);
    out.append(u'\n');
}

// The integer part of a WrapStyle, cut toward zero.
void appendWrapStyle(QString &out, double wrapStyle)
{
    // NaN and the infinities have no integer part, so they are written as 0.
    if (!std::isfinite(wrapStyle)) {
        out.append(u'0');
        return;
    }
    // The largest double printed in fixed notation has 309 integer digits plus a sign, so 400
    // characters are enough.
    char buf[400];
    const auto res
        = std::to_chars(buf, buf + sizeof buf, std::trunc(wrapStyle), std::chars_format::fixed, 0);
    const QLatin1StringView digits(buf, res.ptr - buf);
    // Truncation keeps the sign of zero: -0.7 becomes -0, which is written as 0. 2.9 is written as
    // 2.
    out.append(digits == QLatin1StringView("-0") ? QLatin1StringView("0") : digits);
}

void appendScriptInfo(QString &out, const AssScriptInfo &info)
{
    out.append(QLatin1StringView("[Script Info]\n"));
    for (const QString &comment : info.comments)
        appendComment(out, comment);
    appendLine(out, QLatin1StringView("Title: "), info.title);
    appendLine(out, QLatin1StringView("ScriptType: "), info.scriptType);
    // Language is written only when set. YCbCr Matrix is written only when present.
    if (!info.language.isEmpty())
        appendLine(out, QLatin1StringView("Language: "), info.language);
    out.append(QLatin1StringView("PlayResX: "));
    appendAssInt(out, info.playResX);
    out.append(QLatin1StringView("\nPlayResY: "));
    appendAssInt(out, info.playResY);
    out.append(QLatin1StringView("\nWrapStyle: "));
    appendWrapStyle(out, info.wrapStyle);
    out.append(u'\n');
    appendLine(out, QLatin1StringView("ScaledBorderAndShadow: "), info.scaledBorderAndShadow);
    if (info.ycbcrMatrix)
        appendLine(out, QLatin1StringView("YCbCr Matrix: "), *info.ycbcrMatrix);
    // Keys the reader did not know follow the known ones, in the order they were read.
    for (const auto &[key, value] : info.extra) {
        out.append(key);
        out.append(QLatin1StringView(": "));
        out.append(value);
        out.append(u'\n');
    }
}

qsizetype estimatedSize(const AssDocument &document)
{
    // The estimate need not be exact, since reserve only avoids early regrowth. For example, two
    // styles and no events or sections reserve 1424 characters.
    qsizetype size = 1024 + document.styles().size() * 200;
    for (const AssEvent &e : document.events())
        size += 64 + e.text().size() + e.style().size() + e.name().size() + e.effect().size();
    // Each kept section adds its header and two line feeds, plus one line feed per line.
    for (const AssRawSection &s : document.rawSections()) {
        size += s.header.size() + 2;
        for (const QString &line : s.lines)
            size += line.size() + 1;
    }
    return size;
}

} // namespace

QString AssGenerator::generate(const AssDocument &document)
{
    QString out;
    out.reserve(estimatedSize(document));
    appendScriptInfo(out, document.info());

    // The column order of the Format lines must match the fields that toAssLine and appendAssLine
    // write. The parser reads event fields by position.
    out.append(QLatin1StringView(
        "\n[V4+ Styles]\n"
        "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, "
        "BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, "
        "BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"));
    for (const AssStyle &style : document.styles()) {
        out.append(style.toAssLine());
        out.append(u'\n');
    }

    out.append(QLatin1StringView(
        "\n[Events]\n"
        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"));
    for (const AssEvent &event : document.events()) {
        event.appendAssLine(out);
        out.append(u'\n');
    }

    // Kept sections always come after the events, so a [Fonts] section that stood before [Events]
    // is written last.
    for (const AssRawSection &section : document.rawSections()) {
        out.append(u'\n');
        out.append(section.header);
        out.append(u'\n');
        for (const QString &line : section.lines) {
            out.append(line);
            out.append(u'\n');
        }
    }
    return out;
}

} // namespace kolvane
