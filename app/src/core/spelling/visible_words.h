#pragma once

#include <QList>
#include <QString>

namespace kolvane {

// One word a viewer reads, with where it sits in the line's own text.
struct TextWord
{
    qsizetype start = 0;  // in the text given, override blocks included
    qsizetype length = 0; // up to the word's last character in that text
    QString word;         // the letters read, without the blocks in between
    friend bool operator==(const TextWord &, const TextWord &) = default;
};

// The words of a line's text that are shown: override blocks, drawings
// (between "\p1" and "\p0"), "\N", "\n" and "\h" are not read. Boundaries are
// Unicode's, so languages written without spaces split into their words.
// Runs of digits and punctuation are no words.
[[nodiscard]] QList<TextWord> visibleWords(const QString &text);

// Whether a word is written in a script that separates words without spaces
// (Thai, Lao, Khmer, Myanmar, Chinese, Japanese): only a dictionary of that
// language can tell its words apart from its misspellings.
[[nodiscard]] bool isUnspacedScript(const QString &word);

// The words found in `before`, moved to where they stand in `after`: words
// the edit touched (or that it may have joined to a neighbour) are left out,
// those after it are shifted. Lets the underlines and the context menu follow
// typing until the checker's new answer comes.
[[nodiscard]] QList<TextWord>
wordsAfterEdit(const QString &before, const QString &after, const QList<TextWord> &words);

} // namespace kolvane
