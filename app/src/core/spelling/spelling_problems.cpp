/*
 * Turns a spell check of a whole document into a flat list of problems, one for each misspelt word
 * of each non-comment line, using the document's own ignore list. Line numbers count every line
 * from 1, comments included.
 */
#include "core/spelling/spelling_problems.h"

#include "core/spelling/document_spelling.h"

namespace kolvane {

QList<SpellingProblem> spellingProblems(const AssDocument &document, const SpellChecker &checker)
{
    const QSet<QString> ignored = documentIgnoredWords(document.info());
    QList<SpellingProblem> problems;
    const AssEventList &lines = document.events();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isComment())
            continue;
        for (const TextWord &word : misspeltWords(checker, ignored, lines[i].text()))
            problems.append({int(i + 1), lines[i].start(), QStringLiteral("spelling"), word.word});
    }
    return problems;
}

} // namespace kolvane
