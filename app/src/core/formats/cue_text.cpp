/*
 * Turns an ASS event into styled lines that simple cue formats can express, and renders those
 * lines as nested markup. cueTextOf strips generated transition tags and walks the override blocks
 * in order. It feeds the text between blocks to LineCollector under the style TagReader has built
 * up so far, and each block updates that style for the text after it. cuesOf applies this to each
 * non-comment event in start order. renderCueText takes such text and a format's open, close and
 * escape functions and keeps a list of open tags.
 */
#include "core/formats/cue_text.h"

#include "core/ass/ass_transitions.h"
#include "core/ass/override_blocks.h"
#include "core/ass/override_tags.h"

namespace kolvane {

namespace {

// ASS keeps these flags as numbers, and any non-zero value counts as set; the colour starts with
// no override.
CueStyle styleBase(const AssStyle &style)
{
    return {.bold = style.bold != 0,
            .italic = style.italic != 0,
            .underline = style.underline != 0,
            .strikeOut = style.strikeOut != 0,
            .colour = std::nullopt};
}

// "\b" and weights: 1 is bold, 0 is regular, and a weight from 600 on is bold.
bool switchValue(const QString &value, bool styleValue, bool weight)
{
    if (value.isEmpty())
        return styleValue;
    const int number = value.toInt();
    // For example \b700 gives bold and \b2 regular, while \i2 gives italic, since only weight tags
    // compare against 1 and 600; an empty value falls back to the event's style.
    return weight ? number == 1 || number >= 600 : number != 0;
}

// Reads the tags of one override block the cue formats can say.
class TagReader
{
public:
    TagReader(const AssDocument &document, const AssStyle &style)
        : m_document(document)
        , m_eventStyle(styleBase(style))
    {}

    void apply(const QString &content, CueStyle &current) const
    {
        for (const QString &rawPiece : OverrideTags::split(content))
            applyPiece(rawPiece.trimmed(), current);
    }

private:
    void applyPiece(const QString &piece, CueStyle &current) const
    {
        QString value;
        // \r with a style name resets to that style's flags, and a name the document does not have
        // returns to the event's own style; the colour override is dropped either way.
        if (piece.startsWith(QLatin1StringView("\\r"))) {
            const AssStyle *named = m_document.styles().find(piece.sliced(2).trimmed());
            current = named ? styleBase(*named) : m_eventStyle;
        } else if (OverrideTags::matchTag(QStringLiteral("1c"), piece, &value)) {
            // An empty \1c value removes the colour override; any tag not matched here leaves the
            // style unchanged.
            current.colour
                = value.isEmpty() ? std::nullopt : std::optional(AssColor::fromAss(value));
        } else if (OverrideTags::matchTag(QStringLiteral("b"), piece, &value)) {
            current.bold = switchValue(value, m_eventStyle.bold, true);
        } else if (OverrideTags::matchTag(QStringLiteral("i"), piece, &value)) {
            current.italic = switchValue(value, m_eventStyle.italic, false);
        } else if (OverrideTags::matchTag(QStringLiteral("u"), piece, &value)) {
            current.underline = switchValue(value, m_eventStyle.underline, false);
        } else if (OverrideTags::matchTag(QStringLiteral("s"), piece, &value)) {
            current.strikeOut = switchValue(value, m_eventStyle.strikeOut, false);
        }
    }

    const AssDocument &m_document;
    CueStyle m_eventStyle;
};

// Collects runs and lines, turning the text's escapes into characters.
class LineCollector
{
public:
    explicit LineCollector(bool softBreaksWrap)
        : m_softBreaksWrap(softBreaksWrap)
    {}

    void append(QStringView text, const CueStyle &style)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
            // Each escape is two characters, so a match skips the letter after the backslash; a
            // backslash before any other character stays as text.
            if (c == u'\\' && (next == u'N' || (next == u'n' && m_softBreaksWrap))) {
                newLine();
                ++i;
            } else if (c == u'\\' && next == u'n') {
                add(u' ', style);
                ++i;
            } else if (c == u'\\' && next == u'h') {
                // \h becomes U+00A0, the no-break space.
                add(QChar(0x00A0), style);
                ++i;
            } else if (c == u'\n' || c == u'\r') {
                newLine();
                if (c == u'\r' && next == u'\n')
                    ++i;
            } else {
                add(c, style);
            }
        }
    }

