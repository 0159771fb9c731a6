#include "core/edit_dialog/edited_text.h"

#include "core/ass/ass_names.h"

#include <algorithm>

namespace kolvane {

QString edit_tags::colour(ArgbColor colour)
{
    // libass reads "\c" as BBGGRR only: given the eight-digit form it takes the
    // alpha byte for a colour, so the alpha goes into its own tag.
    const QString ass = AssColor::toAss(colour); // &HAABBGGRR
    QString tag = QStringLiteral("{\\c&H") + ass.mid(4, 6) + QLatin1Char('&');
    if (colour.a != 255)
        tag += QStringLiteral("\\1a&H") + ass.mid(2, 2) + QLatin1Char('&');
    return tag + QLatin1Char('}');
}

std::optional<QString> edit_tags::font(const QString &family)
{
    if (family.isEmpty() || !fitsFontName(family))
        return std::nullopt;
    return QStringLiteral("{\\fn") + family + QLatin1Char('}');
}

EditedText::EditedText(const QString &raw, bool hidden)
{
    show(raw, raw.size(), hidden);
}

QString EditedText::raw() const
{
    return m_tags ? m_tags->raw() : m_shown.text;
}

void EditedText::typed(const QString &text, qsizetype caret)
{
    if (m_tags)
        m_tags = m_tags->edit(text, caret);
    m_shown = {text, caret};
}

const ShownText &EditedText::setHidden(bool hidden, qsizetype fieldCaret)
{
    const QString full = raw();
    const qsizetype caret = fieldCaret < 0 ? full.size() : rawCaret(fieldCaret);
    show(full, caret, hidden);
    return m_shown;
}

const ShownText &EditedText::insertTag(const QString &tag, qsizetype selStart, qsizetype selEnd)
{
    const QString full = raw();
    const bool valid = selStart >= 0 && selEnd >= 0;
    const qsizetype from = std::min(valid ? selStart : 0, valid ? selEnd : 0);
    const qsizetype to = std::max(valid ? selStart : 0, valid ? selEnd : 0);
    const qsizetype b = std::clamp(rawCaret(from), qsizetype(0), full.size());
    const qsizetype c = from == to ? b : std::clamp(rawCaret(to, false), b, full.size());
    QString text = full.left(b) + tag;
    if (b != c)
        text += full.mid(b, c - b) + QString::fromUtf16(edit_tags::kReset);
    const qsizetype caret = text.size();
    show(text + full.mid(c), caret, hidden());
    return m_shown;
}

void EditedText::show(const QString &raw, qsizetype rawCaret, bool hidden)
{
    if (!hidden) {
        m_tags.reset();
        m_shown = {raw, std::clamp(rawCaret, qsizetype(0), raw.size())};
        return;
    }
    m_tags = HiddenTags::of(raw);
    m_shown = {m_tags->plain(), m_tags->plainOffset(rawCaret)};
}

qsizetype EditedText::rawCaret(qsizetype fieldPos, bool afterBlocks) const
{
    return m_tags ? m_tags->rawOffset(fieldPos, afterBlocks) : fieldPos;
}

} // namespace kolvane
