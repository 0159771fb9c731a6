#pragma once

#include "core/ass/ass_model.h"
#include "core/spelling/spelling_service.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace kolvane {

// One misspelt word of the document, where the walk stands.
struct SpellingStop
{
    qsizetype lineIndex = 0;
    QString lineId;
    TextWord word;
};

// Steps through the document's misspellings in line order, as the
// "Check spelling" dialog does. Words handled for the whole document
// (added, ignored or changed everywhere) are passed over even while the
// background check has not yet caught up with them.
class SpellingWalk
{
public:
    // The first misspelling at or after where the walk stands.
    [[nodiscard]] std::optional<SpellingStop> next(const AssDocument &document,
                                                   const LineMisspellings &found) const;
    // Moves past `stop`; `word` handled everywhere when `everywhere`.
    void pass(const SpellingStop &stop, qsizetype replacedLength, bool everywhere);
    [[nodiscard]] bool handled(const QString &word) const { return m_handled.contains(word); }

private:
    qsizetype m_line = 0;
    qsizetype m_offset = 0;
    QSet<QString> m_handled;
};

// The lines in which `stop`'s word becomes `replacement`: at the stop only, or
// wherever the check found that word. A line whose text no longer has the
// word at that place is left alone.
[[nodiscard]] QHash<QString, AssEvent> replaceMisspelt(const AssDocument &document,
                                                       const LineMisspellings &found,
                                                       const SpellingStop &stop,
                                                       const QString &replacement,
                                                       bool everywhere);

} // namespace kolvane