    [[nodiscard]] QList<QList<CueRun>> finish()
    {
        // Flushes the line still being built; the lines are moved out, so this is called once,
        // after the last append.
        newLine();
        return std::move(m_lines);
    }

private:
    void add(QChar c, const CueStyle &style)
    {
        // Consecutive characters with an equal style share one run, so runs change only where the
        // style does.
        if (m_line.isEmpty() || m_line.last().style != style)
            m_line.append(CueRun{.text = {}, .style = style});
        m_line.last().text.append(c);
    }

    void newLine()
    {
        // A line of only white space is dropped with its runs, so no blank line reaches a cue.
        bool visible = false;
        for (const CueRun &run : m_line)
            visible = visible || !run.text.trimmed().isEmpty();
        if (visible)
            m_lines.append(m_line);
        m_line.clear();
    }

    bool m_softBreaksWrap;
    QList<CueRun> m_line;
    QList<QList<CueRun>> m_lines;
};

// Tags come in a fixed order, colour first, then bold, italic, underline and strike-out;
// renderCueText compares open tags by position, so a fixed order lets unchanged tags stay open.
QList<CueTag> tagsOf(const CueStyle &style)
{
    QList<CueTag> tags;
    if (style.colour)
        tags.append(CueTag{CueTag::colour, *style.colour});
    if (style.bold)
        tags.append(CueTag{CueTag::bold, {}});
    if (style.italic)
        tags.append(CueTag{CueTag::italic, {}});
    if (style.underline)
        tags.append(CueTag{CueTag::underline, {}});
    if (style.strikeOut)
        tags.append(CueTag{CueTag::strikeOut, {}});
    return tags;
}

} // namespace

CueText cueTextOf(const AssEvent &event, const AssDocument &document)
{
    const AssStyle style = document.styleOf(event);
    const QString body = TransitionEngine::strip(event.text());
    const TagReader reader(document, style);
    // Wrap style 2 wraps only at explicit breaks, so there a soft break ends the line too.
    LineCollector collector(int(document.info().wrapStyle) == 2);
    CueStyle current = styleBase(style);
    qsizetype last = 0;
    auto blocks = overrideBlockPattern().globalMatch(body);
    while (blocks.hasNext()) {
        const QRegularExpressionMatch block = blocks.next();
        // Text before the block goes out under the style in force up to the block.
        collector.append(QStringView(body).sliced(last, block.capturedStart() - last), current);
        // The block's contents without its two braces update the style for what follows.
        reader.apply(block.captured().sliced(1).chopped(1), current);
        last = block.capturedEnd();
    }
    collector.append(QStringView(body).sliced(last), current);
    return {.lines = collector.finish(),
            .alignment = TransitionEngine::effectiveAlignment(body, style)};
}

QList<Cue> cuesOf(const AssDocument &document)
{
    AssEventList events = document.events();
    sortEventsByStart(events);
    QList<Cue> cues;
    for (const AssEvent &event : std::as_const(events)) {
        if (event.isComment())
            continue;
        CueText text = cueTextOf(event, document);
        if (!text.lines.isEmpty())
            cues.append({.start = event.start(), .end = event.end(), .text = std::move(text)});
    }
    return cues;
}

QString renderCueText(const CueText &text, const CueMarkup &markup)
{
    QString out;
    QList<CueTag> open;
    // Keeps the longest leading run of open tags the new style still wants and closes the rest
    // innermost first. Example: open [colour, bold], wanted [bold]: colour is unwanted, so keep is
    // 0, both close, and bold is reopened after.
    const auto closeUnwanted = [&](const QList<CueTag> &wanted) {
        qsizetype keep = 0;
        while (keep < open.size() && wanted.contains(open[keep]))
            ++keep;
        while (open.size() > keep)
            out += markup.close(open.takeLast());
    };
    for (qsizetype l = 0; l < text.lines.size(); ++l) {
        const QList<CueRun> &line = text.lines[l];
        // Spans that end with a line end there, not at the start of the next.
        if (l > 0) {
            // Closing before the line feed keeps a span that ends with its line from running into
            // the next one.
            closeUnwanted(tagsOf(line.first().style));
            out += QLatin1Char('\n');
        }
        for (const CueRun &run : line) {
            const QList<CueTag> wanted = tagsOf(run.style);
            closeUnwanted(wanted);
            for (const CueTag &tag : wanted) {
                // Tags kept open from before are not opened twice.
                if (!open.contains(tag)) {
                    out += markup.open(tag);
                    open.append(tag);
                }
            }
            out += markup.escape(run.text);
        }
    }
    // An empty wanted list closes every tag still open.
    closeUnwanted({});
    return out;
}

} // namespace kolvane
