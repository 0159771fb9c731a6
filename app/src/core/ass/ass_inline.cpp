/*
 * Splits line text into styled runs while keeping one running override state. parse finds each
 * {...} block in order and emits the text before it as a segment stamped with the current state.
 * It then lets applyBlock cut the block at backslashes and pass every tag to applyTag, which
 * updates that same state. A later tag therefore wins over an earlier one, and a reset tag clears
 * everything set so far; text after the last block becomes the final run.
 */
#include "core/ass/ass_inline.h"

#include "core/ass/ass_numbers.h"

#include <QRegularExpression>

#include <algorithm>

namespace kolvane {

namespace {

// The override state between runs: the segment fields minus the text.
using Overrides = TextSegment;

bool isResetTag(QStringView tag)
{
    // Both "r" alone and "r" followed by a style name count as a reset; the name is not read, so
    // every override goes back to absent rather than to that style's values.
    if (!tag.startsWith(u'r'))
        return false;
    for (QChar c : tag.sliced(1)) {
        const char16_t u = c.unicode();
        const bool word = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
                          || (u >= u'0' && u <= u'9') || u == u'_';
        if (!word)
            return false;
    }
    return true;
}

// "b0"/"b1" (or "i0"/"i1") exactly; blur, be and weights are other tags.
std::optional<bool> switchValue(QStringView tag, char16_t letter)
{
    // Anything but exactly two characters, such as "b700" or "blur2", gives nothing, so applyTag
    // falls through to its later cases.
    if (tag.size() != 2 || tag[0] != letter)
        return std::nullopt;
    if (tag[1] == u'0')
        return false;
    if (tag[1] == u'1')
        return true;
    return std::nullopt;
}

std::optional<ArgbColor> colourIn(const QString &tag)
{
    static const QRegularExpression closed(QStringLiteral("&H[0-9A-Fa-f]+&"));
    static const QRegularExpression open(QStringLiteral("&H[0-9A-Fa-f]+"));
    // The closed form is tried first; either match goes to fromAss, which skips the '&' and 'H'
    // characters, so "c&H0000FF&" gives opaque red.
    auto m = closed.match(tag);
    if (!m.hasMatch())
        m = open.match(tag);
    if (!m.hasMatch())
        return std::nullopt;
    return AssColor::fromAss(m.capturedView());
}

// The ASS alpha (0 opaque) of an "&HAA&" value; longer values count as transparent.
std::optional<int> alphaIn(const QString &tag)
{
    static const QRegularExpression hex(QStringLiteral("&H([0-9A-Fa-f]+)"));
    const auto m = hex.match(tag);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = m.capturedView(1).toULongLong(&ok, 16);
    // A value past 255 is clamped, and one too long for 64 bits reads as 255; "1a&H80&" gives 128,
    // which applyTag turns into alpha 127.
    return ok ? int(std::min<qulonglong>(value, 255)) : 255;
}

std::optional<double> numberAfter(QStringView tag, qsizetype prefix)
{
    return readAssDecimal(assTrimmed(tag.sliced(prefix)));
}

void setIfPresent(std::optional<double> &field, std::optional<double> value)
{
    // An unreadable number leaves any earlier value for that field in place.
    if (value)
        field = value;
}

void applyTag(const QString &tag, Overrides &o)
{
    if (isResetTag(tag)) {
        o = Overrides{};
    } else if (tag.startsWith(u'c') || tag.startsWith(u"1c")) {
        if (const auto c = colourIn(tag))
            o.primaryColour = c;
    } else if (tag.startsWith(u"1a")) {
        // Only over a colour override: alone it would need the style's colour.
        if (const auto alpha = alphaIn(tag); alpha && o.primaryColour)
            o.primaryColour->a = quint8(255 - *alpha);
    } else if (tag.startsWith(u"3c")) {
        if (const auto c = colourIn(tag))
            o.outlineColour = c;
    } else if (tag.startsWith(u"4c")) {
        if (const auto c = colourIn(tag))
            o.backColour = c;
    } else if (tag.startsWith(u"bord")) {
        setIfPresent(o.border, numberAfter(tag, 4));
    } else if (tag.startsWith(u"shad")) {
        setIfPresent(o.shadow, numberAfter(tag, 4));
    } else if (tag.startsWith(u"fn")) {
        // The name is taken verbatim after "fn"; a bare "fn" keeps the current font.
        if (tag.size() > 2)
            o.fontName = tag.sliced(2);
    } else if (tag.startsWith(u"fs")) {
        setIfPresent(o.fontSize, numberAfter(tag, 2));
    } else if (const auto b = switchValue(tag, u'b')) {
        o.bold = b;
    } else if (const auto i = switchValue(tag, u'i')) {
        o.italic = i;
    }
}

void applyBlock(QStringView content, Overrides &o)
{
    // A tag runs to the next backslash, so tags inside \t(...) are seen as
    // ordinary tags with the closing parenthesis attached.
    static const QRegularExpression tagPattern(QStringLiteral("\\\\([^\\\\]+)"));
    auto it = tagPattern.globalMatch(content);
    while (it.hasNext())
        applyTag(it.next().captured(1), o);
}

void emitRun(QStringView run, const Overrides &o, QList<TextSegment> &out)
{
    QString text = run.toString();
    // Breaks are converted per run before the emptiness check, so a run of just "\N" still gives a
    // segment, while two adjacent blocks give none.
    text.replace(QLatin1String("\\N"), QLatin1String("\n"));
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    if (text.isEmpty())
        return;
    TextSegment segment = o;
    segment.text = std::move(text);
    out.append(std::move(segment));
}

} // namespace

QList<TextSegment> AssInlineParser::parse(const QString &text)
{
    // Blocks do not nest, and a "{" with no later "}" stays in the text as literal characters.
    // Example: "a{\b1}b" yields "a" with no overrides, then "b" with bold true.
    static const QRegularExpression block(QStringLiteral("\\{([^}]*)\\}"));
    QList<TextSegment> out;
    Overrides current;
    qsizetype last = 0;
    auto it = block.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        emitRun(QStringView(text).sliced(last, m.capturedStart() - last), current, out);
        applyBlock(m.capturedView(1), current);
        last = m.capturedEnd();
    }
    emitRun(QStringView(text).sliced(last), current, out);
    return out;
}

} // namespace kolvane
