#include "core/formats/ass/ass_parser.h"

#include "core/ass/ass_numbers.h"

namespace kolvane {

namespace {

enum class Section { none, scriptInfo, styles, events, embedded, foreign };

Section sectionOf(QStringView name)
{
    const auto is = [&](QStringView known) {
        return name.compare(known, Qt::CaseInsensitive) == 0;
    };
    if (is(u"script info"))
        return Section::scriptInfo;
    if (is(u"v4+ styles") || is(u"v4 styles") || is(u"styles"))
        return Section::styles;
    if (is(u"events"))
        return Section::events;
    if (is(u"fonts") || is(u"graphics"))
        return Section::embedded;
    return Section::foreign;
}

// The name inside a "[...]" header line, or nothing for any other line.
std::optional<QStringView> sectionHeader(QStringView line)
{
    if (line.size() < 2 || line.front() != u'[' || line.back() != u']')
        return std::nullopt;
    return assTrimmed(line.sliced(1, line.size() - 2));
}

// Uuencoded data uses the characters 33 to 96 only, so one line in a few
// thousand of an embedded font starts with "[" and ends with "]".
bool isUuencodedData(QStringView line)
{
    for (QChar c : line) {
        if (c.unicode() < 33 || c.unicode() > 96)
            return false;
    }
    return true;
}

// Inside [Fonts] and [Graphics] a bracketed line of data characters is data,
// unless it names a section this reader knows ("[EVENTS]" is such a line).
std::optional<QStringView> sectionHeaderIn(QStringView line, Section current)
{
    const std::optional<QStringView> header = sectionHeader(line);
    if (header && current == Section::embedded && isUuencodedData(line)
        && sectionOf(*header) == Section::foreign)
        return std::nullopt;
    return header;
}

// Sections this reader does not understand are kept line for line.
bool isKept(Section section)
{
    return section == Section::embedded || section == Section::foreign;
}

bool startsWithNoCase(QStringView line, QStringView prefix)
{
    return line.startsWith(prefix, Qt::CaseInsensitive);
}

// Walks the text line by line; "\r\n", "\r" and "\n" all end a line.
class LineReader
{
public:
    explicit LineReader(QStringView text)
        : m_text(text)
    {}

