/*
 * Turns SubRip inline markup into ASS override text. srtTagsToAss finds each angle-bracket tag
 * with one expression and feeds an OverrideTextBuilder in order: first the text before the tag,
 * then the tag. applyTag maps one-letter names to switches through switchNamed, and maps font tags
 * to colour pushes and pops whose colour comes from colourAttribute. A tag applyTag refuses is
 * written back verbatim as text.
 */
#include "core/formats/srt/srt_tags.h"

#include "core/formats/html_colour.h"
#include "core/formats/override_text_builder.h"

#include <QRegularExpression>

namespace kolvane {

namespace {

using Switch = OverrideTextBuilder::Switch;

std::optional<Switch> switchNamed(QStringView name)
{
    // Only one-letter names can be switches. "<br>" or "<bold>" fall through to the font check and
    // then stay text.
    if (name.size() != 1)
        return std::nullopt;
    switch (name[0].toLower().unicode()) {
    case u'b':
        return Switch::bold;
    case u'i':
        return Switch::italic;
    case u'u':
        return Switch::underline;
    case u's':
        return Switch::strikeOut;
    default:
        return std::nullopt;
    }
}

std::optional<ArgbColor> colourAttribute(QStringView attributes)
{
    // The value may be double-quoted, single-quoted or bare. It must follow the start or white
    // space, so "bgcolor=" does not match.
    static const QRegularExpression color(
        QStringLiteral("(?:^|\\s)color\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = color.match(attributes);
    if (!m.hasMatch())
        return std::nullopt;
    // The first non-empty group wins; an empty value such as color="" gives no colour.
    for (int group = 1; group <= 3; ++group) {
        if (m.capturedLength(group) > 0)
            return htmlColour(m.capturedView(group));
    }
    return std::nullopt;
}

// Applies one tag; false when it is not one of ours and stays text.
bool applyTag(const QRegularExpressionMatch &tag, OverrideTextBuilder &out)
{
    // Group 1 holds the optional slash, group 2 the name and group 3 the attributes.
    const bool closing = tag.capturedLength(1) > 0;
    const QStringView name = tag.capturedView(2);
    if (const auto which = switchNamed(name)) {
        closing ? out.close(*which) : out.open(*which);
        return true;
    }
    if (name.compare(QLatin1StringView("font"), Qt::CaseInsensitive) == 0) {
        // A font tag without a colour we can read still pairs with its end tag.
        closing ? out.popColour() : out.pushColour(colourAttribute(tag.capturedView(3)));
        return true;
    }
    return false;
}

} // namespace

QString srtTagsToAss(QStringView cueText)
{
    // The name must be letters right after "<" (with optional slash and spaces). Text such as "<3"
    // or ASS blocks in braces is never matched.
    static const QRegularExpression tag(QStringLiteral("<\\s*(/?)\\s*([A-Za-z]+)\\b([^<>]*)>"));
    OverrideTextBuilder out;
    qsizetype last = 0;
    auto it = tag.globalMatch(cueText);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Text between tags is passed unchanged, including any ASS blocks it holds.
        out.text(cueText.sliced(last, m.capturedStart() - last));
        if (!applyTag(m, out))
            out.text(m.capturedView());
        last = m.capturedEnd();
    }
    // The remainder after the last tag; with no tags at all, this is the whole cue.
    out.text(cueText.sliced(last));
    return out.finish();
}

} // namespace kolvane
