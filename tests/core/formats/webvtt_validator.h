/*
 * Checks, for tests, whether a byte array is a conforming WebVTT file. problem decodes the bytes
 * as UTF-8, strips a BOM, normalises line ends, and checks the header line and the blank line
 * after it. It then walks the blocks separated by blank lines. NOTE and STYLE blocks are only
 * checked for "-->". Every other block is read as a cue: its timing line goes to timestamp, its
 * settings go to settingProblem, and its payload goes to cueTextProblem, which uses knownReference
 * for "&" sequences. Messages are prefixed by at, and the only state carried from block to block
 * is whether a cue was seen and the previous cue's start.
 */
#pragma once

// A strict check of a WebVTT file against the syntax the W3C WebVTT format
// requires of files (not the lenient parsing it requires of readers), for the
// parts a subtitle file uses: header, STYLE and NOTE blocks, cues with ids,
// timings, settings and cue text with spans and character references.
// Returns the first rule broken, or nothing when the file conforms.

#include <QByteArray>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace webvtt_validator {

inline QString at(qsizetype line, const QString &what)
{
    return QStringLiteral("line %1: %2").arg(line + 1).arg(what);
}

// "[hh+:]mm:ss.ttt" with minutes and seconds below 60, in milliseconds.
inline std::optional<qint64> timestamp(const QString &text)
{
    // The hours group is optional and needs at least two digits; when it is absent, captured(1) is
    // empty and toLongLong gives 0. For example, "02:03.456" gives 2×60,000 + 3×1000 + 456 =
    // 123,456.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(R"((?:(\d{2,}):)?([0-5]\d):([0-5]\d)\.(\d{3}))"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toLongLong() * 3'600'000 + m.captured(2).toLongLong() * 60'000
           + m.captured(3).toLongLong() * 1000 + m.captured(4).toLongLong();
}

inline bool percentage(const QString &text)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(R"(\d+(?:\.\d+)?%)"));
    // The pattern needs digits, an optional fraction and a trailing %; chopped(1) removes the %
    // before the bound check, so "100%" passes and "100.5%" fails.
    return re.match(text).hasMatch() && text.chopped(1).toDouble() <= 100.0;
}

inline std::optional<QString> settingProblem(const QString &setting)
{
    const qsizetype colon = setting.indexOf(u':');
    // A colon index of -1 means no colon and 0 means an empty name; a colon as the last character
    // means an empty value.
    if (colon <= 0 || colon == setting.size() - 1)
        return QStringLiteral("setting without name:value: ") + setting;
    const QString name = setting.first(colon);
    const QString value = setting.sliced(colon + 1);
    // Only line and position use the comma parts: a value, then an optional alignment keyword.
    const QStringList parts = value.split(u',');
    bool ok = false;
    // ok stays false for any name outside this chain, so unknown setting names are reported as
    // bad. For example, "line:-1" and "line:50%,end" pass, while "line:50%,end,x" fails on the
    // part count.
    if (name == u"vertical")
        ok = value == u"rl" || value == u"lr";
    else if (name == u"line")
        ok = parts.size() <= 2
             && (percentage(parts[0])
                 || QRegularExpression(QRegularExpression::anchoredPattern(R"(-?\d+)"))
                        .match(parts[0])
                        .hasMatch())
             && (parts.size() == 1 || QStringList{"start", "center", "end"}.contains(parts[1]));
    else if (name == u"position")
        ok = parts.size() <= 2 && percentage(parts[0])
             && (parts.size() == 1
                 || QStringList{"line-left", "center", "line-right"}.contains(parts[1]));
    else if (name == u"size")
        ok = percentage(value);
    else if (name == u"align")
        ok = QStringList{"start", "center", "end", "left", "right"}.contains(value);
    else if (name == u"region")
        ok = !value.contains(QLatin1StringView("-->"));
    return ok ? std::nullopt : std::optional(QStringLiteral("bad setting ") + setting);
}

