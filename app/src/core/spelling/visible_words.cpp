/*
 * Finds the words a viewer sees in a subtitle line, with their positions in the raw text.
 * shownText() drops override blocks, drawings and escapes, and records for each kept character its
 * raw index. visibleWords() splits the shown text at Unicode word boundaries and maps each piece
 * back through those indices. wordsAfterEdit() carries an earlier word list across one edit, found
 * from the common prefix and suffix.
 */
#include "core/spelling/visible_words.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace kolvane {
namespace {

// The drawing level a block leaves in force: "\p0" ends a drawing, "\pN" starts one.
int drawingAfter(QStringView block, int level)
{
    // Every \p in the block counts in order, so the last one wins, and a \p with no digits changes
    // nothing: "\p1" gives 1, "\p1\p0" gives 0.
    for (qsizetype i = block.indexOf(u"\\p"); i >= 0; i = block.indexOf(u"\\p", i + 2)) {
        qsizetype end = i + 2;
        while (end < block.size() && block[end].isDigit())
            ++end;
        if (end > i + 2)
            level = block.mid(i + 2, end - i - 2).toInt();
    }
    return level;
}

// The shown characters, each with its position in the text; breaks and hard
// spaces become spaces so they part words.
struct ShownText
{
    QString text;
    // at[k] is the raw index of text[k]; both grow together.
    QList<qsizetype> at;
};

ShownText shownText(const QString &text)
{
    ShownText shown;
    shown.text.reserve(text.size());
    shown.at.reserve(text.size());
    int drawing = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 1);
            // A '{' with no closing '}' is kept as an ordinary character.
            if (close > 0) {
                drawing = drawingAfter(QStringView(text).mid(i + 1, close - i - 1), drawing);
                i = close;
                continue;
            }
        }
        // Inside a drawing, all text outside blocks is hidden, escapes included.
        if (drawing > 0)
            continue;
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u'N' || next == u'n' || next == u'h') {
                shown.text.append(u' ');
                // The space maps to the backslash, and the letter after it maps to nothing, so a
                // word before "\N" ends before the backslash.
                shown.at.append(i);
                ++i;
                continue;
            }
        }
        shown.text.append(c == u'\n' ? QChar(u' ') : c);
        shown.at.append(i);
    }
    return shown;
}

bool hasLetter(QStringView word)
{
    for (const QChar c : word) {
        if (c.isLetter())
            return true;
    }
    return false;
}

} // namespace

QList<TextWord> visibleWords(const QString &text)
{
    const ShownText shown = shownText(text);
    QList<TextWord> words;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, shown.text);
    qsizetype from = 0;
    // toNextBoundary() returns -1 at the end. Each span between boundaries is a candidate, and
    // spans with no letter (spaces, digits, punctuation) are dropped.
    for (qsizetype to = finder.toNextBoundary(); to >= 0; to = finder.toNextBoundary()) {
        const QStringView piece = QStringView(shown.text).mid(from, to - from);
        if (hasLetter(piece)) {
            const qsizetype start = shown.at[from];
            // Length runs from the first letter's raw index to the last letter's, so blocks inside
            // the word count in length but not in word: "he{\i1}llo" gives start 0, last 9, length
            // 10, word "hello".
            const qsizetype last = shown.at[to - 1];
            words.append({start, last + 1 - start, piece.toString()});
        }
        from = to;
    }
    return words;
}

bool isUnspacedScript(const QString &word)
{
    // One character in any of these scripts is enough.
    for (const char32_t c : word.toUcs4()) {
        switch (QChar::script(c)) {
        case QChar::Script_Thai:
        case QChar::Script_Lao:
        case QChar::Script_Khmer:
        case QChar::Script_Myanmar:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            return true;
        default:
            break;
        }
    }
    return false;
}

QList<TextWord>
wordsAfterEdit(const QString &before, const QString &after, const QList<TextWord> &words)
{
    // Unchanged text returns the list as given.
    if (before == after)
        return words;
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The suffix stops before it overlaps the prefix: "aa" to "aaa" gives prefix 2, suffix 0 and
    // changedEnd 2.
    while (suffix < shorter - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const qsizetype changedEnd = before.size() - suffix; // in `before`
    // Negative for a deletion.
    const qsizetype shift = after.size() - before.size();
    QList<TextWord> kept;
    // For example, "cat dog" to "cat dogs" gives prefix 7, changedEnd 7 and shift 1. "cat" (0,3)
    // ends below 7 and stays. "dog" (4,3) ends at 7, is neither before nor after the edit, and is
    // dropped.
    for (const TextWord &w : words) {
        // One unchanged character on the edit's side keeps the word's edge a
        // boundary: typing right after a word changes that word.
        if (w.start + w.length < prefix)
            kept.append(w);
        else if (w.start > changedEnd)
            kept.append({w.start + shift, w.length, w.word});
    }
    return kept;
}

} // namespace kolvane
