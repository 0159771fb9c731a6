/*
 * Walks the misspellings found by the background check, in document order, and builds the replaced
 * lines for one stop or for every occurrence of its word. next() only reads the walk's position
 * and handled words. pass() moves that position past a stop, so a caller alternates next() and
 * pass(). replaceMisspelt() finds each word again in the current text before replacing it, because
 * the found list can lag behind edits.
 */
#include "core/spelling/spelling_walk.h"

#include <algorithm>

namespace kolvane {
namespace {

// Whether `text` still shows `word` at the place it was found.
bool stillThere(const QString &text, const TextWord &word)
{
    const QList<TextWord> words = visibleWords(text);
    // Equality compares start, length and letters, so a word that moved or changed by one
    // character no longer counts as there.
    return std::find(words.cbegin(), words.cend(), word) != words.cend();
}

QString replacedIn(QString text, QList<TextWord> words, const QString &replacement)
{
    // From the end, so the earlier positions stay right.
    std::sort(words.begin(), words.end(), [](const TextWord &a, const TextWord &b) {
        // Later words are replaced first, so the starts of earlier words stay valid: replacing at
        // 10 and then at 2 works, but the other order would move the word at 10 by the length
        // difference.
        return a.start > b.start;
    });
    for (const TextWord &w : words)
        text.replace(w.start, w.length, replacement);
    return text;
}

} // namespace

std::optional<SpellingStop> SpellingWalk::next(const AssDocument &document,
                                               const LineMisspellings &found) const
{
    const AssEventList &lines = document.events();
    for (qsizetype i = m_line; i < lines.size(); ++i) {
        const auto words = found.constFind(lines[i].id());
        if (words == found.cend())
            continue;
        for (const TextWord &w : *words) {
            // Words before m_offset were passed already, but only on the line where the walk
            // stands; handled words are skipped on every line.
            if ((i == m_line && w.start < m_offset) || m_handled.contains(w.word))
                continue;
            return SpellingStop{i, lines[i].id(), w};
        }
    }
    return std::nullopt;
}

void SpellingWalk::pass(const SpellingStop &stop, qsizetype replacedLength, bool everywhere)
{
    m_line = stop.lineIndex;
    // The offset moves by at least 1, so an empty replacement still moves past the stop and next()
    // cannot return it again. For example, a stop at 5 replaced by three letters gives offset 8.
    m_offset = stop.word.start + std::max<qsizetype>(replacedLength, 1);
    if (everywhere)
        m_handled.insert(stop.word.word);
}

QHash<QString, AssEvent> replaceMisspelt(const AssDocument &document,
                                         const LineMisspellings &found,
                                         const SpellingStop &stop,
                                         const QString &replacement,
                                         bool everywhere)
{
    QHash<QString, AssEvent> changed;
    for (const AssEvent &line : document.events()) {
        QList<TextWord> targets;
        if (everywhere) {
            for (const TextWord &w : found.value(line.id())) {
                // Each occurrence with the same letters, on any line, is replaced only where the
                // text still shows it.
                if (w.word == stop.word.word && stillThere(line.text(), w))
                    targets.append(w);
            }
        } else if (line.id() == stop.lineId && stillThere(line.text(), stop.word)) {
            targets.append(stop.word);
        }
        if (!targets.isEmpty()) {
            changed.insert(line.id(),
                           line.copyWith({.text = replacedIn(line.text(), targets, replacement)}));
        }
    }
    return changed;
}

} // namespace kolvane
