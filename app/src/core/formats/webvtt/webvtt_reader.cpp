/*
 * Reads WebVTT into an ASS document. readWebVtt checks the header, unifies line ends, splits the
 * text into lines and moves a LineWalker past the header block. readCues then skips blank lines
 * and blocks that are not cues. For each cue it reads the timing with readTiming and
 * readWebVttTimestamp and collects the text with cueTextLines. cueEvent then converts the text
 * with webVttCueTextToAss and turns the line and align settings into an \an tag. All of these
 * share one walker, and each leaves it on the line after what it consumed.
 */
#include "core/formats/webvtt/webvtt_reader.h"

#include "core/formats/cue_document.h"
#include "core/formats/webvtt/webvtt_cue_text.h"

namespace kolvane {

namespace {

bool isTab(QChar c)
{
    // True for a space as well as a tab.
    return c == u' ' || c == u'\t';
}

// "WORD" alone or followed by a space or tab.
bool startsWithWord(QStringView line, QLatin1StringView word)
{
    return line.startsWith(word) && (line.size() == word.size() || isTab(line[word.size()]));
}

void skipBlanks(QStringView line, qsizetype &pos)
{
    while (pos < line.size() && isTab(line[pos]))
        ++pos;
}

// Reads a run of ASCII digits from pos and moves pos past it, setting count on success. It returns
// nothing when there are no digits or the value grows past the cap.
std::optional<qint64> digits(QStringView line, qsizetype &pos, qsizetype *count)
{
    const qsizetype start = pos;
    qint64 value = 0;
    while (pos < line.size() && line[pos] >= u'0' && line[pos] <= u'9') {
        // Beyond this an hour count no longer fits a time.
        if (value > 1'000'000'000)
            return std::nullopt;
        value = value * 10 + (line[pos].unicode() - u'0');
        ++pos;
    }
    *count = pos - start;
    return *count > 0 ? std::optional(value) : std::nullopt;
}

struct Timing
{
    AssTime start{0};
    AssTime end{0};
    // The rest of the timing line after the end time. It is a view into the caller's line, so it
    // is valid only while that line exists.
    QStringView settings;
};

std::optional<Timing> readTiming(QStringView line)
{
    qsizetype pos = 0;
    skipBlanks(line, pos);
    const auto start = readWebVttTimestamp(line, pos);
    skipBlanks(line, pos);
    // The arrow may have spaces or tabs around it, or none at all.
    if (!start || !line.sliced(pos).startsWith(u"-->"))
        return std::nullopt;
    pos += 3;
    skipBlanks(line, pos);
    const auto end = readWebVttTimestamp(line, pos);
    if (!end)
        return std::nullopt;
    // "00:01.000 --> 00:04.000 line:0 align:left" leaves settings " line:0 align:left".
    return Timing{*start, *end, line.sliced(pos)};
}

// Where the settings place the cue, as a numeric-keypad position.
int alignmentOf(QStringView settings)
{
    int row = 0;    // 0 bottom, 1 middle, 2 top
    int column = 1; // 0 left, 1 centre, 2 right
    for (QStringView setting : settings.split(u' ', Qt::SkipEmptyParts)) {
        setting = setting.trimmed();
        if (setting.startsWith(u"line:")) {
            // Only the part before a comma counts, so "line:50%,center" gives "50%".
            const QStringView value = setting.sliced(5).split(u',').first();
            if (value.endsWith(u'%')) {
                bool ok = false;
                const double percent = value.chopped(1).toDouble(&ok);
                // Percentages below 34 place the cue at the top, 34 to 66 in the middle, and above
                // 66 at the bottom.
                if (ok)
                    row = percent < 34 ? 2 : percent <= 66 ? 1 : 0;
            } else {
                bool ok = false;
                const int lineNumber = value.toInt(&ok);
                if (ok)
                    row = lineNumber >= 0 ? 2 : 0;
            }
        } else if (setting == u"align:left" || setting == u"align:start") {
            column = 0;
        } else if (setting == u"align:right" || setting == u"align:end") {
            column = 2;
        } else if (setting == u"align:center" || setting == u"align:middle") {
            column = 1;
        }
    }
    // The keypad number is row times 3 plus column plus 1. "line:0 align:left" gives row 2, column
    // 0, so 7 (top left); no settings give 2.
    return 1 + 3 * row + column;
}

AssEvent cueEvent(const Timing &timing, QStringView text)
{
    const WebVttCueText cue = webVttCueTextToAss(text);
    const int alignment = alignmentOf(timing.settings);
    return AssEvent(AssEventFields{
        .start = timing.start,
        .end = timing.end,
        .name = cue.voice,
        .text
        = alignment == 2 ? cue.assText : QStringLiteral("{\\an%1}").arg(alignment) + cue.assText,
    });
}

class LineWalker
{
public:
    // The walker holds a reference to the list, so the list must outlive the walker.
    explicit LineWalker(const QList<QStringView> &lines)
        : m_lines(lines)
    {}

    [[nodiscard]] bool atEnd() const { return m_at >= m_lines.size(); }
    [[nodiscard]] QStringView line(qsizetype offset = 0) const
    {
        // Past the end it returns an empty view, so looking ahead reads as a blank line. line(-1)
        // is used only after the walker has moved forward.
        return m_at + offset < m_lines.size() ? m_lines[m_at + offset] : QStringView();
    }
    void next(qsizetype count = 1) { m_at += count; }
    void skipBlock()
    {
        while (!atEnd() && !line().isEmpty())
            next();
    }
    void skipEmpty()
    {
        while (!atEnd() && line().isEmpty())
            next();
    }

private:
    const QList<QStringView> &m_lines;
    qsizetype m_at = 0;
};

// The text lines of a cue: up to a blank line or a line that starts the
// next cue.
QString cueTextLines(LineWalker &walker)
{
    QString text;
    // Text stops at a blank line or at a line containing "-->", so a cue not followed by a blank
    // line does not take in the next cue's timing.
    for (bool first = true;
         !walker.atEnd() && !walker.line().isEmpty() && !walker.line().contains(u"-->");
         first = false, walker.next()) {
        if (!first)
            text += u'\n';
        text += walker.line();
    }
    return text;
}

AssEventList readCues(LineWalker &walker)
{
    AssEventList events;
    while (true) {
        walker.skipEmpty();
        if (walker.atEnd())
            return events;
        const QStringView first = walker.line();
        // A cue starts either with its timing line or with an id line directly followed by the
        // timing.
        const bool timingFirst = first.contains(u"-->");
        // NOTE, STYLE and REGION count only as whole words. Any other block whose second line is
        // not a timing line is skipped as a whole.
        if (!timingFirst
            && (startsWithWord(first, QLatin1StringView("NOTE"))
                || startsWithWord(first, QLatin1StringView("STYLE"))
                || startsWithWord(first, QLatin1StringView("REGION"))
                || !walker.line(1).contains(u"-->"))) {
            walker.skipBlock();
            continue;
        }
        // A cue id comes before the timing line; it is not kept.
        walker.next(timingFirst ? 1 : 2);
        const std::optional<Timing> timing = readTiming(timingFirst ? first : walker.line(-1));
        // The text is consumed even when the timing fails, so that the text lines are not mistaken
        // for the start of a block.
        const QString text = cueTextLines(walker);
        if (timing)
            events.append(cueEvent(*timing, text));
    }
}

} // namespace

bool looksLikeWebVtt(QStringView text)
{
    // A leading byte-order mark is skipped before the header check.
    if (text.startsWith(QChar(0xFEFF)))
        text = text.sliced(1);
    // "WEBVTT" must be followed by the end of the text, a space, a tab or a line end, so "WEBVTTX"
    // is refused.
    return text.startsWith(QLatin1StringView("WEBVTT"))
           && (text.size() == 6 || isTab(text[6]) || text[6] == u'\n' || text[6] == u'\r');
}

std::optional<AssTime> readWebVttTimestamp(QStringView line, qsizetype &pos)
{
    qsizetype count = 0;
    const auto first = digits(line, pos, &count);
    if (!first)
        return std::nullopt;
    // The first field is hours unless it has exactly two digits and is at most 59. "1:02:03.000"
    // reads as hours because of the single digit. "75:00.000" has no third field and so does not
    // read.
    const bool firstIsHours = count != 2 || *first > 59;
    if (pos >= line.size() || line[pos] != u':')
        return std::nullopt;
    ++pos;
    qint64 hours = 0;
    qint64 minutes = *first;
    auto second = digits(line, pos, &count);
    if (!second || count != 2)
        return std::nullopt;
    qint64 seconds = *second;
    // A two-digit first field still reads as hours when a second colon follows, so "01:02:03.456"
    // gives 3,723,456 ms, while "01:02.500" gives 62,500 ms.
    if (firstIsHours || (pos < line.size() && line[pos] == u':')) {
        if (pos >= line.size() || line[pos] != u':')
            return std::nullopt;
        ++pos;
        const auto third = digits(line, pos, &count);
        if (!third || count != 2)
            return std::nullopt;
        hours = *first;
        minutes = *second;
        seconds = *third;
    }
    if (pos >= line.size() || line[pos] != u'.')
        return std::nullopt;
    ++pos;
    const auto fraction = digits(line, pos, &count);
    // The fraction must have exactly three digits, and minutes and seconds must be at most 59.
    if (!fraction || count != 3 || minutes > 59 || seconds > 59)
        return std::nullopt;
    // The digit cap keeps hours small enough that this sum fits in qint64.
    return AssTime(hours * 3'600'000 + minutes * 60'000 + seconds * 1000 + *fraction);
}

FormatReadResult readWebVtt(QStringView text, const FormatReadOptions &options)
{
    if (!looksLikeWebVtt(text))
        return {.document = std::nullopt,
                .error = QStringLiteral("not a WebVTT file (no WEBVTT line at the start)")};
    QString normalized = text.toString();
    normalized.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    normalized.replace(u'\r', u'\n');
    const QList<QStringView> lines = QStringView(normalized).split(u'\n');
    LineWalker walker(lines);
    // The header runs to the first blank line, unless a cue follows at once.
    walker.next();
    while (!walker.atEnd() && !walker.line().isEmpty() && !walker.line().contains(u"-->"))
        walker.next();
    return {.document = documentFromCues(readCues(walker), options.uiLanguage), .error = {}};
}

} // namespace kolvane