    bool next(QStringView &line)
    {
        if (m_done)
            return false;
        const QChar *begin = m_text.data() + m_pos;
        const QChar *end = m_text.data() + m_text.size();
        const QChar *p = begin;
        while (p != end && p->unicode() != u'\n' && p->unicode() != u'\r')
            ++p;
        line = QStringView(begin, p - begin);
        if (p == end) {
            m_done = true;
            return true;
        }
        const bool crlf = p->unicode() == u'\r' && p + 1 != end && p[1].unicode() == u'\n';
        m_pos = (p - m_text.data()) + (crlf ? 2 : 1);
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    bool m_done = false;
};

// Style names repeat on every line; sharing one string per name saves an
// allocation per line and memory in large files.
class NamePool
{
public:
    QString get(QStringView name)
    {
        if (name.isEmpty())
            return m_default;
        if (name == m_last)
            return m_last;
        auto it = m_names.constFind(name.toString());
        if (it == m_names.cend())
            it = m_names.insert(name.toString(), name.toString());
        m_last = *it;
        return m_last;
    }

private:
    QString m_default = QStringLiteral("Default");
    QString m_last;
    QHash<QString, QString> m_names;
};

// The text with every "\N" turned into a line feed, in one pass.
QString readText(QStringView field)
{
    if (field.isEmpty())
        return {};
    QString text(field.size(), Qt::Uninitialized);
    QChar *out = text.data();
    const QChar *p = field.data();
    const QChar *end = p + field.size();
    while (p != end) {
        if (p->unicode() == u'\\' && p + 1 != end && p[1].unicode() == u'N') {
            *out++ = QChar(u'\n');
            p += 2;
        } else {
            *out++ = *p++;
        }
    }
    text.truncate(out - text.constData());
    return text;
}

AssEvent readEventLine(QStringView line, bool comment, NamePool &styles)
{
    const qsizetype colon = line.indexOf(u':');
    const QStringView body = assTrimmed(line.sliced(colon + 1));
    QStringView fields[10];
    int count = 0;
    qsizetype cut = 0;
    for (qsizetype i = 0; i < body.size() && count < 9; ++i) {
        if (body[i] == u',') {
            fields[count++] = assTrimmed(body.sliced(cut, i - cut));
            cut = i + 1;
        }
    }
    // A text keeps its leading white space: it may be deliberate. A shorter
    // line's rest is some other field, trimmed like every other.
    fields[count] = count == 9 ? body.sliced(cut) : assTrimmed(body.sliced(cut));

    AssEventFields f;
    f.comment = comment;
    f.layer = readAssInt(fields[0]).value_or(0);
    f.start = parseAssTime(fields[1]);
    f.end = parseAssTime(fields[2]);
    f.style = styles.get(fields[3]);
    f.name = fields[4].toString();
    f.marginL = readAssInt(fields[5]).value_or(0);
    f.marginR = readAssInt(fields[6]).value_or(0);
    f.marginV = readAssInt(fields[7]).value_or(0);
    f.effect = fields[8].toString();
    f.text = readText(fields[9]);
    return AssEvent(std::move(f));
}

void readScriptInfoLine(QStringView line, AssScriptInfo &info)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return;
    const QStringView key = assTrimmed(line.first(colon));
    const QStringView value = assTrimmed(line.sliced(colon + 1));
    const auto is = [&](QStringView known) {
        return key.compare(known, Qt::CaseInsensitive) == 0;
    };
    if (is(u"title"))
        info.title = value.toString();
    else if (is(u"original script"))
        info.originalScript = value.toString();
    else if (is(u"scripttype"))
        info.scriptType = value.toString();
    else if (is(u"language"))
        info.language = value.toString();
    else if (is(u"playresx"))
        info.playResX = readAssInt(value).value_or(info.playResX);
    else if (is(u"playresy"))
        info.playResY = readAssInt(value).value_or(info.playResY);
    else if (is(u"wrapstyle"))
        info.wrapStyle = readAssDecimal(value).value_or(info.wrapStyle);
    else if (is(u"scaledborderandshadow"))
        info.scaledBorderAndShadow = value.toString();
    else if (is(u"ycbcr matrix"))
        info.ycbcrMatrix = value.toString();
    else
        info.extra.append({key.toString(), value.toString()});
}

void dropTrailingEmptyLines(QStringList &lines)
{
    while (!lines.isEmpty() && assTrimmed(lines.last()).isEmpty())
        lines.removeLast();
}

} // namespace

bool AssParser::looksLikeAss(QStringView text)
{
    LineReader reader(text);
    QStringView line;
    while (reader.next(line)) {
        const std::optional<QStringView> header = sectionHeader(assTrimmed(line));
        // Embedded fonts alone make no script.
        const Section section = header ? sectionOf(*header) : Section::none;
        if (section == Section::scriptInfo || section == Section::styles
            || section == Section::events)
            return true;
    }
    return false;
}

AssDocument AssParser::parse(QStringView text)
{
    auto info = std::make_shared<AssScriptInfo>(AssScriptInfo::ofFile());
    AssStyleMap styles;
    styles.insert(AssStyle::defaultStyle());
    AssEventList events;
    QList<AssRawSection> rawSections;
    NamePool styleNames;

    Section section = Section::none;
    LineReader reader(text);
    QStringView raw;
    while (reader.next(raw)) {
        const QStringView line = assTrimmed(raw);
        if (const std::optional<QStringView> header = sectionHeaderIn(line, section)) {
            if (isKept(section))
                dropTrailingEmptyLines(rawSections.last().lines);
            section = sectionOf(*header);
            if (isKept(section))
                rawSections.append({line.toString(), {}});
            continue;
        }
        if (isKept(section)) {
            // Embedded fonts and pictures are uuencoded: keep every byte.
            rawSections.last().lines.append(raw.toString());
            continue;
        }
        if (line.isEmpty())
            continue;
        if (line.front() == u';') {
            // Authors leave their notes in the script info; those are kept.
            if (section == Section::scriptInfo)
                info->comments.append(line.toString());
            continue;
        }
        switch (section) {
        case Section::scriptInfo:
            readScriptInfoLine(line, *info);
            break;
        case Section::styles:
            if (startsWithNoCase(line, u"style:"))
                styles.insert(AssStyle::fromAssLine(line));
            break;
        case Section::events:
            if (startsWithNoCase(line, u"dialogue:"))
                events.append(readEventLine(line, false, styleNames));
            else if (startsWithNoCase(line, u"comment:"))
                events.append(readEventLine(line, true, styleNames));
            break;
        case Section::none:
        case Section::embedded:
        case Section::foreign:
            break;
        }
    }
    if (isKept(section))
        dropTrailingEmptyLines(rawSections.last().lines);

    sortEventsByStart(events);
    return AssDocument(
        std::move(info), std::move(styles), std::move(events), std::move(rawSections));
}

} // namespace kolvane