inline bool knownReference(const QString &name)
{
    // Numeric references are decimal digits or x/X with hex digits after "#".
    static const QRegularExpression numeric(
        QRegularExpression::anchoredPattern(R"(#(?:\d+|[xX][0-9a-fA-F]+))"));
    // Any name outside this set and not numeric makes the "&" an error.
    static const QSet<QString> named{"amp", "lt", "gt", "lrm", "rlm", "nbsp", "quot", "apos"};
    return named.contains(name) || numeric.match(name).hasMatch();
}

// Cue text: spans properly nested, every "&" a character reference, no "<"
// outside tags.
inline std::optional<QString> cueTextProblem(const QString &text)
{
    static const QSet<QString> spans{"c", "i", "b", "u", "ruby", "rt", "v", "lang"};
    // Matches zero or more ".class" pieces, each free of whitespace, dots and "&<>"; an empty
    // remainder, as for a plain "i", also matches.
    static const QRegularExpression className(
        QRegularExpression::anchoredPattern(R"((?:\.[^\s.&<>]+)*)"));
    QStringList open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'&') {
            // The reference runs to the next ';' anywhere after i; i then jumps to it, so scanning
            // resumes after the reference.
            const qsizetype semicolon = text.indexOf(u';', i);
            if (semicolon < 0 || !knownReference(text.sliced(i + 1, semicolon - i - 1)))
                return QStringLiteral("\"&\" that starts no character reference");
            i = semicolon;
        } else if (c == u'<') {
            const qsizetype close = text.indexOf(u'>', i);
            if (close < 0)
                return QStringLiteral("\"<\" that starts no tag");
            // The tag text is whatever lies between "<" and the next ">", and i skips past it.
            const QString tag = text.sliced(i + 1, close - i - 1);
            i = close;
            if (tag.startsWith(u'/')) {
                // open stores bare names, so "</i>" closes "i" but "</i.x>" never matches and is
                // an error.
                if (open.isEmpty() || open.takeLast() != tag.sliced(1))
                    return QStringLiteral("end tag that closes no open span: ") + tag;
                continue;
            }
            // Timestamp tags such as <00:00:01.500> are allowed and open no span.
            if (timestamp(tag))
                continue;
            // For "<v.loud Ann>", head is "v.loud", name is "v", the remainder ".loud" matches
            // className, and the space gives the annotation.
            const qsizetype space = tag.indexOf(u' ');
            const QString head = space < 0 ? tag : tag.first(space);
            const qsizetype dot = head.indexOf(u'.');
            const QString name = dot < 0 ? head : head.first(dot);
            if (!spans.contains(name) || !className.match(head.sliced(name.size())).hasMatch())
                return QStringLiteral("unknown or malformed tag <") + tag + u'>';
            // v and lang need an annotation and every other span must have none; the equality is
            // true exactly when that rule is broken.
            if ((name == u"v" || name == u"lang") == (space < 0))
                return QStringLiteral("annotation missing or not allowed: <") + tag + u'>';
            open << name;
        }
    }
    // Only the innermost span still open is named.
    if (!open.isEmpty())
        return QStringLiteral("span left open: ") + open.last();
    return std::nullopt;
}

