/*
 * Keeps a line's raw ASS text behind an edit field that may hide override tags, and maps carets
 * and selections between the field and the raw text. It also builds the tag strings the dialog
 * inserts. When tags are hidden, m_tags holds a HiddenTags of the raw text, which keeps the raw
 * form and maps offsets, and m_shown holds its plain text. When tags are shown, m_tags is empty
 * and m_shown holds the raw text itself. Each edit builds new raw text and a raw caret from raw(),
 * then passes them to show(), which rebuilds both members.
 */
#include "core/edit_dialog/edited_text.h"

#include "core/ass/ass_names.h"

#include <algorithm>

namespace kolvane {

QString edit_tags::colour(ArgbColor colour)
{
    // libass reads "\c" as BBGGRR only: given the eight-digit form it takes the
    // alpha byte for a colour, so the alpha goes into its own tag.
    const QString ass = AssColor::toAss(colour); // &HAABBGGRR
    // From "&HAABBGGRR", mid(4, 6) takes BBGGRR and mid(2, 2) takes AA.
    QString tag = QStringLiteral("{\\c&H") + ass.mid(4, 6) + QLatin1Char('&');
    // An alpha of 255 adds no alpha tag, so only "{\c&HBBGGRR&}" is written.
    if (colour.a != 255)
        tag += QStringLiteral("\\1a&H") + ass.mid(2, 2) + QLatin1Char('&');
    return tag + QLatin1Char('}');
}

std::optional<QString> edit_tags::font(const QString &family)
{
    // Nothing for an empty family or one fitsFontName rejects.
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
    // With hidden tags, HiddenTags::edit folds the typed field text back into the raw text it
    // keeps.
    if (m_tags)
        m_tags = m_tags->edit(text, caret);
    m_shown = {text, caret};
}

const ShownText &EditedText::setHidden(bool hidden, qsizetype fieldCaret)
{
    const QString full = raw();
    // A negative field caret puts the raw caret at the end.
    const qsizetype caret = fieldCaret < 0 ? full.size() : rawCaret(fieldCaret);
    show(full, caret, hidden);
    return m_shown;
}

std::pair<qsizetype, qsizetype> EditedText::rawSelection(qsizetype selStart, qsizetype selEnd) const
{
    const qsizetype size = raw().size();
    // A negative end on either side makes an empty selection at field position 0.
    const bool valid = selStart >= 0 && selEnd >= 0;
    const qsizetype from = std::min(valid ? selStart : 0, valid ? selEnd : 0);
    const qsizetype to = std::max(valid ? selStart : 0, valid ? selEnd : 0);
    const qsizetype b = std::clamp(rawCaret(from), qsizetype(0), size);
    // The end is mapped with afterBlocks false and clamped to no less than b, so c is never below
    // b.
    const qsizetype c = from == to ? b : std::clamp(rawCaret(to, false), b, size);
    return {b, c};
}

const ShownText &EditedText::toggleFormat(char16_t letter, qsizetype selStart, qsizetype selEnd)
{
    const QString full = raw();
    const QString tag = QStringLiteral("{\\") + QChar(letter);
    const QString open = tag + QStringLiteral("1}");
    const QString close = tag + QStringLiteral("0}");
    const auto [b, c] = rawSelection(selStart, selEnd);
    const QString inside = full.mid(b, c - b);
    QString text;
    // With no selection, only the opening tag is inserted at the caret, and the caret goes after
    // it.
    if (b == c) {
        text = full.left(b) + open;
    } else if (b >= open.size() && QStringView(full).mid(b - open.size(), open.size()) == open
               && QStringView(full).mid(c).startsWith(close)) {
        // When the selection sits directly between an opening and a closing tag, both tags are
        // removed. For example, "a{\b1}bc{\b0}d" with "bc" selected becomes "abcd", with the caret
        // after "c".
        text = full.left(b - open.size()) + inside;
        show(text + full.mid(c + close.size()), text.size(), hidden());
        return m_shown;
    } else if (inside.size() >= open.size() + close.size() && inside.startsWith(open)
               && inside.endsWith(close)) {
        // When the selection itself begins with the opening tag and ends with the closing one,
        // both are stripped.
        text = full.left(b) + inside.mid(open.size(), inside.size() - open.size() - close.size());
    } else {
        // Otherwise the selection is wrapped, and the caret lands after the closing tag.
        text = full.left(b) + open + inside + close;
    }
    const qsizetype caret = text.size();
    show(text + full.mid(c), caret, hidden());
    return m_shown;
}

const ShownText &EditedText::insertTag(const QString &tag, qsizetype selStart, qsizetype selEnd)
{
    const QString full = raw();
    const auto [b, c] = rawSelection(selStart, selEnd);
    QString text = full.left(b) + tag;
    // With a selection, the tag goes before it and kReset after it, so the tag's effect ends with
    // the selection.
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
        // With tags shown, the caret is clamped to the raw text's bounds.
        m_shown = {raw, std::clamp(rawCaret, qsizetype(0), raw.size())};
        return;
    }
    m_tags = HiddenTags::of(raw);
    // With tags hidden, the raw caret is mapped to the plain text.
    m_shown = {m_tags->plain(), m_tags->plainOffset(rawCaret)};
}

qsizetype EditedText::rawCaret(qsizetype fieldPos, bool afterBlocks) const
{
    // Without hidden tags, field positions are raw positions.
    return m_tags ? m_tags->rawOffset(fieldPos, afterBlocks) : fieldPos;
}

} // namespace kolvane
