#pragma once

#include "core/ass/ass_model.h"

#include <QList>
#include <QString>

namespace kolvane {

class SpellChecker;

// One problem of a checked document, as the check command lists them.
struct SpellingProblem
{
    int lineNumber = 0; // 1-based, in document order
    AssTime start{0};
    QString kind;  // "spelling"
    QString value; // the misspelt word
    friend bool operator==(const SpellingProblem &, const SpellingProblem &) = default;
};

// One problem per misspelt word of every shown line, in line order, the
// document's ignore list respected.
[[nodiscard]] QList<SpellingProblem> spellingProblems(const AssDocument &document,
                                                      const SpellChecker &checker);

} // namespace kolvane
