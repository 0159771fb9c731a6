/*
 * Reads and writes ASS "Style:" lines and keeps styles by name. fromAssLine splits the 23
 * comma-separated fields in V4+ Style order and gives each missing or unreadable field a fallback.
 * toAssLine writes the same fields in the same order. AssStyleMap holds the styles in insertion
 * order plus a name-to-index hash. insert and remove keep the two matching.
 */
#include "core/ass/ass_model.h"

#include "core/ass/ass_numbers.h"

namespace kolvane {

// Every field except the name keeps the member default.
AssStyle AssStyle::defaultStyle(const QString &name)
{
    AssStyle style;
    style.name = name;
    return style;
}

// A change that is set replaces its field; one that is unset keeps the current value. name,
// secondaryColour and encoding always come from the copy.
AssStyle AssStyle::copyWith(const AssStyleChanges &c) const
{
    AssStyle s = *this;
    s.fontName = c.fontName.value_or(fontName);
    s.fontSize = c.fontSize.value_or(fontSize);
    s.primaryColour = c.primaryColour.value_or(primaryColour);
    s.outlineColour = c.outlineColour.value_or(outlineColour);
    s.backColour = c.backColour.value_or(backColour);
    s.bold = c.bold.value_or(bold);
    s.italic = c.italic.value_or(italic);
    s.underline = c.underline.value_or(underline);
    s.strikeOut = c.strikeOut.value_or(strikeOut);
    s.scaleX = c.scaleX.value_or(scaleX);
    s.scaleY = c.scaleY.value_or(scaleY);
    s.spacing = c.spacing.value_or(spacing);
    s.angle = c.angle.value_or(angle);
    s.borderStyle = c.borderStyle.value_or(borderStyle);
    s.outline = c.outline.value_or(outline);
    s.shadow = c.shadow.value_or(shadow);
    s.alignment = c.alignment.value_or(alignment);
    s.marginL = c.marginL.value_or(marginL);
    s.marginR = c.marginR.value_or(marginR);
    s.marginV = c.marginV.value_or(marginV);
    return s;
}

AssStyle AssStyle::fromAssLine(QStringView line)
{
    // Everything after the first colon is the field list; a line without a colon is taken whole.
    const qsizetype colon = line.indexOf(u':');
    const QStringView body = assTrimmed(colon < 0 ? line : line.sliced(colon + 1));
    QList<QStringView> parts;
    parts.reserve(23);
    // tokenize keeps empty parts by default, so an empty field still holds its position and later
    // fields keep their indexes.
    for (QStringView part : body.tokenize(u','))
        parts.append(assTrimmed(part));

    // A field past the end takes its fallback. For numbers, a field that cannot be read does too.
    // "Style: Sub,Arial,40" sets three fields and takes fallbacks for the other twenty.
    auto text = [&](int i, const char16_t *fallback) {
        return i < parts.size() ? parts[i].toString() : QString::fromUtf16(fallback);
    };
    auto integer = [&](int i, int fallback) {
        return i < parts.size() ? readAssInt(parts[i]).value_or(fallback) : fallback;
    };
    auto decimal = [&](int i, double fallback) {
        return i < parts.size() ? readAssDecimal(parts[i]).value_or(fallback) : fallback;
    };
    // The colour fallback goes through the same AssColor::fromAss call as a read field.
    auto colour = [&](int i, QStringView fallback) {
        return AssColor::fromAss(i < parts.size() ? parts[i] : fallback);
    };

    AssStyle s;
    // The indexes follow V4+ order: name, font, size, four colours, four flags, scales, spacing,
    // angle, border style, outline, shadow, alignment, three margins, encoding.
    s.name = text(0, u"Default");
    s.fontName = text(1, u"Arial");
    s.fontSize = decimal(2, 48);
    s.primaryColour = colour(3, u"&H00FFFFFF");
    s.secondaryColour = colour(4, u"&H00FFFFFF");
    s.outlineColour = colour(5, u"&H00000000");
    s.backColour = colour(6, u"&H80000000");
    s.bold = integer(7, 0);
    s.italic = integer(8, 0);
    s.underline = integer(9, 0);
    s.strikeOut = integer(10, 0);
    s.scaleX = decimal(11, 100);
    s.scaleY = decimal(12, 100);
    s.spacing = decimal(13, 0);
    s.angle = decimal(14, 0);
    s.borderStyle = integer(15, 1);
    s.outline = decimal(16, 2);
    s.shadow = decimal(17, 2);
    s.alignment = integer(18, 2);
    s.marginL = integer(19, 20);
    s.marginR = integer(20, 20);
    s.marginV = integer(21, 20);
    s.encoding = integer(22, 1);
    return s;
}

// Writes the fields in the index order fromAssLine reads, with no spaces after the commas, so a
// written line reads back to the same values.
QString AssStyle::toAssLine() const
{
    QString out;
    out.reserve(160);
    out.append(QLatin1StringView("Style: "));
    out.append(name);
    out.append(u',');
    out.append(fontName);
    out.append(u',');
    appendAssDecimal(out, fontSize);
    for (ArgbColor c : {primaryColour, secondaryColour, outlineColour, backColour}) {
        out.append(u',');
        out.append(AssColor::toAss(c));
    }
    for (int v : {bold, italic, underline, strikeOut}) {
        out.append(u',');
        appendAssInt(out, v);
    }
    for (double v : {scaleX, scaleY, spacing, angle}) {
        out.append(u',');
        appendAssDecimal(out, v);
    }
    out.append(u',');
    appendAssInt(out, borderStyle);
    for (double v : {outline, shadow}) {
        out.append(u',');
        appendAssDecimal(out, v);
    }
    for (int v : {alignment, marginL, marginR, marginV, encoding}) {
        out.append(u',');
        appendAssInt(out, v);
    }
    return out;
}

// The pointer points into the list, so a later insert or remove can leave it dangling.
const AssStyle *AssStyleMap::find(const QString &name) const
{
    const auto it = m_index.constFind(name);
    return it == m_index.cend() ? nullptr : &m_styles[*it];
}

QStringList AssStyleMap::names() const
{
    QStringList names;
    names.reserve(m_styles.size());
    for (const AssStyle &s : m_styles)
        names.append(s.name);
    return names;
}

// A style with an existing name replaces that entry in place and keeps its position; a new name is
// appended at the end.
void AssStyleMap::insert(const AssStyle &style)
{
    const auto it = m_index.constFind(style.name);
    if (it != m_index.cend()) {
        m_styles[*it] = style;
        return;
    }
    m_index.insert(style.name, m_styles.size());
    m_styles.append(style);
}

bool AssStyleMap::remove(const QString &name)
{
    const auto it = m_index.constFind(name);
    if (it == m_index.cend())
        return false;
    // Removing shifts every later style down by one, so the whole index is rebuilt from the list.
    m_styles.removeAt(*it);
    m_index.clear();
    for (qsizetype i = 0; i < m_styles.size(); ++i)
        m_index.insert(m_styles[i].name, i);
    return true;
}

} // namespace kolvane
