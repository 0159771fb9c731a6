/*
 * Translates between per-line property values and the override tags in a line's leading block, and
 * reads those tags back into a style. Writing goes through set: margins go to the event's own
 * columns, while other properties become tags that are compared with the tags the style's own
 * value would produce, so only differing tags stay. The tag edit is done on the line body with any
 * transition parsed out, and the transition is then applied again to the new body. effective does
 * the reverse, stripping the transition and laying the leading tags and non-zero margins over the
 * style.
 */
#include "core/ass/ass_overrides.h"

#include "core/ass/ass_transitions.h"

#include <algorithm>

namespace kolvane {

namespace {

// Prefixes 1, 3 and 4 combine with 'c' or 'a' into keys such as "1c" or "3a"; every property other
// than the primary and outline colours falls to "4".
QString colourKey(LineProperty property, QChar kind)
{
    switch (property) {
    case LineProperty::primaryColour:
        return QStringLiteral("1") + kind;
    case LineProperty::outlineColour:
        return QStringLiteral("3") + kind;
    default:
        return QStringLiteral("4") + kind;
    }
}

// Any property not listed, including angle, maps to "frz".
QString numberKey(LineProperty property)
{
    switch (property) {
    case LineProperty::outline:
        return QStringLiteral("bord");
    case LineProperty::shadow:
        return QStringLiteral("shad");
    case LineProperty::fontSize:
        return QStringLiteral("fs");
    case LineProperty::spacing:
        return QStringLiteral("fsp");
    case LineProperty::scaleX:
        return QStringLiteral("fscx");
    case LineProperty::scaleY:
        return QStringLiteral("fscy");
    default:
        return QStringLiteral("frz");
    }
}

// Any property other than bold, italic and underline maps to "s".
QString yesNoKey(LineProperty property)
{
    switch (property) {
    case LineProperty::bold:
        return QStringLiteral("b");
    case LineProperty::italic:
        return QStringLiteral("i");
    case LineProperty::underline:
        return QStringLiteral("u");
    default:
        return QStringLiteral("s");
    }
}

AssEvent withMargin(const AssEvent &event, LineProperty property, int value, const AssStyle &style)
{
    AssEventChanges changes;
    switch (property) {
    case LineProperty::marginL:
        // A margin equal to the style's is stored as 0, which effective reads as "use the style":
        // with style marginL 10, a value of 10 stores 0 and 12 stores 12.
        changes.marginL = value == style.marginL ? 0 : value;
        break;
    case LineProperty::marginR:
        changes.marginR = value == style.marginR ? 0 : value;
        break;
    default:
        // Every property other than marginL and marginR lands in marginV.
        changes.marginV = value == style.marginV ? 0 : value;
        break;
    }
    return event.copyWith(changes);
}

std::optional<double> readTagNumber(const std::optional<QString> &value)
{
    // A missing or empty tag value yields no number, so the style's field stays.
    if (!value || value->isEmpty())
        return std::nullopt;
    bool ok = false;
    const double number = value->toDouble(&ok);
    // Values that read as infinite or not-a-number are dropped along with text that does not read
    // at all.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<int> readTagInteger(const std::optional<QString> &value)
{
    if (!value)
        return std::nullopt;
    bool ok = false;
    const int number = value->toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// The alpha of an "Na" tag in ASS terms (0 opaque), clamped to a byte.
std::optional<int> readTagAlpha(const std::optional<QString> &value)
{
    if (!value)
        return std::nullopt;
    QString digits = *value;
    // Strips every '&', 'H' and 'h' wherever they sit: "&H80&" becomes "80", which reads as 128.
    digits.remove(QLatin1Char('&')).remove(QLatin1Char('H')).remove(QLatin1Char('h'));
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong alpha = digits.toULongLong(&ok, 16);
    // Only hex digits are left, so a failed read means an overflow: very large.
    if (!ok)
        return 255;
    // Values above a byte clamp to 255: "&H1FF&" reads as 511 and gives 255.
    return int(std::min<qulonglong>(alpha, 255));
}

ArgbColor effectiveColour(ArgbColor colour, const TagMap &tags, LineProperty property)
{
    const auto rgb = tags.value(colourKey(property, QLatin1Char('c')));
    // A colour tag replaces only red, green and blue; the alpha stays whatever the colour already
    // had.
    if (rgb && !rgb->isEmpty()) {
        const ArgbColor read = AssColor::fromAss(*rgb);
        colour = {colour.a, read.r, read.g, read.b};
    }
    if (const auto alpha = readTagAlpha(tags.value(colourKey(property, QLatin1Char('a')))))
        colour.a = quint8(255 - *alpha);
    return colour;
}

void applyNumber(double &field, const TagMap &tags, LineProperty property)
{
    if (const auto number = readTagNumber(tags.value(numberKey(property))))
        field = *number;
}

void applyYesNo(int &field, const TagMap &tags, LineProperty property)
{
    const auto number = readTagInteger(tags.value(yesNoKey(property)));
    if (!number)
        return;
    // Bold also takes a font weight: 1 and weights above 400 are bold.
    if (property == LineProperty::bold)
        field = (*number == 1 || *number > 400) ? -1 : 0;
    else
        field = *number != 0 ? -1 : 0;
}

} // namespace

TagMap LineOverrides::tagsOf(LineProperty property, const LineValue &value)
{
    TagMap tags;
    switch (lineValueKind(property)) {
    case LineValueKind::colour:
        if (const auto colour = lineValueColour(value)) {
            // Splits the colour into a colour tag from characters 4 to 9 and an alpha tag from
            // characters 2 and 3, so "&H80FF0000" gives "&HFF0000&" and "&H80&".
            const QString ass = AssColor::toAss(*colour); // &HAABBGGRR
            tags.insert(colourKey(property, QLatin1Char('c')),
                        QStringLiteral("&H") + ass.mid(4, 6) + QLatin1Char('&'));
            tags.insert(colourKey(property, QLatin1Char('a')),
                        QStringLiteral("&H") + ass.mid(2, 2) + QLatin1Char('&'));
        }
        break;
    case LineValueKind::number:
        if (const auto number = lineValueNumber(value))
            tags.insert(numberKey(property), OverrideTags::formatNumber(*number));
        break;
    case LineValueKind::text:
        if (const auto text = lineValueText(value))
            tags.insert(QStringLiteral("fn"), *text);
        break;
    case LineValueKind::integer:
        // Only alignment among integer properties becomes a tag ("an"); the margins yield no tags
        // here and are handled by set instead.
        if (property == LineProperty::alignment) {
            if (const auto integer = lineValueInteger(value))
                tags.insert(QStringLiteral("an"), QString::number(*integer));
        }
        break;
    case LineValueKind::yesNo:
        if (const auto yes = lineValueYesNo(value))
            tags.insert(yesNoKey(property), *yes ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    }
    return tags;
}

TagMap LineOverrides::readTags(const QString &text)
{
    return OverrideTags::readTags(text);
}

QString LineOverrides::setTags(const QString &text, const TagChanges &changes)
{
    return OverrideTags::setTags(text, changes);
}

AssEvent LineOverrides::set(const AssEvent &event,
                            LineProperty property,
                            const LineValue &value,
                            const AssStyle &style,
                            const AssScriptInfo &info)
{
    // Margins never touch the text; a value of another kind leaves the event as it was.
    if (isMarginProperty(property)) {
        const auto margin = lineValueInteger(value);
        return margin ? withMargin(event, property, *margin, style) : event;
    }
    const TagMap wanted = tagsOf(property, value);
    // A value of the wrong kind produces no tags, so nothing changes.
    if (wanted.isEmpty())
        return event;
    // The style's tags come from the same function, so equal looks produce identical strings and
    // compare exactly.
    const TagMap styleTags = tagsOf(property, styleValue(style, property));

    // Each tag is judged alone: a colour that differs only in alpha keeps just
    // the alpha tag.
    TagChanges changes;
    for (const auto &[key, tagValue] : wanted) {
        // A tag matching the style's is changed to no value so it is not written, keeping the line
        // free of redundant tags.
        if (styleTags.value(key) == tagValue)
            changes.emplace_back(key, std::nullopt);
        else
            changes.emplace_back(key, tagValue);
    }

    // The transition is taken off first so the tag edit sees only the line's own body; the
    // transition is applied again afterwards so its generated tags follow the new values.
    const ParsedTransition parsed = TransitionEngine::parse(event.text());
    const QString body = OverrideTags::setTags(parsed.body, changes);
    if (!parsed.spec) {
        // When the edit changes nothing, the original event comes back as is.
        if (body == event.text())
            return event;
        return event.copyWith({.text = body});
    }
    const AssEvent withBody = event.copyWith({.text = body});
    return event.copyWith({.text = TransitionEngine::apply(*parsed.spec, withBody, style, info)});
}

AssEvent LineOverrides::setAll(const AssEvent &event,
                               const LineValues &values,
                               const AssStyle &style,
                               const AssScriptInfo &info)
{
    AssEvent result = event;
    // Each property is applied to the result of the previous one, so a property listed twice ends
    // with its last value.
    for (const auto &[property, value] : values)
        result = set(result, property, value, style, info);
    return result;
}

AssStyle
LineOverrides::styleWith(const AssStyle &style, LineProperty property, const LineValue &value)
{
    AssStyleChanges c;
    const auto number = lineValueNumber(value);
    const auto integer = lineValueInteger(value);
    const auto yes = lineValueYesNo(value);
    // Each typed read is empty when the value is of another kind; a yes/no becomes -1 or 0.
    const auto yesNo = yes ? std::optional<int>(*yes ? -1 : 0) : std::nullopt;
    switch (property) {
    case LineProperty::primaryColour:
        c.primaryColour = lineValueColour(value);
        break;
    case LineProperty::outlineColour:
        c.outlineColour = lineValueColour(value);
        break;
    case LineProperty::backColour:
        c.backColour = lineValueColour(value);
        break;
    case LineProperty::outline:
        c.outline = number;
        break;
    case LineProperty::shadow:
        c.shadow = number;
        break;
    case LineProperty::fontSize:
        c.fontSize = number;
        break;
    case LineProperty::fontName:
        c.fontName = lineValueText(value);
        break;
    case LineProperty::alignment:
        c.alignment = integer;
        break;
    case LineProperty::bold:
        c.bold = yesNo;
        break;
    case LineProperty::italic:
        c.italic = yesNo;
        break;
    case LineProperty::underline:
        c.underline = yesNo;
        break;
    case LineProperty::strikeOut:
        c.strikeOut = yesNo;
        break;
    case LineProperty::spacing:
        c.spacing = number;
        break;
    case LineProperty::scaleX:
        c.scaleX = number;
        break;
    case LineProperty::scaleY:
        c.scaleY = number;
        break;
    case LineProperty::angle:
        c.angle = number;
        break;
    case LineProperty::marginL:
        c.marginL = integer;
        break;
    case LineProperty::marginR:
        c.marginR = integer;
        break;
    case LineProperty::marginV:
        c.marginV = integer;
        break;
    }
    return style.copyWith(c);
}

AssStyle LineOverrides::effective(const AssEvent &event, const AssStyle &style)
{
    // The transition is stripped before reading, so only the line's own leading tags count.
    const TagMap tags = OverrideTags::readTags(TransitionEngine::strip(event.text()));
    AssStyle look = style;
    // An alignment outside 1 to 9 is ignored and the style's stays.
    if (const auto an = readTagInteger(tags.value(QStringLiteral("an")));
        an && *an >= 1 && *an <= 9)
        look.alignment = *an;
    // An empty font tag is ignored.
    if (const auto fn = tags.value(QStringLiteral("fn")); fn && !fn->isEmpty())
        look.fontName = *fn;
    look.primaryColour = effectiveColour(look.primaryColour, tags, LineProperty::primaryColour);
    look.outlineColour = effectiveColour(look.outlineColour, tags, LineProperty::outlineColour);
    look.backColour = effectiveColour(look.backColour, tags, LineProperty::backColour);
    applyNumber(look.outline, tags, LineProperty::outline);
    applyNumber(look.shadow, tags, LineProperty::shadow);
    applyNumber(look.fontSize, tags, LineProperty::fontSize);
    applyNumber(look.spacing, tags, LineProperty::spacing);
    applyNumber(look.scaleX, tags, LineProperty::scaleX);
    applyNumber(look.scaleY, tags, LineProperty::scaleY);
    applyNumber(look.angle, tags, LineProperty::angle);
    applyYesNo(look.bold, tags, LineProperty::bold);
    applyYesNo(look.italic, tags, LineProperty::italic);
    applyYesNo(look.underline, tags, LineProperty::underline);
    applyYesNo(look.strikeOut, tags, LineProperty::strikeOut);
    // A zero margin column means the style's margin applies, matching how withMargin stores a
    // margin equal to the style's.
    if (event.marginL() != 0)
        look.marginL = event.marginL();
    if (event.marginR() != 0)
        look.marginR = event.marginR();
    if (event.marginV() != 0)
        look.marginV = event.marginV();
    return look;
}

} // namespace kolvane