inline std::optional<QString> problem(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    // The decoder records an error while decoding, so the flag is read only after decode.
    if (utf8.hasError())
        return QStringLiteral("not UTF-8");
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CRLF is replaced before lone CR; the other order would turn each CRLF into two line breaks
    // and add a blank line.
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    text.replace(u'\r', u'\n');
    // split keeps empty strings, which mark block boundaries, and always yields at least one
    // element, so lines[0] exists even for empty input.
    const QStringList lines = text.split(u'\n');

    static const QRegularExpression magic(
        QRegularExpression::anchoredPattern(R"(WEBVTT(?:[ \t].*)?)"));
    // The header is WEBVTT alone, or followed by a space or tab and any text that has no "-->".
    if (!magic.match(lines[0]).hasMatch() || lines[0].contains(QLatin1StringView("-->")))
        return at(0, QStringLiteral("no WEBVTT line"));
    qsizetype i = 1;
    // If a second line exists, it must be empty; a file of just the header passes.
    if (i < lines.size() && !lines[i].isEmpty())
        return at(i, QStringLiteral("no blank line after the WEBVTT line"));
    bool seenCue = false;
    qint64 lastStart = -1;
    while (i < lines.size()) {
        if (lines[i].isEmpty()) {
            ++i;
            continue;
        }
        // A block is the run of consecutive non-empty lines, and i moves to the blank line that
        // ends it.
        const qsizetype blockStart = i;
        qsizetype blockEnd = i;
        while (blockEnd < lines.size() && !lines[blockEnd].isEmpty())
            ++blockEnd;
        const QStringList block = lines.mid(blockStart, blockEnd - blockStart);
        i = blockEnd;
        const QString &first = block[0];
        // The word must stand alone or be followed by a space or tab, so "NOTEx" is not a note;
        // STYLE must match exactly.
        const auto isWord = [&](const char *word) {
            return first == QLatin1StringView(word)
                   || first.startsWith(QLatin1StringView(word) + u' ')
                   || first.startsWith(QLatin1StringView(word) + u'\t');
        };
        if (isWord("NOTE")) {
            for (const QString &l : block) {
                if (l.contains(QLatin1StringView("-->")))
                    return at(blockStart, QStringLiteral("\"-->\" in a NOTE block"));
            }
            continue;
        }
        if (first == QLatin1StringView("STYLE")) {
            // seenCue is set only after a cue passes every check, so any STYLE block after one is
            // rejected.
            if (seenCue)
                return at(blockStart, QStringLiteral("STYLE block after a cue"));
            for (const QString &l : block) {
                if (l.contains(QLatin1StringView("-->")))
                    return at(blockStart, QStringLiteral("\"-->\" in a STYLE block"));
            }
            continue;
        }
        // A cue: optional id, timings with settings, payload.
        qsizetype timingIndex = first.contains(QLatin1StringView("-->")) ? 0 : 1;
        // The timing is on the first line if that line has "-->"; otherwise the first line is the
        // id and the timing is on the second. A one-line block without "-->" is neither.
        if (timingIndex >= block.size())
            return at(blockStart, QStringLiteral("block is neither a cue nor a known block"));
        // The captures are the start, the end, and the settings tail after them.
        static const QRegularExpression timing(QRegularExpression::anchoredPattern(
            R"((\S+)[ \t]+-->[ \t]+(\S+)((?:[ \t]+\S+)*)[ \t]*)"));
        const auto m = timing.match(block[timingIndex]);
        if (!m.hasMatch())
            return at(blockStart + timingIndex, QStringLiteral("malformed timing line"));
        const auto start = timestamp(m.captured(1));
        const auto end = timestamp(m.captured(2));
        if (!start || !end)
            return at(blockStart + timingIndex, QStringLiteral("malformed timestamp"));
        // A cue must end strictly after it starts.
        if (*end <= *start)
            return at(blockStart + timingIndex, QStringLiteral("end not after start"));
        // Starts may repeat but not go backwards; lastStart begins at -1 so the first cue always
        // passes.
        if (*start < lastStart)
            return at(blockStart + timingIndex, QStringLiteral("cue starts before the previous"));
        lastStart = *start;
        QSet<QString> names;
        for (const QString &setting :
             m.captured(3).split(QRegularExpression("[ \t]+"), Qt::SkipEmptyParts)) {
            if (const auto bad = settingProblem(setting))
                return at(blockStart + timingIndex, *bad);
            // settingProblem has already required a colon after a non-empty name, so this name is
            // never empty.
            const QString name = setting.first(setting.indexOf(u':'));
            if (names.contains(name))
                return at(blockStart + timingIndex, QStringLiteral("setting given twice"));
            names.insert(name);
        }
        const QStringList payload = block.mid(timingIndex + 1);
        for (const QString &l : payload) {
            if (l.contains(QLatin1StringView("-->")))
                return at(blockStart, QStringLiteral("\"-->\" in cue text"));
        }
        // The payload lines are joined with newlines so spans can cross lines; errors are reported
        // at the block's first line.
        if (const auto bad = cueTextProblem(payload.join(u'\n')))
            return at(blockStart, *bad);
        seenCue = true;
    }
    return std::nullopt;
}

} // namespace webvtt_validator
