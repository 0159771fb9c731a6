/*
 * Compiles a FindQuery into one regular expression and runs it over lines, either on the raw text
 * or, when tags are left out and the text contains a '{', on HiddenTags' plain text with offsets
 * mapped back to the raw text. find is the shared step: it collects the global matches and, for
 * whole-word queries, drops those not on word boundaries. matchesIn and matches report spans or a
 * yes or no; replacedIn rebuilds the searched text with replacements and puts the hidden blocks
 * back at shifted positions.
 */
#include "core/find/text_matcher.h"

#include "core/ass/ass_hidden_tags.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace kolvane {
namespace {

// One finder is reused for every match of a searched text; each call tests a single offset.
bool isWordBoundary(QTextBoundaryFinder &words, qsizetype at)
{
    words.setPosition(at);
    return words.isAtBoundary();
}

// \1 or $1 (up to 99), ${name} and $$ in a regular expression's replacement;
// any other backslash stays, so that "\N" still writes a line break.
QString expand(const QString &replacement, const QRegularExpressionMatch &match, int groups)
{
    QString out;
    const qsizetype n = replacement.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replacement[i];
        const bool marker = c == u'\\' || c == u'$';
        if (marker && i + 1 < n && replacement[i + 1].isDigit()) {
            int group = replacement[i + 1].digitValue();
            qsizetype used = 1;
            // Two digits are read only when they name an existing group: with 12 groups "\12" is
            // group 12, with 5 groups it is group 1 followed by a literal "2".
            if (i + 2 < n && replacement[i + 2].isDigit()) {
                const int two = group * 10 + replacement[i + 2].digitValue();
                if (two <= groups) {
                    group = two;
                    used = 2;
                }
            }
            out += match.captured(group);
            i += used;
        } else if (c == u'$' && i + 1 < n && replacement[i + 1] == u'$') {
            out += u'$';
            ++i;
        } else if (c == u'$' && i + 1 < n && replacement[i + 1] == u'{') {
            const qsizetype close = replacement.indexOf(u'}', i + 2);
            // An unclosed "${" writes a plain "$", and the rest is copied as it comes.
            if (close < 0) {
                out += c;
                continue;
            }
            // The text between the braces names the group.
            out += match.captured(replacement.mid(i + 2, close - i - 2));
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

TextMatcher::TextMatcher(const FindQuery &query)
    : m_query(query)
{
    // Unicode properties make \w, \d and \b follow Unicode rather than ASCII only.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!query.matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    // Outside regex mode the pattern is escaped so that it matches literally.
    const QString pattern = query.regex ? query.pattern : QRegularExpression::escape(query.pattern);
    m_re = QRegularExpression(pattern, options);
    // An empty pattern compiles but is marked invalid; error is set only for a failed compile, so
    // that case has no error text.
    m_valid = !query.pattern.isEmpty() && m_re.isValid();
    if (!m_re.isValid())
        m_error = m_re.errorString();
    else
        m_re.optimize();
}

QList<TextMatcher::Found> TextMatcher::find(const QString &searched) const
{
    QList<Found> found;
    if (!m_valid)
        return found;
    std::optional<QTextBoundaryFinder> words;
    auto it = m_re.globalMatch(searched);
    while (it.hasNext()) {
        QRegularExpressionMatch m = it.next();
        const qsizetype start = m.capturedStart();
        const qsizetype end = m.capturedEnd();
        if (m_query.wholeWord) {
            // The boundary finder is built only at the first match that needs it.
            if (!words)
                words.emplace(QTextBoundaryFinder::Word, searched);
            // Empty matches never count as whole words, and both ends must be word boundaries:
            // "cat" inside "concat" fails at start 3.
            if (start == end || !isWordBoundary(*words, start) || !isWordBoundary(*words, end))
                continue;
        }
        found.append({std::move(m), start, end});
    }
    return found;
}

QList<TextSpan> TextMatcher::matchesIn(const QString &text) const
{
    QList<TextSpan> spans;
    if (!m_valid)
        return spans;
    if (searchesWhole(text)) {
        for (const Found &f : find(text))
            spans.append({f.start, f.end - f.start});
        return spans;
    }
    const HiddenTags tags = HiddenTags::of(text);
    for (const Found &f : find(tags.plain())) {
        const qsizetype start = tags.rawOffset(f.start, true);
        // Start and end are mapped with different flags of rawOffset; an empty match reuses the
        // start, so its length stays 0.
        const qsizetype end = f.end == f.start ? start : tags.rawOffset(f.end, false);
        spans.append({start, end - start});
    }
    return spans;
}

bool TextMatcher::matches(const QString &text) const
{
    if (!m_valid)
        return false;
    // Most lines match nothing: a quick look at the whole text first.
    if (!m_query.wholeWord && searchesWhole(text))
        return m_re.match(text).hasMatch();
    // Whole-word queries and texts with hidden tags need the filtered and mapped spans.
    return !matchesIn(text).isEmpty();
}

bool TextMatcher::searchesWhole(const QString &text) const
{
    // Without a '{' there are no override blocks to hide, so the raw text is already the plain
    // text.
    return m_query.includeTags || !text.contains(u'{');
}

QString TextMatcher::replacementFor(const QRegularExpressionMatch &match) const
{
    if (!m_query.regex)
        return m_query.replacement;
    return expand(m_query.replacement, match, m_re.captureCount());
}

std::optional<QString> TextMatcher::replacedIn(const QString &text,
                                               std::optional<qsizetype> onlyAt,
                                               qsizetype *replacedCount) const
{
    if (!m_valid)
        return std::nullopt;
    const bool whole = searchesWhole(text);
    const HiddenTags tags = whole ? HiddenTags() : HiddenTags::of(text);
    const QString &searched = whole ? text : tags.plain();
    // When the whole text is searched, tags is empty, so there are no blocks to move or join.
    QList<HiddenTags::Block> blocks = tags.blocks();
    QString out;
    qsizetype last = 0;
    qsizetype shift = 0; // how far the text after the last replacement has moved
    qsizetype nextBlock = 0;
    bool replaced = false;
    for (const Found &f : find(searched)) {
        const qsizetype rawStart = whole ? f.start : tags.rawOffset(f.start, true);
        // Compared against the raw start, so a span.start from matchesIn picks its match; skipped
        // matches stay in the text, since last is not advanced past them.
        if (onlyAt && rawStart != *onlyAt)
            continue;
        const QString with = replacementFor(f.match);
        out += QStringView(searched).mid(last, f.start - last);
        // Blocks before the piece keep their distance to the text before them;
        // those inside it go to where the replacement starts.
        for (; nextBlock < blocks.size() && blocks[nextBlock].at <= f.start; ++nextBlock)
            blocks[nextBlock].at += shift;
        // Example: a match at 3 to 8 with shift 0, and blocks at 3, 5 and 8: the block at 3 stays
        // before the replacement, the one at 5 moves to 3, and the one at 8 is left to shift with
        // the text after the piece.
        for (; nextBlock < blocks.size() && blocks[nextBlock].at < f.end; ++nextBlock)
            blocks[nextBlock].at = f.start + shift;
        out += with;
        // Replacing 5 units with 2 adds -3 to the shift of everything after.
        shift += with.size() - (f.end - f.start);
        last = f.end;
        replaced = true;
        if (replacedCount)
            ++*replacedCount;
    }
    // Also nothing when onlyAt matches no match start.
    if (!replaced)
        return std::nullopt;
    out += QStringView(searched).mid(last);
    for (; nextBlock < blocks.size(); ++nextBlock)
        blocks[nextBlock].at += shift;
    if (whole)
        return out;
    return HiddenTags::joined(out, blocks);
}

} // namespace kolvane
